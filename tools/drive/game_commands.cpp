#include "drive/commands.h"
#include "shell/aids/cheat_start.h"

namespace torvane::commands {
namespace {

int between(Arguments& arguments, const std::string& what, int least, int most) {
    const int number = arguments.integer(what, least);
    if (number > most) throw std::runtime_error(what + " must be at most " + std::to_string(most));
    return number;
}

void perform(const std::string& name, GameRoot& root, Arguments& arguments) {
    if (name == "gotoMainMenu") return root.gotoMainMenu();
    if (name == "gotoSubMenu") return root.gotoSubMenu();
    if (name == "gotoLoadingGameplay") return root.gotoLoadingGameplay();
    if (name == "gotoGameplay") return root.gotoGameplay();
    if (name == "gotoCutscene") return root.gotoCutscene(between(arguments, "N", 1, 13));
    if (name == "changeMenu") return root.changeMenu(MenuScreen{between(arguments, "N", 1, 99)});
    if (name == "saveGo") return root.saveGo();
    if (name == "cheatStart") return cheatStart(root);
    throw std::runtime_error("there is nothing to call by the name " + name);
}

}  // namespace

Answer call(Driver& driver, Arguments& arguments) {
    perform(arguments.word("NAME"), driver.game().root(), arguments);
    driver.game().stage().settle();
    return {};
}

Answer tx(Driver& driver, Arguments& arguments) {
    const int number = between(arguments, "N", 0, 9999);
    const LetterCase letterCase{arguments.count() > 0 ? between(arguments, "CASE", 1, 2) : 1};
    const Section section{arguments.count() > 0 ? between(arguments, "SECTION", 1, 6) : 1};
    return Json(driver.game().root().tx(section, number, letterCase));
}

}  // namespace torvane::commands
