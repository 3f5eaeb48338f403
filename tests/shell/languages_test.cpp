/*
 * Checks the table of texts and then how those texts look in the game. The first tests read the
 * raw cells and set them with the shared typesetter, looking for gaps, missing glyphs and bad line
 * breaks. InEachLanguage then runs a whole game per language, brings up its screens and walks the
 * visible clips for fields that had to shrink too far. Both parts read one table, loaded on first
 * use.
 */
#include <gmock/gmock.h>

#include <set>

#include "shell/aids/cheat_start.h"
#include "shell/screen.h"
#include "shell/text/unicode.h"
#include "stage/art_library.h"
#include "stage/text_field.h"
#include "stage/typesetter.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

// Index of the English cell in a row. Languages count from 1, so language n is in cell englishCell
// + n - 1, and German, which is 2, is in cell 5.
constexpr std::size_t englishCell = 4;

const TextTable& table() {
    static const TextTable texts = TextTable::load(assetFolder() / "data/text/texts.csv");
    return texts;
}

TEST(Languages, EveryTextIsTranslatedAndKeepsItsMarkers) {
    for (const auto& row : table().rows()) {
        ASSERT_EQ(row.size(), englishCell + languageCount) << row.front();
        for (std::size_t cell = englishCell; cell < row.size(); ++cell) {
            // A text is filled in for all languages or for none. The raw cells are compared
            // because find gives the English text for an empty cell, which would hide a gap.
            EXPECT_EQ(row[cell].empty(), row[englishCell].empty()) << row[englishCell] << ", cell " << cell;
        }
    }
    // Translations must hold these pieces literally, even "This friend", which looks like text to
    // translate.
    const std::pair<Text, const char*> markers[]{
        {Text::EarnAchievement, "#0"}, {Text::FriendAheadCount, "99"}, {Text::FriendAhead, "This friend"}};
    for (int language = 1; language <= languageCount; ++language) {
        for (const auto& [text, marker] : markers) {
            EXPECT_THAT(table().find(Section::General, static_cast<int>(text), Language{language}),
                        Optional(HasSubstr(marker)));
        }
    }
}

TEST(Languages, EveryCharacterHasAGlyph) {
    std::string all;
    for (const auto& row : table().rows()) {
        // Capitals are added because toUpper can give characters that no cell holds, and these
        // need glyphs too.
        for (const std::string& cell : row) all += cell + toUpper(cell) + '\n';
    }
    for (const char* family : {"Bebas Neue", "Roboto Condensed"}) {
        EXPECT_EQ(sharedArt().typesetter().set({all, {.family = family, .bold = true}}).missingGlyphs, 0)
            << family;
    }
}

/// Every text of a language, set at widths from a narrow column to a wide panel, line by line.
template <class Check>
void everyWrapOf(Language language, Check check) {
    for (const auto& row : table().rows()) {
        const std::string& text = row[englishCell + static_cast<std::size_t>(language) - 1];
        for (const double width : {70, 120, 190, 280, 420}) {
            const TextBlock block =
                sharedArt().typesetter().set({.text = text, .font = {.size = 20}, .wrapWidth = width});
            // Starts at 1 because nothing breaks before the first line. The two parts passed to
            // the check join up to the whole text again, and a space at the break belongs to the
            // first part.
            for (std::size_t line = 1; line < block.lineStarts.size(); ++line) {
                const std::string_view before = std::string_view(text).substr(0, block.lineStarts[line]);
                check(before, std::string_view(text).substr(block.lineStarts[line]));
            }
        }
    }
}

TEST(Languages, KoreanBreaksOnlyAtSpaces) {
    everyWrapOf(Language::Korean, [](std::string_view before, std::string_view after) {
        EXPECT_TRUE(before.ends_with(' ') || before.ends_with('\n')) << before << " / " << after;
    });
}

TEST(Languages, ChineseKeepsPunctuationWithItsWords) {
    const std::string_view closing[]{"。", "，", "！", "？", "、", "：", "；",
                                     "」", "』", "）", "》", "”",  "…",  "·"};
    // The middle dot is in both lists, so no line may break on either side of it.
    const std::string_view opening[]{"「", "『", "（", "《", "“", "·"};
    everyWrapOf(Language::Chinese, [&](std::string_view before, std::string_view after) {
        for (const std::string_view mark : closing)
            EXPECT_FALSE(after.starts_with(mark)) << before << " / " << after;
        for (const std::string_view mark : opening)
            EXPECT_FALSE(before.ends_with(mark)) << before << " / " << after;
    });
}

