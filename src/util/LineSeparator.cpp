#include "util/LineSeparator.hpp"

namespace util {

const std::string& lineSeparator() {
  static const std::string separator = "\n";
  return separator;
}

}  // namespace util
