// libFuzzer target: bytes split at NUL into arguments, through the option parser and the
// usage rendering of CommandLineArguments::readArguments; no command runs. Every option-list
// line must fit the usage width (when no value holds a line break). An "@file" argument names a file of a scratch directory
// only ("@x/y" reads <scratch>/x_y), so no input reaches other files. Anything else that
// escapes, a crash, a hang or a sanitizer report is a finding.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandLineArguments.hpp"
#include "FuzzSupport.hpp"
#include "util/Ascii.hpp"

namespace fs = std::filesystem;

namespace {

constexpr size_t USAGE_WIDTH = 80;

fs::path scratch;

// Argument files the scratch directory offers; "d" is a directory.
void makeScratch() {
  scratch = fs::temp_directory_path() / ("tarnwick-fuzz-args-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "d");
  const std::pair<const char*, const char*> files[] = {
      {"a", "-h\n-i\nin.ach\n"},
      {"b", "-v\r\n-i=\xC3\xA9t\xC3\xA9.ach\r\n-o\r\n-j"},
      {"e", ""},
      {"n", "@a\n-q"},
  };
  for (const auto& [name, text] : files) std::ofstream(scratch / name, std::ios::binary) << text;
}

void removeScratch() {
  std::error_code ec;
  fs::remove_all(scratch, ec);
}

std::string confined(const std::string& arg) {
  if (arg.empty() || arg.front() != '@') return arg;
  std::string name = arg.substr(1);
  if (name.empty()) return arg;
  for (char& c : name)
    if (c == '/') c = '_';
  return "@" + (scratch / name).string();
}

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += util::ascii::characterLength(text, i)) ++count;
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  makeScratch();
  std::atexit(removeScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  if (!bytes.empty()) {
    for (size_t start = 0;;) {
      const size_t end = bytes.find('\0', start);
      args.push_back(confined(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }

  std::ostringstream out, err;
  std::streambuf* const coutBuffer = std::cout.rdbuf(out.rdbuf());
  std::streambuf* const cerrBuffer = std::cerr.rdbuf(err.rdbuf());
  CommandLineArguments arguments;
  const std::optional<int> status = arguments.readArguments(args);
  std::cout.rdbuf(coutBuffer);
  std::cerr.rdbuf(cerrBuffer);

  fuzz::check(!status || *status == 0 || *status == -1, "unexpected status");
  // A value with a line break would start lines of its own in the list.
  for (const std::string& arg : args)
    if (arg.find('\n') != std::string::npos) return 0;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) {
    // Option-list lines are the only ones that begin with a blank.
    if (line.starts_with(' '))
      fuzz::check(characterCount(line) <= USAGE_WIDTH, "option-list line wider than the usage width", line);
  }
  return 0;
}
