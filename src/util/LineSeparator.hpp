#pragma once
// The platform's line separator: ends every console line and every line the writer renders.
#include <string>

namespace util {

const std::string& lineSeparator();

}  // namespace util
