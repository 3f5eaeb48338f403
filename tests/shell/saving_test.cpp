#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

TEST(SaveRecord, ComesBackFromJsonWithEveryKey) {
    SaveRecord save;
    EXPECT_EQ(nlohmann::json::parse(save.toJson()).size(), 761u);

    save.facebookID = "42";
    save.staminaTimer = 10.0 / 3;
    save.timeStamp = 4'000'000'000;
    save.wp[7].level[Stat::Capacity] = 3;
    save.wp[17].ownsStyle[14] = true;
    save.clothes[Member::Mirel].worn = 6;
    EXPECT_THAT(save.toJson(), AllOf(HasSubstr(R"("wp_capacity_7":3)"), HasSubstr(R"("wp_style_17_14":2)"),
                                     HasSubstr(R"("clothes_3":6)"), HasSubstr(R"("wp_firingRate_6":4)")));
    EXPECT_EQ(SaveRecord::fromJson(save.toJson()), save);
}

TEST(SaveRecord, AKeyThatWouldCrashTheGameReadsAsItsFreshValue) {
    SaveRecord expected;
    expected.gold = 9;
    for (const std::string fault :
         {R"("cash":"lots")", R"("cash":-1)", R"("cash":1e300)", R"("stamina":2.5)", R"("wpSniper":3)",
          R"("wp_reload_7":2)", R"("hat_3":4)", R"("lvl_2":9)", R"("lvlLastPosi":50)", R"("ac_1":[2])",
          R"("facebookID":7)", R"("wp_upgradeWhat_1":7)", R"("unknown":{"a":{"b":{}}})"}) {
        EXPECT_EQ(SaveRecord::fromJson("{\"gold\":9," + fault + '}'), expected) << fault;
    }
    for (const std::string& noRecord :
         {std::string(), std::string("[]"), std::string("{\"gold\":"), std::string(200'000, '[')}) {
        EXPECT_FALSE(SaveRecord::fromJson(noRecord));
    }
}

struct Saving : Test {
    /// Ends the running game, if there is one, and starts another on the same device.
    GameRoot& launch(const std::string& locale = "en") {
        if (game) game->game.handle(AppEvent::Exit);
        game.reset();
        game.emplace(PlatformOptions{.locale = locale, .dataFolder = folder.path()}).openTitle();
        game->root().loadGo();
        return game->root();
    }

    TemporaryFolder folder;
    std::optional<DrivenGame> game;
};

TEST_F(Saving, AGameIsKeptFromItsFirstSavePointOn) {
    launch().userVars.cash = 1;
    GameRoot& second = launch();
    EXPECT_FALSE(second.hasStoredGame());

    second.gotoSubMenu();
    second.saveGo();
    second.userVars.cash = 2;
    second.gotoMainMenu();
    EXPECT_EQ(second.userVars.cash, 0) << "the title runs on a fresh record";
    EXPECT_EQ(launch().userVars.cash, 2);

    game->root().userVars.cash = 3;
    game->run("background");
    game.reset();
    EXPECT_EQ(launch().userVars.cash, 3) << "killed in the background";
}

TEST_F(Saving, ErasingKeepsTheSettings) {
    GameRoot& first = launch("pt-br");
    EXPECT_EQ(first.langue, Language::Portuguese);
    first.chooseLanguage(Language::Korean);
    first.noMuz = true;
    first.saveSoundSettings();
    first.userVars.cash = 5;
    first.saveGo();
    first.clearGame();
    EXPECT_EQ(first.userVars, SaveRecord{});

    GameRoot& second = launch("de");
    EXPECT_FALSE(second.hasStoredGame());
    EXPECT_EQ(second.langue, Language::Korean);
    EXPECT_TRUE(second.noMuz);
}

TEST_F(Saving, ADamagedFileCostsOnlyTheLastSave) {
    GameRoot& root = launch();
    for (root.userVars.cash = 1; root.userVars.cash <= 2; ++root.userVars.cash) root.saveGo();
    game.reset();
    std::filesystem::resize_file(folder.path() / "Torvane_001.json", 5000);
    EXPECT_EQ(launch().userVars.cash, 1);
}

}  // namespace
}  // namespace torvane
