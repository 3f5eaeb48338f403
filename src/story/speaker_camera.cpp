#include "story/speaker_camera.h"

#include <algorithm>
#include <utility>

#include "platform/screen.h"
#include "stage/clip.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

/// How soon a cut or a line brings the camera to its speaker, and how far ahead it looks for one.
constexpr double easing = 0.2;
constexpr int lookAhead = 45;
/// A face that moves further than this in one frame was cut to, not panned to.
constexpr double jump = 30;
constexpr Rect whole = Rect::fromSize(0, 0, designWidth, designHeight);

/// The offset nearest 0 that puts low to high within safeLow to safeHigh.
double alongAxis(double low, double high, double safeLow, double safeHigh, bool keepLow) {
    if (high - low > safeHigh - safeLow)
        return keepLow ? safeLow - low : (safeLow + safeHigh - low - high) / 2;
    return std::clamp(0.0, safeLow - low, safeHigh - high);
}

bool shownOnStage(const Clip& clip) {
    for (const Clip* c = &clip; c; c = c->parent()) {
        if (!c->visible() || c->alpha() <= 0.05) return false;
    }
    return true;
}

/// Brows to chin, in the picture's own space; empty when the figure is not there to see.
Rect faceOf(const Clip& picture, const Clip* figure) {
    const Clip* head = figure ? figure->find("head") : nullptr;
    if (!head || !shownOnStage(*head)) return {};
    Rect face;
    for (const char* part : {"face", "mouth"}) {
        if (const Clip* found = head->find(part)) face.include(found->stageBounds());
    }
    if (face.empty()) face = head->stageBounds();
    const auto fromStage = picture.stageMatrix().inverse();
    return fromStage ? fromStage->map(face) : Rect{};
}

bool talking(const Clip* figure) {
    const Clip* mouth = figure ? figure->find("head.mouth") : nullptr;
    return mouth && mouth->visible();
}

}  // namespace

Point offsetToFrame(const Rect& face, const Rect& safe, const Rect& reach) {
    const double x = alongAxis(face.left, face.right, safe.left, safe.right, false);
    const double y = alongAxis(face.top, face.bottom, safe.top, safe.bottom, true);
    return {std::clamp(x, reach.left, reach.right), std::clamp(y, reach.top, reach.bottom)};
}

SpeakerCamera::SpeakerCamera(std::vector<Spoken> spoken) : spoken_(std::move(spoken)) {
    for (const Spoken& line : spoken_) {
        if (std::ranges::find(speakers_, line.figure) == speakers_.end()) speakers_.push_back(line.figure);
    }
}

Point SpeakerCamera::follow(const Clip& picture, const View& view) {
    // A stopped picture waits on the player, who is looking at it.
    if (!picture.playing()) return offset_;
    const bool cut = shotChanged(picture) || framedJumped(picture) || !placed_;
    placed_ = true;
    const Rect face = faceToFrame(picture);
    if (face.empty()) {
        // Between lines the camera stays put, until the picture cuts away.
        if (cut) {
            offset_ = {std::clamp(0.0, view.reach.left, view.reach.right),
                       std::clamp(0.0, view.reach.top, view.reach.bottom)};
            framed_.clear();
        }
        return offset_;
    }
    framedAt_ = face.centre();
    const Point target = offsetToFrame(face, view.safe, view.reach);
    offset_ =
        cut ? target : Point{approach(offset_.x, target.x, easing), approach(offset_.y, target.y, easing)};
    return offset_;
}

/// Whoever talks now, or else the next to talk if the shot already shows them.
Rect SpeakerCamera::faceToFrame(const Clip& picture) {
    Rect faces;
    std::vector<std::string> framed;
    for (const std::string& speaker : speakers_) {
        const Clip* figure = picture.find(speaker);
        if (!talking(figure)) continue;
        // A voice from beyond the picture is not the camera's business.
        const Rect face = faceOf(picture, figure);
        if (!face.intersects(whole)) continue;
        faces.include(face);
        framed.push_back(speaker);
    }
    if (!faces.empty()) {
        framed_ = std::move(framed);
        return faces;
    }
    const int now = picture.currentFrame();
    for (const Spoken& line : spoken_) {
        if (line.frame < now || line.frame > now + lookAhead) continue;
        const Rect face = faceOf(picture, picture.find(line.figure));
        if (!face.intersects(whole)) return {};
        framed_ = {line.figure};
        return face;
    }
    return {};
}

/// Whether the faces framed on the last frame have gone, or moved further than a camera pans.
bool SpeakerCamera::framedJumped(const Clip& picture) const {
    if (framed_.empty()) return false;
    Rect faces;
    for (const std::string& speaker : framed_) faces.include(faceOf(picture, picture.find(speaker)));
    return !faces.intersects(whole) || distance(faces.centre(), framedAt_) > jump;
}

bool SpeakerCamera::shotChanged(const Clip& picture) {
    std::vector<const Clip*> shots;
    for (const auto& child : picture.children()) {
        if (child->visible() && !child->name().empty()) shots.push_back(child.get());
    }
    const bool changed = shots != shots_;
    shots_ = std::move(shots);
    return changed;
}

}  // namespace torvane
