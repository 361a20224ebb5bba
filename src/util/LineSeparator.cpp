#include "util/LineSeparator.hpp"

namespace util {

// The platform's line separator: this system runs on Linux only.
const std::string& lineSeparator() {
  static const std::string separator = "\n";
  return separator;
}

}  // namespace util
