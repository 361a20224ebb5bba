#pragma once
// Whole-value matching for the field validators. Each pattern text is compiled once per
// process (JIT-compiled where the platform allows) and keeps its match data, so a match
// costs no compile and no allocation.
#include <string_view>

namespace delegate::validation {

class PatternCache {
 public:
  PatternCache() = delete;

  // True when the entire text matches the pattern (not merely a part of it; a "$" does not
  // let a final line feed through). "." matches any character but CR and LF; "\s" matches
  // blank, tab, LF, VT, FF and CR. A pattern that does not compile raises
  // util::InvalidArgumentFailure.
  static bool matchesEntirely(std::string_view pattern, std::string_view text);
};

}  // namespace delegate::validation
