/*
 * Turns the game's state into calls on the mixer. On every frame update() sets the volumes,
 * changes the track if the root's `music` differs from the one last started, and steps the
 * ambience. A frame counter stands for the position in the ambient loop, which lets the truck's
 * shaking fall together with the jolts heard. Effects and spoken lines skip the frame update and
 * go to the mixer at once.
 */
#include "shell/sound/sound_controller.h"

#include <span>

#include "platform/mixer.h"
#include "shell/game_root.h"
#include "shell/screen_container.h"
#include "stage/fields.h"
#include "stage/random.h"

namespace torvane {
namespace {

/// A jolt of the truck that is heard in an ambient loop, and that the rooms shake to.
struct Bump {
    int frame;
    double strength;
};

struct AmbientLoop {
    // Frames before this one are a lead-in that is passed once; the loop comes back to here.
    static constexpr int firstFrame = 4;

    int lastFrame;
    std::span<const Bump> bumps;
};

constexpr Bump frontRoomBumps[]{{83, 5},  {90, 5},  {99, 5},   {127, 5}, {203, 3}, {210, 3}, {225, 3},
                                {251, 3}, {259, 6}, {278, 10}, {355, 5}, {402, 3}, {410, 3}, {436, 3}};
constexpr Bump backRoomBumps[]{{69, 5},  {74, 10}, {89, 5},  {99, 5},  {119, 8}, {131, 3},
                               {143, 3}, {153, 5}, {200, 4}, {213, 4}, {220, 4}, {264, 10},
                               {271, 6}, {296, 4}, {305, 4}, {321, 4}};

AmbientLoop loopOf(Ambience ambience) {
    if (ambience == Ambience::FrontRooms) return {461, frontRoomBumps};
    if (ambience == Ambience::BackRoom) return {478, backRoomBumps};
    // First and last frame are equal, so the counter climbs to 4 and stays there.
    return {AmbientLoop::firstFrame};  // With nothing to keep in step, it can start again at any time.
}

int effectOfLine(int line) {
    return 500 + 2 * line;
}

}  // namespace

Mixer& SoundController::mixer() const {
    return root().platform().mixer();
}

void SoundController::onCreated() {
    setVisible(false);
    attach("update", [this] { update(); });
}

void SoundController::playEffect(Sfx effect, int variants) {
    // Variants lie two ids apart: PlayerHit with three of them plays 92, 94 or 96.
    mixer().playEffect(static_cast<int>(effect) + (variants > 1 ? 2 * random().pick(0, variants - 1) : 0));
}

void SoundController::playLine(int line) {
    mixer().playVoice(effectOfLine(line));
    preloadLine(line + 1);
}

void SoundController::preloadLine(int line) {
    // The English text tells whether the line exists, so nothing is loaded past the end of the
    // dialogue.
    if (root().texts().find(Section::Dialogue, line, Language::English)) mixer().preload(effectOfLine(line));
}

void SoundController::setAmbience(Ambience ambience) {
    // Asking for the current ambience again must not cut its loop.
    if (ambience == ambiantSfxMem_) return;
    mixer().stopAmbient();
    ambiantSfxMem_ = ambience;
    // The counter steps before it is tested, so the sound starts on the third update.
    ambienceFrame_ = 1;
    ambienceSounds_ = false;
}

void SoundController::setForeground(bool foreground) {
    mobileAppOn = foreground;
    applyVolumes();
}

void SoundController::stopAll() {
    mixer().stopAll();
    // Lets the ambience start again, but only when the counter next reaches the loop's first
    // frame, which keeps the bumps in step. `track_` stays as it is, so update() sees no new music
    // to start.
    ambienceSounds_ = false;
}

void SoundController::startTrack(Music track) {
    // Setting both values keeps update() from taking this for a change and stopping all sound.
    root().music = track;
    track_ = track;
    if (track == Music::Silence) return;
    const bool playsOnce = track == Music::Win || track == Music::Opening;
    mixer().playTrack(static_cast<int>(track), playsOnce ? Mixer::Repeat::Once : Mixer::Repeat::Loop);
}

void SoundController::update() {
    applyVolumes();
    // After restartTrack() `track_` is empty, which differs from every track.
    if (track_ != root().music) {
        stopAll();
        startTrack(root().music);
    }
    if (ambiantSfxMem_ != Ambience::None) runAmbience();
}

void SoundController::runAmbience() {
    const AmbientLoop loop = loopOf(ambiantSfxMem_);
    ambienceFrame_ = ambienceFrame_ < loop.lastFrame ? ambienceFrame_ + 1 : loop.firstFrame;
    if (ambienceFrame_ == loop.firstFrame && !std::exchange(ambienceSounds_, true)) {
        mixer().playAmbient(static_cast<int>(ambiantSfxMem_));
    }
    for (const Bump& bump : loop.bumps) {
        if (bump.frame == ambienceFrame_) root().truckShake = bump.strength;
    }
}

void SoundController::applyVolumes() {
    const GameRoot& game = root();
    // Music keeps a fifth of its volume at a `slowmotion` of 0; 0.5 gives 0.6, and 1 the full
    // volume.
    const double slowMotionFactor =
        game.gotoPlace == Place::Mission ? 0.2 + 0.8 * game.mission.run.slowmotion : 1;
    volum_ = masterVolume();
    volumMuz_ = game.noMuz || !mobileAppOn ? 0 : slowMotionFactor * game.st_volumMuz;
    volumSfx_ = game.noSfx || !mobileAppOn ? 0 : game.st_volumSfx;
    // The background mute is applied here and not to `volum_`, because masterVolume() hands that
    // value back during a pause outside missions; a stored 0 would outlast the return to the
    // foreground.
    mixer().setVolumes({mobileAppOn ? volum_ : 0, volumMuz_, volumSfx_});
}

/// A paused mission is silent, except for the failure panel's sting and Mirel's call.
double SoundController::masterVolume() const {
    const GameRoot& game = root();
    if (!game.pausedd) return game.st_volum;
    if (game.gotoPlace != Place::Mission) return volum_;
    const bool audible =
        game.shows(Place::Mission, MenuScreen::MissionFailed) || userVars().hintActivated != 0;
    return audible ? game.st_volum : 0;
}

void SoundController::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("mobileAppOn", mobileAppOn);
    fields.add("aa.volum", volum_);
    fields.add("aa.volumMuz", volumMuz_);
    fields.add("aa.volumSfx", volumSfx_);
}

}  // namespace torvane
