// The clip as a node of the tree, and the values that code sets on it.

#include "stage/clip.h"

#include <algorithm>
#include <cmath>

#include "stage/art_error.h"
#include "stage/definition.h"
#include "stage/fields.h"
#include "stage/stage.h"

namespace torvane {

std::string numbered(std::string_view family, int index) {
    return std::string(family) + '_' + std::to_string(index);
}

Clip::Clip() = default;
Clip::~Clip() = default;

// The definition is null until start() has run, so this must not be called before.
const std::string& Clip::symbol() const {
    return definition_->symbol;
}

// Unnamed clips add neither a name nor a dot: "head" in an unnamed group in "boxx" is "boxx.head",
// a path that find() can follow.
std::string Clip::path() const {
    const std::string above = parent_ ? parent_->path() : "";
    return above.empty() || name_.empty() ? above + name_ : above + '.' + name_;
}

Clip* Clip::find(std::string_view path) const {
    const std::size_t dot = path.find('.');
    Clip* first = findChild(path.substr(0, dot));
    // Only the first match for each name is followed; a namesake further forward is not tried if
    // the rest of the path fails.
    return first && dot != path.npos ? first->find(path.substr(dot + 1)) : first;
}

Clip* Clip::findChild(std::string_view name) const {
    // An empty name would otherwise match the first unnamed child.
    if (name.empty()) return nullptr;
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    // A group without a name of its own does not hide the names inside it.
    for (const auto& child : children_) {
        if (child->children_.empty() || !child->name_.empty() || !child->symbol().empty()) continue;
        if (Clip* found = child->findChild(name)) return found;
    }
    return nullptr;
}

void Clip::failToFind(std::string_view wanted) const {
    const std::string place = definition_->source.empty() ? symbol() : definition_->source;
    // Looking again without a type tells a missing clip from one of another class.
    const std::string problem = find(wanted) ? "has the wrong kind of clip as '" : "has no child '";
    throw ArtError(place + ": '" + path() + "' " + problem + std::string(wanted) + "' on frame " +
                   std::to_string(frame_));
}

Clip& Clip::addSymbol(std::string_view symbol, std::string name) {
    auto definition = stage_->definitionOf(symbol);
    // The clip is adopted before it starts, because start() reads the parent's clock.
    Clip& clip = adopt(stage_->instantiate(*definition), std::move(name), std::ssize(children_));
    clip.start(*stage_, std::move(definition));
    return clip;
}

Clip& Clip::addBare(std::shared_ptr<Clip> bare, std::string name) {
    Clip& clip = adopt(std::move(bare), std::move(name), std::ssize(children_));
    clip.start(*stage_, stage_->definitionOf({}));
    return clip;
}

Clip& Clip::adopt(std::shared_ptr<Clip> clip, std::string name, int depth) {
    clip->parent_ = this;
    clip->name_ = std::move(name);
    // A clip added to a removed parent counts as removed from the outset, so attach() does nothing
    // on it.
    clip->removed_ = removed_;
    return **children_.insert(children_.begin() + depth, std::move(clip));
}

void Clip::start(Stage& stage, std::shared_ptr<const Definition> definition) {
    stage_ = &stage;
    serial_ = ++stage.clipsMade_;
    definition_ = std::move(definition);
    // Alpha is multiplied, so a value set before the start still counts, while tint and visibility
    // are replaced.
    alpha_ *= definition_->alpha;
    tint_ = definition_->tint;
    visible_ = !definition_->hidden;
    passThrough_ = definition_->passThrough;
    placed_.resize(definition_->placements.size());

    const Timeline& timeline = *definition_->timeline;
    totalFrames_ = std::max(totalFrames_, timeline.length);
    playing_ = timeline.clock == Timeline::Clock::Playing;
    // Wraps the parent's clock into this clip's length, counting from 1: clock frame 14 in a clip
    // of 6 frames gives (14 - 1) % 6 + 1 = 2.
    if (timeline.clock == Timeline::Clock::Synced && parent_)
        frame_ = (parent_->clockFrame() - 1) % totalFrames_ + 1;

    queueCue(CueState::FirstPending);
    showFrame();
    stage.asNewcomer(*this, [this] { onCreated(); });
}

void Clip::remove() {
    if (removed_ || !parent_) return;
    // The stage takes a reference first, since erasing the clip from its parent may drop the last
    // other one while this method is still running. depth() needs the parent, so that pointer is
    // cleared only after the erase.
    stage_->removed_.push_back(shared_from_this());
    parent_->children_.erase(parent_->children_.begin() + depth());
    parent_ = nullptr;
    // The whole branch is marked before the first onRemoved() runs, so no hook sees a part of it
    // that still counts as present.
    markRemoved();
    announceRemoval();
}

void Clip::markRemoved() {
    removed_ = true;
    for (const auto& child : children_) child->markRemoved();
}

void Clip::announceRemoval() {
    onRemoved();
    // Walks a copy, as a hook may change the list of children.
    for (const auto& child : std::vector(children_)) child->announceRemoval();
}

int Clip::depth() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<Clip>::get) -
                            siblings.begin());
}

