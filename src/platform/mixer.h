#pragma once

namespace torvane {

/// Each from 0 to 1. Voices and the ambient loop count as effects.
struct Volumes {
    double master = 1;
    double music = 1;
    double effects = 1;

    bool operator==(const Volumes&) const = default;
};

/// Plays the baked sounds by number. No call waits for a file, and a sound that cannot be played is
/// logged once and missed.
class Mixer {
public:
    enum class Repeat { Once, Loop };

    virtual ~Mixer() = default;

    /// Effects overlap.
    virtual void playEffect(int id) = 0;
    /// Plays effect `id` as a spoken line, cutting the line before it.
    virtual void playVoice(int id) = 0;
    /// Gets an effect or a line ready, so that it starts on the dot.
    virtual void preload(int id) = 0;

    /// Takes the place of the track that is playing.
    virtual void playTrack(int track, Repeat repeat) = 0;

    /// Loops from its start, in the place of the loop that is playing.
    virtual void playAmbient(int loop) = 0;
    virtual void stopAmbient() = 0;

    /// Effects, voice, track and ambient loop alike.
    virtual void stopAll() = 0;

    /// Also changes what is already playing. Setting the same volumes again costs nothing.
    virtual void setVolumes(const Volumes& volumes) = 0;
};

}  // namespace torvane
