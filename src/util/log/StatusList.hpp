#pragma once
// The logging layer's own status messages (how its configuration went), kept for the
// developer-mode report and printed at start-up when something went wrong.
#include <string>
#include <vector>

#include "util/log/Clock.hpp"
#include "util/log/Logger.hpp"

namespace util::log {

struct StatusMessage {
  TimePoint time;
  Level level;  // Info, Warn or Error
  std::string origin;
  std::string text;
};

class StatusList {
 public:
  explicit StatusList(Clock clock = systemClock()) : clock_(std::move(clock)) {}

  void add(Level level, std::string origin, std::string text);
  const std::vector<StatusMessage>& messages() const { return messages_; }
  bool hasWarningsOrErrors() const;

  // One line per message, "HH:mm:ss,SSS |-LEVEL in origin - text", each ending with the line separator.
  std::string render() const;

 private:
  Clock clock_;
  std::vector<StatusMessage> messages_;
};

}  // namespace util::log
