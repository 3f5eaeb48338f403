#include "platform/desktop/touch_screen.h"

#include <gmock/gmock.h>

#include "platform/desktop/tick_pacer.h"
#include "platform/screen.h"

namespace torvane {
namespace {

using namespace testing;
using enum TouchEvent::Phase;
using enum TouchScreen::TriggerControl;

constexpr TouchScreen::Source mouse{TouchScreen::Source::Kind::Mouse};

TouchScreen::Source finger(int number) {
    return {TouchScreen::Source::Kind::Finger, 1, number};
}

auto is(TouchEvent::Phase phase, int id) {
    return VariantWith<TouchEvent>(FieldsAre(phase, id, _));
}

TEST(TouchScreen, TheTriggerIsASecondFingerInTheVisibleCornerWhileEitherControlIsHeld) {
    TouchScreen screen(visibleArea({1024, 768}));
    screen.holdTrigger(Key, true);
    screen.holdTrigger(Button, true);
    screen.press(mouse, {10, 10});
    screen.drag(mouse, {-20, 10});
    screen.holdTrigger(Key, false);
    EXPECT_THAT(screen.takeForTick(),
                ElementsAre(InputEvent(TouchEvent{Begin, 1, {750, 490}}), is(Begin, 0), is(Move, 0)));
    EXPECT_THAT(screen.takeForTick(), IsEmpty());

    screen.holdTrigger(Button, false);
    EXPECT_THAT(screen.takeForTick(), ElementsAre(is(End, 1)));
}

TEST(TouchScreen, FingersTakeTheLowestFreeIdAndAQuickTapLastsATick) {
    TouchScreen screen(visibleArea({}));
    screen.drag(mouse, {5, 5});
    screen.press(mouse, {-5, 5});
    screen.press(finger(70), {1, 1});
    screen.press(finger(71), {2, 2});
    screen.lift(finger(70));
    screen.press(finger(72), {3, 3});
    EXPECT_THAT(screen.takeForTick(), ElementsAre(is(Begin, 0), is(Begin, 1)));
    EXPECT_THAT(screen.takeForTick(), ElementsAre(is(End, 0)));
    EXPECT_THAT(screen.takeForTick(), ElementsAre(is(Begin, 0)));

    screen.setForeground(false);
    screen.setForeground(false);
    EXPECT_THAT(screen.takeForTick(),
                UnorderedElementsAre(InputEvent(AppEvent::Background), is(End, 0), is(End, 1)));
}

TEST(TickPacer, KeepsItsRateAtAnyFrameRateAndLetsAStallGo) {
    using namespace std::chrono_literals;
    const auto ticksInTenSeconds = [](std::chrono::milliseconds frame, bool foreground) {
        TickPacer pacer({});
        int ticks = 0;
        for (auto now = 0ms; now < 10s; now += frame)
            ticks += pacer.takeDueTicks(TickPacer::Time(now), foreground);
        return ticks;
    };
    for (const auto frame : {7ms, 17ms, 40ms, 90ms}) EXPECT_NEAR(ticksInTenSeconds(frame, true), 300, 2);
    EXPECT_NEAR(ticksInTenSeconds(17ms, false), 90, 1);
    EXPECT_LT(ticksInTenSeconds(5s, true), 10);
}

}  // namespace
}  // namespace torvane
