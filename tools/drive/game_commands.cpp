/*
 * Answers two script commands, one that runs an operation on the game's root and one that returns
 * a text from it. Operations come from a fixed table, so a script can reach nothing that is not
 * listed there. Arguments are taken from the line in order, and a bad name or number throws before
 * the root is touched.
 */
#include "drive/commands.h"

#include <algorithm>

#include "shell/aids/cheat_start.h"
#include "shell/tables.h"

namespace torvane::commands {
namespace {

// Leaves the lower limit to integer() and checks only the upper one, which is itself allowed:
// gotoCutscene takes 13, but 14 throws "N must be at most 13".
int between(Arguments& arguments, const std::string& what, int least, int most) {
    const int number = arguments.integer(what, least);
    if (number > most) throw std::runtime_error(what + " must be at most " + std::to_string(most));
    return number;
}

/// The root's operations that a script may call, each with a number or without.
struct Operation {
    // Each entry sets exactly one of the two functions and leaves the other null; perform() relies
    // on that to choose.
    std::string_view name;
    void (*withoutNumber)(GameRoot&);
    void (*withNumber)(GameRoot&, Arguments&);
};

// clang-format off
constexpr Operation operations[] = {
    {"gotoMainMenu",        [](GameRoot& root) { root.gotoMainMenu(); },        nullptr},
    {"gotoSubMenu",         [](GameRoot& root) { root.gotoSubMenu(); },         nullptr},
    {"gotoLoadingGameplay", [](GameRoot& root) { root.gotoLoadingGameplay(); }, nullptr},
    {"gotoGameplay",        [](GameRoot& root) { root.gotoGameplay(); },        nullptr},
    {"saveGo",              [](GameRoot& root) { root.saveGo(); },              nullptr},
    {"cheatStart",          [](GameRoot& root) { cheatStart(root); },           nullptr},
    {"gotoCutscene", nullptr,
     [](GameRoot& root, Arguments& arguments) { root.gotoCutscene(between(arguments, "N", 1, 13)); }},
    {"changeMenu", nullptr,
     [](GameRoot& root, Arguments& arguments) { root.changeMenu(MenuScreen{between(arguments, "N", 1, 99)}); }},
};
// clang-format on

void perform(const std::string& name, GameRoot& root, Arguments& arguments) {
    const Operation* operation = std::ranges::find(operations, name, &Operation::name);
    if (operation == std::end(operations))
        throw std::runtime_error("there is nothing to call by the name " + name);
    // This has to come before the checks below, because withoutNumber is null for these entries.
    if (operation->withNumber) return operation->withNumber(root, arguments);
    if (arguments.count() > 0) throw std::runtime_error(name + " takes no number");
    // Checked before the call, so that a refused gotoGameplay leaves the root where it was.
    if (name == "gotoGameplay" && !hasLevel(root.lvl))
        throw std::runtime_error("mission " + std::to_string(root.lvl) + " has no level to play");
    operation->withoutNumber(root);
}

}  // namespace

Answer call(Driver& driver, Arguments& arguments) {
    perform(arguments.word("NAME"), driver.game().root(), arguments);
    driver.game().stage().settle();
    return {};
}

Answer tx(Driver& driver, Arguments& arguments) {
    const int number = between(arguments, "N", 0, 9999);
    // Each optional argument is read in its own statement, which fixes the order on the line as N,
    // CASE, SECTION, although tx() takes the section first. "12 2" therefore means number 12, case
    // 2 and section 1.
    const LetterCase letterCase{arguments.count() > 0 ? between(arguments, "CASE", 1, 2) : 1};
    const Section section{arguments.count() > 0 ? between(arguments, "SECTION", 1, 6) : 1};
    return Json(driver.game().root().tx(section, number, letterCase));
}

}  // namespace torvane::commands
