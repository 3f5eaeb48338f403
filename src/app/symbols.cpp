#include "app/symbols.h"

namespace torvane {

SymbolClasses gameSymbols() {
    SymbolClasses classes;
    return classes;
}

}  // namespace torvane
