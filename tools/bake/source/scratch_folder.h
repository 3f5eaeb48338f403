/*
 * Gives its user a private folder on disk whose lifetime is that of one object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace torvane::bake {

/// A fresh temporary folder, removed with all it holds when this goes.
class ScratchFolder {
public:
    ScratchFolder() : path_((std::filesystem::temp_directory_path() / "torvane-bake-XXXXXX").string()) {
        // mkdtemp replaces the six X in path_ itself, so path_ holds the real name afterwards.
        if (!mkdtemp(path_.data())) throw std::runtime_error(path_ + ": cannot be created");
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The overload with an error code is used because a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace torvane::bake
