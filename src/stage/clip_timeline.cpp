// The clip as a timeline: moving the playhead, building each frame's children and running its cues.

#include <algorithm>

#include "stage/art_error.h"
#include "stage/clip.h"
#include "stage/definition.h"
#include "stage/stage.h"

namespace torvane {

void Clip::play() {
    setPlaying(true);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::gotoAndStop(int frame) {
    // Comes before the jump because jump runs the frame's cues at once, and a `play` among them
    // should be the later request.
    stop();
    jump(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    jump(frame);
}

void Clip::ensureFrames(int count) {
    totalFrames_ = std::max(totalFrames_, count);
}

void Clip::setPlaying(bool playing) {
    // When the stage does not grant the request, the clip goes on as it was.
    if (stage_->grant(playRequest_)) playing_ = playing;
}

void Clip::jump(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    // Going to the current frame does nothing, so its cues do not run again.
    if (frame == frame_) return;
    enterFrame(frame);
    runCue();
}

void Clip::advance() {
    // A clip made since the last tick has yet to show its frame.
    if (playing_ && cueState_ == CueState::Done) enterFrame(frame_ % totalFrames_ + 1);
}

void Clip::enterFrame(int frame) {
    // Set first, because everything showFrame does reads frame_. Queueing before showFrame puts
    // this clip ahead of children that are queued while it runs.
    frame_ = frame;
    queueCue(CueState::Pending);
    showFrame();
}

/// Goes to a frame on behalf of a timeline above; the cue waits for its turn.
void Clip::switchTo(int frame) {
    frame = std::clamp(frame, 1, totalFrames_);
    // Written directly, without asking the stage as setPlaying does; from here on advance leaves
    // the clip to the timeline above.
    playing_ = false;
    if (frame != frame_) enterFrame(frame);
}

void Clip::queueCue(CueState state) {
    // Any state but Done means the clip is already in the list, so it is not added twice.
    if (cueState_ == CueState::Done) stage_->dueCues_.push_back(this);
    cueState_ = state;
}

void Clip::showFrame() {
    // Children have to exist before they can be posed or switched. A clip without a clock does not
    // sync its parts here, since they follow the clock further up.
    placeChildren();
    poseChildren();
    if (definition_->timeline->clock != Timeline::Clock::None) syncChildren(frame_);
}

void Clip::placeChildren() {
    const std::vector<Placement>& placements = definition_->placements;
    bool changed = false;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // placed_ records that a placement was acted on, not that its child still lives; the
        // search below may find nothing.
        if (!placed_[i] || placements[i].isOn(frame_)) continue;
        placed_[i] = false;
        const auto leaving =
            std::ranges::find(children_, &placements[i], [](auto& child) { return child->placement_; });
        if (leaving != children_.end()) (*leaving)->remove();
    }
    for (std::size_t i = 0; i < placements.size(); ++i) {
        if (placed_[i] || !placements[i].isOn(frame_)) continue;
        placed_[i] = changed = true;
        place(placements[i]);
    }
    if (!changed) return;
    // Masks are bound only after all placements are in, because a mask may be placed later than
    // the clip it cuts.
    for (const auto& child : children_) {
        if (child->placement_ && !child->placement_->mask.empty())
            child->setMask(find(child->placement_->mask));
    }
}

void Clip::place(const Placement& placement) {
    Clip& child = adopt(stage_->instantiate(*placement.definition), placement.name, depthFor(placement));
    // All of this is set before start, so the child starts with its placement, transform and
    // opacity in place.
    child.placement_ = &placement;
    child.transform_ = Transform::of(placement.matrix);
    child.alpha_ = placement.opacity;
    child.start(*stage_, placement.definition);
}

/// Just above the placed children that the art draws before this one, and so below those made by code.
int Clip::depthFor(const Placement& placement) const {
    // Placements share one vector, so their addresses give the art's order. With children A, one
    // made by code, and C, placing B steps down from 3 past C and the code's child and stops above
    // A, at 1.
    int depth = static_cast<int>(children_.size());
    const auto drawnBefore = [&](const Clip& child) {
        return child.placement_ && child.placement_ < &placement;
    };
    while (depth > 0 && !drawnBefore(*children_[depth - 1])) --depth;
    return depth;
}

void Clip::poseChildren() {
    const Timeline& timeline = *definition_->timeline;
    if (timeline.movesChildren()) {
        const std::vector<Pose> poses = timeline.posesAt(frame_);
        for (const auto& child : children_) {
            // The distance from the first placement is its index, so posesAt has to return a pose
            // for each placement, in the same order.
            if (child->placement_) child->takePose(poses[child->placement_ - definition_->placements.data()]);
        }
    }
    for (const auto& [path, track] : timeline.switches) {
        if (Clip* target = find(path)) target->switchTo(roundHalfUp(track.valueAt(frame_)));
    }
}

int Clip::clockFrame() const {
    // A clip without a clock reports the frame of the nearest ancestor that has one, or its own at
    // the root.
    return definition_->timeline->clock == Timeline::Clock::None && parent_ ? parent_->clockFrame() : frame_;
}

void Clip::syncChildren(int frame) {
    if (!definition_->hasSyncedParts) return;
    // Walks a copy, so the loop stays valid if switching a child alters children_.
    for (const auto& child : std::vector(children_)) {
        const Timeline::Clock clock = child->definition_->timeline->clock;
        // Shorter children loop: at frame 14, a child of 6 frames shows 13 % 6 + 1 = 2. Clockless
        // children pass the unwrapped frame on to their own parts.
        if (clock == Timeline::Clock::Synced) child->switchTo((frame - 1) % child->totalFrames_ + 1);
        if (clock == Timeline::Clock::None) child->syncChildren(frame);
    }
}

void Clip::runCue() {
    if (cueState_ == CueState::Done || removed_) return;
    // Marked before anything runs, so that a cue that jumps can queue and run the new frame's cues
    // from within this call.
    cueState_ = CueState::Done;

    // Kept aside because a handler may move the playhead; the rest of this frame's cues still run
    // unless the clip is removed. The lookup needs cues sorted by frame.
    const int frame = frame_;
    onFrame(frame);
    for (const Cue& cue : std::ranges::equal_range(definition_->timeline->cues, frame, {}, &Cue::frame)) {
        if (!removed_) runArtCue(cue);
    }
}

void Clip::runArtCue(const Cue& cue) {
    if (cue.verb == "goto") return jump(roundHalfUp(cue.number(0)));
    // These verbs are built in only when they stand alone; with arguments they go to the listeners
    // like any other.
    if (cue.arguments.empty()) {
        if (cue.verb == "stop") return stop();
        if (cue.verb == "play") return play();
        if (cue.verb == "hide") return setVisible(false);
        if (cue.verb == "show") return setVisible(true);
        if (cue.verb == "remove") return remove();
    }

    // The clip itself is asked first, then its ancestors, until one accepts the cue.
    for (Clip* listener = this; listener; listener = listener->parent_) {
        if (listener->onCue(cue, *this)) return;
    }
    throw ArtError(cue.source + ": nothing above '" + path() + "' knows the cue '" + cue.verb + "'");
}

}  // namespace torvane
