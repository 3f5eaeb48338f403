/*
 * Answers the game's social requests from the settings and notes sign-ins and dialogs in the
 * journal. Callbacks go through the reply queue, so they run when it is delivered and not inside
 * the call that asked.
 */
#include "platform/common/local_social.h"

#include "platform/common/files.h"
#include "platform/url.h"

namespace torvane {

// The stored session counts only if it equals the configured player's id, so naming another player
// signs out. `settings` is kept by reference and must outlive this object.
LocalSocial::LocalSocial(const Settings::Social& settings, ReplyQueue& replies, Journal& journal,
                         std::filesystem::path session, Log& log)
    : settings_(settings),
      replies_(replies),
      journal_(journal),
      session_(std::move(session)),
      log_(log),
      signedIn_(available() && readFile(session_) == settings_.player.id) {}

void LocalSocial::signIn(const std::string& permissions) {
    if (!available()) return;
    journal_.note("sign-in: " + permissions);
    // signedIn_ changes on delivery, so a requestProfile() made straight after signIn() is still
    // dropped. The callback holds `this`, which must be alive by then.
    replies_.post(std::function([this] {
        signedIn_ = true;
        try {
            replaceOwnFile(session_, settings_.player.id, log_);
        } catch (const std::system_error&) {
            // Then the next start asks again.
        }
    }));
}

void LocalSocial::requestProfile(std::function<void(SocialProfile)> reply) {
    // When not signed in, the reply is dropped and never called.
    if (signedIn_) replies_.post(std::move(reply), settings_.player);
}

void LocalSocial::requestFriends(std::function<void(std::vector<SocialProfile>)> reply) {
    if (signedIn_) replies_.post(std::move(reply), settings_.friends);
}

std::string LocalSocial::pictureAddress(const std::string& id) const {
    return settings_.pictureHost + "/" + percentEncode(id) + "/picture?type=square&width=200&height=200";
}

void LocalSocial::share(const Post& post, DialogClosed closed) {
    showDialog("share: " + post.title + " | " + post.description + " | " + post.link + " | " + post.imageUrl,
               std::move(closed));
}

void LocalSocial::invite(const std::string& appLink, const std::string& imageUrl, DialogClosed closed) {
    showDialog("invite: " + appLink + " | " + imageUrl, std::move(closed));
}

void LocalSocial::showDialog(std::string entry, DialogClosed closed) {
    if (available()) journal_.note(std::move(entry));
    // With the network disabled, `closed` still runs but gets false.
    replies_.post(std::move(closed), available());
}

}  // namespace torvane
