#pragma once

#include "stage/symbol_classes.h"

namespace torvane {

/// Every library symbol that has behaviour, tied to its class.
SymbolClasses gameSymbols();

}  // namespace torvane
