/*
 * Reads "key=value" text into a sorted map and answers questions about it. Loggers get their level
 * from levelFor, which shortens the name part by part until a key matches. Values stay plain text
 * until parseLevel or parseFileSize interprets them: an unknown level turns into Off, while a
 * malformed size gives none and leaves the default to the caller.
 */
#include "util/log/LoggingConfiguration.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace resources {
// Declared by hand, so a change to the function's signature has to be repeated here.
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
    // A last line without a line break takes all that remains, and the emptied text ends the loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#' || line.front() == '!') continue;
    // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // When a key is repeated, its last line wins.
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
    // For "a.b.c" the keys tried are logging.a.b.c.LEVEL, logging.a.b.LEVEL and logging.a.LEVEL.
    // Only whole dotted parts count, so a setting for "a.b" does not reach "a.bc".
    auto it = properties_.find("logging." + std::string(prefix) + ".LEVEL");
    if (it != properties_.end()) return parseLevel(it->second);
    size_t dot = prefix.rfind('.');
    if (dot == std::string_view::npos) break;
    prefix = prefix.substr(0, dot);
  }
  return Level::Off;
}

std::vector<std::pair<std::string, Level>> LoggingConfiguration::levelPrefixes() const {
  constexpr std::string_view head = "logging.", tail = ".LEVEL";
  std::vector<std::pair<std::string, Level>> prefixes;
  for (const auto& [key, value] : properties_) {
    // The strict size comparison keeps out "logging.LEVEL", where head and tail would share the
    // dot, and "logging..LEVEL", whose prefix is empty.
    std::string_view k = key;
    if (k.size() > head.size() + tail.size() && k.substr(0, head.size()) == head &&
        k.substr(k.size() - tail.size()) == tail)
      prefixes.emplace_back(std::string(k.substr(head.size(), k.size() - head.size() - tail.size())),
                            parseLevel(value));
  }
  return prefixes;
}

std::optional<std::uint64_t> parseFileSize(std::string_view text) {
  text = trim(text);
  std::uint64_t number = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Tested before multiplying: the bound leaves room for a further digit up to 9, so the next
    // step can't wrap around.
    if (number > (UINT64_MAX - 9) / 10) return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  // Text without leading digits, such as "" or "MB", is not a size.
  if (i == 0) return std::nullopt;
  std::string unit(trim(text.substr(i)));
  std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::toupper(c); });
  unsigned shift = 0;
  if (unit == "KB") shift = 10;
  else if (unit == "MB") shift = 20;
  else if (unit == "GB") shift = 30;
  else if (!unit.empty()) return std::nullopt;
  // Refuses a number whose high bits the shift would push out. "2MB" passes and becomes 2 << 20 =
  // 2097152.
  if (number > (UINT64_MAX >> shift)) return std::nullopt;
  return number << shift;
}

Level parseLevel(std::string_view text) {
  std::string upper(trim(text));
  // Taking unsigned char matters: toupper is undefined for negative char values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  if (upper == "TRACE") return Level::Trace;
  if (upper == "DEBUG") return Level::Debug;
  if (upper == "INFO") return Level::Info;
  if (upper == "WARN") return Level::Warn;
  if (upper == "ERROR") return Level::Error;
  return Level::Off;
}

}  // namespace util::log
