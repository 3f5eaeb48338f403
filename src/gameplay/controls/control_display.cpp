/*
 * Copies the mission's control state onto the heads-up display each time update is called, mostly
 * by choosing frames, positions and visibility. Buttons and the zoom slider are refreshed even
 * during a pause, while gauges and the info bubble stand still. The slider's geometry mirrors the
 * way the zoom is read from the finger, so the two formulas have to change together.
 */
#include "gameplay/controls/control_display.h"

#include <sstream>

#include "gameplay/mission.h"
#include "shell/widgets/label.h"

namespace torvane {
namespace {

constexpr double drawnRail = 100;
constexpr double longestRail = 230;

/// The slider's 101 frames run from the lowest zoom to that of the best scope.
int sliderFrame(const ViewState& view, double zoom) {
    // With a zoomMin of 1, a zoom of 1 gives frame 1, 3 gives frame 51 and 5 gives frame 101.
    return roundHalfUp((zoom - view.zoomMin) * 100 / (5 - view.zoomMin)) + 1;
}

}  // namespace

void ControlDisplay::update() {
    hudPiece("shoot").setVisible(state().run.sniper() && state().view.zoomOn);
    hudPiece("nightvision").setVisible(state().scenery.night());
    hudPiece("shoot").gotoAndStop(state().controls.activatedButton == Control::Trigger ? 2 : 1);
    hudPiece("nightvision").gotoAndStop(state().scenery.nightvisionOn ? 2 : 1);
    showZoomSlider();
    showReloadButton();
    if (paused()) return;
    showGauges();
    showInfoBubble();
}

void ControlDisplay::showZoomSlider() {
    ViewState& view = state().view;
    runOut(view.zoomSfxTimer);
    Clip& slider = hudPiece("zoomBoxx");
    slider.gotoAndStop(sliderFrame(view, view.zoomed / view.zoomAdjust));
    // Without the sniper rifle the slider fades out over about ten frames instead of vanishing.
    slider.setAlpha(state().run.sniper() ? 1 : std::max(slider.alpha() - 0.1, 0.0));

    Clip& limit = slider.child("limitBoxx");
    limit.gotoAndStop(sliderFrame(view, view.zoomMax));
    writeStyled(limit, "txx", root().txType(), (std::ostringstream() << 'x' << view.zoomMax).str());

    // The knob stays under the finger, so the rail is as long as this scope lets a finger travel.
    constexpr double reach = TouchZones::zoomSliderReach;
    // The length is the cap that Controls::readZoomSlider puts on the finger's share, times the
    // full travel of 2 * reach. With a zoomMin of 1 and a zoomMax of 3 that cap is 1, so the rail
    // is 2 * reach long before the limit on its length.
    const double length = std::min(2 * reach * view.zoomMax / (4 - view.zoomMin), longestRail);
    // This inverts the formula that turns a finger's position into a zoom. With the same scope a
    // zoom of 2.5 gives a share of 0.5 and a travel of reach, which puts the knob at 0, the
    // slider's middle.
    const double travel = std::clamp(2 * reach * (view.zoom - view.zoomMin) / view.zoomMax, 0.0, length);
    // The rail and its fill are drawn 100 units long, so dividing by that turns a length into a
    // scale.
    slider.child("rail").setScaleY(length / drawnRail);
    slider.child("fill").setScaleY(travel / drawnRail);
    slider.child("knob").setY(travel - reach);
    limit.setY(length - reach);
}

void ControlDisplay::showReloadButton() {
    Clip& button = hudPiece("reloadd");
    // It takes no press during a reload, and lies over the sniper's hands.
    button.setAlpha(state().weapon.beingReloaded() ? 0.2 : 1);
    // The call to reload plays when the magazine is empty and no reload has been asked for or is
    // running.
    if (state().weapon.mag > 0 || state().weapon.reloading != Reloading::Ready) {
        button.gotoAndStop(1);
    } else if (button.currentFrame() == 1) {
        // It is started from frame 1 only; starting it on every call would hold the animation at
        // its beginning.
        button.gotoAndPlay(2);
    }
}

void ControlDisplay::showGauges() {
    const GaugeState& gauges = state().gauges;
    Clip& group = hudPiece("gages");
    group.setVisible(state().view.zoomOn && gauges.inPlay());
    // Hidden gauges are not refreshed, so everything below has to be set again whenever the group
    // is shown.
    if (!group.visible()) return;

    // A gauge stays hidden until its tutorial has introduced it.
    for (int part = 1; part <= 4; ++part)
        group.child(numbered("gage", part))
            .setVisible(root().userVars.tuto[part <= 2 ? 5 : 6] != Tutorial::NotShown);
    showGauge(gauges.wind, group.child("gage_1"), Text::Wind, Text::SpeedUnit);
    showGauge(gauges.distance, group.child("gage_3"), Text::Distance, Text::DistanceUnit);
    // The wind's scale has its zero in the middle, so a gage of 0 gives frame 51 and 40 gives 61.
    // The distance below starts at its first frame: 0 gives 1 and 100 gives 51.
    group.child("gage_2").gotoAndStop(roundHalfUp(gauges.wind.gage / 4 + 51));
    group.child("gage_4").gotoAndStop(roundHalfUp(gauges.distance.gage / 2) + 1);
}

void ControlDisplay::showGauge(const Gauge& gauge, Clip& wheel, Text title, Text unit) {
    wheel.child("boxx").gotoAndStop(roundHalfUp(gauge.gageFrame));
    writeStyled(wheel, "txx", root().txType(), std::to_string(gauge.shownSetting()));
    Caption& caption = wheel.child<Label>("title_1").aa;
    caption.txx = root().tx(title, LetterCase::Upper) + " (" + root().tx(unit) + ")";
    // The title is already in capitals; turning off the caption's own capitals lets the unit keep
    // the case it has in the text table.
    caption.uppercase = false;
}

void ControlDisplay::showInfoBubble() {
    const GaugeState& gauges = state().gauges;
    Clip& bubble = hudPiece("gageCercle");
    Clip& opening = bubble.child("boxx_2");
    bubble.setVisible(gauges.gageCercleNb != 0 && state().view.zoomOn);
    // Rewinding while hidden makes the opening animation play from its start the next time the
    // bubble appears.
    if (!bubble.visible()) return opening.gotoAndStop(1);

    bubble.setPosition(mission().camera.toScreen(mission().gauges.bubblePoint()));
    Clip& ring = bubble.child("boxx_1");
    // The ring turns by the motion factor, so it slows down with the mission and stands still when
    // the factor is 0.
    ring.setRotation(ring.rotation() + slowmotion());
    if (opening.currentFrame() == 1) opening.gotoAndPlay(2);

    Clip& panel = opening.child("boxx");
    if (gauges.gageCercleTypee == BubbleSubject::Flag) {
        fillBubble(panel, 1, Text::Wind, withUnit(gauges.wind.shownValue(), Text::SpeedUnit));
    } else if (gauges.gageCercleTypee == BubbleSubject::Person) {
        fillBubble(panel, 1, Text::Distance, withUnit(gauges.distance.shownValue(), Text::DistanceUnit));
    } else {
        // Anything but a flag or a person is an info marker of the level, found by the bubble's
        // number and carrying its own texts.
        const auto& info = level().child<InfoMarker>(numbered("info", gauges.gageCercleNb));
        fillBubble(panel, 2, Text{info.titlee}, root().tx(Text{info.desc}, LetterCase::Upper));
    }
}

std::string ControlDisplay::withUnit(int value, Text unit) {
    return std::to_string(value) + "\u00a0" + root().tx(unit);
}

void ControlDisplay::fillBubble(Clip& panel, int frame, Text title, const std::string& text) {
    panel.gotoAndStop(frame);
    panel.child<Label>("title_1").aa.txx = root().tx(title, LetterCase::Upper);
    // The inner box is put on the frame for the text type before the text is written into it.
    panel.child("boxx").gotoAndStop(root().txType());
    writeStyled(panel, "boxx.txx_*", root().txType(), text);
}

}  // namespace torvane
