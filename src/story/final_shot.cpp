#include "story/final_shot.h"

#include "shell/game_root.h"
#include "shell/pieces/figure.h"
#include "shell/sound/sound_controller.h"
#include "stage/fields.h"

namespace torvane {
namespace {

constexpr Music showdown{4};
constexpr Sfx rifleCaught{192};
constexpr Sfx bramsRifle{38};
constexpr int countingLine = 306;
constexpr int grievingLine = 325;

constexpr int showdownFrame = 414;
constexpr int hitFrame = 1073;
constexpr int bulletHurriesFrame = 1174;
/// In Allen's own timeline, whose next frame is his shot.
constexpr int allenIsReady = 80;
/// In Mirel's, whose next frame starts her fall when he fires.
constexpr int mirelHeld = 20;

constexpr Point armRest{220, 320};
constexpr Point sceneRest{-682.225, -53.888};

void glide(Clip& clip, Point target, double share) {
    clip.moveBy((target - clip.position()) * share);
}

}  // namespace

void FinalShot::onFrame(int frame) {
    Cutscene::onFrame(frame);
    // Allen is in mid-sentence, which an ordinary change of track would cut.
    if (frame == showdownFrame) root().muzsfx().startTrack(showdown);
    if (frame == aimFrame) startAiming();
    if (frame == bulletHurriesFrame) aa.slowBulletSpeed = 1;
}

void FinalShot::startAiming() {
    stop();
    root().music = showdown;
    root().muzsfx().restartTrack();
    child("arm").setPosition({-31, -273});
    child("arm").setRotation(-41);
    // Held, on the last frame before her knees give.
    child("cnt.mirel").gotoAndStop(mirelHeld);
    attach("prog", [this] { currentFrame() < hitFrame ? aim() : flyBullet(); });
}

void FinalShot::aim() {
    ++aa.timer;
    // Only now, because the music's restart has just cut every sound.
    if (aa.timer == 1) root().dialGo(countingLine, GameRoot::Subtitle::Keep);
    if (aa.timer == 3) {
        root().sfxGo(Sfx::ReloadStep1);
        root().sfxGo(rifleCaught);
    }
    if (aa.timer == 20) root().sfxGo(Sfx::ReloadStep2);

    aa.pressedTimer = root().pressed ? aa.pressedTimer + 1 : 0;
    if (aa.canMove && aa.pressedTimer > 1) pullTrigger();
    if (currentFrame() >= hitFrame) return;

    Clip& arm = child("arm");
    glide(arm, armRest, 0.045);
    arm.setRotation(approach(arm.rotation(), 0, 0.06));
    moveAllen();
    glide(child("cnt"), sceneRest, 0.03);
}

void FinalShot::pullTrigger() {
    aa.canMove = false;
    root().muzsfx().stopAll();
    root().sfxGo(bramsRifle);
    if (child("cnt.allen.head").hitTest(root().mTouch[1].posi)) {
        gotoAndPlay(hitFrame);
        flyBullet();
    } else {
        aa.allenFrame = allenIsReady;
        aa.allenSpeed = 1;
    }
}

void FinalShot::moveAllen() {
    aa.allenFrame += aa.allenSpeed;
    if (aa.allenFrame >= allenIsReady) aa.allenSpeed = 1;
    child("cnt.allen").gotoAndStop(roundHalfUp(aa.allenFrame));
    if (aa.allenFrame >= allenIsReady + 1) playFailure();
}

void FinalShot::playFailure() {
    aa.canMove = false;
    child("arm").setVisible(false);
    child("cnt.dizzy").setVisible(false);
    // Mirel cries out, and her mouth stays open.
    if (++aa.deathTimer == 1) child<Mouth>("cnt.mirel.head.mouth").hold(1);
    if (aa.deathTimer == 35) root().dialGo(grievingLine);
    if (aa.deathTimer != 90) return;

    // The panel is laid out for the stage, not for a picture that is scaled to cover it.
    Clip& holder = add(std::make_shared<Clip>());
    holder.setScale(1 / root().rd.bgScale);
    holder.setPosition(fromStage({}));
    holder.add("panell_7", "panell");
}

void FinalShot::flyBullet() {
    aa.slowBulletFrame += aa.slowBulletSpeed;
    child("bullet").gotoAndStop(roundHalfUp(aa.slowBulletFrame));
}

void FinalShot::expose(Fields& fields) {
    Cutscene::expose(fields);
    fields.add("aa.canMove", aa.canMove);
    fields.add("aa.timer", aa.timer);
    fields.add("aa.deathTimer", aa.deathTimer);
    fields.add("aa.allenFrame", aa.allenFrame);
}

}  // namespace torvane
