#pragma once

#include <optional>

#include "shell/save/save_record.h"
#include "shell/text/text_ids.h"

// Where each mission takes place, and when the world map opens it.

namespace torvane {

struct Location {
    Text site;
    std::optional<Text> district;
};

Location locationOf(int mission);

/// Marks the locked special stages that have been earned as newly opened.
void openEarnedStages(SaveRecord& save, int stars);
/// The highest pin that waits to be revealed, or 0.
int nextPinToReveal(const SaveRecord& save);

}  // namespace torvane
