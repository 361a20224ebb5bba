#pragma once
// Reads command-line arguments into the fields of a table of options, with exactly this syntax:
// names and aliases compared exactly; the last value of an option given twice wins; a flag takes
// no value; a text option takes the next argument whatever it begins with, or the text after "="
// of "-i=VALUE"; "@file" arguments are replaced by the file's lines; the needs of every option
// given are checked once all arguments are read.
#include <cstddef>
#include <string>
#include <vector>

#include "cli/options/Option.hpp"

namespace cli::options {

class OptionParser {
 public:
  OptionParser(std::vector<Option> options, std::size_t usageWidth)
      : options_(std::move(options)), usageWidth_(usageWidth) {}

  // The arguments as the process received them (UTF-8). Values reach the fields with their bytes
  // unchanged (they are used as file names). Throws CommandLineFailure with the parser's message;
  // the fields filled before the error keep their values.
  void parse(const std::vector<std::string>& args) const;

  // The option list with the fields' current values, one line separator after each line.
  std::string optionList() const;

 private:
  const Option* find(std::string_view name) const;

  std::vector<Option> options_;
  std::size_t usageWidth_;
};

}  // namespace cli::options
