#pragma once

#include <string_view>
#include <vector>

#include "stage/color.h"
#include "stage/definition.h"

// Readers of attribute values. Each gives a SyntaxError for a text that is not what it reads.

namespace torvane {

Color parseColor(std::string_view text);
Matrix parseTransform(std::string_view text);
/// A number, or a percentage as a fraction.
double parseFraction(std::string_view text);
Point parsePoint(std::string_view text);
/// x, y, width and height.
Rect parseBox(std::string_view text);
bool parseYesNo(std::string_view text);
/// A colour to multiply by, then perhaps one to add.
ColorTransform parseTint(std::string_view text);

int parseFrame(std::string_view text);
/// "4", "4-9" or "4-".
FrameSpan parseFrameSpan(std::string_view text);
std::vector<FrameSpan> parseFrameSpans(std::string_view text);

}  // namespace torvane
