/*
 * Turns the arguments into one run: logging is configured, the arguments are read, then the
 * version, a bulk update, a validation or the self-test follows. Both file commands go through
 * runCommand(), which turns a throw into -1, while the status a command answers itself comes back
 * in a captured variable. main() flushes the output after run(), whichever return ended it.
 */
#include "AchCli.hpp"

#include <exception>
#include <iostream>

#include "CommandLineArguments.hpp"
#include "cli/BulkUpdateCLI.hpp"
#include "cli/StartupSelfTest.hpp"
#include "cli/ValidateFileCLI.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"
#include "util/LineSeparator.hpp"
#include "util/log/Logger.hpp"
#include "util/log/LoggingSystem.hpp"

#ifndef TARNWICK_VERSION_TEXT
#define TARNWICK_VERSION_TEXT ""
#endif

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& log = util::log::getLogger("com.Brevantis.Norquill.AchCli");
  return log;
}

void println(std::ostream& out, std::string_view text) { out << util::ascii::toUtf8(text) << util::lineSeparator(); }

std::string versionText() {
  constexpr std::string_view version = TARNWICK_VERSION_TEXT;
  return version.empty() ? "Manifest not available" : std::string(version);
}

void printDevModeReport() {
  println(std::cout, "");
  println(std::cout, "### DEV Mode ###");
  println(std::cout, "");
  println(std::cout, ">>> Printing LOGBACK configuration info -- START");
  std::cout << util::log::LoggingSystem::status().render();
  println(std::cout, "<<< LOGBACK configuration info -- DONE");
  println(std::cout, "");
}

// -b is asked first, so with both -b and -v only the bulk update runs.
int dispatch(const CommandLineArguments& arguments) {
  if (arguments.isBulkUpdate()) {
    // As for -v: -1 from the command itself is an input it cannot read, which ends the run
    // without the success line.
    int status = 0;
    // The value() calls stand inside the lambda, so an absent name raises std::bad_optional_access
    // where runCommand() can report it and answer -1.
    const int failed = AchCli::runCommand(AchCli::FailureReport::StandardErrorAndLog, [&] {
      status = cli::BulkUpdateCLI().process(arguments.getConfigDataFilename().value(),
                                            arguments.getInputFilename().value(),
                                            arguments.getOutputFilename().value());
      if (status == 0) logger().info("Bulk update completed successfully");
    });
    // A throw leaves status at 0, so failed has to be asked first: a throwing process() gives
    // failed -1 and status 0, and the run answers -1.
    return failed != 0 ? failed : status;
  }
  if (arguments.isValidateFile()) {
    // The command answers -1 itself for an input it cannot read; what escapes it is the
    // entry point's failure.
    int status = 0;
    const int failed = AchCli::runCommand(AchCli::FailureReport::LogOnly, [&] {
      status = cli::ValidateFileCLI().process(arguments.getInputFilename().value(), arguments.getOutputFilename(),
                                              arguments.isJsonOutput(), arguments.isQuietMode());
    });
    return failed != 0 ? failed : status;
  }
  cli::runStartupSelfTest(std::cerr);
  return 0;
}

int run(const std::vector<std::string>& args) {
  // Has to come first, since readArguments() already logs.
  util::log::LoggingSystem::configure();

  CommandLineArguments arguments;
  // Help and refused arguments end here, so their output comes without the title line.
  if (std::optional<int> status = arguments.readArguments(args)) return *status;

  if (!arguments.isQuietMode()) println(std::cout, "Tarnwick CLI");
  // -z wins over the commands: "-z -v -i in.ach" prints the version and validates nothing.
  if (arguments.isVersionInfo()) {
    println(std::cout, "Version: " + versionText());
    return 0;
  }
  if (arguments.isDevMode()) {
    AchCli::DEVELOPMENT_ENVIRONMENT = true;
    printDevModeReport();
  }
  return dispatch(arguments);
}

}  // namespace

int AchCli::runCommand(FailureReport report, const std::function<void()>& command) {
  std::string message;
  try {
    command();
    return 0;
  } catch (const util::Failure& failure) {
    // Caught ahead of std::exception so that messageText() supplies the text.
    message = failure.messageText();
  } catch (const std::exception& failure) {
    message = failure.what();
  }
  const std::string line = "Exception occured: " + message;
  if (report == FailureReport::StandardErrorAndLog) println(std::cerr, line);
  logger().log(util::log::Level::Error, line);
  return -1;
}

int AchCli::main(const std::vector<std::string>& args) {
  const int status = run(args);
  std::cout.flush();
  util::log::flush();
  return status;
}
