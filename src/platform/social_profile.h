/*
 * Pairs an id with a name; profiles are equal when both match.
 */
#pragma once

#include <string>

namespace torvane {

struct SocialProfile {
    std::string id;
    std::string name;

    bool operator==(const SocialProfile&) const = default;
};

}  // namespace torvane
