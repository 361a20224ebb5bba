/*
 * Checks how an ACH document becomes text: field rendering, block arithmetic, refused values and
 * failing streams. Fixture lines are joined and read into a document, a test changes it through
 * setters, and the written text is compared line by line or at zero-based positions. Writing also
 * changes the document, since a rendered line replaces a record's raw line, so it is passed by
 * non-const reference and some tests build a new one before a second write. Failures are compared
 * by exact message, some also by what had already gone out.
 */
#include "achfile/logic/ACHWriter.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "../AchFixtures.hpp"
#include "achfile/ACH.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "achfile/exception/ACHException.hpp"

namespace {

using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using achfile::exception::ACHException;
using achtest::withText;

const achtest::WellFormed file;

ACHDocument readText(const std::string& text) {
  std::istringstream in(text);
  ACHDocument document = achfile::ACH().read(in);
  EXPECT_TRUE(document.isValid());
  return document;
}

// File header, one PPD batch of `entries` entries, file control without a block count.
ACHDocument documentOfRecords(int records) {
  std::vector<std::string> lines{file.fileHeader(), file.ppdBatchHeader()};
  // Four lines are fixed, so 12 records give 8 entries and 5 give one. The control lines stay the
  // same whatever the number of entries.
  for (int i = 0; i < records - 4; ++i) lines.push_back(file.ppdEntry());
  lines.push_back(file.ppdBatchControl());
  lines.push_back(file.fileControl());
  ACHDocument document = readText(achtest::joinLines(lines));
  document.getFileControl()->setBlockCount(std::nullopt);
  return document;
}

// A trailing newline can't be seen in the result, as getline reports no extra line after it; tests
// that care look at the last character of the text.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Writes through the writer of a fresh facade; answers what reached the stream and the failure's message.
struct WriteResult {
  // Filled after a failure too, because the stream lives outside the try block.
  std::string output;
  std::string failure;
};
WriteResult writeCatching(ACHDocument& document, bool blockAligning = false) {
  achfile::ACH ach;
  ach.withBlockAligning(blockAligning);
  std::ostringstream out;
  try {
    ach.getWriter().write(document, out);
  } catch (const util::Failure& failure) {
    return {out.str(), failure.messageText()};
  }
  return {out.str(), ""};
}

TEST(ACHWriterTest, WellFormedFileIsWrittenBackByteForByte) {
  const std::string original = achtest::readFixture("well_formed_multi_batch.ach");
  ACHDocument document = readText(original);
  achfile::ACH ach;
  ach.withBlockAligning(true);
  std::ostringstream out;
  ach.write(document, out);
  EXPECT_EQ(out.str(), original);

  ACHDocument again = readText(original);
  std::string unaligned = achfile::ACH().getWriter().write(again);
  // 26 records of 94 characters and a line feed come to 2470 bytes; without the last line feed
  // 2469 are left, so neither fillers nor a trailing newline may follow.
  EXPECT_EQ(unaligned, original.substr(0, 26 * 95 - 1));
}

// Lines are built from the fields, not copied from the input: the junk in the reserved positions
// of both control records is gone, while the impossible date 241301 survives because its text is
// kept.
TEST(ACHWriterTest, FieldsComeBackInCanonicalForm) {
  ACHDocument document = readText(achtest::joinLines({
      withText(file.fileHeader(), 23, "241301"),               // lenient date, written as read
      withText(file.ppdBatchHeader(), 75, "   "),               // blank settlement date
      file.ppdEntry(),
      withText(file.ppdBatchControl(), 73, "JUNK!!"),           // reserved positions
      withText(file.fileControl(), 60, "RESERVED"),
  }));
  std::vector<std::string> lines = linesOf(achfile::ACH().getWriter().write(document));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], withText(file.fileHeader(), 23, "241301"));
  EXPECT_EQ(lines[1], file.ppdBatchHeader());
  EXPECT_EQ(lines[3], file.ppdBatchControl());
  EXPECT_EQ(lines[4], file.fileControl());
}

