#pragma once

#include "shell/game_clip.h"
#include "shell/sound/sound_ids.h"

namespace torvane {

class Mixer;

/// The root's child `muzsfx`. On every frame it follows the root's `music` and sets the volumes from the
/// player's switches, the pause, slow motion and ducking.
class SoundController final : public GameClip {
public:
    bool mobileAppOn = true;  ///< Whether the app is in the foreground.

    void playEffect(Sfx effect, int variants);
    void playLine(int line);
    /// Gets a line ready that will be spoken soon.
    void preloadLine(int line);
    void setAmbience(Ambience ambience);
    void setForeground(bool foreground);

    /// Silences everything now sounding. The music stays off until another track is asked for.
    void stopAll();
    /// Changes the track at once, and cuts nothing else.
    void startTrack(Music track);
    /// Has the next frame start the track again, as if it were a new one.
    void restartTrack() { track_.reset(); }

    Ambience ambience() const { return ambiantSfxMem_; }

    void expose(Fields& fields) override;

private:
    void onCreated() override;
    void update();
    void runAmbience();
    void applyVolumes();
    double masterVolume() const;
    Mixer& mixer() const;

    std::optional<Music> track_ = Music::Silence;
    Ambience ambiantSfxMem_ = Ambience::None;
    int ambienceFrame_ = 0;
    double volum_ = 1;
    double volumMuz_ = 1;
    double volumSfx_ = 1;
    bool ambienceSounds_ = false;
};

}  // namespace torvane
