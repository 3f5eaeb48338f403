#pragma once

#include <string>
#include <vector>

#include "platform/social_profile.h"

namespace torvane {

/// Hosts, ids, keys and links (docs/settings.md). The defaults are a whole game that contacts nobody.
/// A host is empty, or a scheme and a name without a closing slash ("https://example.org"), so that a
/// path can be put straight after it.
struct Settings {
    struct Social {
        bool enabled = true;
        std::string appId;
        std::string pictureHost;  ///< Empty for the game's server.
        SocialProfile player{"local", "Player"};
        std::vector<SocialProfile> friends;
    };

    struct Feedback {
        std::string host;  ///< Empty for the game's server.
        std::string mailbox;
        std::string password;
    };

    /// An empty link opens nothing.
    struct Links {
        std::string website;
        std::string news;
        std::string microblog;
        std::string socialPageInApp;
        std::string socialPageInBrowser;
        std::string appInvite;
        std::string storeHost;

        std::string store() const {
            return storeHost.empty() ? "" : storeHost + "/redirect/torvane_redirect.php";
        }
    };

    std::string server;  ///< Empty for the stand-in on the device.
    Social social;
    Feedback feedback;
    Links links;
    std::string advertPublisherKey;
    std::string analyticsAccount;
    /// Shows the frame rate, opens the property inspector to a long press in the top left corner, and
    /// leaves the mission's trace labels in sight.
    bool developerAids = false;
};

}  // namespace torvane