// A date field keeps the text it was read from, however the lenient read moved its value,
// until a setter gives the record a date; from then on the record's dates are rendered.
TEST(ACHWriterTest, DatesAreWrittenAsReadUntilSet) {
  // Positions 25 to 28 hold the transaction date 0230; the entry's last 15 characters complete the
  // 79 before them to 94.
  const std::string pos = "702REF0001R01TERM01SER0010230AUTH01MAIN STREET 1              SPRINGFIELD    IL" +
                          file.ppdEntry().substr(79);
  const std::string lines[] = {
      withText(file.fileHeader(), 23, "261301"),
      withText(withText(file.ppdBatchHeader(), 50, "POS"), 69, "000000"),
      withText(withText(file.ppdEntry(), 76, "01"), 78, "1"),
      pos,
      file.ppdBatchControl(),
      file.fileControl(),
  };
  ACHDocument document = readText(achtest::joinLines({std::begin(lines), std::end(lines)}));
  achfile::domain::FileHeader& header = *document.getFileHeader();
  achfile::domain::BatchHeader& batchHeader = *document.getBatches()[0].getBatchHeader();
  auto& addenda = document.getBatches()[0].getDetails()[0].getAddendaRecords()[0]
                      ->cast<achfile::domain::addenda::POSAddendaRecord>();
  // Validation sees the leniently read values.
  EXPECT_EQ(header.getFileCreationDate(), util::types::Date(2027, 1, 1));
  // Parts out of range carry over: month 13 of 2026 is January 2027, month 0 and day 0 of 2000
  // give 30 November 1999, and 30 February in 1970, the year used when the text has none, is 2
  // March.
  EXPECT_EQ(batchHeader.getEffectiveEntryDate(), util::types::Date(1999, 11, 30));
  EXPECT_EQ(addenda.getTransactionDate(), util::types::Date(1970, 3, 2));

  achfile::ACH ach;
  std::vector<std::string> written = linesOf(ach.getWriter().write(document));
  EXPECT_EQ(written[0], lines[0]);
  EXPECT_EQ(written[1], lines[1]);
  EXPECT_EQ(written[3], lines[3]);
  // Twice: the first write made the rendered lines the raw lines.
  EXPECT_EQ(linesOf(ach.getWriter().write(document)), written);

  // Setting the value the header already has still counts as a set, so 261301 turns into 270101. A
  // date set to nullopt leaves four blanks, not the old text.
  header.setFileCreationDate(header.getFileCreationDate());
  batchHeader.setEffectiveEntryDate(util::types::Date(2026, 2, 1));
  addenda.setTransactionDate(std::nullopt);
  written = linesOf(ach.getWriter().write(document));
  EXPECT_EQ(written[0], withText(lines[0], 23, "270101"));
  EXPECT_EQ(written[1], withText(lines[1], 69, "260201"));
  EXPECT_EQ(written[3], withText(lines[3], 25, "    "));
}

// A record that was not read renders its dates, whatever raw line it carries.
TEST(ACHWriterTest, DatesOfARecordNotReadAreRendered) {
  achfile::domain::FileHeader header;
  // The raw line holds 261301, but the header has no date value, so six blanks come out.
  header.setRecord(withText(file.fileHeader(), 23, "261301"));
  const std::string line = achfile::ACH().getWriter().writeRecord(header);
  EXPECT_EQ(line.substr(23, 6), "      ");
}

struct BlockCase {
  int records;
  const char* blockCount;
  int fillers;
};

class BlockArithmeticTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockArithmeticTest, BlockCountAndFillerLines) {
  const BlockCase& c = GetParam();
  ACHDocument aligned = documentOfRecords(c.records);
  std::string text = writeCatching(aligned, true).output;
  std::vector<std::string> lines = linesOf(text);
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.records + c.fillers));
  // The file control is the last real record, just before the fillers, with the block count in
  // positions 7 to 12.
  EXPECT_EQ(lines[c.records - 1].substr(7, 6), c.blockCount);
  for (int i = c.records; i < c.records + c.fillers; ++i) EXPECT_EQ(lines[i], std::string(94, '9'));
  EXPECT_NE(text.back(), '\n');

  // A new document, as the aligned write has changed the first one. Leaving out the fillers
  // doesn't alter the count: 12 records still make 2 blocks.
  ACHDocument plain = documentOfRecords(c.records);
  text = writeCatching(plain, false).output;
  lines = linesOf(text);
  ASSERT_EQ(lines.size(), static_cast<size_t>(c.records));
  EXPECT_EQ(lines.back().substr(7, 6), c.blockCount);
  EXPECT_NE(text.back(), '\n');
}

// One count within a block, one that fills it exactly and one a single record past it: 21 records
// need 3 blocks, 30 lines, so 9 fillers.
INSTANTIATE_TEST_SUITE_P(BlockingFactorTen, BlockArithmeticTest,
                         ::testing::Values(BlockCase{12, "000002", 8}, BlockCase{10, "000001", 0},
                                           BlockCase{21, "000003", 9}));

TEST(ACHWriterTest, BlockCountPresentIsKept) {
  ACHDocument document = documentOfRecords(12);
  // Twelve records would give 2, but a count already present isn't worked out again.
  document.getFileControl()->setBlockCount(7);
  EXPECT_EQ(linesOf(writeCatching(document).output).back().substr(7, 6), "000007");
}

