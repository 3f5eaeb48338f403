#pragma once

#include "stage/symbol_classes.h"

namespace torvane {

/// Ties each scene lvl_N to its script, and the scenes' pieces to their classes.
void bindLevels(SymbolClasses& classes);

}  // namespace torvane
