#pragma once
// The platform's line separator: ends every console line and every line the writer renders.
#include <string_view>

namespace util {

std::string_view lineSeparator();

}  // namespace util
