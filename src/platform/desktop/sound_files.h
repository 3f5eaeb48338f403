#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <list>
#include <memory>
#include <set>

#include "platform/log.h"

namespace torvane {

/// Opens the baked sounds, and keeps the most recently used ones decoded. A file that cannot be played is
/// logged the first time and gives null.
class SoundFiles {
public:
    using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

    SoundFiles(std::filesystem::path folder, std::size_t cacheBytes, Log& log)
        : folder_(std::move(folder)), cacheBytes_(cacheBytes), log_(log) {}

    /// Good until the next call, and for as long as it is playing.
    Mix_Chunk* decoded(std::string_view kind, int number);
    /// Decoded as it plays.
    Stream stream(std::string_view kind, int number);

private:
    struct Entry {
        std::string file;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
    };

    std::string fileOf(std::string_view kind, int number) const;
    void giveUpOn(const std::string& file);
    void trim();

    std::filesystem::path folder_;
    std::size_t cacheBytes_;
    Log& log_;
    std::list<Entry> cache_;  ///< The most recently used first.
    std::set<std::string> unplayable_;
};

}  // namespace torvane
