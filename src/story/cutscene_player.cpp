/*
 * Plays the root's current cutscene and moves along a chain by running its own two-frame timeline
 * round again. Arriving at Showing makes a fresh record, and update then loads the picture,
 * handles skipping and ending, and places the subtitles and camera. Cues and the skip button only
 * leave requests in that record, which update picks up in a fixed order.
 */
#include "story/cutscene_player.h"

#include <algorithm>
#include <utility>

#include "shell/game_root.h"
#include "shell/widgets/button.h"
#include "stage/fields.h"
#include "stage/random.h"
#include "story/cutscene.h"
#include "story/end_rules.h"

namespace torvane {

void CutscenePlayer::onFrame(int frame) {
    if (frame != Showing) return;
    stop();
    // Fields not named here return to their defaults, so loadGo is true again and update makes the
    // new clip.
    aa = {.cutscene = root().cutscene};
    skipButton().setVisible(false);
    // Later cutscenes of a chain leave here, so the set-up below happens once and update is
    // attached only once.
    if (std::exchange(started_, true)) return subtitles().reset();

    root().rd.cover(*this);
    subtitles().keepToEdges(root().rd.adjustY);
    skipButton().setUp(Icon::Close, tx(Text::Skip)).pinTo(Corner::TopRight);
    attach("update", [this] { update(); });
}

void CutscenePlayer::update() {
    if (std::exchange(aa.loadGo, false)) load();
    // Runs before clipEnd is read, so a press ends the cutscene within the same update.
    runSkipButton();
    if (std::exchange(aa.clipEnd, false)) aa.nextCutscene = applyEndRule(root(), aa.cutscene);
    // The end rule may have taken the game elsewhere and this player with it.
    if (removed()) return;
    if (aa.nextCutscene != 0) chain();

    subtitles().showLine(root().dialOn);
    subtitles().slideBars(aa.barsOpen, framesToLine());
    moveCamera();
}

void CutscenePlayer::load() {
    track("played");
    const auto& picture = add<Cutscene>(numbered("cutscene", aa.cutscene), "boxx");
    std::vector<SpeakerCamera::Spoken> spoken;
    for (const Cue& cue : picture.cues().cues()) {
        // Only the list's own lips cues count, not those in the timelines of pieces.
        if (cue.verb == "lips") spoken.push_back({cue.frame, cue.arguments.at(0)});
    }
    camera_ = SpeakerCamera(std::move(spoken));
}

void CutscenePlayer::runSkipButton() {
    Button& skip = skipButton();
    // The button appears on the step that reaches 0. A skip-delay of 0 stops the count, so a
    // hidden button stays hidden unless a later cue starts it again.
    if (aa.skipTimer > 0 && --aa.skipTimer == 0) skip.setVisible(true);
    if (!skip.takePress()) return;
    root().dialOn = 0;
    skip.setVisible(false);
    track("skipped");
    aa.clipEnd = true;
}

void CutscenePlayer::chain() {
    // The root's number must change before frame 1 comes round again, because onFrame builds the
    // next record from it.
    root().cutscene = std::exchange(aa.nextCutscene, 0);
    child("boxx").remove();
    gotoAndPlay(Changing);
}

void CutscenePlayer::moveCamera() {
    // Refilled each update, so the jitter cannot fade until a cue sets the tremor to 0.
    if (aa.shakeConstant != 0) aa.shake = aa.shakeConstant;
    Point offset;
    if (aa.shake > 0) {
        // A shake of 6 reaches 3 either way, then 2.5, and is spent after six updates.
        const double reach = aa.shake-- / 2.0;
        offset = {random().between(-reach, reach), random().between(-reach, reach)};
    }
    if (Clip* picture = find("boxx")) {
        const Placement placed = camera_.follow(*picture, cameraView());
        picture->setPosition(placed.offset + offset);
        picture->setScale(placed.zoom);
    }
}

std::optional<int> CutscenePlayer::framesToLine() const {
    const auto* picture = dynamic_cast<const Cutscene*>(find("boxx"));
    // There is no picture between chain's removal and the next load.
    if (picture == nullptr) return std::nullopt;
    return picture->cues().framesToLineAfter(picture->currentFrame());
}

/// The part of the picture that this screen shows, and what of it is clear of the bars.
SpeakerCamera::View CutscenePlayer::cameraView() const {
    constexpr double margin = 6;
    const Matrix toPicture = stageMatrix().inverse().value_or(Matrix{});
    const Rect shown = toPicture.map(root().rd.visible);
    const auto [barsTop, barsBottom] = subtitles().clearOfBars();
    Rect safe = shown;
    if (aa.barsOpen == Letterbox::In) {
        // The bars can only narrow the box, never widen it past what the screen shows.
        safe.top = std::max(safe.top, toPicture.map(Point{0, barsTop}).y);
        safe.bottom = std::min(safe.bottom, toPicture.map(Point{0, barsBottom}).y);
    }
    return {.safe = safe.inflated(-margin), .shown = shown};
}

void CutscenePlayer::track(std::string_view what) const {
    root().trackGA("Cutscene " + std::string(what) + " (" + std::to_string(aa.cutscene) + ")");
}

Button& CutscenePlayer::skipButton() const {
    return root().child<Button>("skipBt");
}

SubtitleBar& CutscenePlayer::subtitles() const {
    return root().child<SubtitleBar>("dialBoxx");
}

void CutscenePlayer::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("aa.cutscene", aa.cutscene);
    fields.add("aa.nextCutscene", aa.nextCutscene);
    fields.add("aa.loadGo", aa.loadGo);
    fields.add("aa.clipEnd", aa.clipEnd);
    fields.add("aa.skipTimer", aa.skipTimer);
    fields.add("aa.shake", aa.shake);
    fields.add("aa.shakeConstant", aa.shakeConstant);
    fields.add("aa.barsOpen", aa.barsOpen);
}

}  // namespace torvane
