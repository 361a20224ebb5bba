/*
 * Works out the line separator on first use and hands the same string to every later caller.
 */
#include "achfile/logic/ACHProcessor.hpp"

#include "util/LineSeparator.hpp"

namespace achfile::logic {

const std::string& ACHProcessor::lineSeparator() {
  static const std::string separator = [] {
    std::string platform(util::lineSeparator());
    return platform.empty() ? std::string("\n") : platform;
  }();
  return separator;
}

}  // namespace achfile::logic
