/*
 * Runs command lines through the option parser and checks the fields it sets, the messages it
 * raises, the option list it prints and the expansion of argument files. A table of three options
 * is bound to a Fields object by lambdas: parsing writes through the setters, and the option list
 * reads current values through the getters. The syntax cases fold the fields or the failure into
 * one string, so success and error share one table. Wrapping and argument files are tested as free
 * functions, without a parser.
 */
#include "cli/options/OptionParser.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/options/ArgumentFiles.hpp"
#include "cli/options/CommandLineFailure.hpp"
#include "cli/options/OptionList.hpp"

using namespace cli::options;

namespace {

struct Fields {
  bool flag = false;
  std::optional<std::string> text;
  std::optional<std::string> other;
};

// The lambdas hold a reference to f, so f must outlive the options and the parser built from them.
// The last two values of a row are the hidden mark and the options it needs: -f needs -t, and
// --other is hidden.
std::vector<Option> table(Fields& f) {
  return {
      {"-f", "--flag", "A flag", FlagField{[&f](bool v) { f.flag = v; }, [&f] { return f.flag; }}, false, {"-t"}},
      {"-t", "--text", "A text", TextField{[&f](std::string v) { f.text = v; }, [&f] { return f.text; }}, false, {}},
      {"-o", "--other", "Another", TextField{[&f](std::string v) { f.other = v; }, [&f] { return f.other; }}, true,
       {}},
  };
}

// The fields after parsing, or the parser's message.
std::string parse(const std::vector<std::string>& args) {
  Fields f;
  try {
    OptionParser(table(f), 80).parse(args);
  } catch (const CommandLineFailure& e) {
    return "error: " + e.messageText();
  }
  // An option that was not given reads "none", which keeps it apart from one given an empty value:
  // "--other=" ends in "other=".
  return std::string(f.flag ? "flag" : "-") + " text=" + f.text.value_or("none") + " other=" + f.other.value_or("none");
}

TEST(OptionParser, Syntax) {
  const struct {
    std::vector<std::string> args;
    std::string result;
  } cases[] = {
      {{}, "- text=none other=none"},
      {{"-t", "a", "--text", "b"}, "- text=b other=none"},          // last value wins
      {{"-t", "-f"}, "- text=-f other=none"},                       // a value may begin with "-"
      {{"-t=a=b", "--other="}, "- text=a=b other="},                // value after "="
      {{"-f", "-t", "x"}, "flag text=x other=none"},                // needs are met by later options
      {{"-t", "x", "-f", "-f"}, "flag text=x other=none"},
      {{"-f"}, "error: option \"-f (--flag)\" requires the option(s) [-t]"},
      {{"-t"}, "error: Option \"-t (--text)\" takes an operand"},
      {{"-F"}, "error: \"-F\" is not a valid option"},
      {{"-f=1", "-t", "x"}, "error: No argument is allowed: 1"},    // a flag's "=" text is the next argument
      {{"-t", "x", "plain"}, "error: No argument is allowed: plain"},
      {{"-t", "x", "-"}, "error: \"-\" is not a valid option"},
      {{"-t", "caf\xC3\xA9"}, "- text=caf\xFF other=none"},          // one placeholder per non-ASCII character
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.args), c.result) << testing::PrintToString(c.args);
}

TEST(OptionParser, ValuesGivenBeforeAnErrorAreKept) {
  Fields f;
  // Values are stored as the arguments are read, with no rollback: "kept" is already in the field
  // when -x fails.
  EXPECT_THROW(OptionParser(table(f), 80).parse({"-t", "kept", "-x"}), CommandLineFailure);
  EXPECT_EQ(f.text, "kept");
}

TEST(OptionList, SortsVisibleOptionsAndShowsCurrentValues) {
  // The hidden option's "-o (--other) VAL" still sets the width of the left column.
  Fields f;
  f.text = "v";
  // The hidden entry "-o (--other) VAL" has 16 characters, so both visible entries are padded to
  // 16.
  EXPECT_EQ(OptionParser(table(f), 80).optionList(),
            " -f (--flag)      : A flag (default: false)\n"
            " -t (--text) VAL  : A text (default: v)\n");
}

TEST(OptionList, WrapsAtALateBlankOrElseAtTheWidth) {
  // Width 10: a blank counts when it stands after position 6.
  EXPECT_EQ(wrapText("short", 10), (std::vector<std::string>{"short"}));
  EXPECT_EQ(wrapText("abcdefg hijk", 10), (std::vector<std::string>{"abcdefg", "hijk"}));
  // The blank at index 6 is too early to count, so the text is cut hard after ten characters.
  EXPECT_EQ(wrapText("abcdef ghijk", 10), (std::vector<std::string>{"abcdef ghi", "jk"}));
  EXPECT_EQ(wrapText("abcdefghijklmnopqrstuvw", 10), (std::vector<std::string>{"abcdefghij", "klmnopqrst", "uvw"}));
  // Blanks right after the cut are dropped. If nothing else follows, an empty last line remains,
  // as the next case shows.
  EXPECT_EQ(wrapText("abcdefghij   klm", 10), (std::vector<std::string>{"abcdefghij", "klm"}));
  EXPECT_EQ(wrapText("abcdefghij ", 10), (std::vector<std::string>{"abcdefghij", ""}));
}

TEST(ArgumentFiles, ReplacesEachAtArgumentByTheLinesOfItsFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("tarnwick-args-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Binary mode keeps the line ends as written. CR LF, LF and a lone CR each end a line, an empty
  // line becomes an empty argument, and "@nested" stays as text because the lines of a file are
  // not expanded again.
  std::ofstream(dir / "a.txt", std::ios::binary) << "-t\r\nwith blank\n\n@nested\rlast";
  std::ofstream(dir / "empty.txt", std::ios::binary) << "";
  const std::string a = "@" + (dir / "a.txt").string();
  EXPECT_EQ(expandArgumentFiles({"-f", a, "@" + (dir / "empty.txt").string(), "x"}),
            (std::vector<std::string>{"-f", "-t", "with blank", "", "@nested", "last", "x"}));
  try {
    expandArgumentFiles({"@" + (dir / "none.txt").string()});
    ADD_FAILURE();
  } catch (const CommandLineFailure& e) {
    EXPECT_EQ(e.messageText(), "No such file: " + (dir / "none.txt").string());
  }
  EXPECT_THROW(expandArgumentFiles({"@" + dir.string()}), CommandLineFailure);
  std::filesystem::remove_all(dir);
}

}  // namespace
