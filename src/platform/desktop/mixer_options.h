#pragma once

#include <filesystem>
#include <functional>
#include <span>

namespace torvane {

struct MixerOptions {
    /// Has `sfx`, `music` and `ambient` in it.
    std::filesystem::path folder;
    /// For decoded sound, of which a minute takes 21 MB.
    std::size_t cacheBytes = 32 << 20;
    /// Hears what goes to the device (stereo, 44.1 kHz), on the device's thread.
    std::function<void(std::span<const float>)> listener;
};

}  // namespace torvane
