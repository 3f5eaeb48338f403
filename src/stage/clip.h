#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/cue.h"
#include "stage/draw_list.h"
#include "stage/pointer.h"
#include "stage/pose.h"

namespace torvane {

class Fields;
class Stage;
struct Definition;
struct Placement;

/// `numbered("e", 3)` is "e_3".
std::string numbered(std::string_view family, int index);

/// One thing on the stage: a drawing, a timeline of frames that place child clips, and whatever
/// behaviour a subclass adds. Clips are made by their parent, from the timeline or through add().
///
/// A reference to a clip stays good until the end of the tick in which it is removed. To keep one that
/// may go before its holder does, use a ClipRef (`stage/clip_ref.h`).
class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    // The tree

    Stage& stage() const { return *stage_; }
    /// Null for the root and for a removed clip.
    Clip* parent() const { return parent_; }
    const std::string& name() const { return name_; }
    /// The library symbol this is an instance of; empty for a plain group.
    const std::string& symbol() const;
    const Definition& definition() const { return *definition_; }
    /// The names from the root down, for messages.
    std::string path() const;

    /// The descendant at a dotted path such as "boxx.head", or null.
    Clip* find(std::string_view path) const;
    template <class T>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(find(path));
    }

    /// The same, for a descendant that must be there: otherwise an ArtError names the file and the path.
    template <class T = Clip>
    T& child(std::string_view path) const {
        T* found = find<T>(path);
        if (!found) failToFind(path);
        return *found;
    }

    /// The nearest clip above this one that is a T, or null.
    template <class T>
    T* ancestor() const {
        for (Clip* clip = parent_; clip; clip = clip->parent_) {
            if (T* found = dynamic_cast<T*>(clip)) return found;
        }
        return nullptr;
    }

    /// Back to front. Stretches of unnamed art between the named children are children too.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }

    /// Makes a library symbol on top of the children. Its first cue runs later in this tick.
    template <class T = Clip>
    T& add(std::string_view symbol, std::string name = {}) {
        Clip& made = addSymbol(symbol, std::move(name));
        T* typed = dynamic_cast<T*>(&made);
        if (!typed) failToFind(made.name_);
        return *typed;
    }

    /// Puts a clip that has no art of its own (a Picture, a holder) on top of the children.
    template <class T>
    T& add(std::shared_ptr<T> clip, std::string name = {}) {
        return static_cast<T&>(addBare(std::move(clip), std::move(name)));
    }

    /// Takes effect at once, and for good: no more handlers, cues or hits.
    void remove();
    bool removed() const { return removed_; }

    /// The index among the parent's children; 0 is at the back. Depths out of range clamp.
    int depth() const;
    void setDepth(int depth);
    void bringToFront();

    // Place and look. Once code has set one of these, the parent's timeline no longer drives it.

    double x() const { return transform_.x; }
    double y() const { return transform_.y; }
    Point position() const { return {transform_.x, transform_.y}; }
    double scaleX() const { return transform_.scaleX; }
    double scaleY() const { return transform_.scaleY; }
    double rotation() const { return transform_.rotation; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }

    void setX(double x);
    void setY(double y);
    void setPosition(Point position);
    void moveBy(Point offset) { setPosition(position() + offset); }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);
    /// In degrees; kept within -180 to 180.
    void setRotation(double degrees);
    void setAlpha(double alpha);
    void setVisible(bool visible);
    void setTint(const ColorTransform& tint) { tint_ = tint; }

    /// Shows only what lies within the filled shapes of `mask`, which is hidden. Null ends it.
    void setMask(Clip* mask);
    Clip* mask() const { return mask_.lock().get(); }

    // Measures

    /// To the parent's space, and to the stage's.
    const Matrix& matrix() const;
    Matrix stageMatrix() const;
    Point toStage(Point local) const { return stageMatrix().map(local); }
    Point fromStage(Point onStage) const;

    /// Around everything in the clip, hidden or not: in its own space, its parent's and the stage's.
    Rect localBounds() const { return boundsUnder({}); }
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }

    double width() const { return bounds().width(); }
    double height() const { return bounds().height(); }
    /// These scale the clip, keeping a mirror.
    void setWidth(double width);
    void setHeight(double height);

    /// Whether a shape of this clip or of one inside it, hidden or not, lies under a point of the stage.
    bool hitTest(Point onStage) const;

    /// The colour in the middle of the clip's own drawing, hidden or not: how art tells code a colour.
    Color ownColor() const;

    // The timeline

    int currentFrame() const { return frame_; }
    int totalFrames() const { return totalFrames_; }
    bool playing() const { return playing_; }
    void play();
    void stop();
    /// A jump builds the frame's children and runs its cue at once, unless the frame already shows.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    // Handlers

    /// Runs `handler` on every tick from the next on, after those attached before it, until it is
    /// detached or the clip removed. Does nothing while a handler of that name is attached.
    void attach(std::string_view name, std::function<void()> handler);
    void detach(std::string_view name);

    /// Listens to the primary pointer on this clip and everything inside it.
    void listen(PointerAction action, std::function<void(const PointerEvent&)> listener);
    /// Lets the pointer through this clip and everything inside it.
    void setPassThrough(bool passThrough) { passThrough_ = passThrough; }

    /// Wraps a callback for a service, so that a reply which comes after the clip has gone is dropped.
    template <class Callback>
    auto whileOnStage(Callback callback) {
        return [self = weak_from_this(), callback = std::move(callback)](auto&&... arguments) {
            const auto clip = self.lock();
            if (clip && !clip->removed()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Offers the clip's values to the inspector. Overrides add their own and call this.
    virtual void expose(Fields& fields);

protected:
    /// The clip has its parent and the children of its first frame; no cue has run yet.
    virtual void onCreated() {}
    /// The cue of the frame just entered, before the cues that the art has on it.
    virtual void onFrame(int /*frame*/) {}
    /// A cue of the art with a verb that the stage does not know, from this clip or one inside it.
    /// Return true to take it; otherwise it goes on to the parent.
    virtual bool onCue(const Cue& /*cue*/, Clip& /*source*/) { return false; }
    /// Runs once, when the clip or an ancestor has been removed.
    virtual void onRemoved() {}

    /// Lengthens the timeline, for a class that has cues on more frames than its art has.
    void ensureFrames(int count);

    /// What the clip itself shows, beneath its children.
    virtual Rect ownBounds() const;
    virtual bool ownShapeCovers(Point local) const;
    virtual void drawOwn(DrawList& list, const Matrix& matrix, const ColorTransform& tint) const;

private:
    friend class Stage;
    friend class PointerRouter;

    enum class CueState : std::uint8_t { Done, FirstPending, Pending };

    /// When something was last asked of the clip, and by whom; see Stage::grant().
    struct Request {
        std::uint64_t clipsMade = 0;
        std::uint64_t newcomer = 0;
    };

    struct Listener {
        PointerAction action;
        std::function<void(const PointerEvent&)> call;
    };

    [[noreturn]] void failToFind(std::string_view path) const;
    Clip* findChild(std::string_view name) const;
    Clip& addSymbol(std::string_view symbol, std::string name);
    Clip& addBare(std::shared_ptr<Clip> clip, std::string name);
    Clip& adopt(std::shared_ptr<Clip> clip, std::string name, int depth);
    void start(Stage& stage, std::shared_ptr<const Definition> definition);
    void markRemoved();
    void announceRemoval();

    void set(Pose::Property property, double& field, double value);
    void takePose(const Pose& pose);
    Rect boundsUnder(const Matrix& matrix) const;
    bool covers(Point local) const;
    bool cutsAway(Point local) const;
    void collectOutline(Outline& outline, const Matrix& matrix) const;
    void draw(DrawList& list, const Matrix& outer, const ColorTransform& outerTint) const;

    void setPlaying(bool playing);
    void jump(int frame);
    void advance();
    void enterFrame(int frame);
    void switchTo(int frame);
    void queueCue(CueState state);
    void showFrame();
    void placeChildren();
    void place(const Placement& placement);
    int depthFor(const Placement& placement) const;
    void poseChildren();
    int clockFrame() const;
    void syncChildren(int frame);
    void runCue();
    void runArtCue(const Cue& cue);

    Stage* stage_ = nullptr;
    Clip* parent_ = nullptr;
    std::shared_ptr<const Definition> definition_;
    const Placement* placement_ = nullptr;  ///< Null for a clip made by code.
    std::string name_;
    std::vector<std::shared_ptr<Clip>> children_;
    std::vector<bool> placed_;  ///< For each placement: whether the frame shown lies in its span.
    std::vector<Listener> listeners_;
    std::weak_ptr<Clip> mask_;

    Transform transform_;
    mutable std::optional<Matrix> matrix_;
    ColorTransform tint_;
    double alpha_ = 1;

    std::uint64_t serial_ = 0;
    Request playRequest_;
    Request visibilityRequest_;
    int frame_ = 1;
    int totalFrames_ = 1;
    CueState cueState_ = CueState::Done;
    std::uint8_t setByCode_ = 0;
    bool playing_ = false;
    bool visible_ = true;
    bool passThrough_ = false;
    bool removed_ = false;
};

}  // namespace torvane
