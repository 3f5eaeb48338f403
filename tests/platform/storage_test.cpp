#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "platform/common/data_folder.h"
#include "platform/common/file_storage.h"
#include "platform/common/files.h"
#include "platform/headless/recording_log.h"
#include "support/eventually.h"

namespace torvane {
namespace {

bool isWhole(std::string_view record) {
    return record.starts_with('{') && record.ends_with('}');
}

struct StorageTest : testing::Test {
    /// What the next run of the game would find.
    std::optional<std::string> reload() { return FileStorage(folder.path(), log).load(isWhole); }

    TemporaryFolder folder;
    RecordingLog log;
    FileStorage storage{folder.path(), log};
    std::string file = folder.path() / "Torvane_001.json";
};

TEST_F(StorageTest, ASaveCutOffAtAnyByteCostsOnlyThatSaveAndIsKept) {
    EXPECT_EQ(reload(), std::nullopt);
    storage.save("{older}");
    const std::string newer = "{newer}";
    for (std::size_t length = 0; length < newer.size(); ++length) {
        storage.save(newer);
        storage.save(newer);
        ASSERT_EQ(reload(), newer);
        std::filesystem::resize_file(file, length);
        EXPECT_EQ(reload(), "{older}");
    }
    for (std::size_t length = 0; length < newer.size(); ++length) {
        EXPECT_EQ(readFile(file + ".unreadable-" + std::to_string(length + 1)), newer.substr(0, length));
    }
}

TEST_F(StorageTest, TwoBadCopiesAreBothSetAside) {
    storage.save("bad");
    storage.save("worse");
    EXPECT_EQ(storage.load(isWhole), std::nullopt);
    storage.save("{fresh}");
    EXPECT_EQ(readFile(file + ".unreadable-1"), "worse");
    EXPECT_EQ(readFile(file + ".previous.unreadable-1"), "bad");
    EXPECT_EQ(reload(), "{fresh}");
}

TEST_F(StorageTest, AFolderWhereACopyGoesIsSetAsideWithAllInIt) {
    for (const std::string suffix : {".previous", ".tmp", ""}) {
        TemporaryFolder here;
        FileStorage storage(here.path(), log);
        const std::string base = here.path() / "Torvane_001.json";
        storage.save("{older}");
        storage.load(isWhole);
        std::filesystem::remove(base + suffix);
        std::filesystem::create_directories(base + suffix + "/kept");

        EXPECT_TRUE(storage.save("{newer}")) << suffix;
        EXPECT_TRUE(storage.save("{newest}")) << suffix;
        EXPECT_EQ(FileStorage(here.path(), log).load(isWhole), "{newest}") << suffix;
        EXPECT_TRUE(std::filesystem::is_directory(base + suffix + ".unreadable-1/kept")) << suffix;
    }
}

TEST_F(StorageTest, AFullDiskIsLoggedAndLeavesTheOldRecordWhole) {
    storage.save("{old}");
    const auto saveOnAFullDisk = [this] {
        constexpr rlimit quota{4096, 4096};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &quota);
        _exit(storage.save("{" + std::string(10'000, 'x') + "}") ? 1 : 0);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "cannot save");
    EXPECT_EQ(readFile(file), "{old}");
}

TEST_F(StorageTest, AProcessKilledInMidSaveLeavesAWholeRecordAndNoLock) {
    for (int round = 0; round < 20; ++round) {
        const std::string mark = "{round " + std::to_string(round) + " ";
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            const DataFolder held(folder.path(), log);
            for (int n = 0;; ++n) storage.save(mark + std::to_string(n) + std::string(200'000, ' ') + "}");
        }
        EXPECT_TRUE(eventually([&] { return readFile(file).value_or("").starts_with(mark); }));
        std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        EXPECT_TRUE(reload().value_or("").starts_with(mark));
        EXPECT_THAT(log.errors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace torvane
