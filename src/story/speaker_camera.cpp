#include "story/speaker_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/screen.h"
#include "shell/pieces/figure.h"
#include "stage/clip.h"
#include "stage/numbers.h"

namespace torvane {
namespace {

/// How soon a cut or a line brings the camera to its speaker, and how far ahead it looks for one.
constexpr double easing = 0.2;
constexpr int lookAhead = 45;
/// A face that moves further than this in one frame, or whose ground grows or shrinks by more than this
/// share, was not panned to.
constexpr double jump = 30;
constexpr double resize = 0.02;
/// Nearer than this to where a face wants it, the camera has come to the face, and keeps up with it from
/// then on, no faster than this a frame.
constexpr double settledWithin = 1;
constexpr double fastestPan = 10;
/// How far the camera may push in where sliding the picture does not bring a face in.
constexpr double mostZoom = 1.3;
constexpr Rect whole = Rect::fromSize(0, 0, designWidth, designHeight);

/// Whether a square of a picture moved or changed its size faster than a camera pans or pushes in.
bool leapt(const Rect& now, const Rect& before) {
    return distance(now.centre(), before.centre()) > jump ||
           std::abs(now.width() - before.width()) > resize * before.width();
}

/// What of a span too long for the box stays in it.
enum class Keep { Middle, High };

/// The offset nearest 0 that puts low to high within safeLow to safeHigh.
double alongAxis(double low, double high, double safeLow, double safeHigh, Keep keep) {
    if (high - low > safeHigh - safeLow)
        return keep == Keep::High ? safeHigh - high : (safeLow + safeHigh - low - high) / 2;
    return std::clamp(0.0, safeLow - low, safeHigh - high);
}

bool shownOnStage(const Clip& clip) {
    for (const Clip* c = &clip; c; c = c->parent()) {
        if (!c->visible() || c->alpha() <= 0.05) return false;
    }
    return true;
}

/// The whole head, hair and hat with it, in the picture's own space; empty when the figure is not there to
/// see.
Rect faceOf(const Clip& picture, const Clip* figure) {
    const Clip* head = figure ? figure->find("head") : nullptr;
    if (!head || !shownOnStage(*head)) return {};
    const auto fromStage = picture.stageMatrix().inverse();
    return fromStage ? fromStage->map(head->stageBounds()) : Rect{};
}

/// A mouth held on one shape is a face that listens.
bool talking(const Clip* figure) {
    const auto* mouth = figure ? figure->find<Mouth>("head.mouth") : nullptr;
    return mouth && mouth->visible() && mouth->loop().playing();
}

/// Pushed in about `centre` by `zoom`: a point of the picture grows away from it.
Rect grownAbout(const Rect& box, Point centre, double zoom) {
    const auto grown = [zoom](double value, double middle) { return middle + zoom * (value - middle); };
    return {grown(box.left, centre.x), grown(box.top, centre.y), grown(box.right, centre.x),
            grown(box.bottom, centre.y)};
}

/// The offsets at which a picture pushed in so far still covers the screen.
Rect reachAt(const CameraView& view, double zoom) {
    const Rect picture = grownAbout(whole, view.shown.centre(), zoom);
    const double left = view.shown.left - picture.left;
    const double top = view.shown.top - picture.top;
    return {std::min(view.shown.right - picture.right, left),
            std::min(view.shown.bottom - picture.bottom, top), left, top};
}

/// The offset nearest 0 that puts the head in the box, however far the picture would have to slide.
Point offsetToFit(const Rect& head, const Rect& safe) {
    return {alongAxis(head.left, head.right, safe.left, safe.right, Keep::Middle),
            alongAxis(head.top, head.bottom, safe.top, safe.bottom, Keep::High)};
}

Point clampedTo(Point offset, const Rect& reach) {
    return {std::clamp(offset.x, reach.left, reach.right), std::clamp(offset.y, reach.top, reach.bottom)};
}

}  // namespace

Point offsetToFrame(const Rect& head, const Rect& safe, const Rect& reach) {
    return clampedTo(offsetToFit(head, safe), reach);
}

Placement placeToFrame(const Rect& head, const CameraView& view, double mostZoom) {
    constexpr double zoomStep = 0.01;
    constexpr double within = 0.5;
    for (double zoom = 1; zoom <= mostZoom + zoomStep / 2; zoom += zoomStep) {
        const Rect grown = grownAbout(head, view.shown.centre(), zoom);
        // Pushing in on a head that the box cannot hold would only cut more of it.
        if (zoom > 1 && (grown.width() > view.safe.width() || grown.height() > view.safe.height())) break;
        const Point wanted = offsetToFit(grown, view.safe);
        if (reachAt(view, zoom).inflated(within).contains(wanted)) return {wanted, zoom};
    }
    return {offsetToFrame(head, view.safe, reachAt(view, 1)), 1};
}

SpeakerCamera::SpeakerCamera(std::vector<Spoken> spoken) : spoken_(std::move(spoken)) {
    for (const Spoken& line : spoken_) {
        if (std::ranges::find(speakers_, line.figure) == speakers_.end()) speakers_.push_back(line.figure);
    }
}

Placement SpeakerCamera::follow(const Clip& picture, const View& view) {
    // A stopped picture waits on the player, who is looking at it.
    if (!picture.playing()) return onPicture();
    const Change change = shotChanged(picture) || !started_ ? Change::Cut : framedChange(picture);
    const bool cut = change == Change::Cut;
    started_ = true;
    centre_ = view.shown.centre();
    const std::vector<std::string> framedBefore = framed_;
    Rect face = cut ? faceToFrame(picture) : talkingFaces(picture);
    // Until their line starts, the camera keeps with whoever it cut to.
    if (face.empty() && !cut && awaiting_) face = framedFaces(picture);
    if (face.empty()) {
        // Between lines the camera stays put, until the picture cuts away.
        if (cut) {
            placed_ = {clampedTo({}, reachAt(view, 1)), 1};
            framed_.clear();
            awaiting_ = false;
            settled_ = false;
        }
        return onPicture();
    }
    framedAt_ = face.centre();
    framedGround_ = groundOf(picture);
    // A face in flight, leaping or falling, goes where the art sends it.
    if (change == Change::Flight) {
        settled_ = false;
        return onPicture();
    }
    // Only the speakers' faces count, not where the camera has put them.
    const Placement target = placeToFrame(face, view, mostZoom);
    const Placement lastTarget = std::exchange(target_, target);
    Placement aim = target;
    if (cut) {
        placed_ = target;
    } else if (settled_ && framed_ == framedBefore) {
        // Once it has come to the speakers it keeps up with them, as the art pushes in or they move, a frame
        // ahead, since the picture moves on after the camera; but it pans, and does not whip round.
        aim = {target.offset + (target.offset - lastTarget.offset),
               target.zoom + (target.zoom - lastTarget.zoom)};
        const double length = distance(aim.offset, placed_.offset);
        placed_.offset = length > fastestPan
                             ? placed_.offset + (aim.offset - placed_.offset) * (fastestPan / length)
                             : aim.offset;
        placed_.zoom = aim.zoom;
    } else {
        placed_ = {{approach(placed_.offset.x, target.offset.x, easing),
                    approach(placed_.offset.y, target.offset.y, easing)},
                   approach(placed_.zoom, target.zoom, easing)};
    }
    settled_ = distance(placed_.offset, aim.offset) < settledWithin;
    return onPicture();
}

/// The picture's own position and scale, for the camera's offset and push-in about the middle.
Placement SpeakerCamera::onPicture() const {
    return {placed_.offset + centre_ * (1 - placed_.zoom), placed_.zoom};
}

/// Whoever talks now, or else, at a cut, the next to talk if the new shot shows them: the camera lands
/// on them, and does not wander towards them before the picture cuts away.
Rect SpeakerCamera::faceToFrame(const Clip& picture) {
    if (const Rect faces = talkingFaces(picture); !faces.empty()) return faces;
    const int now = picture.currentFrame();
    for (const Spoken& line : spoken_) {
        if (line.frame < now || line.frame > now + lookAhead) continue;
        const Rect face = faceOf(picture, picture.find(line.figure));
        if (!face.intersects(whole)) return {};
        framed_ = {line.figure};
        awaiting_ = true;
        return face;
    }
    return {};
}

Rect SpeakerCamera::talkingFaces(const Clip& picture) {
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
        awaiting_ = false;
    }
    return faces;
}

