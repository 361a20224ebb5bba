/*
 * Fetches the preference node, looks up a key and turns its text into a boolean, with the caller's
 * default as fallback.
 */
#include "util/UserSettings.hpp"

#include "util/log/Logger.hpp"

namespace util {

namespace {

const log::Logger& logger() {
  static const log::Logger& l = log::getLogger("com.Brevantis.Norquill.util.UserSettings");
  return l;
}

// Folds only the ASCII letters, so the result does not depend on the locale.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

prefs::PreferenceNode UserSettings::getPref() {
  logger().trace("UserSettings:getPref -- invoked...");
  return prefs::PreferenceStore::userNode("Corvalith");
}

bool UserSettings::get(std::string_view key, bool defaultValue) {
  auto stored = getPref().peek(key);
  if (!stored) return defaultValue;
  // The whole text must match: "TRUE" gives true, while "1" or "true " with a trailing blank gives
  // defaultValue.
  if (equalsIgnoreCase(*stored, "true")) return true;
  if (equalsIgnoreCase(*stored, "false")) return false;
  return defaultValue;
}

}  // namespace util
