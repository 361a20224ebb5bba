/*
 * Reads the arguments into this object and decides whether the run goes on. A table of options
 * binds each option to a setter and getter of the object, so parsing fills the fields directly and
 * the checks afterwards read them back. An empty result lets the caller carry on; a number is the
 * exit status, 0 after help and -1 after a refused command line. Usage text goes to the console
 * through print(), while the values read are traced to the log.
 */
#include "CommandLineArguments.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <iostream>

#include "cli/options/CommandLineFailure.hpp"
#include "cli/options/OptionParser.hpp"
#include "util/Ascii.hpp"
#include "util/LineSeparator.hpp"
#include "util/log/Logger.hpp"

namespace {

using cli::options::FlagField;
using cli::options::Option;
using cli::options::TextField;

// The command-line fuzz target holds option-list lines to its own constant of the same value, so a
// change here belongs there too.
constexpr std::size_t USAGE_WIDTH = 80;

const util::log::Logger& logger() {
  static const util::log::Logger& log = util::log::getLogger("com.Brevantis.Norquill.CommandLineArguments");
  return log;
}

// The closures hold a reference to the object, which must therefore outlive the table and any
// parser built from it. The last member of a row names other options: -b lists -i, -c and -o, the
// three names that dispatch() in AchCli.cpp unwraps with value().
std::vector<Option> optionTable(CommandLineArguments& a) {
  auto flag = [](auto set, auto get) { return FlagField{set, get}; };
  auto text = [](auto set, auto get) { return TextField{set, get}; };
  return {
      {"-h", "--help", "Show usgae guide", flag([&a](bool v) { a.setHelp(v); }, [&a] { return a.isHelp(); }), false, {}},
      {"-DEV", "--development", "Development mode",
       flag([&a](bool v) { a.setDevMode(v); }, [&a] { return a.isDevMode(); }), true, {}},
      {"-b", "--bulkUpdate", "Process bulk update",
       flag([&a](bool v) { a.setBulkUpdate(v); }, [&a] { return a.isBulkUpdate(); }), false, {"-i", "-c", "-o"}},
      {"-i", "--inFile", "Input ACH file name.",
       text([&a](std::string v) { a.setInputFilename(std::move(v)); }, [&a] { return a.getInputFilename(); }), false, {}},
      {"-o", "--outFile", "Output ACH file name.",
       text([&a](std::string v) { a.setOutputFilename(std::move(v)); }, [&a] { return a.getOutputFilename(); }), false, {}},
      {"-c", "--configurationFile", "Configuration data file.",
       text([&a](std::string v) { a.setConfigDataFilename(std::move(v)); },
            [&a] { return a.getConfigDataFilename(); }), false, {}},
      {"-v", "--validate", "Validate ACH file",
       flag([&a](bool v) { a.setValidateFile(v); }, [&a] { return a.isValidateFile(); }), false, {"-i"}},
      {"-j", "--json", "Output as JSON file.",
       flag([&a](bool v) { a.setJsonOutput(v); }, [&a] { return a.isJsonOutput(); }), false, {}},
      {"-q", "--quiet", "Quiet mode", flag([&a](bool v) { a.setQuietMode(v); }, [&a] { return a.isQuietMode(); }), false, {}},
      {"-z", "--version", "Version information",
       flag([&a](bool v) { a.setVersionInfo(v); }, [&a] { return a.isVersionInfo(); }), false, {}},
  };
}

// Console text: the placeholder of a non-ASCII character is shown as U+FFFD.
void print(std::ostream& out, std::string_view text) { out << util::ascii::toUtf8(text) << util::lineSeparator(); }

bool isBlank(const std::optional<std::string>& text) { return !text || util::ascii::isBlankUtf8(*text); }

std::string orNull(const std::optional<std::string>& text) { return text ? *text : "null"; }

void printHelp(const cli::options::OptionParser& parser) {
  std::ostream& out = std::cout;
  print(out, "");
  print(out, "<< Tarnwick CLI >>");
  print(out, "");
  print(out, "Usage Guide: ");
  print(out, "");
  // Written without print(), which would add one more line separator after the list.
  out << util::ascii::toUtf8(parser.optionList());
  print(out, "");
  print(out, "");
  print(out, "To validate ACH file:");
  print(out, "");
  print(out, "\ttarnwick-cli.exe -v -i inputAchFile [ -o outputAchFile ]");
  print(out, "");
  print(out, "");
  print(out, "To perform bulk update:");
  print(out, "");
  print(out, "\ttarnwick-cli.exe -b -c configfile -i inputAchFile -o outputAchFile");
  print(out, "");
  print(out, "");
}

}  // namespace