Rect SpeakerCamera::framedFaces(const Clip& picture) const {
    Rect faces;
    for (const std::string& speaker : framed_) faces.include(faceOf(picture, picture.find(speaker)));
    return faces;
}

/// What became of the faces framed on the last frame. Gone, or carried off with the ground they stand
/// on, is a cut; moved further than a camera pans while their ground stays is a figure in flight.
SpeakerCamera::Change SpeakerCamera::framedChange(const Clip& picture) const {
    if (framed_.empty()) return Change::None;
    const Rect faces = framedFaces(picture);
    if (!faces.intersects(whole) || groundMoved(picture)) return Change::Cut;
    return distance(faces.centre(), framedAt_) > jump ? Change::Flight : Change::None;
}

/// A square of the first framed figure's ground, in the picture's space.
Rect SpeakerCamera::groundOf(const Clip& picture) const {
    const Clip* figure = framed_.empty() ? nullptr : picture.find(framed_.front());
    const auto fromStage = picture.stageMatrix().inverse();
    if (!figure || !figure->parent() || !fromStage) return {};
    return (*fromStage * figure->parent()->stageMatrix()).map(Rect{0, 0, 100, 100});
}

bool SpeakerCamera::groundMoved(const Clip& picture) const {
    const Rect ground = groundOf(picture);
    return ground.empty() || framedGround_.empty() || leapt(ground, framedGround_);
}

/// A cut is another shot shown, or the same shot looked at from elsewhere from one frame to the next.
bool SpeakerCamera::shotChanged(const Clip& picture) {
    std::vector<Shot> shots;
    for (const auto& child : picture.children()) {
        if (child->visible() && !child->name().empty())
            shots.push_back({child.get(), child->matrix().map(Rect{0, 0, 100, 100})});
    }
    const bool changed = !std::ranges::equal(shots, shots_, [](const Shot& now, const Shot& before) {
        return now.clip == before.clip && !leapt(now.square, before.square);
    });
    shots_ = std::move(shots);
    return changed;
}

}  // namespace torvane
