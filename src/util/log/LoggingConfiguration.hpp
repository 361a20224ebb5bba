#pragma once
// The built-in logging settings, read from the embedded logging.properties.
#include <map>
#include <string>
#include <string_view>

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

 private:
  std::map<std::string, std::string, std::less<>> properties_;
};

// "TRACE", "DEBUG", "INFO", "WARN", "ERROR", "OFF" (any case); Off for anything else.
Level parseLevel(std::string_view text);

}  // namespace util::log
