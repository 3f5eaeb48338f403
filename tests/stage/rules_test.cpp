// The rules of docs/stage.md.

#include "stage/clip_ref.h"
#include "stage/test_stage.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

using namespace testing;
using Diary = std::vector<std::string>;

/// Notes its cues and its removal.
class Diarist final : public Clip {
public:
    // Keeps a reference, so the diary must outlive the clip's last note.
    explicit Diarist(Diary* diary) : diary_(*diary) {}

private:
    void onFrame(int frame) override { diary_.push_back(name() + std::to_string(frame)); }
    void onRemoved() override { diary_.push_back(name() + " removed"); }

    Diary& diary_;
};

struct StageRules : StageTest {
    StageRules() { classes.bind<Diarist>("Diarist", &diary); }

    Diary takeDiary() { return std::exchange(diary, {}); }

    // Gives an owner of four frames, standing on frame 1, with `b` present on frames 2 and 3 and
    // `long` throughout. The cues of the first tick are thrown away, so a test's diary begins with
    // its own actions.
    Clip& buildOwner() {
        Clip& root = build(R"(
            <g t:name='a' t:class='Diarist'>
              <t:timeline>
                frames 4
                1: long x 0
                4 linear: long x 30 y 30
              </t:timeline>
              <g t:name='b' t:class='Diarist' t:frames='2-3'/>
              <g t:name='long' t:class='Diarist'/>
            </g>)");
        tick();
        takeDiary();
        return root.child("a");
    }

    Diary diary;
};

TEST_F(StageRules, ATickRunsHandlersInOrderAndThenCuesFromOwnerToChild) {
    Clip& owner = buildOwner();
    owner.child("long").attach("first",
                               [&] { diary.push_back("first on " + std::to_string(owner.currentFrame())); });
    // Attaching under a name already in use replaces the handler, so "second" is noted once.
    for (int twice = 0; twice < 2; ++twice) owner.attach("second", [&] { diary.push_back("second"); });
    tick();
    // The owner has already moved to frame 2 when the handlers run, and `b`, which starts there,
    // notes its first frame after its owner.
    EXPECT_THAT(takeDiary(), ElementsAre("first on 2", "second", "a2", "b1"));
}

TEST_F(StageRules, AJumpRunsOnlyTheTargetsCueAndAtOnce) {
    Clip& owner = buildOwner();
    owner.gotoAndStop(99);
    owner.gotoAndPlay(4);
    // Two jumps leave one note: frame 99 does not exist in a timeline of four, and going to 4
    // while on it does not repeat the cue. `b` is skipped, as no frame in between is visited.
    EXPECT_THAT(takeDiary(), ElementsAre("a4"));
    tick();
    EXPECT_THAT(takeDiary(), ElementsAre("a1")) << "a playing timeline wraps";
}

TEST_F(StageRules, ChildrenLiveForTheirSpanAndKeepWhatCodeSet) {
    Clip& owner = buildOwner();
    owner.child("long").setY(-5);
    owner.gotoAndStop(2);
    const ClipRef<> first = owner.child("b");
    owner.gotoAndStop(3);
    EXPECT_EQ(first.get(), owner.find("b"));
    EXPECT_LT(first->depth(), owner.child("long").depth());
    // The timeline moves x by 10 a frame, so it is 20 on frame 3. It would put y at 20 too, but
    // the value set by code wins for y alone.
    EXPECT_EQ(owner.child("long").position(), (Point{20, -5}));

    owner.gotoAndStop(4);
    owner.gotoAndStop(2);
    // Frame 4 ends the span of `b`. Going back to 2 makes a new clip of the same name, and the old
    // reference stays empty.
    EXPECT_FALSE(first);
    EXPECT_TRUE(owner.find("b"));
}

TEST_F(StageRules, AHandlerMayRemoveItsOwnPlaceAndCarryOn) {
    Clip& owner = buildOwner();
    Clip& inner = owner.child("long");
    const auto lateReply = inner.whileOnStage([&] { diary.push_back("reply"); });
    inner.attach("leave", [&] {
        owner.remove();
        owner.remove();
        diary.push_back(inner.name() + " carries on");
    });
    owner.attach("later", [&] { diary.push_back("later"); });
    tick(2);
    lateReply();
    // The second removal adds no note, and neither "later" nor the wrapped reply runs once the
    // owner is gone. The running handler still finishes and can read its clip's name. `b` is
    // listed because the first tick had already brought in frame 2.
    EXPECT_THAT(takeDiary(), ElementsAre("a removed", "b removed", "long removed", "long carries on"));
}

TEST_F(StageRules, AFirstCueDoesNotUndoWhatTheMakerAsked) {
    Clip& root = build("", R"(
        <g id='mouth' class='symbol'><t:timeline>
          frames 9
          cue 1: hide
          cue 1: stop
        </t:timeline></g>)");
    Clip& left = root.add("mouth");
    Clip& told = root.add("mouth");
    // Both calls come before the first tick, so they are made before the cues that hide and stop
    // the clip have run.
    told.setVisible(true);
    told.play();
    tick(3);
    EXPECT_EQ(std::pair(left.visible(), left.currentFrame()), std::pair(false, 1));
    // The first tick shows frame 1 and the next two advance it, so playing on ends at 3.
    EXPECT_EQ(std::pair(told.visible(), told.currentFrame()), std::pair(true, 3));
}

