/*
 * Keeps the process-wide sink and the registry of named loggers. A message that passes its
 * logger's level check reaches write, which looks the sink up afresh, so setSink also takes effect
 * for loggers handed out earlier.
 */
#include "util/log/Logger.hpp"

#include <map>
#include <mutex>

#include "util/log/LoggingConfiguration.hpp"

namespace util::log {
namespace {

// Not synchronised: the system logs from one thread only.
std::shared_ptr<Sink>& sinkSlot() {
  // Built on first use, so logging from another file's static initialiser finds it ready.
  static std::shared_ptr<Sink> sink;
  return sink;
}

}  // namespace

std::string_view levelName(Level level) {
  switch (level) {
    case Level::Trace: return "TRACE";
    case Level::Debug: return "DEBUG";
    case Level::Info: return "INFO";
    case Level::Warn: return "WARN";
    case Level::Error: return "ERROR";
    case Level::Off: return "OFF";
  }
  return "OFF";
}

void Logger::write(Level level, std::string_view message) const {
  Sink* sink = sinkSlot().get();
  if (!sink) return;
  sink->write(level, name_, message);
  // Errors leave the sink's buffer at once, along with the lines before them, in case the process
  // ends abruptly.
  if (level >= Level::Error) sink->flush();
}

const Logger& getLogger(std::string_view name) {
  static std::mutex m;
  // Entries are never erased and each Logger has its own allocation, so returned references stay
  // valid as the map grows.
  static std::map<std::string, std::unique_ptr<Logger>, std::less<>> loggers;
  std::lock_guard<std::mutex> lock(m);
  auto it = loggers.find(name);
  if (it != loggers.end()) return *it->second;
  auto logger = std::make_unique<Logger>(std::string(name), LoggingConfiguration::builtIn().levelFor(name));
  const Logger& ref = *logger;
  loggers.emplace(std::string(name), std::move(logger));
  return ref;
}

std::shared_ptr<Sink> setSink(std::shared_ptr<Sink> sink) {
  // After the swap the parameter holds the previous sink, which is what gets returned.
  std::swap(sinkSlot(), sink);
  return sink;
}

std::shared_ptr<Sink> currentSink() {
  return sinkSlot();
}

void flush() {
  if (auto sink = currentSink()) sink->flush();
}

}  // namespace util::log
