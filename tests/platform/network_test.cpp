#include "platform/common/network.h"

#include <gmock/gmock.h>

#include <atomic>

#include "platform/headless/headless_platform.h"
#include "support/eventually.h"
#include "support/loopback_server.h"

namespace torvane {
namespace {

using namespace std::chrono_literals;
using Body = std::optional<std::string>;
using Request = LoopbackServer::Request;
using Response = LoopbackServer::Response;

struct NetworkTest : testing::Test {
    static Body fetch(Network& by, WebRequest request) {
        std::optional<Body> reply;
        by.send(std::move(request), [&](Body body) { reply = std::move(body); });
        EXPECT_TRUE(eventually([&] { return by.deliver(), reply.has_value(); }));
        return reply.value_or(std::nullopt);
    }

    RecordingLog log;
    Network network{log};
};

TEST_F(NetworkTest, OnlyASoundReplyHasABody) {
    const std::string garbled("\xff\0time", 6);
    const std::map<std::string, Response> replies{
        {"/time", {"time=5"}},
        {"/empty", {""}},
        {"/garbled", {garbled}},
        {"/moved", {"", 302, "/time"}},
        {"/missing", {"time=5", 404}},
        {"/broken", {"time=5", 500}},
        {"/huge", {std::string(WebLimits{}.replyBytes + 1, '5')}},
        {"/circle", {"", 302, "/circle"}},
        {"/file", {"", 302, "file:///etc/hostname"}},
    };
    const LoopbackServer server([&](const Request& request) { return replies.at(request.path); });

    const std::map<std::string, Body> sound{
        {"/time", "time=5"}, {"/empty", ""}, {"/garbled", garbled}, {"/moved", "time=5"}};
    for (const auto& [path, response] : replies) {
        EXPECT_EQ(fetch(network, {server.url() + path}), sound.contains(path) ? sound.at(path) : std::nullopt)
            << path;
    }
    EXPECT_EQ(fetch(network, {"file:///etc/hostname"}), std::nullopt);
    EXPECT_EQ(fetch(network, {"http://127.0.0.1:1/nobody"}), std::nullopt);
}

TEST_F(NetworkTest, AFailureIsLoggedWithoutTheHostsPasswordOrWhomItConcerned) {
    const LoopbackServer server([](const Request&) { return Response{"", 500}; });
    const std::string host = server.url().substr(std::string_view("http://").size());
    for (const std::string path :
         {"/prod/trv/json.php?username=4815162342", "/4815162342/picture?type=square&width=200"}) {
        EXPECT_EQ(fetch(network, {"http://sam:hunter2@" + host + path}), std::nullopt);
    }
    const std::vector<std::string> lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "no answer from http://" + host + "/.../json.php: status 500");
    EXPECT_EQ(lines[1], "no answer from http://" + host + "/.../picture: status 500");
}

TEST_F(NetworkTest, AnAddressWhoseHostCannotBeToldIsLoggedByItsSchemeAlone) {
    for (const std::string address : {"http://alice:pa/ss@127.0.0.1:9/prod/x",
                                      "http://alice:pa?ss@127.0.0.1:9", "http://alice:pa#ss@h/x"}) {
        EXPECT_EQ(fetch(network, {address}), std::nullopt);
    }
    for (const std::string& line : log.lines()) {
        EXPECT_THAT(line, testing::AllOf(testing::StartsWith("no answer from http://...:"),
                                         testing::Not(testing::HasSubstr("alice")),
                                         testing::Not(testing::HasSubstr("zq")),
                                         testing::Not(testing::HasSubstr("xw"))));
    }
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST_F(NetworkTest, ALateReplyHoldsUpNothingAndOneThatNeverComesTimesOut) {
    std::atomic<bool> released = false;
    const LoopbackServer server([&](const Request& request) {
        eventually([&] { return released || request.path == "/quick"; });
        return Response{request.path};
    });

    Body late;
    network.get(server.url() + "/late", [&](Body body) { late = body; });
    EXPECT_EQ(fetch(network, {server.url() + "/quick"}), "/quick");
    Network impatient(log, {.totalTime = 50ms});
    EXPECT_EQ(fetch(impatient, {server.url() + "/never"}), std::nullopt);
    EXPECT_EQ(late, std::nullopt);

    released = true;
    EXPECT_TRUE(eventually([&] { return network.deliver(), late == "/late"; }));
}

TEST_F(NetworkTest, UploadsArriveInOrderEvenAsTheAppEnds) {
    std::mutex mutex;
    std::vector<std::string> arrived;
    const LoopbackServer server([&](const Request& request) {
        if (request.fields.at("data") == "first") std::this_thread::sleep_for(50ms);
        const std::scoped_lock lock(mutex);
        arrived.push_back(request.fields.at("data"));
        return Response{};
    });

    const std::vector<std::string> saves{"first", "a&b=c +%\né", std::string(30'000, '"')};
    {
        Network ending(log, {.exitTime = 60s});
        for (const std::string& save : saves) ending.post(server.url() + "/save", {{"data", save}}, nullptr);
    }
    EXPECT_EQ(arrived, saves);
}

TEST_F(NetworkTest, ASecretIsNotSentInTheClearNorToAStranger) {
    const auto echo = [](const Request& request) {
        return request.path == "/moved" ? Response{"", 307, "/"} : Response{request.fields.at("password")};
    };
    const LoopbackServer plain(echo);
    const LoopbackServer stranger(echo, LoopbackServer::Security::SelfSigned);
    const Form secret{{"password", "hush", true}};
    // This address reaches the same server without being a loopback one.
    const std::string roundabout = "http://localhost@0.0.0.0" + plain.url().substr(plain.url().rfind(':'));

    EXPECT_EQ(fetch(network, {plain.url(), secret}), "hush");
    EXPECT_EQ(fetch(network, {roundabout, secret}), std::nullopt);
    EXPECT_EQ(fetch(network, {plain.url() + "/moved", secret}), std::nullopt);
    EXPECT_EQ(fetch(network, {stranger.url(), secret}), std::nullopt);
}

TEST_F(NetworkTest, WithAServerSetPathsGoThere) {
    const LoopbackServer server([](const Request& request) {
        return Response{request.method + " " + request.path + " " + request.fields.at("username")};
    });
    HeadlessPlatform platform({.settings = {.server = server.url()}});

    Body reply;
    platform.http().post("/prod/trv/json.php?username=a%26b", {}, [&](Body body) { reply = body; });
    EXPECT_TRUE(eventually([&] { return platform.poll(), reply.has_value(); }));
    EXPECT_EQ(reply, "POST /prod/trv/json.php a&b");
}

}  // namespace
}  // namespace torvane
