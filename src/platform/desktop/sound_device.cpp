/*
 * Plays sounds through SDL_mixer. One channel is kept for the voice and one for the ambient loop,
 * the rest are shared by effects, and music has its own stream. Chunks come from files_, which
 * owns them, and the calls here only start and stop them. SDL_mixer passes each finished buffer to
 * finishMix() on the audio thread, which limits it and then shows it to the listener.
 */
#include "platform/desktop/sound_device.h"

#include <SDL.h>

#include <algorithm>

#include "stage/numbers.h"

namespace torvane {
namespace {

constexpr int sampleRate = 44100;
constexpr int framesPerBuffer = 1024;

constexpr int voiceChannel = 0;
constexpr int ambientChannel = 1;
constexpr int firstEffectChannel = 2;
constexpr int channelCount = 32;
constexpr int effectGroup = 1;
constexpr int everyChannel = -1;

constexpr int once = 0;
constexpr int forever = -1;

// Half volume is 0.5 * 128 = 64; values outside 0 to 1 are clamped first.
int toMixVolume(double volume) {
    return roundHalfUp(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

// Halts first, so a null chunk, from a file that cannot be played, leaves the channel silent.
void replaceOn(int channel, Mix_Chunk* chunk, int repeats) {
    Mix_HaltChannel(channel);
    if (chunk) Mix_PlayChannel(channel, chunk, repeats);
}

}  // namespace

SoundDevice::Opening::Opening() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
    // Floats, so that a sum beyond full scale reaches the limiter unclipped.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, framesPerBuffer, nullptr, 0) != 0) {
        // Copied before SDL is shut down, as the message belongs to the library. The destructor
        // does not run when a constructor throws, so the subsystem is closed here.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
}

SoundDevice::Opening::~Opening() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundDevice::SoundDevice(MixerOptions options, Log& log)
    : options_(std::move(options)), files_(options_.folder, options_.cacheBytes, log) {
    Mix_AllocateChannels(channelCount);
    Mix_GroupChannels(firstEffectChannel, channelCount - 1, effectGroup);
    Mix_SetPostMix(finishMix, this);
    setVolumes({});
}

SoundDevice::~SoundDevice() {
    // Unhooked first, so that the audio thread no longer calls finishMix() on an object whose
    // members are about to go.
    Mix_SetPostMix(nullptr, nullptr);
    stopAll();
}

void SoundDevice::playEffect(int id) {
    Mix_Chunk* chunk = files_.decoded("sfx", id);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(effectGroup);
    // With all 30 effect channels busy, the oldest effect gives way. If they have all ended since
    // the line above, the oldest is -1 and the first effect channel is used.
    if (channel < 0) channel = std::max(Mix_GroupOldest(effectGroup), firstEffectChannel);
    replaceOn(channel, chunk, once);
}

void SoundDevice::playVoice(int id) {
    replaceOn(voiceChannel, files_.decoded("sfx", id), once);
}

void SoundDevice::preload(int id) {
    files_.decoded("sfx", id);
}

void SoundDevice::playTrack(int track, Mixer::Repeat repeat) {
    Mix_HaltMusic();
    // Replacing the stream frees the old one. If the new one cannot be opened, the music stays
    // silent.
    track_ = files_.stream("music", track);
    if (track_) Mix_PlayMusic(track_.get(), repeat == Mixer::Repeat::Loop ? forever : once);
}

void SoundDevice::playAmbient(int loop) {
    replaceOn(ambientChannel, files_.decoded("ambient", loop), forever);
}

void SoundDevice::stopAmbient() {
    Mix_HaltChannel(ambientChannel);
}

void SoundDevice::stopAll() {
    Mix_HaltChannel(everyChannel);
    Mix_HaltMusic();
}

void SoundDevice::setVolumes(const Volumes& volumes) {
    // Sets all channels, so the voice and the ambient loop follow the effects volume too.
    Mix_Volume(everyChannel, toMixVolume(volumes.master * volumes.effects));
    Mix_VolumeMusic(toMixVolume(volumes.master * volumes.music));
}

void SoundDevice::finishMix(void* device, Uint8* bytes, int length) {
    SoundDevice& self = *static_cast<SoundDevice*>(device);
    // The length is in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    const std::span mix(reinterpret_cast<float*>(bytes), length / sizeof(float));
    self.limiter_.process(mix);
    if (self.options_.listener) self.options_.listener(mix);
}

}  // namespace torvane
