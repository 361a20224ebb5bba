#include "util/log/LoggingConfiguration.hpp"

#include <algorithm>
#include <cctype>

namespace resources {
std::string_view lookupEmbedded(std::string_view name);
}

namespace util::log {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

LoggingConfiguration LoggingConfiguration::parse(std::string_view text) {
  LoggingConfiguration config;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == '!') continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    config.properties_[std::string(trim(line.substr(0, eq)))] = std::string(trim(line.substr(eq + 1)));
  }
  return config;
}

const LoggingConfiguration& LoggingConfiguration::builtIn() {
  static const LoggingConfiguration config = parse(resources::lookupEmbedded("logging.properties"));
  return config;
}

std::string LoggingConfiguration::get(std::string_view key, std::string_view fallback) const {
  auto it = properties_.find(key);
  return it == properties_.end() ? std::string(fallback) : it->second;
}

Level LoggingConfiguration::levelFor(std::string_view loggerName) const {
  // Try the whole name, then each shorter dotted prefix.
  std::string_view prefix = loggerName;
  while (!prefix.empty()) {
    auto it = properties_.find("logging." + std::string(prefix) + ".LEVEL");
    if (it != properties_.end()) return parseLevel(it->second);
    size_t dot = prefix.rfind('.');
    if (dot == std::string_view::npos) break;
    prefix = prefix.substr(0, dot);
  }
  return Level::Off;
}

Level parseLevel(std::string_view text) {
  std::string upper(trim(text));
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper == "TRACE") return Level::Trace;
  if (upper == "DEBUG") return Level::Debug;
  if (upper == "INFO") return Level::Info;
  if (upper == "WARN") return Level::Warn;
  if (upper == "ERROR") return Level::Error;
  return Level::Off;
}

}  // namespace util::log
