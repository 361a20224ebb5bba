#pragma once
// One command-line option: its names, usage text, needs, and the field it fills.
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace cli::options {

// An option without a value: given, it sets its field to true.
struct FlagField {
  std::function<void(bool)> set;
  std::function<bool()> get;
};

// An option that takes a text value.
struct TextField {
  std::function<void(std::string)> set;
  std::function<std::optional<std::string>()> get;
};

struct Option {
  std::string name;   // "-i"
  std::string alias;  // "--inFile"
  std::string usage;
  std::variant<FlagField, TextField> field;
  bool hidden = false;               // parsed, but not in the option list
  std::vector<std::string> needs;    // names of the options that must be given with this one

  bool takesValue() const { return std::holds_alternative<TextField>(field); }
  // "-i (--inFile)": how messages and the option list name the option.
  std::string displayName() const { return name + " (" + alias + ")"; }
  // The value the option list shows as its default part: every flag, a text only once given.
  std::optional<std::string> currentValue() const {
    if (auto* flag = std::get_if<FlagField>(&field)) return flag->get() ? "true" : "false";
    return std::get<TextField>(field).get();
  }
};

}  // namespace cli::options
