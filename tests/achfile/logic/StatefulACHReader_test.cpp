/*
 * Checks how lines become a document: which are skipped, counted, rejected or accepted, and what a
 * rejection does to the records after it. Lines are joined and read through the facade, and the
 * document then answers its errors by line number, its kept lines and its records. The reader's
 * state is the open batch and the last accepted entry; a rejected record leaves both as they were,
 * so later lines are judged as if it hadn't come. The log is captured too where its messages
 * matter.
 */
#include "achfile/logic/StatefulACHReader.hpp"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../AchFixtures.hpp"
#include "achfile/ACH.hpp"
#include "achfile/domain/BatchHeader.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "../../support/LogCapture.hpp"

namespace {

using achfile::document::ACHDocument;
using achtest::withText;
using Errors = std::map<int32_t, std::vector<std::string>>;

// Has to stand above the names that refer to it, as objects in one source file are initialised in
// the order they are defined.
const achtest::WellFormed file;
const std::string& FH = file.fileHeader();
const std::string& BH = file.ppdBatchHeader();
const std::string& ED = file.ppdEntry();
const std::string& AD = file.generalAddenda();
const std::string& BC = file.ppdBatchControl();
const std::string& FC = file.fileControl();
const std::string FILLER(94, '9');
const std::string ADDENDA_MESSAGE =
    "Unexpected addenda record. (Resolve parent Transaction errors. SAVE file. Then, re-OPEN file.)";
const std::string NO_CLASS = "Type of record string not found OR data missing for a field";

ACHDocument readLines(const std::vector<std::string>& lines) {
  std::istringstream in(achtest::joinLines(lines));
  return achfile::ACH().read(in);
}

struct ReadCase {
  const char* name;
  std::vector<std::string> lines;
  // Keyed by line number from 1; empty means the document is valid.
  Errors errors;
};

// GoogleTest finds this by its parameter type and prints the case name in place of the object's
// contents.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class LineCheckAndStateTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LineCheckAndStateTest, RecordsOneMessagePerRejectedLine) {
  const ReadCase& c = GetParam();
  ACHDocument document = readLines(c.lines);
  EXPECT_EQ(document.getErrorListPerLine(), c.errors);
  EXPECT_EQ(document.isValid(), c.errors.empty());
  EXPECT_EQ(document.getNumberOfLines(), static_cast<int32_t>(document.getLines().size()));
}

