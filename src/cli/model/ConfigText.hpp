/*
 * Joins named values into one line of text and folds field hashes into a running number, with
 * fixed substitutes for a field without a value.
 */
#pragma once
// Shared by the bulk-update configuration classes: their text form and their hash.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cli::model::configtext {

using NamedValue = std::pair<std::string_view, std::string>;

// "ClassName(name=value, name=value)".
inline std::string describe(std::string_view className, std::initializer_list<NamedValue> fields) {
  std::string text(className);
  text += '(';
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!first) text += ", ";
    first = false;
    text.append(name).append("=").append(value);
  }
  return text + ')';
}

// In the text an empty field looks the same as one holding the word "null"; only equality reliably
// tells them apart.
inline std::string valueText(const std::optional<std::string>& value) { return value.value_or("null"); }

// Unsigned arithmetic wraps on overflow, so a long chain of fields stays well defined.
inline std::size_t combine(std::size_t seed, std::size_t hash) {
  return seed * 59 + hash;
}

inline std::size_t hashOf(const std::optional<std::string>& value) {
  return value ? std::hash<std::string>{}(*value) : 43;
}

}  // namespace cli::model::configtext
