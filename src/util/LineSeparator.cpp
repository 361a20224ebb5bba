#include "util/LineSeparator.hpp"

namespace util {

std::string_view lineSeparator() { return "\n"; }

}  // namespace util
