/*
 * Tests the document model without reading a file: batches and details are built by hand and added
 * to an ACHDocument. The tests cover the empty state, errors kept per line, validation rows, the
 * totals over all batches, and the batch type and equality of a single ACHBatch.
 */
#include "achfile/document/ACHDocument.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"

namespace {

using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using achfile::document::ValidationRow;
using achfile::domain::BatchControl;
using achfile::domain::GeneralBatchHeader;
using achfile::domain::addenda::GeneralAddendaRecord;
using achfile::domain::detail::PPDEntryDetail;

// Builds a batch with a header, the given number of PPD entries and the same number of addenda
// under each, but no batch control. Every call creates new records, which the equality test below
// relies on.
ACHBatch batchWithEntries(int entries, int addendaPerEntry = 0) {
  ACHBatch batch(std::make_unique<GeneralBatchHeader>());
  for (int i = 0; i < entries; ++i) {
    ACHBatchDetail detail(std::make_unique<PPDEntryDetail>());
    for (int a = 0; a < addendaPerEntry; ++a) detail.addAddendaRecord(std::make_unique<GeneralAddendaRecord>());
    // Moved because the detail was given its records through unique_ptr, so ownership passes on to
    // the batch.
    batch.addDetail(std::move(detail));
  }
  return batch;
}

TEST(ACHDocumentTest, NewDocumentIsEmptyAndValid) {
  ACHDocument document;
  EXPECT_TRUE(document.isValid());
  EXPECT_EQ(document.getFileHeader(), nullptr);
  EXPECT_EQ(document.getFileControl(), nullptr);
  EXPECT_TRUE(document.getBatches().empty());
  EXPECT_TRUE(document.getLines().empty());
  EXPECT_TRUE(document.getErrorListPerLine().empty());
  EXPECT_TRUE(document.getFieldValidationErrorRows().empty());
  // Absent altogether, unlike the collections above, which exist and are empty.
  EXPECT_FALSE(document.getAchRecordObjects().has_value());
  EXPECT_EQ(document.getNumberOfLines(), 0);
  EXPECT_EQ(document.getBatchCount(), 0);
  EXPECT_EQ(document.getTransactionCount(), 0);
  EXPECT_EQ(document.getAddendaCount(), 0);
}

TEST(ACHDocumentTest, ErrorsOfOneLineKeepTheirOrder) {
  ACHDocument document;
  document.addErrorForLine(7, "LINE 7. first");
  document.addErrorForLine(3, "LINE 3. other");
  document.addErrorForLine(7, "LINE 7. second");
  ASSERT_EQ(document.getErrorListPerLine().size(), 2u);
  EXPECT_EQ(document.getErrorListPerLine().at(7), (std::vector<std::string>{"LINE 7. first", "LINE 7. second"}));
}

TEST(ACHDocumentTest, ValidationRowsHoldTheDecimalLineNumber) {
  ACHDocument document;
  document.addFieldValidationError(12, "FileHeader -- finding");
  // A negative number shows that the line number is turned into text as it is, with no range
  // check.
  document.addFieldValidationError(-3, "odd");
  EXPECT_EQ(document.getFieldValidationErrorRows(),
            (std::vector<ValidationRow>{{"12", "FileHeader -- finding"}, {"-3", "odd"}}));
  document.clearFieldValidationError();
  EXPECT_TRUE(document.getFieldValidationErrorRows().empty());
}

TEST(ACHDocumentTest, CountsAreComputedOnceAndKept) {
  ACHDocument document;
  document.addBatch(batchWithEntries(3, 1));
  document.addBatch(batchWithEntries(2));
  // The first request fixes the totals: 3 + 2 entries, and 3 * 1 + 2 * 0 addenda.
  EXPECT_EQ(document.getTransactionCount(), 5);
  EXPECT_EQ(document.getAddendaCount(), 3);
  // This batch would raise the totals to 9 entries and 11 addenda. They stay at 5 and 3, while the
  // batch count does follow; a caller must add all batches before asking for the totals.
  document.addBatch(batchWithEntries(4, 2));
  EXPECT_EQ(document.getBatchCount(), 3);
  EXPECT_EQ(document.getTransactionCount(), 5);
  EXPECT_EQ(document.getAddendaCount(), 3);
}

TEST(ACHBatchTest, BatchTypeIsTheStandardEntryClassCode) {
  auto header = std::make_unique<GeneralBatchHeader>();
  header->setStandardEntryClassCode("CTX");
  EXPECT_EQ(ACHBatch(std::move(header)).getBatchType(), "CTX");
  // A header without a code and a batch without a header both give no type rather than an empty
  // one.
  EXPECT_EQ(ACHBatch(std::make_unique<GeneralBatchHeader>()).getBatchType(), std::nullopt);
  EXPECT_EQ(ACHBatch().getBatchType(), std::nullopt);
}

TEST(ACHBatchTest, EqualityComparesFlagAndRecordIdentity) {
  ACHBatch batch = batchWithEntries(2);
  batch.setBatchControl(std::make_unique<BatchControl>());
  // Compared with itself, so each record is the same object on both sides; the hash code must
  // agree as well.
  EXPECT_EQ(batch, batch);
  EXPECT_EQ(std::hash<ACHBatch>{}(batch), std::hash<ACHBatch>{}(batch));

  ACHBatch empty;
  ACHBatch otherEmpty;
  // Neither batch holds any records, so only the flag can tell them apart, as the change below
  // shows.
  EXPECT_EQ(empty, otherEmpty);
  EXPECT_EQ(empty.hashCode(), otherEmpty.hashCode());
  otherEmpty.setBalancedBatch(true);
  EXPECT_NE(empty, otherEmpty);

  // Distinct records are never the same records, however alike.
  EXPECT_NE(batchWithEntries(1), batchWithEntries(1));
}

}  // namespace