void Clip::setDepth(int wanted) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + depth();
    const auto to = siblings.begin() + std::clamp<std::ptrdiff_t>(wanted, 0, std::ssize(siblings) - 1);
    // Rotating shifts the clips in between by one and keeps their order. With A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Clip::bringToFront() {
    setDepth(std::numeric_limits<int>::max());
}

void Clip::set(Pose::Property property, double& field, double value) {
    // Marked before the early return, so even setting the present value takes the property away
    // from the parent's timeline.
    setByCode_ |= property;
    if (field == value || !std::isfinite(value)) return;
    field = value;
    // The matrix is cached, so a change to the transform must discard it.
    matrix_.reset();
}

void Clip::setX(double x) {
    set(Pose::X, transform_.x, x);
}

void Clip::setY(double y) {
    set(Pose::Y, transform_.y, y);
}

void Clip::setPosition(Point position) {
    setX(position.x);
    setY(position.y);
}

void Clip::setScaleX(double scale) {
    set(Pose::ScaleX, transform_.scaleX, scale);
}

void Clip::setScaleY(double scale) {
    set(Pose::ScaleY, transform_.scaleY, scale);
}

void Clip::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

// The remainder is taken to the nearest full turn, so 270 becomes -90.
void Clip::setRotation(double degrees) {
    set(Pose::Rotation, transform_.rotation, std::remainder(degrees, 360));
}

void Clip::setAlpha(double alpha) {
    set(Pose::Alpha, alpha_, alpha);
}

void Clip::setVisible(bool visible) {
    // The stage may refuse the request, and then nothing changes.
    if (stage_->grant(visibilityRequest_)) visible_ = visible;
}

void Clip::setMask(Clip* mask) {
    mask_ = mask ? mask->weak_from_this() : std::weak_ptr<Clip>{};
    // Hides the mask directly, without asking the stage. Ending the mask later does not show that
    // clip again.
    if (mask) mask->visible_ = false;
}

void Clip::takePose(const Pose& pose) {
    // Properties set by code are left out: if the pose drives x and y and code has set x, only y
    // is taken.
    const int driven = pose.driven & ~setByCode_;
    if (driven == 0) return;
    if (driven & Pose::X) transform_.x = pose.transform.x;
    if (driven & Pose::Y) transform_.y = pose.transform.y;
    if (driven & Pose::ScaleX) transform_.scaleX = pose.transform.scaleX;
    if (driven & Pose::ScaleY) transform_.scaleY = pose.transform.scaleY;
    if (driven & Pose::Rotation) transform_.rotation = pose.transform.rotation;
    if (driven & Pose::Skew) transform_.skew = pose.transform.skew;
    if (driven & Pose::Alpha) alpha_ = pose.alpha;
    matrix_.reset();
}

void Clip::attach(std::string_view name, std::function<void()> handler) {
    auto& handlers = stage_->handlers_;
    const auto same = [&](const Stage::Handler& other) { return other.owner == this && other.name == name; };
    if (removed_ || std::ranges::any_of(handlers, same)) return;
    handlers.push_back({this, std::string(name), std::move(handler), stage_->ticks_ + 1});
}

void Clip::detach(std::string_view name) {
    for (Stage::Handler& handler : stage_->handlers_) {
        // The entry stays in the list without an owner, so the others do not shift. The name is
        // free at once, and attaching it again adds a new entry at the end.
        if (handler.owner == this && handler.name == name) handler.owner = nullptr;
    }
}

void Clip::listen(PointerAction action, std::function<void(const PointerEvent&)> listener) {
    listeners_.push_back({action, std::move(listener)});
}

void Clip::expose(Fields& fields) {
    // The accessors hold a bare `this`, so they must not be called once the clip is gone. Writing
    // through them counts as setting by code.
    fields.add<double>(
        "x", [this] { return x(); }, [this](double to) { setX(to); });
    fields.add<double>(
        "y", [this] { return y(); }, [this](double to) { setY(to); });
    fields.add<double>(
        "scaleX", [this] { return scaleX(); }, [this](double to) { setScaleX(to); });
    fields.add<double>(
        "scaleY", [this] { return scaleY(); }, [this](double to) { setScaleY(to); });
    fields.add<double>(
        "rotation", [this] { return rotation(); }, [this](double to) { setRotation(to); });
    fields.add<double>(
        "alpha", [this] { return alpha(); }, [this](double to) { setAlpha(to); });
    fields.add<bool>(
        "visible", [this] { return visible(); }, [this](bool to) { setVisible(to); });
    // Clamped while still a double, so that a huge value cannot overflow the int frame number.
    // Writing a frame also stops the clip.
    fields.add<double>(
        "currentFrame", [this] { return 1.0 * frame_; },
        [this](double to) { gotoAndStop(roundHalfUp(std::clamp<double>(to, 1, totalFrames_))); });
}

}  // namespace torvane
