/*
 * Turns each mixer call into work for the queue's thread, where the SoundDevice does it. Without a
 * device the calls do nothing.
 */
#include "platform/desktop/desktop_mixer.h"

#include <utility>

#include "platform/desktop/sound_device.h"

namespace torvane {

DesktopMixer::DesktopMixer(MixerOptions options, Log& log) {
    try {
        device_ = std::make_unique<SoundDevice>(std::move(options), log);
    } catch (const std::runtime_error& error) {
        log.error(std::string("no sound device, so the game is silent: ") + error.what());
    }
}

// Defined here because the header only declares SoundDevice, and freeing device_ needs the whole
// type.
DesktopMixer::~DesktopMixer() = default;

void DesktopMixer::playEffect(int id) {
    ask(&SoundDevice::playEffect, id);
}

void DesktopMixer::playVoice(int id) {
    ask(&SoundDevice::playVoice, id);
}

void DesktopMixer::preload(int id) {
    if (device_) queue_.addForIdleTime([this, id] { device_->preload(id); });
}

void DesktopMixer::playTrack(int track, Repeat repeat) {
    ask(&SoundDevice::playTrack, track, repeat);
}

void DesktopMixer::playAmbient(int loop) {
    ask(&SoundDevice::playAmbient, loop);
}

void DesktopMixer::stopAmbient() {
    ask(&SoundDevice::stopAmbient);
}

void DesktopMixer::stopAll() {
    ask(&SoundDevice::stopAll);
}

void DesktopMixer::setVolumes(const Volumes& volumes) {
    // Only a change is queued. The defaults need no first call, since SoundDevice's constructor
    // sets them itself.
    if (std::exchange(volumes_, volumes) != volumes) ask(&SoundDevice::setVolumes, volumes);
}

}  // namespace torvane