TEST(ACHWriterTest, BlockingFactorOfTheFileHeader) {
  ACHDocument absent = documentOfRecords(12);
  // An absent factor counts as ten, so 12 records are padded to 20 lines.
  absent.getFileHeader()->setBlockingFactor(std::nullopt);
  EXPECT_EQ(linesOf(writeCatching(absent, true).output).size(), 20u);

  // The factor is first needed for the file control, so the failure comes late: file header, batch
  // header, 8 entries and batch control make the 11 lines.
  for (const char* blockingFactor : {"0", "-5", "ab"}) {
    ACHDocument document = documentOfRecords(12);
    document.getFileHeader()->setBlockingFactor(blockingFactor);
    WriteResult result = writeCatching(document, true);
    EXPECT_NE(result.failure, "") << blockingFactor;
    // Header and the batch are written, the file control is not.
    EXPECT_EQ(linesOf(result.output).size(), 11u) << blockingFactor;
  }
  // Alignment is off here, so the factor goes into the block count even when no fillers are
  // wanted. A number below one fails as arithmetic, text that is no number as a number format.
  for (const char* belowOne : {"0", "-5"}) {
    ACHDocument document = documentOfRecords(12);
    document.getFileHeader()->setBlockingFactor(belowOne);
    EXPECT_THROW(achfile::ACH().getWriter().write(document), util::ArithmeticFailure);
  }
  ACHDocument letters = documentOfRecords(12);
  letters.getFileHeader()->setBlockingFactor("ab");
  EXPECT_THROW(achfile::ACH().getWriter().write(letters), util::NumberFormatFailure);
}

TEST(ACHWriterTest, DocumentsThatCannotBeWritten) {
  {
    ACHDocument document = documentOfRecords(5);
    document.setFileHeader(nullptr);
    EXPECT_EQ(writeCatching(document).failure, "File header cannot be null");
  }
  {
    ACHDocument document = documentOfRecords(5);
    document.setFileControl(nullptr);
    EXPECT_EQ(writeCatching(document).failure, "File control cannot be null");
  }
  {
    ACHDocument document = documentOfRecords(5);
    document.getBatches().clear();
    WriteResult result = writeCatching(document);
    EXPECT_EQ(result.failure, "At least one batch is required");
    // The check for batches runs before the file header is written.
    EXPECT_EQ(result.output, "");
  }
  {
    ACHDocument document = documentOfRecords(5);
    // A batch made from a header alone has no control. The 4 lines all belong to the file header
    // and the first batch, so the control is checked before the second batch header goes out.
    document.addBatch(ACHBatch(std::make_unique<achfile::domain::GeneralBatchHeader>()));
    WriteResult result = writeCatching(document);
    EXPECT_EQ(result.failure, "Batch control is required");
    EXPECT_EQ(linesOf(result.output).size(), 4u);  // the first batch is already written
  }
  {
    ACHDocument document = documentOfRecords(5);
    document.getBatches()[0].setBatchHeader(nullptr);
    EXPECT_EQ(writeCatching(document).failure, "Batch header is required");
  }
  {
    ACHDocument document = documentOfRecords(5);
    document.getBatches()[0].addDetail(ACHBatchDetail());
    EXPECT_EQ(writeCatching(document).failure, "Detail record is required");
  }
}

TEST(ACHWriterTest, ValueLongerThanItsFieldIsRefused) {
  ACHDocument document = documentOfRecords(5);
  auto& entry = document.getBatches()[0].getDetails()[0].getDetailRecord()->cast<achfile::domain::detail::PPDEntryDetail>();
  // The setter takes 23 characters; the limit of 22 is applied on writing, and the value is
  // refused rather than cut.
  entry.setIndividualName(std::string(23, 'N'));
  EXPECT_EQ(writeCatching(document).failure,
            "Field NonIATEntryDetailChild->individualName[String]  value could not be longer, than 22 symbols. Value " +
                std::string(23, 'N') + " is not appropriate");
}

