#include <gmock/gmock.h>

#include "platform/common/files.h"
#include "platform/common/settings_file.h"

namespace torvane {
namespace {

using namespace testing;

Settings settingsOf(std::string_view text) {
    const TemporaryFolder folder;
    replaceFile(folder.path() / "settings.json", text);
    return findSettings("", folder.path());
}

TEST(Settings, TheDocumentedExampleIsRead) {
    const std::string page = readFile(std::filesystem::path(PROJECT_FOLDER) / "docs/settings.md").value();
    const std::size_t start = page.find("{", page.find("```json"));
    const Settings settings = settingsOf(page.substr(start, page.find("```", start) - start));

    EXPECT_EQ(settings.server, "https://games.example.org");
    EXPECT_THAT(settings.social.friends, ElementsAre(Field(&SocialProfile::name, "Ines"), _));
    EXPECT_EQ(settings.links.store(), "https://go.example.org/redirect/torvane_redirect.php");
}

TEST(Settings, AFaultNamesTheFileAndTheKeyButNoValue) {
    const std::pair<const char*, const char*> faults[] = {
        {"", "line 1"},
        {"[]", "must be an object"},
        {"{\n\"feedback\": {\"password\": \"hush\n}}", "line 2"},
        {R"({"sever": "x"})", "sever is not a setting"},
        {R"({"server": "ftp://hush"})", "server must be"},
        {R"({"social": {"enabled": 1}})", "social.enabled"},
        {R"({"social": {"friends": [{"name": "hush"}]}})", "social.friends.id"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { settingsOf(fault.first); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("settings.json"), HasSubstr(fault.second), Not(HasSubstr("hush")))));
    }
}

TEST(Settings, AHostWhosePasswordCutsItShortIsRefusedUnseen) {
    const char* refused[] = {
        "http://alice:zq/xw@127.0.0.1:8080", "http://alice:zq?xw@127.0.0.1", "https://alice:zq#xw@127.0.0.1",
        "http://alice:12/xw@127.0.0.1",      "http://127.0.0.1:port",
    };
    for (const std::string address : refused) {
        for (const std::string& key : {std::string("server"), std::string("social.pictureHost")}) {
            const std::string text = key == "server" ? R"({"server": ")" + address + R"("})"
                                                     : R"({"social": {"pictureHost": ")" + address + R"("}})";
            EXPECT_THAT([&] { settingsOf(text); },
                        ThrowsMessage<std::runtime_error>(AllOf(
                            HasSubstr(key + " must be"), Not(HasSubstr("alice")), Not(HasSubstr("xw")))))
                << address;
        }
    }
    EXPECT_EQ(settingsOf(R"({"server": "http://alice:zq%2Fxw@127.0.0.1:8080/"})").server,
              "http://alice:zq%2Fxw@127.0.0.1:8080");
}

}  // namespace
}  // namespace torvane
