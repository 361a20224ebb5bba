/*
 * Replaces "@name" arguments by the lines of the named file at the same place, so the order of the
 * command line is kept; other arguments, empty ones included, pass through unchanged.
 */
#include "cli/options/ArgumentFiles.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "cli/options/CommandLineFailure.hpp"
#include "util/Ascii.hpp"

namespace cli::options {
namespace {

// "a\r\n\r\nb" gives "a", "" and "b": the pair "\r\n" counts as one break, while a blank line
// stays as an empty argument. An empty file adds nothing.
void appendLines(const std::string& text, std::vector<std::string>& out) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      return;
    }
    out.push_back(text.substr(start, end - start));
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
}

}  // namespace

std::vector<std::string> expandArgumentFiles(const std::vector<std::string>& args) {
  std::vector<std::string> expanded;
  expanded.reserve(args.size());
  for (const std::string& arg : args) {
    if (arg.empty() || arg.front() != '@') {
      expanded.push_back(arg);
      continue;
    }
    const std::string fileName = arg.substr(1);
    // Messages are program text: each non-ASCII character of the name becomes the placeholder.
    std::error_code ec;
    // Given an error code, exists answers false on a failed lookup instead of throwing, so that
    // case ends in this message too.
    if (fileName.empty() || !std::filesystem::exists(fileName, ec))
      throw CommandLineFailure("No such file: " + util::ascii::fromUtf8(fileName));
    std::ifstream in(fileName, std::ios::binary);
    // A directory passes the existence test, and some platforms let a stream open it, hence the
    // separate test.
    if (!in || std::filesystem::is_directory(fileName, ec))
      throw CommandLineFailure("Unable to read file: " + util::ascii::fromUtf8(fileName));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    appendLines(text, expanded);
  }
  return expanded;
}

}  // namespace cli::options
