#pragma once
// How the driver writes values: numbers without needless decimals, texts in
// double quotes with their line breaks, quotes and backslashes escaped.
#include <string>
#include <string_view>

#include "ui/cell.h"

namespace qm::driver {

// The shortest decimal that reads back as v; no decimal point for whole values.
std::string FormatNumber(double v);
// As above, at the precision of a float, so 0.1f prints as 0.1.
std::string FormatNumber(float v);

// s in double quotes: CR as \r, LF as \n, " as \", \ as \\.
std::string Quote(std::string_view s);

// A table cell: a bare number, a quoted text, or "" when empty.
std::string FormatCell(const Cell& c);

}  // namespace qm::driver