std::optional<int> CommandLineArguments::readArguments(const std::vector<std::string>& args) {
  // parse() works on this very object through the table's setters, so the fields tested below are
  // its result.
  const cli::options::OptionParser parser(optionTable(*this), USAGE_WIDTH);
  try {
    parser.parse(args);
  } catch (const cli::options::CommandLineFailure& failure) {
    // Only this line goes to standard error; the reason and the option list go to standard output,
    // so redirecting one stream separates them.
    print(std::cerr, "ERROR: Unable to parse command-line options. ");
    print(std::cout, failure.messageText() + "\n");
    print(std::cout, "Usage Guide: \n");
    std::cout << util::ascii::toUtf8(parser.optionList());
    return -1;
  }

  // Help is answered before the input name is checked, so it gives 0 even when -v is set with a
  // blank name.
  if (help_) {
    printHelp(parser);
    return 0;
  }

  if (jsonOutput_) logger().trace("JSON output enabled");
  // The traces come before the check of the name, so the log also shows the values of a run that
  // is then refused.
  logger().trace("Bulk update is set to '{}'.", bulkUpdate_);
  if (bulkUpdate_) {
    logger().trace("Config file name '{}'.", orNull(configDataFilename_));
    logger().trace("Input file name '{}'.", orNull(inputFilename_));
    logger().trace("Output file name '{}'.", orNull(outputFilename_));
  }
  logger().trace("File validation is set to '{}'.", validateFile_);
  if (validateFile_) logger().trace("Input file name '{}'.", orNull(inputFilename_));

  if (validateFile_ && isBlank(inputFilename_)) {
    // Each text carries its own line feed, on the console and in the log alike.
    constexpr std::string_view missingInput = "ERROR: Input filename is required.\n";
    constexpr std::string_view seeUsage = "Use -h to see usage guide.\n";
    // print() adds a line separator to the text's own line feed, which leaves a blank line after
    // it on the console.
    print(std::cout, missingInput);
    logger().log(util::log::Level::Error, missingInput);
    print(std::cout, seeUsage);
    logger().log(util::log::Level::Error, seeUsage);
    return -1;
  }
  return std::nullopt;
}

// Each step multiplies by 59 and adds the field's number, so the order of the fields counts: from
// 1, a clear help flag gives 1 * 59 + 97 = 156 and a set one 138. Overflow wraps, as the
// arithmetic is unsigned. The names go through std::hash, whose values may differ between runs of
// the program, so the result must not be stored.
std::size_t CommandLineArguments::hashCode() const {
  std::size_t h = 1;
  auto mix = [&h](std::size_t v) { h = h * 59 + v; };
  // An absent name counts as 43 instead of being hashed.
  auto text = [](const std::optional<std::string>& s) { return s ? std::hash<std::string>{}(*s) : 43; };
  mix(help_ ? 79 : 97);
  mix(devMode_ ? 79 : 97);
  mix(bulkUpdate_ ? 79 : 97);
  mix(text(inputFilename_));
  mix(text(outputFilename_));
  mix(text(configDataFilename_));
  mix(validateFile_ ? 79 : 97);
  mix(jsonOutput_ ? 79 : 97);
  mix(quietMode_ ? 79 : 97);
  mix(versionInfo_ ? 79 : 97);
  return h;
}

// Labels and arguments are matched by position alone: two flags swapped in the list would still
// compile and print under each other's label. An absent name shows as null, just like a file
// really called "null".
std::string CommandLineArguments::toString() const {
  return fmt::format(
      "CommandLineArguments(help={}, devMode={}, bulkUpdate={}, inputFilename={}, outputFilename={}, "
      "configDataFilename={}, validateFile={}, jsonOutput={}, quietMode={}, versionInfo={})",
      help_, devMode_, bulkUpdate_, orNull(inputFilename_), orNull(outputFilename_), orNull(configDataFilename_),
      validateFile_, jsonOutput_, quietMode_, versionInfo_);
}
