#include "shell/cloud_link.h"

#include "platform/http.h"
#include "platform/image_decoder.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "platform/url.h"
#include "shell/game_root.h"
#include "shell/save/record_json.h"
#include "shell/screen.h"
#include "shell/text/unicode.h"
#include "stage/drawing.h"

namespace torvane {
namespace {

constexpr std::size_t longestRecord = 128 * 1024;  ///< Many times a real one, and quick to parse.
constexpr std::string_view signInHandler = "facebookAuthenticate";
/// Of the friends a network may list, as many as anybody has; their names as long as a map can show.
constexpr std::size_t mostFriends = 5000;
constexpr int longestName = 60;
/// A friend's record or picture that has not come by then is left out, well before the connect screen,
/// which waits 10 s for the next step, gives up on the chain.
constexpr int friendPatience = 6 * ticksPerSecond;
constexpr std::string_view patienceHandler = "friendPatience";
/// The friends' pictures between them, each kept as the square that a frame shows of it, no larger than the
/// friend profile's frame (the largest) shows it on this device, nor than the pictures that are asked for.
constexpr std::int64_t mostPicturePixels = 8'000'000;
constexpr double largestPortraitSize = 175;
constexpr int askedForPixels = 200;

bool isSoundId(const std::string& id) {
    return !id.empty() && id.size() <= longestId;
}

/// Nothing for a reply that is not a saved game, such as a server's complaint.
std::optional<SaveRecord> readRecord(const std::string& body) {
    const auto object = body.size() <= longestRecord ? parseObject(body) : std::nullopt;
    if (!object) return std::nullopt;
    const auto hasNumber = [&](const char* key) {
        return object->contains(key) && object->at(key).is_number();
    };
    if (!hasNumber("cash") && !hasNumber("lvl_1") && !hasNumber("lvlLastPosi")) return std::nullopt;
    return recordFromJson(*object);
}

}  // namespace

template <class Callback>
auto CloudLink::inThisChain(Callback callback) {
    return root_.whileOnStage([this, chain = chain_, callback = std::move(callback)](const auto& reply) {
        if (chain == chain_) callback(reply);
    });
}

void CloudLink::dropChain() {
    ++chain_;
    ++step_;
    pending_ = nullptr;
    root_.detach(signInHandler);
}

void CloudLink::askInTime(const std::function<void(Http::Reply)>& send,
                          std::function<void(const Body&)> next) {
    const int step = ++step_;
    pending_ = std::move(next);
    waited_ = 0;
    // One handler for the link's whole life waits on whichever step is pending, so that none is attached
    // while handlers run.
    root_.attach(patienceHandler, [this] {
        if (pending_ && ++waited_ >= friendPatience) settleStep(step_, std::nullopt);
    });
    send(inThisChain([this, step](const Body& body) { settleStep(step, body); }));
}

void CloudLink::settleStep(int step, const Body& body) {
    if (step != step_ || !pending_) return;
    ++step_;
    const auto next = std::exchange(pending_, nullptr);
    next(body);
}

void CloudLink::whenSignedIn(std::function<void()> next) {
    Social& social = root_.platform().social();
    if (!social.signedIn()) social.signIn("public_profile, email, user_friends");
    root_.attach(signInHandler, [this, &social, next = std::move(next)] {
        if (!social.signedIn()) return;
        next();
        root_.detach(signInHandler);
    });
}

void CloudLink::facebookLogin() {
    dropChain();
    if (!root_.platform().social().signedIn()) logTxx(Text::SigningIn);
    whenSignedIn([this] {
        logTxx(Text::ReadingProfile);
        root_.platform().social().requestProfile(inThisChain([this](const SocialProfile& player) {
            if (!isSoundId(player.id)) return;
            if (std::exchange(root_.userVars.facebookID, player.id) != player.id)
                root_.userVars.username = "";
            root_.trackGA("Facebook connected");
        }));
    });
}

void CloudLink::facebookInviteFriends() {
    const Settings& settings = root_.platform().settings();
    root_.trackGA("FB invite friends");
    root_.platform().social().invite(settings.links.appInvite, settings.server + "/prod/trv/promoscreen.jpg",
                                     {});
}

bool CloudLink::unsettled() const {
    return !root_.userVars.facebookID.empty() && root_.userVars.username == "";
}

void CloudLink::saveJsonVars() {
    SaveRecord& save = root_.userVars;
    if (save.facebookID.empty() || unsettled()) return;
    save.username = save.facebookID;
    upload(save);
}

void CloudLink::eraseCloudGame() {
    if (root_.userVars.facebookID.empty() || unsettled()) return;
    SaveRecord newGame;
    newGame.username = root_.userVars.facebookID;
    upload(newGame);
}

void CloudLink::upload(const SaveRecord& record) {
    root_.platform().http().post("/prod/trv/save.php?save=1", {{"data", record.toJson()}}, {});
}

void CloudLink::requestRecord(const std::string& id, std::function<void(const Body&)> next) {
    root_.platform().http().post("/prod/trv/json.php?username=" + percentEncode(id), {},
                                 inThisChain(std::move(next)));
}

void CloudLink::loadVarsStart() {
    dropChain();
    logTxx(Text::LookingForSave);
    // Without the player's own record there is nothing to go on with.
    requestRecord(root_.userVars.facebookID, [this](const Body& body) {
        if (body) onOwnRecord(*body);
    });
}

void CloudLink::onOwnRecord(const std::string& body) {
    const auto cloudGame = readRecord(body);
    if (!cloudGame && !body.empty()) return;
    logTxx(cloudGame ? Text::SaveFound : Text::NoSaveFound);
    if (!unsettled()) return facebookGetFriends();
    if (!cloudGame) return keepLocalGame();
    // With nobody there to ask, the question waits for the next start.
    if (CloudWatcher* screen = watcher()) return screen->onExistingGame(*cloudGame);
    facebookGetFriends();
}

void CloudLink::loadCloudGame(const SaveRecord& cloudGame) {
    const std::string id = root_.userVars.facebookID;
    root_.userVars = cloudGame;
    root_.userVars.facebookID = id;
    root_.timers.restart();
    keepLocalGame();
}

void CloudLink::keepLocalGame() {
    root_.userVars.username = root_.userVars.facebookID;
    root_.saveGo();
    facebookGetFriends();
    if (CloudWatcher* screen = watcher()) screen->onOwnRecordSettled();
}

void CloudLink::facebookGetFriends() {
    logTxx(Text::FindingFriends);
    root_.fb.listed = true;
    // Only a player who is still signed in gets an answer; nobody is asked to sign in again for it.
    root_.platform().social().requestFriends(inThisChain([this](const std::vector<SocialProfile>& profiles) {
        root_.fb.list.clear();
        root_.fb.picturesTried = false;
        for (const auto& [id, name] : profiles) {
            if (isSoundId(id) && root_.fb.list.size() < mostFriends)
                root_.fb.list.push_back({id, textPrefix(withoutControls(name), longestName)});
        }
        loadFriend(1);
    }));
}

void CloudLink::loadFriend(int number) {
    if (number > root_.fb.friendsTot()) return loadPicture(0);
    logTxx(Text::LoadingFriends);
    const std::string address = "/prod/trv/json.php?username=" + percentEncode(root_.fb[number].facebookID);
    const auto send = [this, &address](Http::Reply reply) {
        root_.platform().http().post(address, {}, reply);
    };
    // As with a picture, a friend whose record cannot be had shows without one.
    askInTime(send, [this, number](const Body& body) {
        const auto record = body ? readRecord(*body) : std::nullopt;
        logTxx(record ? Text::SaveFound : Text::NoSaveFound);
        if (record) {
            Friend& each = root_.fb[number];
            each.lvlLastPosi = record->lvlLastPosi;
            each.cash = record->cash;
            each.lvl = record->lvl;
        }
        loadFriend(number + 1);
    });
}

/// Picture 0 is the player's own. Those that would take the pictures past their bound are not asked for.
void CloudLink::loadPicture(int number) {
    const int side = portraitPixels();
    const std::int64_t affordable = mostPicturePixels / (std::int64_t{side} * side);
    if (number > root_.fb.friendsTot() || number >= affordable) {
        root_.fb.picturesTried = true;
        if (CloudWatcher* screen = watcher()) screen->onFriendsLoaded();
        return;
    }
    logTxx(Text::LoadingPictures);
    Platform& platform = root_.platform();
    const std::string& id = number == 0 ? root_.userVars.facebookID : root_.fb[number].facebookID;
    const auto send = [&](Http::Reply reply) {
        platform.http().get(platform.social().pictureAddress(id), reply);
    };
    // A picture that cannot be had is only a picture: its friend shows without one.
    askInTime(send, [this, number, side](const Body& body) {
        const auto decoded = body ? root_.platform().imageDecoder().decode(*body) : nullptr;
        if (decoded) {
            (number == 0 ? root_.fb.pic : root_.fb[number].pic) =
                std::make_shared<const Image>(squareOf(*decoded, side));
        }
        loadPicture(number + 1);
    });
}

/// The pixels across a portrait where it shows largest, on this device.
int CloudLink::portraitPixels() const {
    const ScreenFit& fit = root_.rd;
    return std::clamp(static_cast<int>(std::ceil(largestPortraitSize * fit.devH / fit.realH)), 1,
                      askedForPixels);
}

CloudWatcher* CloudLink::watcher() const {
    Screen* screen = root_.screen();
    return screen && screen->ready() ? dynamic_cast<CloudWatcher*>(screen) : nullptr;
}

void CloudLink::logTxx(Text status) const {
    if (CloudWatcher* screen = watcher()) screen->showStatus(status);
}

}  // namespace torvane
