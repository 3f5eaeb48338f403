#pragma once

#include "platform/desktop/limiter.h"
#include "platform/desktop/mixer_options.h"
#include "platform/desktop/sound_files.h"
#include "platform/mixer.h"

namespace torvane {

/// The open sound device. Its calls wait for files to be decoded, so they are not for the game's thread.
class SoundDevice {
public:
    /// Throws when there is no device.
    SoundDevice(MixerOptions options, Log& log);
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    void playEffect(int id);
    void playVoice(int id);
    void preload(int id);
    void playTrack(int track, Mixer::Repeat repeat);
    void playAmbient(int loop);
    void stopAmbient();
    void stopAll();
    void setVolumes(const Volumes& volumes);

private:
    /// Outlives the sounds, which must be freed while the device is open.
    struct Opening {
        Opening();
        ~Opening();
    };

    static void finishMix(void* device, Uint8* bytes, int length);

    Opening opening_;
    MixerOptions options_;
    SoundFiles files_;
    SoundFiles::Stream track_{nullptr, Mix_FreeMusic};
    Limiter limiter_;
};

}  // namespace torvane
