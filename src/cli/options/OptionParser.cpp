/*
 * Matches command-line arguments against a table of options and hands the values to the options'
 * setters. Argument files are expanded first; then a single pass fills the fields and remembers
 * which options occurred, and a last pass over the table checks what those options need. The first
 * error found ends the parse with an exception.
 */
#include "cli/options/OptionParser.hpp"

#include <set>

#include "cli/options/ArgumentFiles.hpp"
#include "cli/options/CommandLineFailure.hpp"
#include "cli/options/OptionList.hpp"
#include "util/Ascii.hpp"

namespace cli::options {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string bracketList(const std::vector<std::string>& names) {
  std::string out = "[";
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out + "]";
}

}  // namespace

// The answer points into options_, so parse can use the address as the option's identity, whether
// its name or its alias was given.
const Option* OptionParser::find(std::string_view name) const {
  for (const Option& option : options_)
    if (option.name == name || option.alias == name) return &option;
  return nullptr;
}

void OptionParser::parse(const std::vector<std::string>& rawArgs) const {
  // Expansion comes before any option is recognised, so an argument "@list" is replaced even where
  // it stands as the value of a text option.
  std::vector<std::string> args = expandArgumentFiles(rawArgs);
  for (std::string& arg : args) arg = util::ascii::fromUtf8(arg);

  std::set<const Option*> given;
  size_t pos = 0;
  while (pos < args.size()) {
    const std::string arg = args[pos];
    if (arg.empty() || arg.front() != '-') throw CommandLineFailure("No argument is allowed: " + arg);
    const size_t equals = arg.find('=');
    const Option* option = find(equals == std::string::npos ? arg : arg.substr(0, equals));
    if (!option) throw CommandLineFailure(quoted(arg) + " is not a valid option");
    if (equals == std::string::npos) {
      ++pos;
    } else {
      // "-i=VALUE": what follows "=" stands in the option's place as the next argument.
      args[pos] = arg.substr(equals + 1);
    }
    if (auto* flag = std::get_if<FlagField>(&option->field)) {
      flag->set(true);
    } else {
      // In both spellings pos is now at the value: after "-i" it has moved on, after "-i=VALUE"
      // the value has taken the option's place.
      if (pos >= args.size()) throw CommandLineFailure("Option " + quoted(option->displayName()) + " takes an operand");
      std::get<TextField>(option->field).set(args[pos]);
      ++pos;
    }
    given.insert(option);
  }

  // Needs are checked in table order, so the message does not depend on the order of the arguments.
  for (const Option& option : options_) {
    if (!given.count(&option)) continue;
    for (const std::string& need : option.needs) {
      // A need that names no option in the table is passed over; the message lists all needs of
      // the option, not just the missing one.
      const Option* needed = find(need);
      if (needed && !given.count(needed))
        throw CommandLineFailure("option " + quoted(option.displayName()) + " requires the option(s) " +
                                 bracketList(option.needs));
    }
  }
}

std::string OptionParser::optionList() const { return formatOptionList(options_, usageWidth_); }

}  // namespace cli::options
