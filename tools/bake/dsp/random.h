#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace torvane::bake {

/// FNV-1a: the same on every run and machine, which std::hash does not promise.
inline std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    return hash;
}

/// All chance in one sound. Seeded by the sound's name, so every bake gives the same samples.
class Random {
public:
    explicit Random(std::string_view name) : engine_(stableHash(name)) {}

    double between(double low, double high) {
        return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1p-53;
    }
    double noise() { return between(-1, 1); }

private:
    std::mt19937_64 engine_;
};

}  // namespace torvane::bake
