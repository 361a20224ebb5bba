#pragma once
// Named loggers with levels chosen by the longest configured name prefix.
// A disabled level costs one comparison: nothing is formatted.
#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace util::log {

enum class Level : int { Trace = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

// "TRACE", "DEBUG", "INFO", "WARN", "ERROR".
std::string_view levelName(Level level);

// Where enabled log lines go. The one in use is process-wide.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void write(Level level, std::string_view loggerName, std::string_view message) = 0;
  virtual void flush() {}
};

class Logger {
 public:
  Logger(std::string name, Level level) : name_(std::move(name)), level_(level) {}

  const std::string& name() const { return name_; }
  Level level() const { return level_; }
  // Tests only: lets a test see lines below the configured level.
  void setLevel(Level level) const { level_ = level; }
  bool isEnabled(Level level) const { return level >= level_; }

  // Logs a text as it is (never as a format string).
  void log(Level level, std::string_view text) const {
    if (isEnabled(level)) write(level, text);
  }

  template <typename... Args>
  void trace(fmt::format_string<Args...> f, Args&&... args) const {
    if (isEnabled(Level::Trace)) write(Level::Trace, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void debug(fmt::format_string<Args...> f, Args&&... args) const {
    if (isEnabled(Level::Debug)) write(Level::Debug, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void info(fmt::format_string<Args...> f, Args&&... args) const {
    if (isEnabled(Level::Info)) write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void warn(fmt::format_string<Args...> f, Args&&... args) const {
    if (isEnabled(Level::Warn)) write(Level::Warn, fmt::format(f, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void error(fmt::format_string<Args...> f, Args&&... args) const {
    if (isEnabled(Level::Error)) write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
  }

 private:
  void write(Level level, std::string_view message) const;

  std::string name_;
  mutable Level level_;
};

// The logger of that dotted name; made once, then the same object. Its level comes
// from the built-in configuration's name prefixes (none configured: Off).
const Logger& getLogger(std::string_view name);

// Installs the sink every logger writes to (none: lines are dropped). Returns the previous one.
std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink);
std::shared_ptr<Sink> currentSink();

// Flushes the sink in use.
void flush();

}  // namespace util::log
