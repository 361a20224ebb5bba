/*
 * Feeds INI text to the parser and checks which values come back and which text is refused. Most
 * tests go through valueIn for accepted text and parseError for refused text, or ask a parsed
 * IniFile directly; the last one loads from disk. Several expectations mark where the result
 * departs from what inih alone would give. A text with an error yields no IniFile, just a failure
 * with the given name and the first bad line.
 */
#include "cli/IniFile.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

using cli::IniFile;
using cli::IniFormatFailure;

// The two kinds of nothing stay apart: nullopt for a missing section or key, an empty string for a
// key without a value.
std::optional<std::string> valueIn(std::string_view text, std::string_view section, std::string_view key) {
  return IniFile::parse(text, "test.ini").get(section, key);
}

// Success is returned as the word "parsed", so a text accepted against expectation shows up as a
// string mismatch.
std::string parseError(std::string_view text) {
  try {
    IniFile::parse(text, "test.ini");
  } catch (const IniFormatFailure& failure) {
    return failure.messageText();
  }
  return "parsed";
}

TEST(IniFile, NamesAreComparedExactly) {
  const IniFile ini = IniFile::parse("[fileheader]\nimmediateOrigin = 1\n[FileHeader]\nImmediateOrigin = 2\n", "t");
  EXPECT_EQ(ini.get("fileheader", "immediateOrigin"), "1");
  EXPECT_EQ(ini.get("FileHeader", "ImmediateOrigin"), "2");
  EXPECT_EQ(ini.get("fileheader", "immediateorigin"), std::nullopt);
  EXPECT_EQ(ini.get("FILEHEADER", "immediateOrigin"), std::nullopt);
  EXPECT_EQ(ini.get("other", "immediateOrigin"), std::nullopt);
}

TEST(IniFile, TheLastValueOfAKeyWinsAlsoAcrossRepeatedSections) {
  EXPECT_EQ(valueIn("[a]\nk = 1\nk = 2\n[b]\nk = x\n[a]\nk = 3\n", "a", "k"), "3");
  // Opening [a] again does not clear it: k keeps its 1 although the second [a] sets only j.
  EXPECT_EQ(valueIn("[a]\nk = 1\n[b]\nk = x\n[a]\nj = 3\n", "a", "k"), "1");
}

TEST(IniFile, AnIndentedLineIsALineOfItsOwn) {
  // inih alone would read "k2 = v2" as the continuation of k1's value.
  const IniFile ini = IniFile::parse("[a]\n  k1 = v1\n\tk2 = v2\n  [b]\n    k3 = v3\n", "t");
  EXPECT_EQ(ini.get("a", "k1"), "v1");
  EXPECT_EQ(ini.get("a", "k2"), "v2");
  EXPECT_EQ(ini.get("b", "k3"), "v3");
}

TEST(IniFile, TheDialect) {
  struct Case {
    std::string text;
    std::optional<std::string> value;  // of [a] k
  };
  // A semicolon starts a comment only after a blank: "v ; a comment" gives v, "v;no comment" stays
  // whole. Quotes belong to the value; blanks inside it are kept, those at its end are dropped.
  const Case cases[] = {
      {"[a]\nk = value with  inner  blanks  \n", "value with  inner  blanks"},
      {"[a]\nk =\n", ""},
      {"[a]\nk = v ; a comment\n", "v"},
      {"[a]\nk = v;no comment\n", "v;no comment"},
      {"[a]\n; k = commented\n# k = commented\n", std::nullopt},
      {"[a]\nk: v\n", "v"},
      {"[a]\r\nk = v\r\n", "v"},
      {"[a]\rk = v\r", "v"},                      // CR line ends
      {"[a]\rk = 1\r\n\nk = v", "v"},
      {"\xEF\xBB\xBF[a]\nk = v", "v"},           // byte order mark, no final line break
      {"[ a ]\nk = v\n", "v"},                    // blanks around a section name
      {"k = before any section\n", std::nullopt},
      {"[a]\nk = \"quoted\"\n", "\"quoted\""},
      {"[a]\nk = caf\xC3\xA9\n", "caf\xC3\xA9"},  // UTF-8 as written
  };
  for (const Case& c : cases) EXPECT_EQ(valueIn(c.text, "a", "k"), c.value) << c.text;
}

