/*
 * Runs whole games against temporary data folders and checks what is left on disk and in the log.
 * Links and pipes are put where the game's files go, the folder is removed during play, its path
 * is made too long, and the environment variables that choose it are set to odd values. A game
 * holds a lock on its folder while it lives, so a test that opens the same folder twice must end
 * the first game before the second can start.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/common/data_folder.h"
#include "platform/headless/recording_log.h"
#include "shell/screen.h"
#include "support/driven_game.h"

namespace torvane {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// -1 when the file holds no saved game.
int cashIn(const fs::path& file) {
    // Parsing is told not to throw, so bad text gives a value that is no object, and a missing
    // file is read as empty text with the same outcome. Both end in -1.
    nlohmann::json stored = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    return stored.is_object() && stored["userVars"].is_object() ? stored["userVars"].value("cash", -1) : -1;
}

std::vector<std::string> listOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
    // A folder is walked in no fixed order, so the names are sorted to let two lists be compared.
    std::ranges::sort(names);
    return names;
}

/// A session that writes every file the game keeps: it signs in, links the game to the cloud, saves twice,
/// sends feedback and ends. It gives the errors logged.
std::vector<std::string> playASession(const fs::path& folder) {
    PlatformOptions options{.dataFolder = folder};
    options.settings.social.player = {"1001", "Sam"};
    DrivenGame game(options);
    game.openTitle();
    SaveRecord& save = game.root().userVars;
    for (int mission = 1; mission <= 4; ++mission) save.lvl[mission] = 1;
    save.cash = 15;
    game.openInHub(MenuScreen::Connect);
    game.tap("submenuu.boxx.boxx_1.mc_1");
    // The pictures arrive over several ticks. The wait is bounded at 600, so a session in which
    // they never settle still ends.
    for (int tick = 0; tick < 600 && !game.root().fb.picturesSettled(); ++tick) game.driver.step();
    // The gold changes before the second save, so the two saves differ. The second save is also
    // what leaves a previous file behind.
    save.gold = 16;
    game.root().saveGo();
    game.platform.http().post("/prod/trv/sendMailFeedBack.php", {{"msg", "2 stars"}}, {});
    game.driver.step(5);
    // The exit is handled before the errors are gathered, so those logged while closing are among
    // them.
    game.game.handle(AppEvent::Exit);
    return game.platform.log().errors();
}

/// What stands in the data folder where a file of the game's goes, and points outside when it can.
struct Stranger {
    std::string kind;
    // These words must follow the path and " is " in the log, as in "journal.log is a FIFO".
    std::string logged;
    std::function<void(const fs::path& name, const fs::path& outside)> make;
};

// The first two links have a real target outside, which a careless write could change. The third
// has none, so a write through it would show as a new file. Nobody opens the other end of the
// FIFO, so a plain open of it would wait for ever.
const Stranger strangers[] = {
    {"a link to a file", "a link",
     [](const fs::path& name, const fs::path& outside) {
         // Large, because a journal that has grown large starts afresh.
         replaceFile(outside, std::string(1'500'000, 'x'));
         fs::create_symlink(outside, name);
     }},
    {"a link to a folder", "a link",
     [](const fs::path& name, const fs::path& outside) {
         fs::create_directory(outside);
         fs::create_symlink(outside, name);
     }},
    {"a link to nothing", "a link",
     [](const fs::path& name, const fs::path& outside) { fs::create_symlink(outside, name); }},
    {"a FIFO", "a FIFO",
     [](const fs::path& name, const fs::path&) { ASSERT_EQ(mkfifo(name.c_str(), 0600), 0); }},
};

TEST(DataFolder, NothingIsWrittenThroughALinkAndNothingWaitsOnAFifoThatStandsWhereAFileGoes) {
    // The server folder has a layout of its own, because a stranger in its place leaves no room
    // for strangers inside it.
    const std::vector<std::vector<std::string>> layouts{
        {"journal.log", "lock", "social-session", "social-session.tmp", "Torvane_001.json.tmp",
         "Torvane_001.json.previous", "server/record-1001.json", "server/record-1001.json.tmp",
         "server/feedback.txt"},
        {"server"},
    };
    for (const Stranger& stranger : strangers) {
        for (const auto& names : layouts) {
            SCOPED_TRACE(stranger.kind + " at " + names.front());
            const TemporaryFolder outer;
            const fs::path data = outer.path() / "data";
            const fs::path outside = outer.path() / "outside";
            fs::create_directories(data / "server");
            fs::create_directories(outside);
            for (const std::string& name : names) {
                // The real folder made above must go first, or the stranger could not take its
                // name.
                if (name == "server") fs::remove(data / name);
                // The target takes just the last part of the name, so "server/feedback.txt" points
                // to "feedback.txt" straight in the outside folder, which needs no subfolder.
                stranger.make(data / name, outside / fs::path(name).filename());
            }
            // The list is taken after the strangers are made, since making them puts targets
            // outside. For a link to nothing the list is empty and must stay so.
            const std::vector<std::string> before = listOf(outside);
            std::map<std::string, std::optional<std::string>> held;
            for (const std::string& file : before) held[file] = readFile(file);

            const std::vector<std::string> errors = playASession(data);

            EXPECT_EQ(listOf(outside), before) << "nothing made outside";
            // The contents are compared as a plain truth value, so a failure names the file and
            // does not print 1.5 million characters.
            for (const std::string& file : before) EXPECT_TRUE(readFile(file) == held[file]) << file;
            for (const std::string& name : names) {
                std::error_code ignored;
                // The status is that of the entry itself. Following the link would report a link
                // to nothing as missing although it had been set aside.
                EXPECT_TRUE(fs::exists(fs::symlink_status(data / (name + ".unreadable-1"), ignored))) << name;
                EXPECT_THAT(errors, Contains(HasSubstr((data / name).string() + " is " + stranger.logged)));
            }
            for (const char* own :
                 {"journal.log", "lock", "social-session", "Torvane_001.json", "Torvane_001.json.previous",
                  "server/record-1001.json", "server/feedback.txt"}) {
                // Here too links are not followed, so a link to a regular file does not pass for
                // the game's own file.
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / own))) << own;
            }
            EXPECT_EQ(readFile(data / "social-session"), "1001");
            EXPECT_THAT(readFile(data / "server/record-1001.json"), Optional(HasSubstr("\"cash\":15")));
        }
    }
}

TEST(DataFolder, ASaveThatIsALinkIsReadThenReplacedByTheGamesOwnAndTheLogSaysWhy) {
    const TemporaryFolder outer;
    const fs::path data = outer.path() / "data";
    const fs::path linked = outer.path() / "linked.json";
    {
        // This game lives only in this block, so its lock is gone before its save is moved and the
        // next game opens the folder.
        DrivenGame first({.dataFolder = data});
        first.root().userVars.cash = 700;
        first.root().saveGo();
    }
    fs::rename(data / "Torvane_001.json", linked);
    fs::create_symlink(linked, data / "Torvane_001.json");
    const auto kept = readFile(linked);

    DrivenGame game({.dataFolder = data});
    game.root().loadGo();
    EXPECT_EQ(game.root().userVars.cash, 700);
    game.root().userVars.cash = 800;
    game.root().saveGo();

    // The old target keeps the bytes with 700 in them, while the new save with 800 is a file of
    // its own.
    EXPECT_EQ(readFile(linked), kept);
    EXPECT_TRUE(fs::is_symlink(data / "Torvane_001.json.unreadable-1"));
    EXPECT_EQ(cashIn(data / "Torvane_001.json"), 800);
    EXPECT_THAT(game.platform.log().errors(),
                Contains(AllOf(HasSubstr("Torvane_001.json is a link"), HasSubstr("set aside"),
                               HasSubstr("writes nothing through a link"))));
}

TEST(DataFolder, AFolderRemovedWhileTheGameRunsIsMadeAgainWithItsLock) {
    const TemporaryFolder outer;
    const fs::path data = outer.path() / "data";
    DrivenGame game({.dataFolder = data});
    GameRoot& root = game.root();
    root.saveGo();
    fs::remove_all(data);

    // The first save finds the folder gone and the second finds it made anew. Both must reach the
    // disk, yet the loss is logged once.
    for (root.userVars.cash = 1; root.userVars.cash <= 2; ++root.userVars.cash) {
        root.saveGo();
        EXPECT_EQ(cashIn(data / "Torvane_001.json"), root.userVars.cash);
    }
    game.platform.analytics().trackPage("after");

    EXPECT_THAT(game.platform.journal().entries(), Contains("page: after"));
    EXPECT_THAT(game.platform.log().errors(), Contains(HasSubstr("has gone")).Times(1));
    // The first game is still running, so being refused here shows that the lock holds in the new
    // folder too.
    EXPECT_THAT([&] { DrivenGame second({.dataFolder = data}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST(DataFolder, APathThatLeavesNoRoomForTheSavesNamesIsRefusedAtStart) {
    for (const std::size_t length : {4000, 4070, 4080}) {
        SCOPED_TRACE(length);
        const TemporaryFolder outer;
        fs::path data = outer.path();
        while (data.string().size() < length) {
            // One character is kept back for the separator, and a part has at most 200 characters,
            // which fits the usual limit for one name. From a path of 20 towards 4000, left is
            // 3979, so 200 are added and the path becomes 221 long.
            const std::size_t left = length - data.string().size() - 1;
            data /= std::string(std::clamp<std::size_t>(left, 1, 200), 'd');
        }
        ASSERT_EQ(data.string().size(), length);
        // Of the three lengths only 4000 goes on to save. The other two must be refused when the
        // game is made, before any save is tried.
        if (length > 4054) {
            EXPECT_THAT([&] { DrivenGame game({.dataFolder = data}); },
                        ThrowsMessage<std::runtime_error>(HasSubstr("bytes long")));
            continue;
        }
        DrivenGame game({.dataFolder = data});
        // Three saves in a row leave 3 in the save and 2 in the previous one.
        for (int cash = 1; cash <= 3; ++cash) {
            game.root().userVars.cash = cash;
            game.root().saveGo();
        }
        EXPECT_EQ(cashIn(data / "Torvane_001.json"), 3);
        EXPECT_EQ(cashIn(data / "Torvane_001.json.previous"), 2);
    }
}

/// Sets an environment variable, or takes it away, until it goes.
class Variable {
public:
    // A null value takes the variable away. Only the pointer to the name is kept, so the name must
    // outlive this object, as a literal does.
    Variable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // A variable that was not set before is removed again, not left empty.
    ~Variable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, AHomeThatIsNoAbsolutePathIsPassedOverAndTheLogSaysWhereTheGameSaves) {
    struct Case {
        const char* home;
        const char* data;
        const char* chosen;  ///< Nothing for the home folder that the system keeps on record.
    };
    // A relative XDG_DATA_HOME is passed over without a word when HOME is absolute, and an
    // absolute one makes a bad HOME harmless. Only when neither will do is the system's record
    // used.
    const Case cases[] = {
        {"rel", nullptr, nullptr},
        {"~", nullptr, nullptr},
        {"", "relative/data", nullptr},
        {"rel", "~/data", nullptr},
        {"/elsewhere", "relative/data", "/elsewhere/.local/share/torvane"},
        {"rel", "/data", "/data/torvane"},
    };
    for (const auto& [home, data, chosen] : cases) {
        SCOPED_TRACE(std::string(home) + ", " + (data ? data : "no XDG_DATA_HOME"));
        // Both variables return to their old values at the end of each turn, also when it is cut
        // short by continue.
        const Variable homeVariable("HOME", home);
        const Variable dataVariable("XDG_DATA_HOME", data);
        RecordingLog log;
        const fs::path usual = DataFolder::usualPath(log);
        if (chosen) {
            EXPECT_EQ(usual, chosen);
            EXPECT_THAT(log.lines(), IsEmpty());
            continue;
        }
        EXPECT_TRUE(usual.is_absolute()) << usual;
        EXPECT_TRUE(usual.string().ends_with("/.local/share/torvane")) << usual;
        // Exactly one line may be logged, and it must name both HOME and the folder chosen.
        EXPECT_THAT(log.lines(), ElementsAre(AllOf(HasSubstr("HOME"), HasSubstr(usual.string()))));
    }
}

}  // namespace
}  // namespace torvane
