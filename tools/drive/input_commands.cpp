/*
 * Turns the touch, key and app-state commands into input for the game. Touches go through the
 * driver, which keeps track of the fingers, while keys and app events go straight to the game's
 * handle(). None of these commands has anything to answer but success.
 */
#include "drive/commands.h"

namespace torvane::commands {
namespace {

Point centreOf(const Clip& clip) {
    const Rect box = clip.stageBounds();
    if (box.empty()) throw std::runtime_error(clip.path() + " has nothing in it to tap");
    return box.centre();
}

// Only capitals count as typed letters, so "A" is accepted and "a" throws; the space has a name of
// its own.
InputEvent keyNamed(const std::string& name) {
    if (name == "back") return DeviceKey::Back;
    if (name == "menu") return DeviceKey::Menu;
    if (name == "search") return DeviceKey::Search;
    if (name == "space") return TypedKey{' '};
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return TypedKey{name[0]};
    throw std::runtime_error("KEY must be back, menu, search, space or a capital letter");
}

}  // namespace

Answer down(Driver& driver, Arguments& arguments) {
    // Taken in a statement of its own, since C++ does not fix the order in which a call's
    // arguments are evaluated and the ID stands before the coordinates.
    const int finger = arguments.integer("ID", 0);
    driver.down(finger, arguments.point());
    return {};
}

Answer move(Driver& driver, Arguments& arguments) {
    const int finger = arguments.integer("ID", 0);
    driver.move(finger, arguments.point());
    return {};
}

Answer up(Driver& driver, Arguments& arguments) {
    driver.up(arguments.integer("ID", 0));
    return {};
}

Answer tap(Driver& driver, Arguments& arguments) {
    // Two arguments are a position and anything else is read as a path; the clip is looked up only
    // in the second case.
    driver.tap(arguments.count() == 2 ? arguments.point() : centreOf(driver.clip(arguments.word("PATH"))));
    return {};
}

Answer key(Driver& driver, Arguments& arguments) {
    driver.game().handle(keyNamed(arguments.word("KEY")));
    return {};
}

Answer background(Driver& driver, Arguments&) {
    driver.game().handle(AppEvent::Background);
    return {};
}

Answer foreground(Driver& driver, Arguments&) {
    driver.game().handle(AppEvent::Foreground);
    return {};
}

}  // namespace torvane::commands
