/*
 * Checks the camera that slides a cutscene's picture to keep a speaker's face in view. The first
 * test gives offsetToFrame plain rectangles and compares the offset. The others play real
 * cutscenes: one asks that a speaking face lie whole between the bars and the screen's edges, the
 * other that the picture stay nearly still where nobody new needs framing.
 */
#include "story/speaker_camera.h"

#include <gmock/gmock.h>

#include "shell/subtitle_bar.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

// The screen shows 80 to 720 across, 84 to 396 down, of a picture that may slide 80 either way.
constexpr Rect safe{80, 84, 720, 396};
// The range of offsets allowed, not an area of the picture: 80 left or right, and nothing up or
// down.
constexpr Rect reach{-80, 0, 80, 0};

struct Framing {
    const char* what;
    Rect face;
    Rect reach;
    Point offset;
};

// The offset is added to the face. One ending at 760 needs -40 to meet the right edge at 720; one
// starting at -60 would need 140 but gets the 80 in reach. A head from 50 to 450 is taller than
// the box's 312, so its bottom goes to 396, by -54. A face 760 wide cannot fit into 640, so its
// middle moves from 380 to 400.
const Framing framings[]{
    {"a face in the box leaves the art's framing alone", {300, 150, 360, 220}, reach, {0, 0}},
    {"a face past the left edge comes in just far enough", {40, 150, 100, 220}, reach, {40, 0}},
    {"a face past the right edge likewise", {700, 150, 760, 220}, reach, {-40, 0}},
    {"the picture slides no further than it reaches", {-60, 150, 0, 220}, reach, {80, 0}},
    {"a face under the upper bar comes down", {300, 60, 360, 120}, {-80, -60, 80, 60}, {0, 24}},
    {"a head taller than the box keeps its chin in it", {300, 50, 360, 450}, {-80, -60, 80, 60}, {0, -54}},
    {"a face wider than the box keeps its middle", {0, 150, 760, 220}, reach, {20, 0}},
};

TEST(SpeakerCamera, MovesThePictureNoMoreThanAFaceNeeds) {
    for (const Framing& framing : framings) {
        const Point offset = offsetToFrame(framing.face, safe, framing.reach);
        EXPECT_NEAR(offset.x, framing.offset.x, 1e-9) << framing.what;
        EXPECT_NEAR(offset.y, framing.offset.y, 1e-9) << framing.what;
    }
}

struct Speaker {
    int cutscene;
    int frame;
    const char* figure;
    PixelSize screen;
};

// Each of these once lost its face to the edge of the screen or to a bar.
const Speaker speakers[]{
    {9, 790, "boxx_5.bg.boxx.jack", {1024, 768}},  // in front of the quarry on the wall screen
    {9, 790, "boxx_5.bg.boxx.jack", {2400, 1080}},
    {9, 466, "boxx_5.mirel", {2400, 1080}},
    {9, 466, "boxx_5.mirel", {2960, 1440}},
};

TEST(SpeakerCamera, KeepsTheSpeakersFaceOnEveryShapeOfScreen) {
    for (const Speaker& speaker : speakers) {
        DrivenGame game(PlatformOptions{.size = speaker.screen});
        game.openTitle();
        game.run("call gotoCutscene " + std::to_string(speaker.cutscene));
        game.run("step " + std::to_string(speaker.frame));
        const Clip& head = game.root().child("cutBoxx.boxx." + std::string(speaker.figure) + ".head");
        // Guards the row itself: if the cutscene's timing changes and nobody speaks on this frame,
        // the check below would prove nothing.
        ASSERT_TRUE(head.child("mouth").visible()) << speaker.figure << " is not speaking";

        Rect face = head.child("face").stageBounds();
        face.include(head.child("mouth").stageBounds());
        const auto [barsTop, barsBottom] = game.root().child<SubtitleBar>("dialBoxx").clearOfBars();
        Rect clear = game.root().rd.visible;
        // A bar narrows the clear area only where it reaches into the screen.
        clear.top = std::max(clear.top, barsTop);
        clear.bottom = std::min(clear.bottom, barsBottom);
        // The intersection equals the face only if no part of it lies outside the clear area.
        EXPECT_EQ(face.intersection(clear), face)
            << speaker.figure << " at " << speaker.screen.width << "x" << speaker.screen.height;
    }
}

struct Stillness {
    const char* what;
    int cutscene;
    PixelSize screen;
    int from, to;     ///< Frames of the cutscene.
    double maxStep;   ///< How far the picture may move in one frame.
    double maxShift;  ///< How far it may stand from where the art puts it.
};

// The leap may move the picture by 12 a frame and 60 in all, as the camera must not chase the
// falling figure; the limit of 0.5 in the other rows means standing still. The last frame must lie
// within the cutscene, since the loop below runs until it is reached.
const Stillness stillnesses[]{
    {"Vorlan leaps off the roof mid-line", 1, {2400, 1080}, 680, 698, 12, 60},
    {"Jack listens, his mouth held, while Mirel speaks", 3, {1024, 768}, 660, 750, 0.5, 0.5},
    {"Jack is about to speak, after a cut that the picture has not made yet",
     9,
     {1024, 768},
     255,
     273,
     0.5,
     0.5},
};

TEST(SpeakerCamera, KeepsStillForWhatIsNotASpeaker) {
    for (const Stillness& case_ : stillnesses) {
        DrivenGame game(PlatformOptions{.size = case_.screen});
        game.openTitle();
        game.run("call gotoCutscene " + std::to_string(case_.cutscene));
        game.run("step 1");
        game.stepUntil([&] { return game.number("cutBoxx.boxx.currentFrame") >= case_.from; }, 2000);
        Point last = game.root().child("cutBoxx.boxx").position();
        while (game.number("cutBoxx.boxx.currentFrame") < case_.to) {
            game.run("step 1");
            const Point now = game.root().child("cutBoxx.boxx").position();
            EXPECT_LE(distance(now, last), case_.maxStep) << case_.what;
            // Measured from the origin, so a slow drift fails too, even when each single step is
            // small enough.
            EXPECT_LE(distance(now, {}), case_.maxShift) << case_.what;
            last = now;
        }
    }
}

}  // namespace
}  // namespace torvane
