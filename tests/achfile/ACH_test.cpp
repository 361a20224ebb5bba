/*
 * Exercises ACH from metadata to a full read. One test checks that the record classes and metadata
 * are shared, one reads a fixture with four kinds of batch and checks the resulting structure, and
 * one breaks the input half way to see that the failure is reported.
 */
#include "achfile/ACH.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "AchFixtures.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "util/Failure.hpp"

namespace {

using achfile::ACH;
using achfile::document::ACHDocument;

TEST(ACHTest, CollectsTheRecordClassesOncePerProcess) {
  std::set<std::string> names;
  for (const beanmetadata::ClassInfo* cls : ACH::ACH_CLASSES()) names.insert(std::string(cls->getSimpleName()));
  // The set drops repeated names, so this counts distinct simple names.
  EXPECT_EQ(names.size(), 33u);
  EXPECT_TRUE(names.count("IATAddendaRecord"));
  EXPECT_TRUE(names.count("ForeignCorrespondentBankIATAddendaRecord"));

  ACH first;
  ACH second;
  // Both objects are alive at this point, so equal addresses mean one shared metadata object.
  EXPECT_EQ(&first.getMetadata(), &second.getMetadata());
}

TEST(ACHTest, ReadsEveryKindOfBatch) {
  std::istringstream in(achtest::readFixture("well_formed_multi_batch.ach"));
  ACHDocument document = ACH().read(in);
  EXPECT_TRUE(document.isValid());
  EXPECT_EQ(document.getNumberOfLines(), 30);
  // Must stop the test on a mismatch, because the batches are indexed below.
  ASSERT_EQ(document.getBatchCount(), 4);
  const auto& batches = document.getBatches();
  EXPECT_EQ(batches[0].getBatchType(), "PPD");
  EXPECT_EQ(batches[0].getDetails().size(), 2u);
  EXPECT_EQ(batches[0].getDetails()[0].getAddendaRecords().size(), 1u);

  const auto& ctx = batches[1].getDetails().at(0);
  // The number the record itself declares is checked here, the addenda actually attached to it on
  // the next line.
  EXPECT_EQ(ctx.getDetailRecord()->cast<achfile::domain::detail::CTXEntryDetail>().getNumberOfAddendaRecords(), 2);
  EXPECT_EQ(ctx.getAddendaRecords().size(), 2u);

  EXPECT_NE(dynamic_cast<achfile::domain::detail::COREntryDetail*>(batches[2].getDetails().at(0).getDetailRecord()),
            nullptr);
  EXPECT_NE(dynamic_cast<achfile::domain::IATBatchHeader*>(batches[3].getBatchHeader()), nullptr);
  EXPECT_EQ(batches[3].getDetails().at(0).getAddendaRecords().size(), 7u);
  EXPECT_EQ(document.getTransactionCount(), 5);
  // The sum over the batches: 1 for PPD, 2 for CTX, 1 for COR and 7 for IAT.
  EXPECT_EQ(document.getAddendaCount(), 11);
  EXPECT_EQ(document.getFileControl()->getLineNumber(), 26);
}

// Hands out its text, then fails instead of reporting the end.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    // The read area covers the object's own copy of the text, so underflow is reached only once
    // all of it has been consumed.
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  // The reading functions of std::istream turn an exception from the buffer into badbit, which
  // differs from a normal end of input.
  int_type underflow() override { throw std::runtime_error("device gone"); }

 private:
  std::string text_;
};

TEST(ACHTest, InputFailingPartWayIsNotAShortDocument) {
  const std::string content = achtest::readFixture("well_formed_multi_batch.ach");
  FailingBuffer buffer(content.substr(0, content.size() / 2));
  std::istream in(&buffer);
  try {
    ACH().read(in);
    // Reached only if the read returns normally. An exception of another type is not caught below
    // and also fails the test.
    FAIL() << "no failure";
  } catch (const util::IoFailure& failure) {
    EXPECT_EQ(failure.messageText(), "Error reading ACH document from input stream");
  }
}

}  // namespace
