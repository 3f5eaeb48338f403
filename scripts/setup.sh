# What ./play and ./check have in common. Both source it, with $root set to the project's folder.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One job for each core, but no more than fit in memory at 700 MB each.
default_jobs() {
    local cores fitting
    cores=$(nproc)
    fitting=$(awk '/MemAvailable/ { print int($2 / 700000) + 1 }' /proc/meminfo)
    echo $((cores < fitting ? cores : fitting))
}
jobs=${TORVANE_JOBS:-$(default_jobs)}

# configure FOLDER [CMAKE OPTION]...
configure() {
    [[ -f $root/$1/build.ninja ]] || cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}

# build FOLDER TARGET...
build() {
    cmake --build "$root/$1" --parallel "$jobs" --target "${@:2}"
}
