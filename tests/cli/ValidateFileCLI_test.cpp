/*
 * Checks the way from a document to reported findings: collectFindings and validationRows pick
 * them, render turns them into text or JSON, and report sends the result to a file or the console.
 * The selection tests build documents in memory and compare order and omissions. The file tests
 * use a directory per test and look at both targets, because findings go to one of them, never to
 * both. With no findings, neither is touched.
 */
#include "cli/ValidateFileCLI.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "achfile/document/ACHDocument.hpp"
#include "util/Failure.hpp"

using achfile::document::ACHDocument;
using cli::ValidateFileCLI;
using cli::model::ValidationError;

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so tests of absence ask fs::exists
// instead.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FindingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("validate-file-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The directory name is fixed by the test name, so leftovers of an interrupted run are removed
    // first. Two tests of this fixture with one name would share it.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// The lines run 9, 2, so any sorting by render or report would show. The texts hold the characters
// ', <, = and &, which JSON output escapes and text output keeps.
const std::vector<ValidationError> kTwoFindings{ValidationError(9, "Bad value 'x'"), ValidationError(2, "Amount <= 0 & more")};

TEST(ValidateFileCLIReaderErrors, AscendingLinesAndRecordedOrderWithinALine) {
  ACHDocument document;
  document.addErrorForLine(4, "LINE 4. first");
  document.addErrorForLine(2, "LINE 2. only");
  document.addErrorForLine(4, "LINE 4. second");
  // For an invalid document the reader's errors are the findings, sorted by line: 4, 2, 4 is
  // recorded and 2, 4, 4 reported, with "first" still before "second". The field error added next
  // is ignored.
  document.setValid(false);
  document.addFieldValidationError(1, "a row that an invalid document never reports");

  EXPECT_EQ(ValidateFileCLI::collectFindings(document, false),
            (std::vector<ValidationError>{ValidationError(2, "LINE 2. only"), ValidationError(4, "LINE 4. first"),
                                          ValidationError(4, "LINE 4. second")}));
}

TEST(ValidateFileCLIValidationRows, RecordedOrderWithoutBlankRows) {
  ACHDocument document;
  document.addFieldValidationError(9, "first");
  document.addFieldValidationError(2, " \t");
  document.addFieldValidationError(2, "second");
  document.addFieldValidationError(9, "third");
  // Pushed directly, as addFieldValidationError is given a number and cannot make a blank line
  // number. A row is dropped when either its number or its text is blank.
  document.getFieldValidationErrorRows().push_back({" ", "blank line number"});

  EXPECT_EQ(ValidateFileCLI::validationRows(document),
            (std::vector<ValidationError>{ValidationError(9, "first"), ValidationError(2, "second"),
                                          ValidationError(9, "third")}));
}

TEST(ValidateFileCLIRender, TextLinesKeepTheTextAndEndEveryLine) {
  EXPECT_EQ(ValidateFileCLI::render(kTwoFindings, false, "\n"), "9 : Bad value 'x'\n2 : Amount <= 0 & more\n");
  // The non-ASCII placeholder leaves the program as U+FFFD.
  EXPECT_EQ(ValidateFileCLI::render({ValidationError(4, "code \xFF")}, false, "\n"), "4 : code \xEF\xBF\xBD\n");
}

TEST(ValidateFileCLIRender, JsonHasNoFinalLineBreak) {
  EXPECT_EQ(ValidateFileCLI::render(kTwoFindings, true, "\n"),
            "[\n"
            "  {\n"
            "    \"lineNumber\": 9,\n"
            "    \"error\": \"Bad value \\u0027x\\u0027\"\n"
            "  },\n"
            "  {\n"
            "    \"lineNumber\": 2,\n"
            "    \"error\": \"Amount \\u003c\\u003d 0 \\u0026 more\"\n"
            "  }\n"
            "]");
}