TEST_F(StageRules, HitTestsFollowTheShapesWhetherHiddenOrNot) {
    Clip& root = build(R"(
        <g t:name='ring' t:hidden='yes' transform='translate(100 0) scale(-2 2)'>
          <path fill-rule='evenodd' d='M0,0h30v30h-30z M10,10h10v10h-10z'/>
        </g>
        <rect t:name='cut' t:mask='window' width='50' height='50' y='100'/>
        <circle t:name='window' cy='100' r='10'/>)");
    // With the mirrored scale of 2, stage point (90, 10) is (5, 5) in the path, on the solid rim,
    // and (70, 30) is (15, 15), inside the hole.
    EXPECT_TRUE(root.hitTest({90, 10}));
    EXPECT_FALSE(root.hitTest({70, 30})) << "the hole";
    EXPECT_TRUE(root.child("cut").hitTest({5, 105}));
    // (5, 105) is about 7 from the circle's centre and (9, 109) about 13, with a radius of 10.
    // Both lie inside the rectangle itself.
    EXPECT_FALSE(root.child("cut").hitTest({9, 109})) << "outside the mask";

    Clip& ring = root.child("ring");
    ring.setWidth(15);
    // The path is 30 wide, so 15 needs a scale of 0.5, and the mirroring sign is kept. The height
    // does not follow.
    EXPECT_EQ(ring.scaleX(), -0.5);
    EXPECT_EQ(ring.bounds(), (Rect{85, 0, 100, 60}));
}

TEST_F(StageRules, ThePointerGoesToTheTopmostVisibleClip) {
    Clip& root = build(R"(
        <rect t:name='low' width='100' height='10'/>
        <g t:name='clear'><rect t:name='bt' width='10' height='10' fill-opacity='0'/></g>
        <rect t:name='hidden' t:hidden='yes' width='100' height='10'/>
        <rect t:name='veil' t:pass-through='yes' width='100' height='10'/>)");
    const std::pair<PointerAction, std::string> actions[]{
        {PointerAction::Down, " down"}, {PointerAction::Tap, " tap"}, {PointerAction::Leave, " leave"}};
    for (const auto& clip : root.children()) {
        for (const auto& [action, word] : actions) {
            clip->listen(action,
                         [&, entry = clip->name() + word](const PointerEvent&) { diary.push_back(entry); });
        }
    }
    stage->pointer().down({5, 5});
    stage->pointer().up({5, 5});
    // From the top, the veil lets the pointer through and the hidden clip is skipped. `clear` is
    // hit although its rectangle is fully transparent, and `low` beneath it hears nothing.
    EXPECT_THAT(takeDiary(), ElementsAre("clear down", "clear tap", "clear leave"));
    stage->pointer().down({50, 5});
    stage->pointer().move({5, 5});
    stage->pointer().up({5, 5});
    // The press began on `low`, so releasing over `clear` makes no tap for either.
    EXPECT_THAT(takeDiary(), ElementsAre("low down", "low leave", "clear leave"));
}

TEST_F(StageRules, APixelSampleComposesWhatShows) {
    Clip& root = build(R"(
        <rect width='30' height='10' fill='#00f'/>
        <g t:name='pair' opacity='.5'>
          <rect t:name='a' width='20' height='10' fill='#0f0'/><rect t:name='b' width='10' height='10' fill='#f00'/>
        </g>)");
    // Red covers green inside the pair first, and the result is then mixed half and half with
    // blue. Fading each rectangle separately would let green through.
    EXPECT_EQ(stage->colorAt({5, 5}).rgb(), 0x800080u) << "a clip fades as a whole";
    root.child("pair").setAlpha(3);
    root.child("pair").setTint(ColorTransform::offset(50, 50, 50));
    // An alpha of 3 acts as fully opaque. The tint adds 50, or 0x32, to each channel, and green
    // stays at its limit of 0xff.
    EXPECT_EQ(stage->colorAt({15, 5}).rgb(), 0x32ff32u);
    EXPECT_EQ(stage->colorAt({50, 5}).rgb(), 0u);
}

TEST_F(StageRules, ATextFieldWrapsAndThenShrinks) {
    // The name in the art ends in a star, and asking for `txx_2` finds it.
    auto& field = build("<text t:name='txx_*' t:box='0 0 100 25' font-size='10'/>").child<TextField>("txx_2");
    field.setText(std::string(20, 'x'));
    EXPECT_EQ(std::pair(field.lineCount(), field.fitScale()), std::pair(2, 1.0));
    field.setText(std::string(40, 'x'));
    // Forty letters do not fit the box at full size even when wrapped, so the text is scaled down,
    // but no further than needed.
    EXPECT_THAT(field.fitScale(), AllOf(Lt(0.8), Gt(0.6)));
    EXPECT_LE(field.textWidth(), 100);
}

}  // namespace
}  // namespace torvane
