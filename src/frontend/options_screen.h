#pragma once

#include "shell/screen.h"

namespace torvane {

/// Sound, graphics, and the ways to the language and to erasing. It returns to whatever opened it.
class OptionsScreen final : public Screen {
    void setUp() override;
    void prog() override;

    void runSwitch(std::string_view buttonPath, std::string_view indicatorPath, bool& muted);
    void runQuality();
    void leave();
};

}  // namespace torvane
