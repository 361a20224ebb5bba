#pragma once
// The built-in logging settings, read from the embedded logging.properties.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/log/Logger.hpp"

namespace util::log {

class LoggingConfiguration {
 public:
  // Parses "key=value" lines; '#' and '!' start comments.
  static LoggingConfiguration parse(std::string_view propertiesText);
  // The configuration compiled into the executable, parsed once.
  static const LoggingConfiguration& builtIn();

  // The property, or fallback when it is not set.
  std::string get(std::string_view key, std::string_view fallback = {}) const;
  // Level of the longest configured prefix ("logging.<prefix>.LEVEL") of a dotted logger name; Off when none.
  Level levelFor(std::string_view loggerName) const;
  // Every configured name prefix with its level, in name order.
  std::vector<std::pair<std::string, Level>> levelPrefixes() const;

 private:
  std::map<std::string, std::string, std::less<>> properties_;
};

// "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "OFF" (any case); Off for anything else.
Level parseLevel(std::string_view text);

// A size such as "2MB": digits, optional blanks and an optional unit KB, MB or GB (any case,
// 1024-based); none when the text is not one.
std::optional<std::uint64_t> parseFileSize(std::string_view text);

}  // namespace util::log
