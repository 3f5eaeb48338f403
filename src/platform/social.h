#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/social_profile.h"

namespace torvane {

/// The social network. Where it is not available nobody ever signs in, and its dialogs fail.
class Social {
public:
    struct Post {
        std::string title;
        std::string description;
        std::string link;
        std::string imageUrl;
    };

    /// Runs when a dialog has closed: `finished` is false when it was cancelled or failed. May be empty.
    using DialogClosed = std::function<void(bool finished)>;

    virtual ~Social() = default;

    virtual bool available() const = 0;

    /// Starts signing in; watch signedIn() for the outcome.
    virtual void signIn(const std::string& permissions) = 0;
    virtual bool signedIn() const = 0;

    /// These two answer only while the player is signed in.
    virtual void requestProfile(std::function<void(SocialProfile)> reply) = 0;
    virtual void requestFriends(std::function<void(std::vector<SocialProfile>)> reply) = 0;

    /// Where Http::get() finds somebody's 200 x 200 picture.
    virtual std::string pictureAddress(const std::string& id) const = 0;

    virtual void share(const Post& post, DialogClosed closed) = 0;
    virtual void invite(const std::string& appLink, const std::string& imageUrl, DialogClosed closed) = 0;
};

}  // namespace torvane
