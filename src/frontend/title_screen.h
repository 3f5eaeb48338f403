#pragma once

#include "shell/screen.h"

namespace torvane {

/// The logo, Play, and the ways to the options, the credits and the maker's pages.
class TitleScreen final : public Screen {
    void setUp() override;
    void prog() override;

    void linkButton(std::string_view path, const std::string& link);
    void awaitSocialApp();

    int flipIcon6_ = 2;      ///< Frames until the social page's icon exists and can be mirrored.
    int facebookDebug_ = 0;  ///< Frames left for the social network's app to take over.
};

}  // namespace torvane
