/*
 * Checks what becomes of a saved game when it is written, damaged and read again. The SaveRecord
 * tests work on JSON text alone. The Saving fixture keeps one folder through several launches, so
 * a test can save, end the game, change Torvane_001.json or its ".previous" copy and launch again.
 * Saving twice with different values shows which of the two copies was read. The last test fills
 * up a storage in memory while the game runs.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "platform/headless/memory_storage.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;

TEST(SaveRecord, ComesBackFromJsonWithEveryKey) {
    SaveRecord save;
    // Parsing merges equal keys, so two fields written under one name would lower this count, as a
    // forgotten field would.
    EXPECT_EQ(nlohmann::json::parse(save.toJson()).size(), 762u);

    save.facebookID = "42";
    // A third has no exact decimal form, so this comes back equal only if the number is written
    // with full precision.
    save.staminaTimer = 10.0 / 3;
    // More than a signed 32-bit number can hold.
    save.timeStamp = 4'000'000'000;
    save.wp[7].level[Stat::Capacity] = 3;
    save.wp[17].ownsStyle[14] = true;
    save.clothes[Member::Mirel].worn = 6;
    // An owned style is written as 2, not as true. The firing rate of weapon 6 was not touched
    // above, so its 4 comes from a fresh record.
    EXPECT_THAT(save.toJson(), AllOf(HasSubstr(R"("wp_capacity_7":3)"), HasSubstr(R"("wp_style_17_14":2)"),
                                     HasSubstr(R"("clothes_3":6)"), HasSubstr(R"("wp_firingRate_6":4)")));
    EXPECT_EQ(SaveRecord::fromJson(save.toJson()), save);
}

TEST(SaveRecord, AKeyThatWouldCrashTheGameReadsAsTheNearestValueItAllows) {
    // The fault is a piece of JSON, and the function changes a fresh record into the one that
    // should be read from it.
    struct Case {
        std::string fault;
        std::function<void(SaveRecord&)> expect;
    };
    const auto fresh = [](SaveRecord&) {};
    // A value of the wrong type leaves the field as in a fresh record. A number out of range goes
    // to the nearest bound, so 9 stars become 3 and a cash of -1 becomes 0. A fraction is rounded,
    // so 2.5 becomes 3. An unknown key is passed over.
    const std::vector<Case> cases{
        {R"("cash":"lots")", fresh},
        {R"("cash":-1)", fresh},
        {R"("cash":1e300)", [](SaveRecord& save) { save.cash = largestCount; }},
        {R"("stamina":2.5)", [](SaveRecord& save) { save.stamina = 3; }},
        {R"("staminaTimer":1e6)", [](SaveRecord& save) { save.staminaTimer = Timers::staminaTimerSt; }},
        {R"("wpSniper":3)", fresh},
        {R"("wp_reload_7":2)", fresh},
        {R"("hat_3":4)", [](SaveRecord& save) { save.hat[Member::Mirel].worn = 3; }},
        {R"("lvl_2":9)", [](SaveRecord& save) { save.lvl[2] = 3; }},
        {R"("lvlLastPosi":50)", fresh},
        {R"("ac_1":[2])", fresh},
        {R"("facebookID":7)", fresh},
        {R"("facebookID":")" + std::string(10'000, '1') + '"', fresh},
        {R"("wp_upgradeWhat_1":7)", [](SaveRecord& save) { save.wp[1].upgradeWhat = Stat::Power; }},
        {R"("unknown":{"a":{"b":{}}})", fresh},
    };
    for (const auto& [fault, expect] : cases) {
        SaveRecord expected;
        // The gold stands before the fault in the text and must survive it, so a bad key costs no
        // more than itself.
        expected.gold = 9;
        expect(expected);
        EXPECT_EQ(SaveRecord::fromJson("{\"gold\":9," + fault + '}'), expected) << fault;
    }
    // Text that is no whole JSON object gives no record at all, rather than a fresh one. The
    // 200,000 open brackets must not exhaust the stack either.
    for (const std::string& noRecord :
         {std::string(), std::string("[]"), std::string("{\"gold\":"), std::string(200'000, '[')}) {
        EXPECT_FALSE(SaveRecord::fromJson(noRecord));
    }
}

struct Saving : Test {
    /// Ends the running game, if there is one, and starts another on the same device.
    GameRoot& launch(const std::string& locale = "en") {
        // Exit lets the old game end properly. A test that resets the game itself skips this, as
        // when the system kills the process.
        if (game) game->game.handle(AppEvent::Exit);
        game.reset();
        game.emplace(PlatformOptions{.locale = locale, .dataFolder = folder.path()}).openTitle();
        // The title runs on a fresh record, so the stored one has to be loaded before a test can
        // look at it.
        game->root().loadGo();
        return game->root();
    }

    // Declared before the game and so destroyed after it, which keeps the folder there for as long
    // as a game can write to it.
    TemporaryFolder folder;
    std::optional<DrivenGame> game;
};

TEST_F(Saving, AGameIsKeptFromItsFirstSavePointOn) {
    // This cash is never saved, and ending the game before a save point must not store it.
    launch().userVars.cash = 1;
    GameRoot& second = launch();
    EXPECT_FALSE(second.hasStoredGame());

    second.gotoSubMenu();
    second.saveGo();
    // Set after the save, so the next launch can find the 2 only if the way to the title stores
    // the record before replacing it with a fresh one.
    second.userVars.cash = 2;
    second.gotoMainMenu();
    EXPECT_EQ(second.userVars.cash, 0) << "the title runs on a fresh record";
    EXPECT_EQ(launch().userVars.cash, 2);

    game->root().userVars.cash = 3;
    game->run("background");
    // No Exit is sent, so the 3 can only have been stored on going to the background.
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

    // The device now asks for German, but the language chosen earlier is stored and comes first.
    GameRoot& second = launch("de");
    EXPECT_FALSE(second.hasStoredGame());
    EXPECT_EQ(second.langue, Language::Korean);
    EXPECT_TRUE(second.noMuz);
}

TEST_F(Saving, ADamagedFileCostsOnlyTheLastSave) {
    GameRoot& root = launch();
    // The file ends up with a cash of 2 and its previous copy with 1. The loop leaves 3 in memory,
    // which is lost because the game is dropped without Exit.
    for (root.userVars.cash = 1; root.userVars.cash <= 2; ++root.userVars.cash) root.saveGo();
    game.reset();
    std::filesystem::resize_file(folder.path() / "Torvane_001.json", 5000);
    EXPECT_EQ(launch().userVars.cash, 1);
}

TEST_F(Saving, ARefusedValueIsLoggedAndGivesWayToThePreviousCopyOrTheBound) {
    const std::string file = folder.path() / "Torvane_001.json";
    for (const bool withPrevious : {true, false}) {
        // The first value is 2 to the power of 64, one more than an unsigned 64-bit number can
        // hold.
        for (const auto& [stored, bound] :
             {std::pair("18446744073709551616", largestCount), std::pair("-5", 0),
              std::pair("1e12", largestCount), std::pair("\"lots\"", 0)}) {
            SCOPED_TRACE(std::string(stored) + (withPrevious ? " after a good copy" : " alone"));
            GameRoot& root = launch();
            root.userVars.cash = 15'000;
            // Cash is 15,000 in both copies, while gold is 1 in the previous copy and 2 in the
            // file.
            for (root.userVars.gold = 1; root.userVars.gold <= 2; ++root.userVars.gold) root.saveGo();
            game.reset();
            if (!withPrevious) std::filesystem::remove(file + ".previous");
            std::string text = readFile(file).value();
            // The 12 is the length of "cash":15000 with its quotes.
            text.replace(text.find("\"cash\":15000"), 12, "\"cash\":" + std::string(stored));
            replaceFile(file, text);

            EXPECT_EQ(launch().userVars.cash, withPrevious ? 15'000 : bound);
            // Gold stays at 2 even when cash is taken from the previous copy: only the refused key
            // is replaced, not the whole record.
            EXPECT_EQ(game->root().userVars.gold, 2);
            EXPECT_THAT(game->platform.log().errors(), Contains(HasSubstr("cash")));
        }
    }
}

TEST_F(Saving, ARecordWithoutTheKeysOfASavedGameIsDamagedAndNeverReplacesTheGoodCopy) {
    const std::string file = folder.path() / "Torvane_001.json";
    const auto cashIn = [](const std::string& name) {
        return nlohmann::json::parse(readFile(name).value())["userVars"]["cash"];
    };
    // The last case is the hardest to notice, as a single key is gone from a record that is
    // otherwise complete.
    const std::function<std::string(nlohmann::json)> damages[] = {
        [](nlohmann::json) { return R"({"userVars":{}})"; },
        [](nlohmann::json) { return R"({"userVars":{"cashh":5}})"; },
        [](nlohmann::json whole) {
            whole["userVars"].erase("lvl_1");
            return whole.dump();
        },
    };
    for (const auto& damage : damages) {
        GameRoot& root = launch();
        root.userVars.cash = 15'000;
        for (root.userVars.gold = 1; root.userVars.gold <= 2; ++root.userVars.gold) root.saveGo();
        game.reset();
        const std::string damaged = damage(nlohmann::json::parse(readFile(file).value()));
        SCOPED_TRACE(damaged.substr(0, 40));
        replaceFile(file, damaged);

        EXPECT_EQ(launch().userVars.cash, 15'000);
        // Here the whole older record is used, so gold is 1, unlike after a single refused value.
        EXPECT_EQ(game->root().userVars.gold, 1);
        EXPECT_THAT(game->platform.log().errors(), Contains(HasSubstr("unreadable")));
        // A second launch sends Exit to the first, and neither step may move the damaged file over
        // the good copy.
        EXPECT_EQ(launch().userVars.cash, 15'000);
        EXPECT_EQ(cashIn(file + ".previous"), 15'000) << "the good copy is kept";
    }
}

TEST_F(Saving, AGameSavedBeforeTheDevicesClockWasKeptIsWholeAndLoads) {
    const std::string file = folder.path() / "Torvane_001.json";
    GameRoot& root = launch();
    root.userVars.cash = 15'000;
    root.saveGo();
    game.reset();
    // With no previous copy, the cash can only come from the older file itself.
    std::filesystem::remove(file + ".previous");
    auto older = nlohmann::json::parse(readFile(file).value());
    // A record may lack this key, whereas one without lvl_1 counts as damaged.
    older["userVars"].erase("deviceTimeStamp");
    replaceFile(file, older.dump());

    EXPECT_EQ(launch().userVars.cash, 15'000);
    EXPECT_THAT(game->platform.log().errors(), Not(Contains(HasSubstr("unreadable"))));
}

TEST_F(Saving, ARefusedIdIsLoggedByItsKeyAndWhyButNeverByItsValue) {
    using nlohmann::json;
    const std::string file = folder.path() / "Torvane_001.json";
    // All the refused values contain 7777, so one search through the log shows whether any of them
    // was written out.
    const std::string longId(150, '7');
    const std::tuple<const char*, json, const char*> cases[] = {
        {"facebookID", longId, "facebookID holds a text of 150 bytes"},
        {"facebookID", 7777777777777, "facebookID holds something other than a text"},
        {"username", longId, "username holds a text of 150 bytes"},
        {"cash", "7777777777777", "cash holds something other than a number"},
    };
    for (const auto& [key, stored, reason] : cases) {
        SCOPED_TRACE(reason);
        GameRoot& root = launch();
        root.gotoSubMenu();
        root.saveGo();
        game.reset();
        std::filesystem::remove(file + ".previous");
        json text = json::parse(readFile(file).value());
        text["userVars"][key] = stored;
        replaceFile(file, text.dump());

        launch();
        EXPECT_THAT(game->platform.log().errors(), Contains(HasSubstr(reason)));
        for (const std::string& line : game->platform.log().lines())
            EXPECT_THAT(line, Not(HasSubstr("7777")));
    }
}

TEST(SaveFailing, ThePlayerIsToldInTheirLanguageUntilASaveSucceedsAgain) {
    DrivenGame game({.locale = "ru"});
    game.openTitle();
    // The cast to a reference throws if the game runs on another kind of storage.
    auto& storage = dynamic_cast<MemoryStorage&>(game.platform.storage());
    GameRoot& root = game.root();
    root.userVars.lvl[1] = root.userVars.lvl[2] = 1;
    root.gotoSubMenu();
    root.saveGo();
    EXPECT_FALSE(root.find("saveWarning"));

    storage.full = true;
    root.userVars.cash = 500;
    root.saveGo();
    game.driver.step(30);
    ASSERT_TRUE(root.find("saveWarning"));
    EXPECT_TRUE(root.child("saveWarning").visible());
    EXPECT_EQ(game.text(numbered("saveWarning.boxx.txx", root.txType()) + "_1.text"),
              "ПРОГРЕСС НЕ СОХРАНЯЕТСЯ");
    root.lvl = 3;
    root.gotoGameplay();
    game.driver.step(2);
    EXPECT_FALSE(root.child("saveWarning").visible()) << "nothing covers a mission";
    root.gotoSubMenu();
    // The warning was hidden for the mission and must come back, and stay while the storage is
    // full.
    game.driver.step(600);
    EXPECT_TRUE(root.child("saveWarning").visible());

    storage.full = false;
    // Changed without a call to saveGo, so only the game's own retry can store the 700. It comes
    // within five seconds and must write the present record, not the 500 that failed.
    root.userVars.cash = 700;
    game.driver.step(5 * ticksPerSecond + 1);
    EXPECT_FALSE(root.find("saveWarning"));
    EXPECT_EQ(StoredRecord::load(storage).userVars.value().cash, 700) << "the retry saved the latest";
}

}  // namespace
}  // namespace torvane