TEST(IniFile, AnyParseErrorRejectsTheFileAtItsFirstLine) {
  const std::string longLine(250, 'x');
  // A cut comment would leave "=y" behind, which inih would take for a key.
  const std::string longComment = ";" + std::string(198, 'x') + "=y";
  struct Case {
    std::string text;
    std::string message;
  };
  // The first bad line is reported whichever kind of error it holds, as the two cases with both
  // kinds show. A CRLF counts as one break, a lone CR as one too. The long section name has 10 +
  // 39 + 1 = 50 characters, one more than fits.
  const Case cases[] = {
      {"[a]\nk = 1\nno separator\nalso none\n", "test.ini (parse error at line 3)"},
      {"[a\nk = 1\n", "test.ini (parse error at line 1)"},
      {"[a]\nk = " + longLine + "\n", "test.ini (parse error at line 2)"},
      {"[a]\n" + longComment + "\n", "test.ini (parse error at line 2)"},
      {"[a]\nk = 1\nj = x" + std::string(1, '\0') + "y\n", "test.ini (parse error at line 3)"},
      {"[a]\rk = 1\r\nno separator\n", "test.ini (parse error at line 3)"},  // lines counted at CR too
      {"[a]\nbad\nk = " + longLine + "\n", "test.ini (parse error at line 2)"},
      {"[a]\nk = " + longLine + "\nbad\n", "test.ini (parse error at line 2)"},
      // inih would keep the first 49 characters, "fileheader" and blanks, of this section name.
      {"[a]\n[fileheader" + std::string(39, ' ') + "x]\nk = 1\n", "test.ini (parse error at line 2)"},
  };
  for (const Case& c : cases) EXPECT_EQ(parseError(c.text), c.message) << c.text.substr(0, 40);
  // The longest line that fits: inih's 200-byte buffer holds 198 characters and the line break.
  EXPECT_EQ(parseError("[a]\nk = " + std::string(194, 'v') + "\n"), "parsed");
  // "k = " takes four characters, so 194 v make 198 and fit, while 195 make 199 and do not.
  EXPECT_EQ(parseError("[a]\nk = " + std::string(195, 'v') + "\n"), "test.ini (parse error at line 2)");
  // The longest section name inih keeps whole.
  EXPECT_EQ(valueIn("[" + std::string(49, 's') + "]\nk = v\n", std::string(49, 's'), "k"), "v");
}

TEST(IniFile, AFileThatCannotBeReadIsAnInputOutputFailure) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "inifile-test";
  std::filesystem::create_directories(dir);
  const std::string missing = (dir / "missing.ini").string();
  try {
    IniFile::load(missing);
    ADD_FAILURE() << "loaded";
  } catch (const IniFormatFailure&) {
    ADD_FAILURE() << "a missing file is no parse error";
  } catch (const util::IoFailure& failure) {
    EXPECT_EQ(failure.messageText(), missing + " (No such file or directory)");
  }
  try {
    // On Linux a directory can be opened for reading and only the read fails, so a check of the
    // open alone would miss this.
    IniFile::load(dir.string());
    ADD_FAILURE() << "loaded";
  } catch (const util::IoFailure& failure) {
    EXPECT_EQ(failure.messageText(), dir.string() + " (Is a directory)");
  }
  std::ofstream(dir / "ok.ini") << "[a]\nk = v\n";
  EXPECT_EQ(IniFile::load((dir / "ok.ini").string()).get("a", "k"), "v");
  std::filesystem::remove_all(dir);
}

}  // namespace
