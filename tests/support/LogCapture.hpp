/*
 * Swaps its own sink into the logging system on construction and puts the earlier one back on
 * destruction, so nested captures must end in reverse order. Counting compares level and text and
 * ignores the logger name.
 */
#pragma once
// Collects the log lines written while it lives, as "LEVEL loggerName -- message".
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "util/log/Logger.hpp"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<CollectingSink>()), previous_(util::log::setSink(sink_)) {}
  ~LogCapture() { util::log::setSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return sink_->lines; }
  void clear() { sink_->lines.clear(); }
  // Lines whose text (after " -- " of the capture format) equals message.
  size_t count(const std::string& levelAndMessage) const {
    size_t n = 0;
    for (const auto& l : sink_->lines) {
      auto sp = l.find(' ');
      // The first separator ends the logger name, so a message may hold " -- " itself: "TRACE x --
      // f -- go" is counted as "TRACE f -- go".
      auto sep = l.find(" -- ");
      if (sp != std::string::npos && sep != std::string::npos &&
          l.substr(0, sp) + " " + l.substr(sep + 4) == levelAndMessage)
        ++n;
    }
    return n;
  }

 private:
  struct CollectingSink : util::log::Sink {
    std::vector<std::string> lines;
    void write(util::log::Level level, std::string_view name, std::string_view message) override {
      lines.push_back(fmt::format("{} {} -- {}", util::log::levelName(level), name, message));
    }
  };
  // Declared before previous_, because it must exist when the initializer of previous_ installs
  // it.
  std::shared_ptr<CollectingSink> sink_;
  std::shared_ptr<util::log::Sink> previous_;
};

}  // namespace testsupport
