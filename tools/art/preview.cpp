/*
 * Plays a symbol forward on a private stage and puts the overrides on it at every frame. playTo
 * restarts or steps until the wanted frame is reached, and both paths end in applyOverrides, so
 * the stage it returns is settled and dressed. Targets that were found are added to the caller's
 * set.
 */
#include "preview.h"

#include "stage/text_field.h"

namespace torvane {
namespace {

/// Stands in for the game, which would know the sounds and the other verbs.
class CueSink final : public Clip {
    bool onCue(const Cue&, Clip&) override { return true; }
};

}  // namespace

Preview::Preview(ArtLibrary& library, std::string name, const Overrides& overrides,
                 std::set<std::string>& applied)
    : library_(library), name_(std::move(name)), overrides_(overrides), applied_(applied) {}

Stage& Preview::playTo(int frame) {
    // Playing goes forward only. Frames 1, 5 and 10 share one run, while asking for 3 after 10
    // starts again.
    if (!stage_ || frame < frame_) restart();
    while (frame_ < frame) step();
    return *stage_;
}

void Preview::restart() {
    stage_.emplace(library_, noClasses_, std::make_shared<CueSink>(), name_, 1);
    frame_ = 1;
    stage_->settle();
    stage_->root().setVisible(true);
    applyOverrides();
}

void Preview::step() {
    Clip& root = stage_->root();
    stage_->tick();
    // A root that stopped or looped is moved to the frame being counted. Past its last frame it is
    // left alone while the ticks go on: for frame 15 of a root with 10 frames, the last five ticks
    // do not push it.
    if (++frame_ <= root.totalFrames() && root.currentFrame() != frame_) root.gotoAndPlay(frame_);
    stage_->settle();
    applyOverrides();
}

void Preview::applyOverrides() {
    Clip& root = stage_->root();
    applyToTree(root);
    for (const auto& [path, frame] : overrides_.framesByPath) {
        if (Clip* clip = root.find(path)) {
            clip->gotoAndStop(frame);
            applied_.insert(path);
        }
    }
    // The frames just set may have placed more clips to dress.
    if (!overrides_.framesByPath.empty()) applyToTree(root);
    // Texts come after the frames, which may have placed the fields they name.
    for (const auto& [path, text] : overrides_.texts) {
        if (auto* field = root.find<TextField>(path)) {
            field->setText(text);
            applied_.insert(path);
        }
    }
    stage_->settle();
}

void Preview::applyToTree(Clip& clip) {
    if (overrides_.showHidden) clip.setVisible(true);
    for (const auto& [symbol, frame] : overrides_.framesByClass) {
        if (clip.symbol() != symbol) continue;
        clip.gotoAndStop(frame);
        applied_.insert(symbol);
    }
    // A copy, since a cue may remove a child.
    for (const auto& child : std::vector(clip.children())) applyToTree(*child);
}

}  // namespace torvane
