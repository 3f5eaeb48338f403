// The notation of docs/art.md.

#include "stage/art_error.h"
#include "stage/test_stage.h"

namespace torvane {
namespace {

using namespace testing;

// Builds small pieces of art from strings and compares what the stage shows with values worked out
// by hand.
struct Notation : StageTest {
    /// The x of the child `a` on each frame of a timeline.
    std::vector<double> xByFrame(const std::string& timeline) {
        Clip& root = build("<g t:name='a'/><t:timeline>" + timeline + "</t:timeline>");
        std::vector<double> xs;
        // Frames count from 1. Stopping on each one reads its pose without any ticks.
        for (int frame = 1; frame <= root.totalFrames(); ++frame) {
            root.gotoAndStop(frame);
            xs.push_back(root.child("a").x());
        }
        return xs;
    }
};

TEST_F(Notation, KeysPosesAndMovesGiveTheseValues) {
    // Before the first key a plain or step key already holds, while a linear one waits at rest.
    // `frames 4` cuts the fourth timeline halfway to its key on 5, hence the last 4. The pose
    // `high` does not name x, so x returns to rest. A repeated move shares its last frame with the
    // next round's first: hop takes three frames but repeats every two.
    const std::pair<std::string, std::vector<double>> cases[]{
        {"2: a x 4 \n 4 linear: a x 8 \n frames 5", {4, 4, 6, 8, 8}},
        {"3-5 linear: a x 8  # waits at rest", {0, 0, 0, 4, 8}},
        {"3 step: a x 8 \n 1: a x 2", {2, 2, 8}},
        {"1: a x 0 \n 3: a x 8 \n 5: a x 0 \n frames 4", {0, 4, 8, 4}},
        {"pose far: a x 8 \n pose high: a y 1 \n 1: far \n 3 linear: high \n 4: high, a x 1", {8, 4, 0, 1}},
        {"move hop \n 1: a x 0 \n 2: a x 5 \n 3: a x 0 \n end \n 2-7: do hop", {0, 0, 5, 0, 5, 0, 5}},
    };
    for (const auto& [timeline, xs] : cases)
        EXPECT_THAT(xByFrame(timeline), Pointwise(DoubleEq(), xs)) << timeline;
}

TEST_F(Notation, ALimbEndsOnItsTargetAndNeverLetsGo) {
    writeArt("rig.svg", R"(
        <g id='rig'>
          <g t:name='foot'/><g t:name='shin' t:on='thigh' transform='translate(0 50)'/>
          <g t:name='thigh' t:on='body'/><g t:name='body' transform='translate(0 -100)'/>
          <t:timeline>reach thigh shin foot back</t:timeline>
        </g>)");
    Clip& root = build(R"(
        <t:timeline>frames 3</t:timeline>
        <use t:name='man' href='rig.svg#rig'><t:timeline>
          sync
          1: body y 40 rot 30
          2: body y -20
        </t:timeline></use>)");
    const auto expectAt = [&](const char* part, Point local, Point wanted) {
        EXPECT_NEAR(distance(root.child("man").child(part).toStage(local), wanted), 0, 1e-6) << part;
    };
    // The body is 40 below its rest of -100, so the hip is at -60 and the foot at 0. Two bones of
    // 50 span that 60 with the knee 40 to the side, a 30-40-50 triangle, at (40, -30).
    expectAt("shin", {}, {40, -30});
    expectAt("shin", {0, 50}, {0, 0});
    tick(2);
    // The hip is now at -120, farther from the foot than the leg's full 100. The leg stretches
    // straight and the foot is pulled along to -120 + 100 = -20.
    expectAt("foot", {}, {0, -20});
}

TEST_F(Notation, PlainGroupsDoNotHideTheirClips) {
    Clip& root = build(R"svg(
        <g transform='translate(10 0)'><rect t:name='a' t:pivot='5 5' width='10' height='10'/></g>
        <g t:frames='1'><use t:name='b' href='#pair'><t:swap name='part' href='#wide'/></use></g>)svg",
                       "<g id='pair'><rect t:name='part' width='1' height='1'/></g><path id='wide' "
                       "d='M0,0a20,10 0 1 0 40,0z'/>");
    // The pivot (5, 5) becomes the clip's position, moved by the plain group's 10, while the
    // bounds still start at the rectangle's corner.
    EXPECT_EQ(root.child("a").position(), (Point{15, 5}));
    EXPECT_EQ(root.child("a").bounds(), (Rect{10, 0, 20, 10}));
    // The swapped-in path is half an ellipse with radii 20 and 10, so it is 40 wide and 10 deep;
    // the part it replaces is 1 by 1.
    EXPECT_NEAR(root.child("b.part").width(), 40, 0.01);
    EXPECT_NEAR(root.child("b.part").bounds().bottom, 10, 0.01);
}

TEST_F(Notation, AFaultNamesItsFileAndLine) {
    const std::pair<std::string, std::string> cases[]{
        {"<g>", "mismatch"},
        {"<path d='M0,0L4'/>", "expected a number"},
        {"<rect fill='red'/>", "'red' is not #rgb"},
        {"<rect filter='url(#blur)'/>", "unknown attribute 'filter'"},
        {"<image/>", "not an element"},
        {"<use href='gone.svg#a'/>", "no file 'gone.svg'"},
        {"<g id='loop'><use href='#loop'/></g>", "contains itself"},
        {"<use id='loop' t:name='a' href='#loop'/>", "contains itself"},
        {"<t:timeline>1: nobody x 1</t:timeline>", "no direct child 'nobody'"},
        {"<t:timeline>9-2: rest</t:timeline>", "run backwards"},
        {"<t:timeline>1: do nothing</t:timeline>", "no move 'nothing'"},
        {"<g><g t:name='a' t:on='b'/></g>", "no direct child 'b'"},
        {"<t:timeline>cue 1: dance</t:timeline>", "knows the cue 'dance'"},
    };
    for (const auto& [fault, message] : cases) {
        const auto load = [&, &fault = fault] {
            // The added line break moves the fault down to the third line that the message must
            // name.
            build('\n' + fault);
            // A tick also runs the timeline, so a fault that shows up only there can be thrown
            // inside the checked call.
            tick();
        };
        EXPECT_THAT(load, ThrowsMessage<ArtError>(AllOf(StartsWith("test.svg:3"), HasSubstr(message))))
            << fault;
    }
}

TEST_F(Notation, AskingForWhatIsNotThereSaysSo) {
    Clip& root = build("<g t:name='a'/>");
    // A missing symbol and a missing child both throw. For a dotted path the message holds the
    // whole path asked for, not just its last part.
    EXPECT_THAT([&] { root.add("ghost"); }, ThrowsMessage<ArtError>(HasSubstr("no symbol 'ghost'")));
    EXPECT_THAT([&] { root.child("a.b"); },
                ThrowsMessage<ArtError>(AllOf(HasSubstr("test.svg"), HasSubstr("'a.b'"))));
}

}  // namespace
}  // namespace torvane
