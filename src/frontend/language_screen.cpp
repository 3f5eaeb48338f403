/*
 * Lists the languages as numbered buttons and applies the one pressed. The button's number is also
 * the Language value, so setUp(), prog() and choose() must keep counting from 1.
 */
#include "frontend/language_screen.h"

namespace torvane {

void LanguageScreen::setUp() {
    backButton("mc_0");
    label("title_1").aa.txx = tx(Text::Language);
    for (int number = 1; number <= languageCount; ++number) {
        const Language language{number};
        Button& choice = button(numbered("mc", number));
        // Each name gets the text style of its own language, not of the current one.
        choice.setUp(Icon::Yes, std::string(langueWhat(language))).aa.txxSize = textStyleOf(language);
        if (language == root().langue) {
            child("chosen").setPosition(choice.position());
        } else {
            // Only the current language keeps a full icon and the `chosen` marker.
            choice.child("iconn").setAlpha(0.15);
        }
    }
}

void LanguageScreen::prog() {
    slideIn();
    for (int number = 1; number <= languageCount; ++number) {
        if (takePress(numbered("mc", number))) return choose(number);
    }
    if (takePress("mc_0")) root().changeMenu(MenuScreen::Options);
}

void LanguageScreen::choose(int number) {
    root().trackGA("Language changed (" + std::to_string(number) + ")");
    root().chooseLanguage(Language{number});
    root().changeMenu(MenuScreen::Options);
}

}  // namespace torvane
