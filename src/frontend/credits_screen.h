#pragma once

#include "shell/screen.h"

namespace torvane {

/// Rolls the credits, and returns to the title after the last line.
class CreditsScreen final : public Screen {
    void setUp() override;
    void prog() override;
    void writeRoll() const;
};

}  // namespace torvane
