// Entry hashes, block count and the entry-and-addenda count.
#include <gtest/gtest.h>

#include "../support/LogCapture.hpp"
#include "AchFacadeTestSupport.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "util/Failure.hpp"

using namespace facadetest;
using delegate::AchFacade;

namespace {

// Only the identification varies; every entry keeps the default trace number.
ACHBatch batchOfIdentifications(const std::vector<std::string>& ids) {
  std::vector<Entry> entries;
  for (const auto& id : ids) entries.push_back(Entry{.rdfi = id});
  return batchOf(entries);
}

struct HashCase {
  const char* name;
  std::vector<std::string> ids;
  int64_t hash;
};

// The remainder keeps the sign of the sum. Two hundred times 99999999 is 19999999800, which leaves
// 9999999800. Two hundred times -9999999 is -1999999800, short of ten digits and so unchanged,
// while two thousand times gives -19999998000, which leaves -9999998000.
TEST(AchFacadeTotals, BatchHashIsTheSumReducedBy10To10WithItsSign) {
  const std::vector<HashCase> cases = {
      {"empty batch", {}, 0},
      {"two entries", {"12345678", "11111111"}, 23456789},
      {"two hundred nines", std::vector<std::string>(200, "99999999"), 9999999800},
      {"signs accepted", {"+0000010", "-0000003"}, 7},
      {"negative sum", std::vector<std::string>(200, "-9999999"), -1999999800},
      {"negative reduced", std::vector<std::string>(2000, "-9999999"), -9999998000},
  };
  AchFacade facade;
  for (const auto& c : cases) EXPECT_EQ(facade.calculateBatchHash(batchOfIdentifications(c.ids)), c.hash) << c.name;
}

// A missing identification logs the same text it throws. One that does not parse throws a message
// with the trace number added, while its log line stops after the identification.
TEST(AchFacadeTotals, BadIdentificationsFailWithTheirTraceNumberAfterAnErrorLine) {
  struct Case {
    std::optional<std::string> rdfi;
    std::optional<std::string> trace;
    std::string message;
    std::string logLine;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "091000010000007", "RDFI is EMPTY for transaction 091000010000007",
       "RDFI is EMPTY for transaction 091000010000007"},
      {std::nullopt, std::nullopt, "RDFI is EMPTY for transaction null", "RDFI is EMPTY for transaction null"},
      {"1234567A", "T1", "Failed to parse RDFI: 1234567A of transaction T1", "Failed to parse RDFI: 1234567A"},
      {" 1234567", "T2", "Failed to parse RDFI:  1234567 of transaction T2", "Failed to parse RDFI:  1234567"},
      {"", "T3", "Failed to parse RDFI:  of transaction T3", "Failed to parse RDFI: "},
      {"-", "T4", "Failed to parse RDFI: - of transaction T4", "Failed to parse RDFI: -"},
      {"99999999999999999999", "T5", "Failed to parse RDFI: 99999999999999999999 of transaction T5",
       "Failed to parse RDFI: 99999999999999999999"},
  };
  AchFacade facade;
  for (const auto& c : cases) {
    // A good entry comes first, so the failure must name the trace number of the second entry and
    // not simply that of the first.
    ACHBatch batch = batchOf({Entry{.rdfi = "00000001"}, Entry{.rdfi = c.rdfi, .trace = c.trace}});
    // A new capture for each case keeps the lines of earlier cases out of the exact comparison
    // below.
    testsupport::LogCapture log;
    try {
      facade.calculateBatchHash(batch);
      // Reached only if nothing was thrown; without it a missing failure would go unnoticed here.
      ADD_FAILURE() << c.message;
    } catch (const util::PlainError& e) {
      EXPECT_EQ(e.messageText(), c.message);
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ERROR com.Brevantis.Norquill.delegate.AchFacade -- " + c.logLine});
  }
}

TEST(AchFacadeTotals, SumsBeyond64BitsFailInsteadOfWrapping) {
  AchFacade facade;
  // The first value is the largest signed 64-bit number, so it still parses and adding 1
  // overflows. The failure also shows that the running sum is not reduced between entries, since a
  // reduced sum would have room for the 1.
  ACHBatch batch = batchOfIdentifications({"9223372036854775807", "1"});
  EXPECT_THROW(facade.calculateBatchHash(batch), util::ArithmeticFailure);
}

// The first batch sums to 100 times 99999999 plus 99, which is 9999999999 and just fits in ten
// digits. Adding the second batch's 2 gives 10000000001, which reduces to 1.
TEST(AchFacadeTotals, FileHashReducesTheSumOfBatchHashesAgain) {
  std::vector<std::string> ids(100, "99999999");
  ids.push_back("00000099");
  std::vector<ACHBatch> batches;
  batches.push_back(batchOfIdentifications(ids));
  batches.push_back(batchOfIdentifications({"00000002"}));
  ACHDocument document = documentOf(std::move(batches));
  AchFacade facade;
  // The batches were moved into the document, so the first one is read back from there.
  EXPECT_EQ(facade.calculateBatchHash(document.getBatches()[0]), 9999999999);
  EXPECT_EQ(facade.calculateFileHash(document, false), 1);
}

TEST(AchFacadeTotals, UpdateBatchHashStoresOnlyTheField) {
  ACHBatch batch = batchOfIdentifications({"12345678", "11111111"});
  batch.setBatchControl(std::make_unique<achfile::domain::BatchControl>());
  // A recognisable raw record shows that the update sets the hash field and leaves the record text
  // alone.
  batch.getBatchControl()->setRecord(std::string(94, '8'));
  // The expected line is logged at debug level, so the level is lowered for the call and set to
  // Info afterwards, because the logger outlives this test.
  util::log::getLogger("com.Brevantis.Norquill.delegate.AchFacade").setLevel(util::log::Level::Debug);
  testsupport::LogCapture log;
  AchFacade facade;
  EXPECT_EQ(facade.updateBatchHash(batch), 23456789);
  util::log::getLogger("com.Brevantis.Norquill.delegate.AchFacade").setLevel(util::log::Level::Info);
  EXPECT_EQ(batch.getBatchControl()->getEntryHash(), util::types::BigInteger(23456789));
  EXPECT_EQ(batch.getBatchControl()->getRecord(), std::string(94, '8'));
  EXPECT_EQ(log.count("DEBUG updateBatchHash-- batchHashValue=23456789"), 1u);

  // With no batch control there is nowhere to store the hash, and the update fails instead of
  // returning the value.
  ACHBatch withoutControl = batchOfIdentifications({"1"});
  EXPECT_THROW(facade.updateBatchHash(withoutControl), util::MissingValueFailure);
}

TEST(AchFacadeTotals, FileHashWithUpdateStoresEveryHashAndRewritesOnlyTheFileControlLine) {
  AchFacade facade;
  ACHDocument document = facade.read(fixture("valid-ppd.ach"));
  ASSERT_TRUE(document.isValid());
  // Changing one identification makes the stored control hash stale: the control still says
  // 21445679 while the entries now add up to 12345679.
  document.getBatches()[0].getDetails()[0].getDetailRecord()->setReceivingDfiIdentification("00000001");
  const std::vector<std::string> before = document.getLines().toStrings();

  // Without the update flag the hash is computed from the entries, and neither the lines nor the
  // stored batch hash change.
  EXPECT_EQ(facade.calculateFileHash(document, false), 12345679);
  EXPECT_EQ(document.getLines(), before);
  EXPECT_EQ(document.getBatches()[0].getBatchControl()->getEntryHash(), util::types::BigInteger(21445679));

  EXPECT_EQ(facade.calculateFileHash(document, true), 12345679);
  EXPECT_EQ(document.getBatches()[0].getBatchControl()->getEntryHash(), util::types::BigInteger(12345679));
  EXPECT_EQ(document.getFileControl()->getEntryHashTotals(), int64_t{12345679});
  std::vector<std::string> expected = before;
  // The hash fills the ten characters at zero-based offsets 21 to 30, padded with zeros on the
  // left, so 12345679 becomes 0012345679. The batch control's field is updated too, yet its raw
  // line stays as it was, because only index 5 differs in the expected lines.
  expected[5] = before[5].substr(0, 21) + "0012345679" + before[5].substr(31);
  EXPECT_EQ(document.getLines(), expected);
  EXPECT_EQ(document.getFileControl()->getRecord(), expected[5]);
}

// Batches are updated in order and nothing is rolled back. The first batch keeps its new hash of
// 5, the second fails before its control is touched, and the file control and its line are never
// reached.
TEST(AchFacadeTotals, FileHashUpdateKeepsWhatWasDoneBeforeAFailingBatch) {
  std::vector<ACHBatch> batches;
  batches.push_back(batchOfIdentifications({"00000005"}));
  batches.push_back(batchOf({Entry{.rdfi = std::nullopt}}));
  // batchOf leaves the control out, and without one the first batch would already fail for the
  // wrong reason.
  for (ACHBatch& b : batches) b.setBatchControl(std::make_unique<achfile::domain::BatchControl>());
  ACHDocument document = documentOf(std::move(batches), 3);
  document.setFileControl(std::make_unique<achfile::domain::FileControl>());
  document.getFileControl()->setLineNumber(3).setRecord(std::string("L3"));
  AchFacade facade;
  EXPECT_THROW(facade.calculateFileHash(document, true), util::PlainError);
  EXPECT_EQ(document.getBatches()[0].getBatchControl()->getEntryHash(), util::types::BigInteger(5));
  EXPECT_FALSE(document.getBatches()[1].getBatchControl()->getEntryHash());
  EXPECT_FALSE(document.getFileControl()->getEntryHashTotals());
  EXPECT_EQ(document.getLines()[2], "L3");
}

// A partly filled block counts as a whole one: 25 lines at 10 per block give 3, 30 also give 3,
// and 31 give 4. No lines give no blocks, and a plus sign in the factor is accepted, so 7 lines at
// "+5" give 2.
TEST(AchFacadeTotals, BlockCountRoundsTheLinesUpToWholeBlocks) {
  struct Case {
    int32_t lines;
    std::optional<std::string> blockingFactor;
    int32_t blocks;
  };
  const std::vector<Case> cases = {
      {25, "10", 3}, {30, "10", 3}, {31, "10", 4}, {0, "10", 0}, {1, "10", 1}, {7, "+5", 2},
  };
  AchFacade facade;
  for (const auto& c : cases) {
    ACHDocument document = documentOf({}, 0);
    // Only the count is set and the document holds no lines, so the result must come from the
    // stored number.
    document.setNumberOfLines(c.lines);
    document.setFileHeader(std::make_unique<achfile::domain::FileHeader>());
    document.getFileHeader()->setBlockingFactor(c.blockingFactor);
    EXPECT_EQ(facade.calculateBlockCount(document), c.blocks) << c.lines << " lines";
  }
}

// The kind of failure depends on the cause: zero is an arithmetic failure, an absent or unreadable
// factor is a number format failure, and a document without a header is a missing value.
TEST(AchFacadeTotals, BlockCountFailsForABlockingFactorThatIsNoDivisor) {
  AchFacade facade;
  auto documentWith = [](std::optional<std::string> blockingFactor) {
    ACHDocument document = documentOf({}, 25);
    document.setFileHeader(std::make_unique<achfile::domain::FileHeader>());
    document.getFileHeader()->setBlockingFactor(std::move(blockingFactor));
    return document;
  };
  EXPECT_THROW(facade.calculateBlockCount(documentWith("0")), util::ArithmeticFailure);
  EXPECT_THROW(facade.calculateBlockCount(documentWith(std::nullopt)), util::NumberFormatFailure);
  // The second character is the letter O, not a zero.
  EXPECT_THROW(facade.calculateBlockCount(documentWith("1O")), util::NumberFormatFailure);
  // A leading blank is not trimmed away before parsing.
  EXPECT_THROW(facade.calculateBlockCount(documentWith(" 10")), util::NumberFormatFailure);
  EXPECT_THROW(facade.calculateBlockCount(documentOf({}, 25)), util::MissingValueFailure);
}

TEST(AchFacadeTotals, EntryAndAddendaCountAddsTheAddendaOfEveryEntry) {
  AchFacade facade;
  EXPECT_EQ(facade.calculateTransAndAddendaCount(batchOf({})), 0);
  // Three entries plus 0, 1 and 2 addenda make 6.
  EXPECT_EQ(facade.calculateTransAndAddendaCount(
                batchOf({Entry{.addenda = 0}, Entry{.addenda = 1}, Entry{.addenda = 2}})),
            6);
}

}  // namespace
