#pragma once
// Trimming as the validation rules need it: leading and trailing characters with codes
// 0 to 32 are removed.
#include <string_view>

namespace delegate::validation {

inline std::string_view trimControl(std::string_view text) {
  auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && isTrimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && isTrimmed(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace delegate::validation
