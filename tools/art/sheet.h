#pragma once

#include <string>
#include <vector>

#include "options.h"
#include "stage/draw_list.h"
#include "stage/typesetter.h"

namespace torvane {

struct Cell {
    DrawList list;
    Rect view;
    std::string label;
};

/// Around everything that paints a pixel.
Rect visibleBounds(const DrawList& list);

/// Lays the cells out in rows, all at one scale. A lone cell fills the picture and has no label.
Image drawSheet(const std::vector<Cell>& cells, const SheetStyle& style, Typesetter& typesetter);

}  // namespace torvane