class InEachLanguage : public TestWithParam<int>, public DrivenGame {
protected:
    // The language is set before the title opens, so that the title is already shown in it.
    InEachLanguage() {
        root().chooseLanguage(Language{GetParam()});
        openTitle();
    }

    /// A field never clips its text, but shrinks it. It may not do so below what a phone can show.
    void expectLegible(const Clip& clip) {
        constexpr double smallestSize = 9;
        // A hidden clip ends the walk for all that it holds.
        if (!clip.visible()) return;
        if (const auto* field = dynamic_cast<const TextField*>(&clip); field && field->fitScale() < 1) {
            const Matrix onStage = field->stageMatrix();
            // The length of (c, d) is the vertical scale from the field to the stage. A font of 20
            // shrunk to 0.5 in a clip drawn at 0.8 shows at 20 x 0.5 x 0.8 = 8, which is too
            // small.
            const double size = field->fontSize() * field->fitScale() * distance({}, {onStage.c, onStage.d});
            // Shrinking by less than a fifth is accepted at any size, and beyond that the text
            // must still reach the smallest size.
            const bool sound = field->fitScale() > 0.8 || size >= smallestSize;
            // The set makes a text fail once per game, however often the walk meets it.
            if (!sound && reported_.insert(field->text()).second)
                ADD_FAILURE() << '"' << field->text() << "\" has size " << size << " in " << field->path();
        }
        for (const auto& child : clip.children()) expectLegible(*child);
    }

    // Only the state after the last tick is examined, and zero ticks examine the stage as it
    // stands.
    void look(int ticks) {
        driver.step(ticks);
        expectLegible(root());
    }

private:
    std::set<std::string> reported_;
};

TEST_P(InEachLanguage, EveryScreenIsLegible) {
    for (int screen = 8; screen >= 2; --screen) {
        root().changeMenu(MenuScreen{screen});
        look(15);
    }
    cheatStart(root());
    look(5);
    root().fb.list.emplace_back();
    for (int screen = 11; screen <= 99; ++screen) {
        // The art decides which of these numbers are screens, and the others are passed over.
        if (!sharedArt().has(numbered("submenuu", screen))) continue;
        root().fromAchiv = MenuScreen{screen} == MenuScreen::AchievementEarned ? 5 : 0;
        root().fromFriendView = 1;
        openInHub(MenuScreen{screen});
        look(screen == 99 ? 0 : 120);
    }
    openInHub(MenuScreen::WorldMap);
    for (const int mission : allMissions()) {
        run("set submenuu.boxx.aa.lvlOn " + std::to_string(mission));
        look(10);
    }
    // A missing text shows a marker that may well be legible, but it also logs an error, which is
    // caught here.
    EXPECT_THAT(platform.log().errors(), IsEmpty());
}

TEST_P(InEachLanguage, ThePanelsAndEverySubtitleAreLegible) {
    root().lvl = 10;
    root().gotoGameplay();
    look(30);
    for (int line = 1; line <= 325; ++line) {
        // Dialogue numbers have gaps. Looking up English is enough for all languages, because it
        // is what the others fall back to.
        if (!table().find(Section::Dialogue, line, Language::English)) continue;
        root().dialOn = line;
        driver.step();
        const Clip& bar = root().child("interr.dialBoxx");
        expectLegible(bar);
        const auto& field = bar.child<TextField>(numbered("txxBoxx.txx", root().txType()));
        // The text must stay within the panel drawn behind it.
        EXPECT_LE(field.textWidth(), bar.child("boxx").width()) << field.text();
        EXPECT_LE(field.lineCount(), 2) << field.text();
    }
    for (const MenuScreen panel : {MenuScreen::Pause, MenuScreen::HintOffer, MenuScreen::MissionFailed}) {
        root().changeMenu(panel);
        look(15);
    }
}

/// The reload button's word is short enough in every language to stand at its full size beside the trigger.
TEST_P(InEachLanguage, TheReloadButtonKeepsItsWordAtFullSize) {
    root().lvl = 10;
    root().gotoGameplay();
    driver.step(30);
    const auto& label = root().child<TextField>(numbered("interr.gameplay.reloadd.txx", root().txType()));
    EXPECT_GE(label.fitScale(), 0.9) << label.text();
}

// Range leaves out its end, so the 1 is added to include the last language.
INSTANTIATE_TEST_SUITE_P(Languages, InEachLanguage, Range(1, languageCount + 1));

}  // namespace
}  // namespace torvane