// A file holds digits only: a negative number is refused when a document is written, whatever
// the number type, even where its text with the sign would fit the field.
TEST(ACHWriterTest, NegativeNumberIsRefusedInTheFile) {
  using SetNegative = std::function<void(ACHDocument&)>;
  struct Case {
    const char* field;
    const char* value;
    SetNegative set;
  };
  const Case cases[] = {
      {"BatchHeader->settlementDate[Short]", "-5",
       [](ACHDocument& d) { d.getBatches()[0].getBatchHeader()->setSettlementDate(int16_t{-5}); }},
      {"FileControl->batchCount[Integer]", "-1", [](ACHDocument& d) { d.getFileControl()->setBatchCount(-1); }},
      {"FileControl->entryHashTotals[Long]", "-3703701",
       [](ACHDocument& d) { d.getFileControl()->setEntryHashTotals(int64_t{-3703701}); }},
      {"BatchControl->entryHash[BigInteger]", "-42",
       [](ACHDocument& d) { d.getBatches()[0].getBatchControl()->setEntryHash(util::types::BigInteger(-42)); }},
      {"EntryDetail->amount[BigDecimal]", "-1.25",
       [](ACHDocument& d) {
         // Unscaled -125 with scale 2 is -1.25, and the message shows that form, not the field's
         // digits.
         d.getBatches()[0].getDetails()[0].getDetailRecord()->setAmount(util::types::BigDecimal(-125, 2));
       }},
  };
  for (const Case& c : cases) {
    ACHDocument document = documentOfRecords(5);
    c.set(document);
    EXPECT_EQ(writeCatching(document).failure, std::string("Field ") + c.field +
                                                   "  value could not be negative. Value " + c.value +
                                                   " is not appropriate");
  }
  // Zero is a number like any other.
  ACHDocument zero = documentOfRecords(5);
  zero.getFileControl()->setEntryHashTotals(int64_t{0});
  EXPECT_EQ(linesOf(writeCatching(zero).output).back().substr(21, 10), "0000000000");
}

// A single record is rendered without the refusal: -3703701 has 8 characters, and two zeros are
// padded in front of the sign to fill 10 positions.
TEST(ACHWriterTest, ARecordAloneIsRenderedWithTheSign) {
  ACHDocument document = documentOfRecords(5);
  document.getFileControl()->setEntryHashTotals(int64_t{-3703701});
  EXPECT_EQ(achfile::ACH().getWriter().writeRecord(*document.getFileControl()).substr(21, 10), "00-3703701");
}

TEST(ACHWriterTest, RenderedRecordBecomesTheRawLine) {
  ACHDocument document = readText(achtest::readFixture("well_formed_multi_batch.ach"));
  achfile::ACH ach;
  achfile::logic::ACHWriter& writer = ach.getWriter();
  auto& ctx = document.getBatches()[1].getDetails()[0].getDetailRecord()->cast<achfile::domain::detail::CTXEntryDetail>();
  ctx.setReceivingCompanyName("NEW NAME");
  std::string line = writer.writeRecord(ctx);
  EXPECT_EQ(line.substr(54, 4), "0002");
  EXPECT_EQ(line.substr(58, 16), "NEW NAME        ");
  EXPECT_EQ(line.substr(74, 2), "  ");

  achfile::domain::FileControl& control = *document.getFileControl();
  control.setBatchCount(9);
  EXPECT_EQ(writer.writeRecord(control), withText(file.fileControl(), 1, "000009"));
  EXPECT_EQ(control.getRecord(), withText(file.fileControl(), 1, "000009"));
}

TEST(ACHWriterTest, NonAsciiCharacterIsWrittenAsQuestionMark) {
  ACHDocument document = documentOfRecords(5);
  auto& entry = document.getBatches()[0].getDetails()[0].getDetailRecord()->cast<achfile::domain::detail::PPDEntryDetail>();
  // 0xFF is what the line splitter puts in for a byte above ASCII. The field stays 22 wide: 4
  // characters and 18 blanks.
  entry.setIndividualName("JOS\xFF");
  std::vector<std::string> lines = linesOf(writeCatching(document).output);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].substr(54, 22), "JOS?                  ");
}

// Accepts nothing.
class RefusingBuffer : public std::streambuf {
 protected:
  // Single characters are refused here, blocks in xsputn. The stream then sets badbit without
  // throwing, so the writer has to turn that state into a failure.
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(ACHWriterTest, FailingOutputStream) {
  RefusingBuffer buffer;
  std::ostream out(&buffer);
  ACHDocument document = documentOfRecords(5);
  achfile::ACH ach;
  try {
    ach.getWriter().write(document, out);
    FAIL() << "no failure";
  } catch (const ACHException& failure) {
    EXPECT_EQ(failure.messageText(), "Error writing ACH document");
    EXPECT_NE(failure.cause(), nullptr);
  }
  // A second stream, since badbit stays set on the first. The facade reports the same trouble
  // under a message of its own.
  std::ostream facadeOut(&buffer);
  try {
    ach.write(document, facadeOut);
    FAIL() << "no failure";
  } catch (const ACHException& failure) {
    EXPECT_EQ(failure.messageText(), "Error writing ACH document to output stream");
  }
}

}  // namespace
