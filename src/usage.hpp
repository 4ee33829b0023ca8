// The usage line: the program's answer to anything that is not exactly one
// date. The web page shows the same line, from the same constant.
#pragma once

#include <string_view>

namespace datewheel {

// The brackets are part of the text, although the year is required.
inline constexpr std::string_view kUsageLine = "Usage: datewheel mm/dd/[year]";

}  // namespace datewheel
