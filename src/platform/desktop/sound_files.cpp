/*
 * Loads sounds by kind and number, keeping decoded chunks in a list ordered by last use and the
 * names of failed files in a set. decoded() does not try a failed file again, while stream() does,
 * but each is logged once.
 */
#include "platform/desktop/sound_files.h"

#include <algorithm>

namespace torvane {
namespace {

bool isPlaying(const Mix_Chunk* chunk) {
    // Asking for -1 channels only returns their number.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
}

}  // namespace

Mix_Chunk* SoundFiles::decoded(std::string_view kind, int number) {
    const std::string file = fileOf(kind, number);
    if (unplayable_.contains(file)) return nullptr;
    if (const auto kept = std::ranges::find(cache_, file, &Entry::file); kept != cache_.end()) {
        // Moves the entry to the front without copying it, so the iterator and the chunk stay
        // valid.
        cache_.splice(cache_.begin(), cache_, kept);
        return kept->chunk.get();
    }

    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        giveUpOn(file);
        return nullptr;
    }
    // Trimmed before the new chunk goes in, so that it cannot be dropped itself; the cache may
    // exceed its limit by that chunk.
    trim();
    cache_.push_front({file, {chunk, Mix_FreeChunk}});
    return chunk;
}

SoundFiles::Stream SoundFiles::stream(std::string_view kind, int number) {
    const std::string file = fileOf(kind, number);
    Stream music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    if (!music) giveUpOn(file);
    return music;
}

std::string SoundFiles::fileOf(std::string_view kind, int number) const {
    return folder_ / kind / (std::to_string(number) + ".ogg");
}

void SoundFiles::giveUpOn(const std::string& file) {
    if (!unplayable_.insert(file).second) return;
    std::error_code ignored;
    log_.error("cannot play " + file + ": " +
               (std::filesystem::exists(file, ignored) ? Mix_GetError() : "it is missing"));
}

void SoundFiles::trim() {
    std::size_t bytes = 0;
    cache_.remove_if([&](const Entry& entry) {
        bytes += entry.chunk->alen;
        // With a limit of 32 MB and entries of 20, 10 and 5 MB, the sum reaches 35 at the third,
        // which goes. A playing chunk is kept, since freeing it would cut it off.
        return bytes > cacheBytes_ && !isPlaying(entry.chunk.get());
    });
}

}  // namespace torvane
