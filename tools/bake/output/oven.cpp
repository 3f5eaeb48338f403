/*
 * Brings a folder of sounds into line with a list of jobs. Files whose job is gone are deleted
 * first; then the jobs without a sound and a matching stamp are shared out among worker threads,
 * which render, encode and write them. An exception thrown by a job becomes a text in the returned
 * outcome.
 */
#include "output/oven.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "output/sound_file.h"
#include "source/text_file.h"

namespace torvane::bake {
namespace {

namespace fs = std::filesystem;

/// Beside each sound lies the hash of what it was made from. Kept apart, an interrupted bake loses nothing.
fs::path stampOf(const fs::path& folder, const std::string& file) {
    return folder / "stamps" / fs::path(file).replace_extension(".hash");
}

std::string hashOf(const Job& job, const Oven& oven) {
    return std::to_string(stableHash(oven.version + job.fingerprint));
}

bool isFresh(const Job& job, const Oven& oven) {
    const fs::path stamp = stampOf(oven.folder, job.file);
    return fs::exists(oven.folder / job.file) && fs::exists(stamp) && readFile(stamp) == hashOf(job, oven);
}

/// Returns the fault, or nothing if all went well.
std::string run(const Job& job, const Oven& oven) {
    try {
        // The old sound has to go before the new stamp is written. If a bake stopped between the
        // two writes with the old file still there, isFresh would find a matching stamp and keep
        // the old sound.
        fs::remove(oven.folder / job.file);
        Random random(job.file);
        const std::string ogg = encodeOgg(job.render(random));
        writeFile(stampOf(oven.folder, job.file), hashOf(job, oven));
        writeFile(oven.folder / job.file, ogg);
        return "";
    } catch (const SourceError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return job.place + ": " + error.what();
    }
}

/// Only sounds with a stamp are removed: whatever else lies in the folder is not the baker's.
void removeLeftovers(const std::vector<Job>& jobs, const fs::path& folder) {
    const fs::path stamps = folder / "stamps";
    fs::create_directories(stamps);
    std::set<fs::path> leftovers;
    for (const auto& entry : fs::recursive_directory_iterator(stamps)) {
        if (entry.is_regular_file()) leftovers.insert(entry.path());
    }
    for (const Job& job : jobs) leftovers.erase(stampOf(folder, job.file));
    for (const auto& stamp : leftovers) {
        // The stamp stamps/sfx/22.hash leads back to the sound sfx/22.ogg.
        fs::remove(folder / stamp.lexically_relative(stamps).replace_extension(".ogg"));
        fs::remove(stamp);
    }
}

}  // namespace

Oven::Outcome Oven::bake(const std::vector<Job>& jobs) const {
    removeLeftovers(jobs, folder);
    std::vector<const Job*> stale;
    for (const Job& job : jobs) {
        if (!isFresh(job, *this)) stale.push_back(&job);
    }

    std::vector<std::string> faults(stale.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(threads, 1U); ++i) {
        workers.emplace_back([&] {
            // The atomic counter hands each index to one worker, which alone writes that slot of
            // faults, so no lock is needed.
            for (std::size_t n = next++; n < stale.size(); n = next++) faults[n] = run(*stale[n], *this);
        });
    }
    // Destroying the jthreads joins them; faults must not be read before that.
    workers.clear();

    std::erase(faults, "");
    return {stale.size() - faults.size(), faults};
}

}  // namespace torvane::bake