TEST(ValidateFileCLIReport, ConsoleJsonEndsWithOneLineBreak) {
  std::ostringstream console;
  ValidateFileCLI::report(kTwoFindings, std::nullopt, true, console);
  // render leaves the line break off JSON and report adds it for the console; the JSON file
  // further down is expected without it.
  EXPECT_EQ(console.str(), ValidateFileCLI::render(kTwoFindings, true, "\n") + "\n");
}

TEST_F(FindingsFile, WithoutFindingsNothingIsWrittenOrTouched) {
  const fs::path existing = dir_ / "existing.txt";
  std::ofstream(existing) << "old findings\n";
  std::ostringstream console;

  // Neither form writes anything for an empty list, so JSON does not produce an empty array, and
  // an older findings file keeps its content.
  ValidateFileCLI::report({}, existing.string(), false, console);
  ValidateFileCLI::report({}, (dir_ / "new.txt").string(), true, console);
  ValidateFileCLI::report({}, std::nullopt, true, console);

  EXPECT_EQ(readFile(existing), "old findings\n");
  EXPECT_FALSE(fs::exists(dir_ / "new.txt"));
  EXPECT_EQ(console.str(), "");
}

TEST_F(FindingsFile, FindingsReplaceTheFileAndNothingGoesToTheConsole) {
  const fs::path text = dir_ / "findings.txt";
  const fs::path json = dir_ / "findings.json";
  // Longer than the new content, so a file overwritten without being truncated would show the old
  // tail.
  std::ofstream(text) << "a much longer text than the findings that replace it\n";
  std::ostringstream console;

  ValidateFileCLI::report(kTwoFindings, text.string(), false, console);
  ValidateFileCLI::report(kTwoFindings, json.string(), true, console);

  EXPECT_EQ(readFile(text), "9 : Bad value 'x'\n2 : Amount <= 0 & more\n");
  EXPECT_EQ(readFile(json), ValidateFileCLI::render(kTwoFindings, true, "\n"));
  EXPECT_EQ(console.str(), "");
}

TEST_F(FindingsFile, AFileThatCannotBeCreatedFailsWithItsNameAndReason) {
  // The parent directory does not exist and is not created by report.
  const std::string name = (dir_ / "missing" / "findings.txt").string();
  std::ostringstream console;
  try {
    ValidateFileCLI::report(kTwoFindings, name, false, console);
    FAIL() << "no failure";
  } catch (const util::IoFailure& failure) {
    EXPECT_EQ(failure.messageText(), name + " (No such file or directory)");
  }
  EXPECT_EQ(console.str(), "");
}

TEST_F(FindingsFile, TheInputFileByAnyNameIsNeverTheFindingsFile) {
  const fs::path input = dir_ / "pay.ach";
  std::ofstream(input) << "payments\n";
  fs::create_symlink(input, dir_ / "symbolic.ach");
  // A hard link has a path of its own that resolves to nothing else, so comparing names or
  // resolved paths would miss it; the check has to compare the files themselves.
  fs::create_hard_link(input, dir_ / "hard.ach");
  std::ostringstream console;
  for (const fs::path& name : {input, dir_ / "symbolic.ach", dir_ / "hard.ach", dir_ / "." / "pay.ach"}) {
    try {
      ValidateFileCLI::report(kTwoFindings, name.string(), false, console, input.string());
      ADD_FAILURE() << "no failure for " << name;
    } catch (const util::IoFailure& failure) {
      EXPECT_EQ(failure.messageText(), name.string() + " (Is an input file)");
    }
  }
  // The refusal has to come before the file is opened for writing, since opening would already
  // have emptied it.
  EXPECT_EQ(readFile(input), "payments\n");

  // The same input path is no obstacle when the findings go to another file.
  ValidateFileCLI::report(kTwoFindings, (dir_ / "findings.txt").string(), false, console, input.string());
  EXPECT_EQ(readFile(dir_ / "findings.txt"), "9 : Bad value 'x'\n2 : Amount <= 0 & more\n");
  EXPECT_EQ(console.str(), "");
}

}  // namespace
