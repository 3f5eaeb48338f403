/*
 * Maps command names to functions through a constant table. The first word of a line picks the
 * entry, and the function gets the same `Arguments` with that word already taken off.
 */
#include "drive/commands.h"

#include <algorithm>

namespace torvane {
namespace {

struct Command {
    std::string_view name;
    // Only an upper limit. A missing argument is noticed when the command asks for it, and some
    // commands do without: `autoplay` takes one at most and also runs with none.
    int mostArguments;
    Answer (*run)(Driver&, Arguments&);
};

constexpr int anyNumber = std::numeric_limits<int>::max();

// clang-format off
constexpr Command table[] = {
    {"step",       1,         commands::step},
    {"wait",       1,         commands::wait},
    {"draw",       1,         commands::draw},
    {"shot",       anyNumber, commands::shot},
    {"down",       3,         commands::down},
    {"move",       3,         commands::move},
    {"up",         1,         commands::up},
    {"tap",        2,         commands::tap},
    {"key",        1,         commands::key},
    {"background", 0,         commands::background},
    {"foreground", 0,         commands::foreground},
    {"get",        1,         commands::get},
    {"set",        anyNumber, commands::set},
    {"children",   1,         commands::children},
    {"bounds",     1,         commands::bounds},
    {"sounds",     0,         commands::sounds},
    {"call",       2,         commands::call},
    {"tx",         3,         commands::tx},
    {"autoplay",   1,         commands::autoplay},
};
// clang-format on

}  // namespace

// The line comes by value, so the words taken here and by the command do not change the caller's
// copy.
Answer runCommand(Driver& driver, Arguments line) {
    const std::string name = line.word("the command");
    const Command* command = std::ranges::find(table, name, &Command::name);
    if (command == std::end(table)) throw std::runtime_error("there is no command " + name);
    // The name is gone by now, so only arguments are counted: `tap 1 2 3` has three and is
    // refused.
    if (line.count() > command->mostArguments) throw std::runtime_error("too many arguments for " + name);
    return command->run(driver, line);
}

}  // namespace torvane
