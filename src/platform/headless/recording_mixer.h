#pragma once

#include <utility>
#include <vector>

#include "platform/mixer.h"

namespace torvane {

/// Makes no sound, and can be asked what one would hear.
class RecordingMixer final : public Mixer {
public:
    /// What was last started and has not been stopped; 0 for none. Nothing ends by itself.
    struct Playing {
        int track = 0;
        Repeat repeat = Repeat::Once;
        int ambient = 0;
        int voice = 0;
    };

    void playEffect(int id) override { started_.push_back(id); }
    void playVoice(int id) override {
        started_.push_back(id);
        playing_.voice = id;
    }
    void preload(int) override {}
    void playTrack(int track, Repeat repeat) override {
        playing_.track = track;
        playing_.repeat = repeat;
    }
    void playAmbient(int loop) override { playing_.ambient = loop; }
    void stopAmbient() override { playing_.ambient = 0; }
    void stopAll() override { playing_ = {}; }
    void setVolumes(const Volumes& volumes) override { volumes_ = volumes; }

    /// The ids of the effects and lines started since this was last asked.
    std::vector<int> takeStarted() { return std::exchange(started_, {}); }
    const Playing& playing() const { return playing_; }
    const Volumes& volumes() const { return volumes_; }

private:
    std::vector<int> started_;
    Playing playing_;
    Volumes volumes_;
};

}  // namespace torvane
