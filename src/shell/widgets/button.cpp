/*
 * Turns pointer events and the owner's record into the button's frame, caption, icon and glow. The
 * pointer handlers act at once, lighting the button and noting the press, while render applies the
 * rest of the record. The current frame doubles as state: a press is refused while the Blocked
 * frame shows, so a change of aa.blocked counts only from the next render.
 */
#include "shell/widgets/button.h"

#include "platform/device.h"
#include "shell/game_root.h"
#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {
namespace {

// A caption of 12 to 16 letters is tried at size 20 and falls back to 15 if it does not fit on one
// line. The caption view keeps a span of this array, which therefore has to outlive the buttons.
constexpr std::array lengthLimits{11, 16, 22};
constexpr int blinkFrames = 30;

}  // namespace

Button::Button() : captionView_(lengthLimits) {}

Button& Button::setUp(Icon icon, std::string caption) {
    aa.iconn = icon;
    aa.txx = std::move(caption);
    return *this;
}

Button& Button::pinTo(Corner corner) {
    aa.corner = corner;
    return *this;
}

void Button::onCreated() {
    aa.txxSize = root().txType();
    face_ = &child("casee");
    glow_ = &child("flashBoxx");
    hasLabel_ = find("txx") != nullptr;
    gotoAndStop(Normal);

    listen(PointerAction::Down, [this](const PointerEvent&) { onPointerDown(); });
    listen(PointerAction::Up, [this](const PointerEvent&) { unlight(); });
    listen(PointerAction::Leave, [this](const PointerEvent&) { unlight(); });
    attach("render", [this] { render(); });
}

void Button::onPointerDown() {
    if (currentFrame() != Blocked) {
        gotoAndStop(Lit);
        press();
        if (!aa.dalink.empty()) root().device().openLink(aa.dalink);
    }
    root().sfxGo(aa.sfx);
}

void Button::unlight() {
    if (currentFrame() == Lit) gotoAndStop(Normal);
}

void Button::render() {
    if (aa.corner != Corner::None) moveBy(root().rd.marginTo(std::exchange(aa.corner, Corner::None)));
    if (!root().pressed && !aa.flashing) unlight();
    // Normal is forced only on leaving Blocked; otherwise a lit button would go dark under the
    // finger.
    if (aa.blocked || currentFrame() == Blocked) gotoAndStop(aa.blocked ? Blocked : Normal);
    blink();
    if (hasLabel_) captionView_.show(*this, aa);
    showIcon();
    face_->gotoAndStop(aa.casee);
}

void Button::blink() {
    glow_->setVisible(aa.flashing);
    if (!aa.flashing) return glow_->gotoAndStop(1);

    glow_->play();
    // The timer runs from 1 to 30 and wraps to 1: 15 frames lit, then 15 normal.
    aa.flashingTimer = aa.flashingTimer % blinkFrames + 1;
    gotoAndStop(aa.flashingTimer <= blinkFrames / 2 ? Lit : Normal);
}

void Button::showIcon() {
    // None does not take an icon away: the last one shown stays.
    if (aa.iconn == shownIcon_ || aa.iconn <= Icon::None || aa.iconn > Icon::Last) return;
    shownIcon_ = aa.iconn;

    Clip& holder = child("iconn");
    if (Clip* previous = holder.find("newIcon")) previous->remove();
    Clip& icon = holder.add(numbered("iconn", static_cast<int>(aa.iconn)), "newIcon");
    if (const Clip* ink = holder.find("ink")) icon.setTint(ColorTransform::solid(ink->ownColor()));
}

void Button::expose(Fields& fields) {
    GameClip::expose(fields);
    aa.expose(fields);
    fields.add("aa.act", aa.act);
    fields.add("aa.blocked", aa.blocked);
    fields.add("aa.iconn", aa.iconn);
    fields.add("aa.dalink", aa.dalink);
    fields.add("aa.sfx", aa.sfx);
    fields.add("aa.flashing", aa.flashing);
    fields.add("aa.corner", aa.corner);
}

}  // namespace torvane
