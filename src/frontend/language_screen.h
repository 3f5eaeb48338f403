#pragma once

#include "shell/screen.h"

namespace torvane {

/// The ten languages, each under its own name.
class LanguageScreen final : public Screen {
    void setUp() override;
    void prog() override;

    void choose(int number);
};

}  // namespace torvane
