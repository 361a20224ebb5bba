/*
 * Turns the configuration into a rolling file policy, opens the sink and installs it for all
 * loggers. Each configure call starts a new status list, shared with the sink, so problems met
 * later during a roll-over are recorded there too. The console gets the list only if set-up left a
 * warning or an error in it.
 */
#include "util/log/LoggingSystem.hpp"

#include <charconv>
#include <iostream>
#include <string>

#include "util/log/RollingFileSink.hpp"

namespace util::log {
namespace {

constexpr std::uint64_t DEFAULT_MAX_FILE_SIZE = 2 * 1024 * 1024;
constexpr int DEFAULT_MAX_HISTORY_DAYS = 10;

std::shared_ptr<StatusList>& statusSlot() {
  // Starts as an empty list, so status() can be called before configure.
  static std::shared_ptr<StatusList> status = std::make_shared<StatusList>();
  return status;
}

std::uint64_t maxFileSize(const LoggingConfiguration& config, StatusList& status) {
  // A missing property reads as empty text, which parseFileSize rejects, so it gets the same
  // warning and default as a malformed one.
  const std::string text = config.get("logging.maxFileSize");
  if (auto size = parseFileSize(text)) return *size;
  status.add(Level::Warn, LoggingSystem::ORIGIN,
             "Invalid logging.maxFileSize [" + text + "], using " + std::to_string(DEFAULT_MAX_FILE_SIZE) + " bytes");
  return DEFAULT_MAX_FILE_SIZE;
}

int maxHistoryDays(const LoggingConfiguration& config, StatusList& status) {
  const std::string text = config.get("logging.maxHistory");
  int days = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), days);
  // from_chars stops at the first character that doesn't fit, so "10 days" yields 10 but fails the
  // end check. Overflow sets ec, and "-1" fails the last test.
  if (ec == std::errc() && end == text.data() + text.size() && days >= 0) return days;
  status.add(Level::Warn, LoggingSystem::ORIGIN,
             "Invalid logging.maxHistory [" + text + "], using " + std::to_string(DEFAULT_MAX_HISTORY_DAYS) + " days");
  return DEFAULT_MAX_HISTORY_DAYS;
}

}  // namespace

void LoggingSystem::configure() { configure(LoggingConfiguration::builtIn(), systemClock(), std::cout); }

void LoggingSystem::configure(const LoggingConfiguration& config, Clock clock, std::ostream& console) {
  // The clock is copied here because the sink takes it over by move further down.
  auto status = std::make_shared<StatusList>(clock);
  statusSlot() = status;
  status->add(Level::Info, ORIGIN, "Using the built-in configuration [logging.properties]");
  for (const auto& [prefix, level] : config.levelPrefixes())
    status->add(Level::Info, ORIGIN, "Logger [" + prefix + "] set to level " + std::string(levelName(level)));

  RollingFilePolicy policy;
  policy.directory = config.get("logging.path", "logs");
  policy.fileName = config.get("logging.file", "tarnwick.log");
  policy.maxFileSize = maxFileSize(config, *status);
  policy.maxHistoryDays = maxHistoryDays(config, *status);
  std::shared_ptr<RollingFileSink> sink = RollingFileSink::open(policy, std::move(clock), status);
  if (!sink) status->add(Level::Warn, ORIGIN, "No log file for this run");
  // Done even when sink is null: that replaces any earlier sink, and lines are then dropped.
  setSink(sink);

  if (status->hasWarningsOrErrors()) {
    console << status->render();
    console.flush();
  }
}

// The reference is to the current list; fetch it again after configure, which puts another in its
// place.
const StatusList& LoggingSystem::status() { return *statusSlot(); }

}  // namespace util::log
