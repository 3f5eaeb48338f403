#pragma once

#include <filesystem>

#include "platform/common/journal.h"
#include "platform/common/reply_queue.h"
#include "platform/settings.h"
#include "platform/social.h"

namespace torvane {

/// A social network of the player and the friends that the settings name. Its dialogs finish at once. Like
/// a phone's, it stays signed in from one start of the game to the next: `session` marks that it is.
class LocalSocial final : public Social {
public:
    LocalSocial(const Settings::Social& settings, ReplyQueue& replies, Journal& journal,
                std::filesystem::path session, Log& log);

    bool available() const override { return settings_.enabled; }
    void signIn(const std::string& permissions) override;
    bool signedIn() const override { return signedIn_; }
    void requestProfile(std::function<void(SocialProfile)> reply) override;
    void requestFriends(std::function<void(std::vector<SocialProfile>)> reply) override;
    std::string pictureAddress(const std::string& id) const override;
    void share(const Post& post, DialogClosed closed) override;
    void invite(const std::string& appLink, const std::string& imageUrl, DialogClosed closed) override;

private:
    void showDialog(std::string entry, DialogClosed closed);

    const Settings::Social& settings_;
    ReplyQueue& replies_;
    Journal& journal_;
    std::filesystem::path session_;
    Log& log_;
    bool signedIn_ = false;
};

}  // namespace torvane
