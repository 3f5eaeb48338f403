/*
 * Gives small timeline clips their behaviour through two hooks: onCreated sets the starting state,
 * and onFrame reacts to the frame just reached.
 */
#include "frontend/small_clips.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "shell/game_root.h"
#include "stage/random.h"

namespace torvane {
namespace {

constexpr int delayFrames = 90;
constexpr int leadInFrames = 10;

}  // namespace

void WaitBox::onCreated() {
    // The dots start five frames apart, from frame 30 for the first down to frame 5 for the sixth,
    // which makes the chase.
    for (int dot = 1; dot <= 6; ++dot) child(numbered("mc", dot)).gotoAndPlay(5 * (7 - dot));
    write("txxBoxx.txx_*", "[ " + tx(Text::PleaseWait, LetterCase::Upper) + " ]");
}

void CuedClip::onCreated() {
    ensureFrames(2);
    setVisible(false);
    stop();
}

void CuedClip::onFrame(int frame) {
    setVisible(frame > 1);
    // Frame 1 always stops and hides the clip, so even one that plays through waits there for the
    // next cue.
    if (frame > 1 && then_ == Then::PlaysOnce) return play();
    stop();
}

void PlayOnce::onFrame(int frame) {
    if (frame < totalFrames()) return;
    setVisible(false);
    stop();
}

void RandomDelay::onCreated() {
    ensureFrames(delayFrames);
    setVisible(false);
}

void RandomDelay::onFrame(int frame) {
    // Jumping ahead sets the wait: a pick of 5 leaves 85 frames until frame 90, a pick of 85
    // leaves 5.
    if (frame == 1) gotoAndPlay(random().pick(5, 85));
    if (frame == delayFrames) parent()->play();
}

void LanguagePicture::onFrame(int frame) {
    // The order of the language values must match the picture's frames: value 2 stops on frame 12.
    if (frame == leadInFrames) gotoAndStop(leadInFrames + static_cast<int>(root().langue));
}

void StarWave::onCreated() {
    for (int number = 1; number <= 5; ++number) {
        Clip& star = child(numbered("s", number));
        star.gotoAndPlay(2 * number);
        star.setVisible(false);
    }
}

void NewsButton::onCreated() {
    child("bt").listen(PointerAction::Tap, [this](const PointerEvent&) {
        root().device().openLink(root().platform().settings().links.news);
    });
}

}  // namespace torvane
