#pragma once
// Hand-written matchers for the field patterns the rules use on every record. Each answers
// exactly as the pattern engine does for a whole-value match of that pattern text (with CR and LF
// as line ends), only without its call overhead; any other text has none.
#include <string_view>

namespace delegate::validation {

using WholeValueMatcher = bool (*)(std::string_view text);

// The matcher for this pattern text, or nullptr.
WholeValueMatcher knownMatcher(std::string_view pattern);

}  // namespace delegate::validation
