#pragma once
// The user's boolean switches, read from the preference node "Corvalith" at every call.
// The system never stores a preference.
#include <string_view>

#include "util/prefs/PreferenceStore.hpp"

namespace util {

class UserSettings {
 public:
  UserSettings() = delete;

  static constexpr std::string_view ABA_VALIDATION_FLAG = "ABA-validation-flag";
  static constexpr std::string_view PARTIAL_ABA_VALIDATION_FLAG = "ABA-partial-validation-flag";

  // The stored boolean ("true" or "false", any letter case), or defaultValue when the key
  // is missing or holds any other text.
  static bool get(std::string_view key, bool defaultValue);

  // The node "Corvalith" directly under the user root.
  static prefs::PreferenceNode getPref();
};

}  // namespace util
