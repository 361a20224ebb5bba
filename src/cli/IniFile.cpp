#include "cli/IniFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <ini.h>

namespace cli {

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// inih keeps the current section name in a 50-byte buffer: it takes 49 characters.
constexpr size_t LONGEST_SECTION_NAME = 49;

bool cutsSectionName(std::string_view line) {
  if (!line.starts_with('[')) return false;
  const size_t end = line.find(']');
  return end != std::string_view::npos && end - 1 > LONGEST_SECTION_NAME;
}

// Hands inih one line per call, so its line numbers are the file's. A line ends at LF, CR or
// CR LF, as text lines are commonly read (a file with CR line ends would otherwise be one line
// whose keys are silently lost). Leading white space is removed first: inih would take an
// indented line for the continuation of the previous value.
struct LineFeed {
  std::string_view rest;
  int lineNumber = 0;
  int firstRefusedLine = 0;
};

char* nextLine(char* buffer, int size, void* stream) {
  LineFeed& feed = *static_cast<LineFeed*>(stream);
  if (feed.rest.empty()) return nullptr;
  const size_t end = std::min(feed.rest.find_first_of("\r\n"), feed.rest.size());
  std::string_view line = feed.rest.substr(0, end);
  const size_t lineBreak = feed.rest.substr(end).starts_with("\r\n") ? 2 : end < feed.rest.size() ? 1 : 0;
  feed.rest.remove_prefix(end + lineBreak);
  ++feed.lineNumber;

  while (!line.empty() && isSpace(line.front())) line.remove_prefix(1);
  // inih would cut a longer line and parse the rest as a line of its own, stop a line at a
  // NUL byte, and cut a long section name (so that "[fileheader   ...   x]" would become
  // "fileheader"); such a line is refused and inih sees an empty one. The line, its LF and
  // the final NUL must fit the buffer.
  if (line.size() + 2 > static_cast<size_t>(size) || line.find('\0') != std::string_view::npos ||
      cutsSectionName(line)) {
    if (feed.firstRefusedLine == 0) feed.firstRefusedLine = feed.lineNumber;
    line = {};
  }
  if (!line.empty()) std::memcpy(buffer, line.data(), line.size());
  buffer[line.size()] = '\n';
  buffer[line.size() + 1] = '\0';
  return buffer;
}

int storeValue(void* user, const char* section, const char* name, const char* value) {
  Values& values = *static_cast<Values*>(user);
  values[{std::string(trimmed(section)), name}] = value != nullptr ? value : "";
  return 1;
}

std::string readWhole(const std::string& fileName) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw util::fileFailure(fileName, errno);
  std::string text;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    const int reason = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw util::fileFailure(fileName, reason);
  }
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int reason = errno;
      ::close(fd);
      throw util::fileFailure(fileName, reason);
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

}  // namespace

IniFile IniFile::load(const std::string& fileName) { return parse(readWhole(fileName), fileName); }

IniFile IniFile::parse(std::string_view text, const std::string& fileName) {
  constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

  IniFile file;
  LineFeed feed{text};
  const int parserError = ini_parse_stream(&nextLine, &feed, &storeValue, &file.values_);
  if (parserError < 0) throw IniFormatFailure(fileName + " (cannot be parsed)");
  int errorLine = feed.firstRefusedLine;
  if (parserError != 0 && (errorLine == 0 || parserError < errorLine)) errorLine = parserError;
  if (errorLine != 0) {
    throw IniFormatFailure(fileName + " (parse error at line " + std::to_string(errorLine) + ")");
  }
  return file;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
  auto it = values_.find({std::string(section), std::string(key)});
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cli
