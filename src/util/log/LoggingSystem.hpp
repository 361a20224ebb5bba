#pragma once
// The process's logging, set up once at start-up from the built-in configuration: one rolling
// log file under the working directory, nothing on the console.
#include <memory>
#include <ostream>

#include "util/log/Clock.hpp"
#include "util/log/LoggingConfiguration.hpp"
#include "util/log/StatusList.hpp"

namespace util::log {

class LoggingSystem {
 public:
  // Creates the log directory, opens the log file for appending and makes it the sink of every
  // logger. Problems are printed on standard output with the status list; the run then goes on
  // without a log.
  static void configure();
  // The same from other settings, clock and console.
  static void configure(const LoggingConfiguration& config, Clock clock, std::ostream& console);

  // Every status message recorded since the configuration was loaded.
  static const StatusList& status();

  static constexpr const char* ORIGIN = "util.log.LoggingSystem";
};

}  // namespace util::log
