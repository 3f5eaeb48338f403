/*
 * Gives a clip short ways to the root, the live record and the widgets below it, and stores
 * nothing in the clip itself.
 */
#include "shell/game_clip.h"

#include "shell/game_root.h"
#include "shell/pieces/figure.h"
#include "shell/widgets/button.h"
#include "shell/widgets/label.h"
#include "stage/stage.h"

namespace torvane {

GameRoot& GameClip::root() const {
    // The cast is unchecked: the clip must be on a stage whose root is a GameRoot.
    return static_cast<GameRoot&>(stage().root());
}

SaveRecord& GameClip::userVars() const {
    return root().userVars;
}

Random& GameClip::random() const {
    return stage().random();
}

std::string GameClip::tx(Text text, LetterCase letterCase) const {
    return root().tx(text, letterCase);
}

void GameClip::write(std::string_view fieldPath, std::string_view text) const {
    // The style is asked for at each call, so a change of language tells only from the next
    // write() on.
    writeStyled(*this, fieldPath, root().txType(), text);
}

Button& GameClip::button(std::string_view path) const {
    return child<Button>(path);
}

Label& GameClip::label(std::string_view path) const {
    return child<Label>(path);
}

bool GameClip::takePress(std::string_view buttonPath) const {
    return button(buttonPath).takePress();
}

void GameClip::dress(std::string_view figurePath, Member member) const {
    dressAsChosen(child(figurePath), userVars(), member);
}

}  // namespace torvane
