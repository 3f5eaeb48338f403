#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shell/save/save_record.h"
#include "shell/text/text_ids.h"

namespace torvane {

class GameRoot;

/// A screen that follows the CloudLink's progress while it shows.
class CloudWatcher {
public:
    virtual void showStatus(Text status) = 0;
    /// The account holds a saved game, and the player must choose between it and this one.
    virtual void onExistingGame(const SaveRecord& cloudGame) = 0;
    virtual void onOwnRecordSettled() = 0;
    virtual void onFriendsLoaded() = 0;

protected:
    ~CloudWatcher() = default;
};

/// Links the saved game to the player's account on the social network, mirrors it to the game's server, and
/// fetches the friends' records and pictures, one request after another. The player's own record without an
/// answer ends that chain where it stands; a friend's record or picture without one is only left out.
class CloudLink {
public:
    explicit CloudLink(GameRoot& root) : root_(root) {}

    /// Signs in, and then writes the player's id into the save record.
    void facebookLogin();
    void facebookInviteFriends();

    /// Asks for the player's own record, and then for everything about the friends.
    void loadVarsStart();
    /// Whether the game is linked to an account whose record has yet to be read, or chosen against.
    /// Nothing is uploaded meanwhile. The save record remembers it, by an empty `username`.
    bool unsettled() const;
    /// The player's answers to CloudWatcher::onExistingGame().
    void loadCloudGame(const SaveRecord& cloudGame);
    void keepLocalGame();

    /// Uploads the save record, if it is linked.
    void saveJsonVars();
    /// Uploads a new game in its place.
    void eraseCloudGame();

    /// Ignores the replies that are still to come.
    void dropChain();

private:
    using Body = std::optional<std::string>;

    template <class Callback>
    auto inThisChain(Callback callback);
    void whenSignedIn(std::function<void()> next);
    void requestRecord(const std::string& id, std::function<void(const Body&)> next);
    void upload(const SaveRecord& record);

    /// A step among the friends' requests, which goes on without its answer when that is long in coming.
    void askInTime(const std::function<void(std::function<void(std::optional<std::string>)>)>& send,
                   std::function<void(const Body&)> next);
    void settleStep(int step, const Body& body);
    int portraitPixels() const;

    void onOwnRecord(const std::string& body);
    void facebookGetFriends();
    void loadFriend(int number);
    void loadPicture(int number);

    CloudWatcher* watcher() const;
    void logTxx(Text status) const;

    GameRoot& root_;
    int chain_ = 0;
    int step_ = 0;
    int waited_ = 0;  ///< Frames since the pending step was asked for.
    std::function<void(const Body&)> pending_;
};

}  // namespace torvane
