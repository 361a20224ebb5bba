#pragma once
// The option list of the usage guide: every visible option, sorted by "name (alias)", as
// " LEFT : RIGHT" lines in two columns that share the usage width.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/options/Option.hpp"

namespace cli::options {

std::string formatOptionList(const std::vector<Option>& options, std::size_t usageWidth);

// Cuts a text into lines of at most width characters: at the last blank of the first width
// characters when it stands after three fifths of the width, else after exactly width
// characters; the rest, trimmed, is cut the same way.
std::vector<std::string> wrapText(std::string_view text, std::size_t width);

}  // namespace cli::options
