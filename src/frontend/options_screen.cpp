/*
 * Fills the options menu in setUp and then, on each prog call, polls its buttons and writes the
 * choices straight into the shared root. The mute flags are passed by reference, so one helper
 * serves both sound switches and saves at once. Leaving picks the next menu from what opened this
 * one.
 */
#include "frontend/options_screen.h"

namespace torvane {
namespace {

constexpr std::pair<const char*, Text> captions[]{
    {"title_0", Text::Options},       {"title_1", Text::Sound},     {"title_2", Text::Graphics},
    {"title_3", Text::Language},      {"title_4", Text::SavedGame}, {"title_5", Text::MusicSwitch},
    {"title_6", Text::EffectsSwitch},
};

constexpr int qualityCount = 3;

}  // namespace

void OptionsScreen::setUp() {
    for (const auto& [path, text] : captions) label(path).aa.txx = tx(text);
    backButton("mc_0");
    button("mc_1").setUp(Icon::Music);
    button("mc_2").setUp(Icon::Effects);
    button("mc_3").setUp(Icon::QualityLow);
    button("mc_4").setUp(Icon::QualityMedium);
    button("mc_5").setUp(Icon::QualityHigh);
    button("mc_6").setUp(Icon::Yes, std::string(langueWhat(root().langue)));
    // Erase is blocked while there is no stored game to erase.
    button("mc_7").setUp(Icon::No, tx(Text::Erase)).aa.blocked = !root().hasStoredGame();
    for (int quality = 0; quality < qualityCount; ++quality) {
        // This relies on the quality names standing next to each other in the text table, starting
        // at Low.
        label(numbered("quality", quality + 1)).aa.txx = tx(Text::Low + quality);
    }
}

void OptionsScreen::prog() {
    slideIn();
    runSwitch("mc_1", "muzIcon", root().noMuz);
    runSwitch("mc_2", "sfxIcon", root().noSfx);
    runQuality();
    if (takePress("mc_6")) root().changeMenu(MenuScreen::Language);
    if (takePress("mc_7")) root().changeMenu(MenuScreen::Erase);
    if (takePress("mc_0")) leave();
}

void OptionsScreen::runSwitch(std::string_view buttonPath, std::string_view indicatorPath, bool& muted) {
    if (takePress(buttonPath)) {
        muted = !muted;
        root().saveSoundSettings();
    }
    // The indicator is set on every call, not just after a press, so it also shows a flag that was
    // already set when the screen opened.
    child(indicatorPath).gotoAndStop(muted ? 2 : 1);
}

void OptionsScreen::runQuality() {
    for (int quality = 1; quality <= qualityCount; ++quality) {
        // Qualities count from 1 and their buttons from mc_3, so quality 2 is mc_4.
        Button& choice = button(numbered("mc", 2 + quality));
        if (choice.takePress()) root().st_qual = quality;
        if (root().st_qual == quality) child("chosen").setPosition(choice.position());
    }
}

void OptionsScreen::leave() {
    // The exchange clears the remembered opener, so a later visit that sets none falls back to the
    // pause menu in a mission or to the title elsewhere.
    const MenuScreen opener = std::exchange(root().fromOptions, MenuScreen::None);
    const MenuScreen home = root().gotoPlace == Place::Mission ? MenuScreen::Pause : MenuScreen::Title;
    root().changeMenu(opener == MenuScreen::None ? home : opener);
}

}  // namespace torvane
