/*
 * Lets the fields of a running game be read and overwritten by a path typed in parts. Keys and
 * buttons do nothing until turnOn() is called; after that, a key sequence or a long press shows
 * the panel. Reading and writing both look the field up anew through chosenField(), so the path
 * may be edited at any time.
 */
#include "shell/aids/property_inspector.h"

#include <cstdlib>

#include "shell/game_root.h"
#include "stage/inspection.h"
#include "stage/text_field.h"

namespace torvane {
namespace {

constexpr int pathParts = 10;
constexpr Rect secretCorner{1, 1, 80, 80};

}  // namespace

void PropertyInspector::onCreated() {
    setVisible(false);
    clear();
    stop();
}

void PropertyInspector::turnOn() {
    // A second call would attach the listeners twice.
    if (std::exchange(turnedOn_, true)) return;
    const auto typed = [this] { return child<TextField>("txx_var").text(); };
    child("bt_1").listen(PointerAction::Tap, [this](auto&) { clear(); });
    // bt_2 writes a number, and atof makes 0 of text that is not one. bt_3 writes the text as it
    // stands.
    child("bt_2").listen(PointerAction::Tap,
                         [this, typed](auto&) { writeValue(std::atof(typed().c_str())); });
    child("bt_3").listen(PointerAction::Tap, [this, typed](auto&) { writeValue(typed()); });
    attach("prog", [this] { prog(); });
}

void PropertyInspector::onKey(char key) {
    if (!turnedOn_) return;
    if (debugActivated_) {
        if (key == ' ') toggle();
    } else if (key == openingKeys[debugStade_ - 1]) {
        // debugStade_ counts from 1. When it passes the last key, toggle() sets debugActivated_,
        // so the lookup above is not reached again with an index beyond the end.
        if (++debugStade_ > openingKeys.size()) toggle();
    } else if (openingKeys.find(key) != openingKeys.npos) {
        // A wrong key that belongs to the sequence starts it over, while a key foreign to it
        // leaves the progress alone.
        debugStade_ = 1;
    }
}

void PropertyInspector::prog() {
    bringToFront();
    watchCorner();
    if (const auto field = chosenField()) write("txx", toText(field->get()));
}

/// A device without keys opens it by a long press in the top left corner.
void PropertyInspector::watchCorner() {
    if (!root().pressed || !secretCorner.contains(root().mTouch[1].posi)) {
        // Letting go or leaving the corner starts the wait afresh.
        pressedTimer_ = pressedTimerSt;
    } else if (pressedTimer_ > 0) {
        --pressedTimer_;
    } else {
        // A finger that stays down toggles the panel again after another full wait.
        pressedTimer_ = pressedTimerSt;
        toggle();
    }
}

void PropertyInspector::toggle() {
    debugActivated_ = true;
    setVisible(!visible());
}

void PropertyInspector::clear() {
    for (int part = 1; part <= pathParts; ++part) write(numbered("txx", part), "");
    for (const char* field : {"txx", "txx_var", "txx_ck"}) write(field, "");
}

void PropertyInspector::expose(Fields& fields) {
    GameClip::expose(fields);
    fields.add("aa.turnedOn", turnedOn_);
    fields.add("aa.debugActivated", debugActivated_);
    fields.add("aa.debugStade", debugStade_);
    fields.add("aa.pressedTimer", pressedTimer_);
}

std::optional<Field> PropertyInspector::chosenField() const {
    std::string path;
    for (int part = 1; part <= pathParts; ++part) {
        const std::string& name = child<TextField>(numbered("txx", part)).text();
        // The first empty part ends the path: cutBoxx, aa, debugCk and a blank give
        // cutBoxx.aa.debugCk.
        if (name.empty()) break;
        path += (path.empty() ? "" : ".") + name;
    }
    if (path.empty()) return std::nullopt;
    const std::vector<Field> found = inspect(root(), path);
    return !found.empty() && found.front().name.empty() ? std::optional(found.front()) : std::nullopt;
}

void PropertyInspector::writeValue(const FieldValue& value) {
    const auto field = chosenField();
    // A missing field, a missing setter and a setter that returns false all show as refused.
    write("txx_ck", field && field->set && field->set(value) ? "written" : "refused");
}

}  // namespace torvane
