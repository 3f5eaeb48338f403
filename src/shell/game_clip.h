#pragma once

#include <string>
#include <string_view>

#include "shell/tables.h"
#include "shell/text/text_ids.h"
#include "stage/clip.h"

namespace torvane {

class Button;
class GameRoot;
class Label;
class Random;
struct SaveRecord;

/// A clip that belongs to the game, with the things that most of them need at hand.
class GameClip : public Clip {
public:
    GameRoot& root() const;
    SaveRecord& userVars() const;
    Random& random() const;

    std::string tx(Text text, LetterCase letterCase = LetterCase::AsWritten) const;

    /// Writes into a text field below this clip. A `*` in the path stands for the text style, as in
    /// "boxx.txx_*": the field that suits the language gets the text, and its twin is emptied.
    void write(std::string_view fieldPath, std::string_view text) const;

    Button& button(std::string_view path) const;
    Label& label(std::string_view path) const;
    /// Whether the button has been pressed since this was last asked.
    bool takePress(std::string_view buttonPath) const;

    /// Puts a figure below this clip into what the player has chosen for that member.
    void dress(std::string_view figurePath, Member member) const;
};

/// Something that a failure panel inside it can start again.
class Replayable {
public:
    virtual void replay() = 0;

protected:
    ~Replayable() = default;
};

/// Runs a place that lies above the shell. The root's frame for the place holds one.
class PlaceScript : public GameClip {
public:
    /// Called as the place is entered, once all its children exist.
    virtual void enter() = 0;
};

}  // namespace torvane
