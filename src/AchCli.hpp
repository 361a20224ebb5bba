#pragma once
// The program's entry point: logging set-up, the command line, then one command per run.
#include <functional>
#include <string>
#include <vector>

class AchCli {
 public:
  // Developer mode (-DEV): process-wide, only ever switched on.
  static inline bool DEVELOPMENT_ENVIRONMENT = false;

  // Runs the program on its arguments (without the program name); answers the exit status,
  // 0 or -1.
  static int main(const std::vector<std::string>& args);

  // How a failure that escapes a command is reported.
  enum class FailureReport { LogOnly, StandardErrorAndLog };
  // Runs a command: 0 when it returns; a failure that escapes it is logged at error level as
  // "Exception occured: " and its message ("null" when it has none), also printed on standard
  // error when asked, and gives -1.
  static int runCommand(FailureReport report, const std::function<void()>& command);
};
