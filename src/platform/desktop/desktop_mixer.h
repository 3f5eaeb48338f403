#pragma once

#include <memory>

#include "platform/desktop/mixer_options.h"
#include "platform/desktop/work_queue.h"
#include "platform/log.h"
#include "platform/mixer.h"

namespace torvane {

class SoundDevice;

/// Hands every request to a thread that decodes and plays. They keep their order, so a sound that is still
/// being decoded cannot start after the stop that followed it. With no device it is silent.
class DesktopMixer final : public Mixer {
public:
    DesktopMixer(MixerOptions options, Log& log);
    ~DesktopMixer() override;

    void playEffect(int id) override;
    void playVoice(int id) override;
    void preload(int id) override;
    void playTrack(int track, Repeat repeat) override;
    void playAmbient(int loop) override;
    void stopAmbient() override;
    void stopAll() override;
    void setVolumes(const Volumes& volumes) override;

private:
    template <class Operation, class... Arguments>
    void ask(Operation operation, Arguments... arguments) {
        if (device_) queue_.add(std::bind_front(operation, device_.get(), arguments...));
    }

    Volumes volumes_;
    std::unique_ptr<SoundDevice> device_;
    WorkQueue queue_;  ///< Last, so that its thread ends before the device closes.
};

}  // namespace torvane
