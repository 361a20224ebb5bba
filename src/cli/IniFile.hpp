#pragma once
// An INI file read whole: [section] lines and key = value lines, looked up by their exact
// names. inih parses the lines (comments at line start with ';' or '#', inline after a
// blank with ';', "key: value", blanks around names and values dropped); on top of it:
// - a line ends at LF, CR or CR LF;
// - letter case matters in section and key names;
// - a key given again, also in a repeated section, keeps its last value;
// - an indented line is a line of its own, never the continuation of the previous value;
// - a line inih cannot take whole (longer than its line buffer, holding a NUL byte, or a
//   section name longer than inih keeps) is a parse error instead of being cut;
// - any parse error rejects the whole file.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "util/Failure.hpp"

namespace cli {

// A configuration file that is not INI text: "fileName (parse error at line n)".
TARNWICK_FAILURE_KIND(IniFormatFailure, util::IoFailure);

class IniFile {
 public:
  // Reads and parses the named file. A file that cannot be read raises util::IoFailure
  // "fileName (reason)"; one that does not parse raises IniFormatFailure.
  static IniFile load(const std::string& fileName);
  // Parses text; fileName only names it in the failure.
  static IniFile parse(std::string_view text, const std::string& fileName);

  // The value of key in section (UTF-8 as written, trimmed), or none when either is missing.
  std::optional<std::string> get(std::string_view section, std::string_view key) const;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace cli
