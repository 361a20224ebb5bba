/*
 * Loads fixture files as whole text or as lines, and lets a test change a line and join the lines
 * back into a document. WellFormed gives names to the lines of one fixture, so tests need not
 * repeat its line positions.
 */
#pragma once
// Fixture files of the ACH library tests and small helpers to vary their lines.
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace achtest {

// The build has to define TARNWICK_SOURCE_DIR as a string, the root under which tests/fixtures
// lies.
inline std::string fixturePath(std::string_view name) {
  return std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/achfile/" + std::string(name);
}

// Binary mode keeps line ends as they are in the file. A file that cannot be opened gives an empty
// string.
inline std::string readFixture(std::string_view name) {
  std::ifstream in(fixturePath(name), std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

inline std::vector<std::string> fixtureLines(std::string_view name) {
  std::istringstream in(readFixture(name));
  std::vector<std::string> lines;
  // Drops the '\n' of each line, which joinLines puts back; joinLines also ends the last line with
  // one, whether the file did or not.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The line with text put over its characters from start on.
inline std::string withText(std::string line, std::size_t start, std::string_view text) {
  // Replaces as many characters as text has, so the line keeps its length as long as text ends
  // within it.
  line.replace(start, text.size(), text);
  return line;
}

inline std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

// Lines of the well-formed fixture, by role.
struct WellFormed {
  // Read anew for each object. The accessors return references into this vector, so the object
  // must outlive them; indexes start at 0, one below the line number.
  std::vector<std::string> all = fixtureLines("well_formed_multi_batch.ach");
  const std::string& fileHeader() const { return all[0]; }
  const std::string& ppdBatchHeader() const { return all[1]; }
  const std::string& ppdEntry() const { return all[2]; }
  const std::string& generalAddenda() const { return all[3]; }
  const std::string& ppdBatchControl() const { return all[5]; }
  const std::string& ctxBatchHeader() const { return all[6]; }
  const std::string& ctxEntry() const { return all[7]; }
  const std::string& corBatchHeader() const { return all[11]; }
  const std::string& corEntry() const { return all[12]; }
  const std::string& corAddenda() const { return all[13]; }
  const std::string& iatBatchHeader() const { return all[15]; }
  const std::string& iatEntry() const { return all[16]; }
  // The fixture's IAT entry has seven addenda, so index runs from 0 to 6.
  const std::string& iatAddenda(int index) const { return all[17 + index]; }  // 0 is type "10"
  const std::string& fileControl() const { return all[25]; }
};

}  // namespace achtest
