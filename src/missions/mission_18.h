#pragma once

#include "missions/barricade_level.h"

namespace torvane {

/// Open Book: two marshals guard the office in the dry dock. No guard stays long in one place.
class Mission18 final : public BarricadeLevel {
public:
    Mission18() : BarricadeLevel(PersonLook::Marshal, marshalsPost, 6, 10) {}

private:
    static constexpr int marshalsPost = 21;

    void runOpening() override;
    void steer(Person& enemy) override;
};

}  // namespace torvane