INSTANTIATE_TEST_SUITE_P(
    Files, LineCheckAndStateTest,
    ::testing::Values(
        ReadCase{"WellFormedBatch", {FH, BH, ED, AD, BC, FC, FILLER}, {}},
        ReadCase{"LengthAndNonAscii",
                 {FH, FH.substr(0, 93), FH + "X", withText(FH + "X", 50, "\xE9")},
                 {{2, {"LINE 2. Line length exceeds 94."}},
                  {3, {"LINE 3. Line length exceeds 94."}},
                  {4, {"LINE 4. Line length exceeds 94. (Non-ASCII character found. Remove non-ASCII character. "
                       "SAVE file. Then, re-OPEN file.)"}}}},
        ReadCase{"UnknownRecordTypeCode", {FH, withText(BH, 0, "3")}, {{2, {"LINE 2. Unknown record type code 3"}}}},
        ReadCase{"FirstLineNotFileHeader",
                 {BH, ED, BC, FC},
                 {{1, {"LINE 1. First line should be the file header, that start with 1"}},
                  {2, {"LINE 2. Unexpected entry detail record"}},
                  {3, {"LINE 3. Unexpected batch control record"}}}},
        ReadCase{"BatchHeaderInsideOpenBatch",
                 {FH, BH, ED, file.ctxBatchHeader(), ED, BC, FC},
                 {{4, {"LINE 4. Unexpected batch header record"}}}},
        ReadCase{"RejectedBatchControlKeepsBatchOpen",
                 {FH, BH, ED, withText(BC, 1, "201"), BH, ED, BC, FC},
                 {{4, {"LINE 4. 201 is wrong value for field BatchControl->serviceClassCode[String] . Valid values "
                       "are 200,220,225,280"}},
                  {5, {"LINE 5. Unexpected batch header record"}}}},
        ReadCase{"EntryAndControlOutsideBatch",
                 {FH, ED, AD, BC},
                 {{2, {"LINE 2. Unexpected entry detail record"}},
                  {3, {"LINE 3. " + ADDENDA_MESSAGE}},
                  {4, {"LINE 4. Unexpected batch control record"}}}},
        ReadCase{"AddendaFollowTheLastAcceptedEntry",
                 {FH, BH, AD, ED, withText(ED, 29, std::string(10, ' ')), AD, BC, AD, FC},
                 {{3, {"LINE 3. " + ADDENDA_MESSAGE}},
                  {5, {"LINE 5. Error applying value EntryDetail->amount[BigDecimal]  -- null"}},
                  {8, {"LINE 8. " + ADDENDA_MESSAGE}}}},
        ReadCase{"LowerCaseStandardEntryClassCode",
                 {FH, withText(BH, 50, "ppd"), ED, BC},
                 {{2, {"LINE 2. " + NO_CLASS}},
                  {3, {"LINE 3. Unexpected entry detail record"}},
                  {4, {"LINE 4. Unexpected batch control record"}}}},
        ReadCase{"CorEntryWithAmount",
                 {FH, file.corBatchHeader(), withText(file.corEntry(), 29, "0000000001"), file.corAddenda(), BC},
                 {{3, {"LINE 3. " + NO_CLASS}}, {4, {"LINE 4. " + ADDENDA_MESSAGE}}}},
        ReadCase{"UnknownAddendaType", {FH, BH, ED, withText(AD, 1, "03"), BC}, {{4, {"LINE 4. " + NO_CLASS}}}},
        ReadCase{"EndingInsideBatchWithoutFileControl", {FH, BH, ED}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatefulACHReaderTest, BlankLinesAreSkippedFillerLinesCounted) {
  testsupport::LogCapture log;
  ACHDocument document = readLines({"", " \t\x1F", FH, "", BH, "99", "99x", ED, BC, FC, FILLER});
  EXPECT_TRUE(document.isValid());
  EXPECT_EQ(document.getNumberOfLines(), 8);
  EXPECT_EQ(document.getLines(), (std::vector<std::string>{FH, BH, "99", "99x", ED, BC, FC, FILLER}));
  EXPECT_EQ(document.getFileHeader()->getLineNumber(), 1);
  ASSERT_EQ(document.getBatches().size(), 1u);
  EXPECT_EQ(document.getBatches()[0].getDetails()[0].getDetailRecord()->getLineNumber(), 5);
  EXPECT_EQ(log.count("WARN Empty line in file. Skipping line..."), 3u);
  ASSERT_TRUE(document.getAchRecordObjects().has_value());
  EXPECT_EQ(document.getAchRecordObjects()->size(), 5u);
}

TEST(StatefulACHReaderTest, LaterFileHeaderReplacesAndFileControlLeavesBatchOpen) {
  ACHDocument document = readLines({FH, BH, ED, FC, withText(FH, 33, "B"), ED, BC, FC});
  EXPECT_TRUE(document.isValid());
  EXPECT_EQ(document.getFileHeader()->getFileIdModifier(), "B");
  EXPECT_EQ(document.getFileControl()->getLineNumber(), 8);
  ASSERT_EQ(document.getBatches().size(), 1u);
  EXPECT_EQ(document.getBatches()[0].getDetails().size(), 2u);
  EXPECT_NE(document.getBatches()[0].getBatchControl(), nullptr);
  // Every accepted record stays listed, the replaced ones included.
  ASSERT_TRUE(document.getAchRecordObjects().has_value());
  EXPECT_EQ(document.getAchRecordObjects()->size(), 8u);
}

TEST(StatefulACHReaderTest, BatchHeaderInsideOpenBatchLetsEntriesJoinIt) {
  ACHDocument document = readLines({FH, BH, ED, file.ctxBatchHeader(), ED, BC, FC});
  // The second header is refused, so the batch keeps the type of the first and takes the entry
  // after it.
  ASSERT_EQ(document.getBatches().size(), 1u);
  EXPECT_EQ(document.getBatches()[0].getBatchType(), "PPD");
  EXPECT_EQ(document.getBatches()[0].getDetails().size(), 2u);
}

TEST(StatefulACHReaderTest, RejectedLineLogsRaisedMessageThenRecordedText) {
  testsupport::LogCapture log;
  readLines({FH, withText(BH, 50, "ppd"), withText(BH, 0, "3")});
  std::vector<std::string> errors;
  for (const auto& line : log.lines())
    if (line.starts_with("ERROR")) errors.push_back(line);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "ERROR com.velmor.ostrel.logic.ACHReader -- Unable to match to a record type",
                        "ERROR com.velmor.ostrel.logic.ACHErrorMixIn -- " + NO_CLASS,
                        "ERROR com.velmor.ostrel.logic.ACHReader -- " + NO_CLASS,
                        "ERROR com.velmor.ostrel.logic.ACHReader -- LINE 2. " + NO_CLASS,
                        "ERROR com.velmor.ostrel.logic.ACHReader -- LINE 3. Unknown record type code 3",
                    }));
}

}  // namespace
