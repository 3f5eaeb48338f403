/*
 * Lets a marksman play the current mission and answers with the outcome and the ticks taken. With
 * a limit given, a mission still running is a normal answer; without one, it is an error after
 * `Marksman::patience` ticks.
 */
#include "drive/commands.h"
#include "drive/marksman/marksman.h"

namespace torvane::commands {

Answer autoplay(Driver& driver, Arguments& arguments) {
    const bool bounded = arguments.count() > 0;
    const int mostTicks = bounded ? arguments.integer("N", 0) : Marksman::patience;
    Marksman marksman(driver, planOf(driver.game().root().lvl));
    const Result result = marksman.play(mostTicks);
    if (result == Result::Running && !bounded) throw std::runtime_error("the mission does not end");

    const char* word = result == Result::Won ? "won" : result == Result::Failed ? "failed" : "running";
    return Json{{"result", word}, {"frames", marksman.ticks()}};
}

}  // namespace torvane::commands
