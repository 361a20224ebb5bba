// Record behaviour: the setters that rewrite the raw line, amounts, record type tests, casts.
#include <gtest/gtest.h>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/addenda/CORAddendaRecord.hpp"
#include "achfile/domain/addenda/iat/IATAddendaRecords.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CheckEntryDetails.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "achfile/metadata/ACHMetadata.hpp"

namespace {

using namespace achfile::domain;
using util::types::BigDecimal;

// A record line is 94 characters long; the filler makes any write outside the expected positions
// show up when whole lines are compared.
std::string line(char fill = 'x') { return std::string(94, fill); }

// The line with positions start.. replaced by text.
std::string with(std::string base, size_t start, const std::string& text) { return base.replace(start, text.size(), text); }

TEST(RecordSetters, AmountsAndTotalsRewriteTheirPositionsInWholeCents) {
  detail::PPDEntryDetail entry;
  entry.setRecord(line());
  // The arguments are the unscaled value and the scale, so this is 123.45, written as 12345 cents
  // and zero-padded to the ten digits at positions 29 to 38.
  entry.setAmount(BigDecimal(12345, 2));
  EXPECT_EQ(entry.getRecord(), with(line(), 29, "0000012345"));
  entry.setAmount(BigDecimal(0, 0));
  EXPECT_EQ(entry.getRecord(), with(line(), 29, "0000000000"));
  entry.setAmount(BigDecimal(9999999999, 2));
  EXPECT_EQ(entry.getRecord(), with(line(), 29, "9999999999"));
  // A longer text is not cut: it takes the field's place and the line grows.
  entry.setAmount(BigDecimal(100000000, 0));
  // One hundred million has eleven digits in cents. The helper above would overwrite eleven
  // positions and keep the length at 94, so the expected line is built by taking out ten and
  // putting in eleven, 95 in all.
  EXPECT_EQ(entry.getRecord(), line().replace(29, 10, "10000000000"));

  BatchControl batchControl;
  batchControl.setRecord(line());
  // Each call rewrites its own twelve positions and keeps what the one before wrote: 1.00 becomes
  // 100 cents at 32, and 7 without decimals is scaled up to 700 at 20.
  batchControl.setTotalCredits(BigDecimal(100, 2)).setTotalDebits(BigDecimal(7, 0));
  EXPECT_EQ(batchControl.getRecord(), with(with(line(), 32, "000000000100"), 20, "000000000700"));

  FileControl fileControl;
  fileControl.setRecord(line());
  // 25 with scale 1 is 2.5, hence 250 cents.
  fileControl.setTotalCredits(BigDecimal(100, 2)).setTotalDebits(BigDecimal(25, 1));
  EXPECT_EQ(fileControl.getRecord(), with(with(line(), 43, "000000000100"), 31, "000000000250"));
}

TEST(RecordSetters, BatchNumbersRewritePositions87To93) {
  GeneralBatchHeader header;
  header.setRecord(line());
  header.setBatchNumber(5);
  EXPECT_EQ(header.getRecord(), with(line(), 87, "0000005"));
  BatchControl control;
  control.setRecord(line());
  control.setBatchNumber(5);
  EXPECT_EQ(control.getRecord(), with(line(), 87, "0000005"));
}

TEST(RecordSetters, WithoutARawLineOnlyTheFieldChanges) {
  detail::PPDEntryDetail entry;
  // With no line to rewrite, no cents text is needed, so 0.001 and a missing amount are both
  // accepted here; once a line is set, the setter refuses such values, as the next test shows.
  entry.setAmount(BigDecimal(1, 3)).setAmount(std::nullopt);
  EXPECT_EQ(entry.getRecord(), std::nullopt);
  IATBatchHeader header;
  header.setBatchNumber(9);
  EXPECT_EQ(header.getBatchNumber(), 9);
  EXPECT_EQ(header.getRecord(), std::nullopt);
}

TEST(RecordSetters, RewritingSettersRefuseWhatTheyCannotWrite) {
  GeneralBatchHeader header;
  header.setBatchNumber(3);
  try {
    // The header has no raw line, and a missing number is refused all the same, unlike the missing
    // amount above. The field changes before the failure, so it ends up empty and not at the
    // earlier 3.
    header.setBatchNumber(std::nullopt);
    FAIL();
  } catch (const util::MissingValueFailure& e) {
    EXPECT_EQ(e.message(), std::nullopt);
  }
  EXPECT_EQ(header.getBatchNumber(), std::nullopt);

  detail::CCDEntryDetail entry;
  entry.setRecord(line());
  EXPECT_THROW(entry.setAmount(std::nullopt), util::MissingValueFailure);
  // 123.456 is no whole number of cents, and the setter does not round.
  EXPECT_THROW(entry.setAmount(BigDecimal(123456, 3)), util::ArithmeticFailure);
  EXPECT_EQ(entry.getRecord(), line());  // unchanged by both
  // The field did take 123.456 before the line was to be written, so the getter, which wants two
  // places without rounding, fails on it.
  EXPECT_THROW(entry.getAmount(), util::ArithmeticFailure);
}

TEST(EntryDetail, AmountHasExactlyTwoPlaces) {
  detail::PPDEntryDetail entry;
  EXPECT_THROW(entry.getAmount(), util::MissingValueFailure);
  entry.setAmount(BigDecimal(123, 0));
  EXPECT_EQ(entry.getAmount().toPlainString(), "123.00");
  // Places beyond two may be dropped when they are zeros: 1.2300 gives 1.23, while 123.456 fails
  // above.
  entry.setAmount(BigDecimal(12300, 4));
  EXPECT_EQ(entry.getAmount().toPlainString(), "1.23");
  detail::COREntryDetail cor;
  cor.setAmount(BigDecimal(1234, 1)).setAddendaRecordIndicator(int16_t{1});
  // Calls through the base reference must give the same two-place amount: 123.4 comes back as
  // 123.40.
  const EntryDetail& asEntry = cor;
  EXPECT_EQ(asEntry.getAmount().toPlainString(), "123.40");
  EXPECT_EQ(asEntry.getAddendaRecordIndicator(), int16_t{1});
}

TEST(ACHRecord, IsComparesTheFamilysRecordTypeCode) {
  for (const auto& bean : achfile::metadata::ACHMetadata::shared().getBeansMetadata()) {
    auto record = static_cast<const achfile::metadata::ACHBeanMetadata&>(*bean).createRecord();
    for (RecordTypes type : RecordTypes::values())
      EXPECT_EQ(record->is(type), type.getRecordTypeCode() == record->getRecordTypeCode()) << bean->toString();
    // The addenda code and the AddendaRecord branch of the class tree have to cover the same
    // classes, so code that tests is() may cast to AddendaRecord afterwards.
    EXPECT_EQ(record->is(RecordTypes::ADDENDA), dynamic_cast<addenda::AddendaRecord*>(record.get()) != nullptr);
  }
  EXPECT_TRUE(GeneralBatchHeader().is(RecordTypes::BATCH_HEADER));
  EXPECT_TRUE(IATBatchHeader().is(RecordTypes::BATCH_HEADER));
  EXPECT_EQ(RecordTypes(RecordTypes::FILE_CONTROL).ordinal(), 5);
}

TEST(RecordTypes, InvalidRecordTypeCode) {
  for (const char* code : {"1", "5", "6", "7", "8", "9"}) EXPECT_FALSE(RecordTypes::invalidRecordTypeCode(code)) << code;
  // The match is on the whole text, so "11" is refused although "1" is a known code.
  for (const char* code : {"0", "2", "", "11", "a"}) EXPECT_TRUE(RecordTypes::invalidRecordTypeCode(code)) << code;
  EXPECT_TRUE(RecordTypes::invalidRecordTypeCode(std::nullopt));
}

TEST(ACHRecord, FixedAndReservedFields) {
  // These values come with the class and not from a line: none of these records has been read.
  EXPECT_EQ(FileHeader().getRecordSize(), "094");
  EXPECT_EQ(FileControl().getReserved(), std::string(39, ' '));
  EXPECT_EQ(detail::CTXEntryDetail().getReserved(), "  ");
  EXPECT_EQ(addenda::CORAddendaRecord().getAddendaTypeCode(), "98");
  EXPECT_EQ(addenda::iat::FifthIATAddendaRecord().getAddendaTypeCode(), "14");
  EXPECT_EQ(ACHRecord::reserved(0), "");
}

TEST(ACHRecord, CastVerifiesTheClass) {
  detail::PPDEntryDetail entry;
  ACHRecord& record = entry;
  EXPECT_EQ(&record.cast<EntryDetail>(), &entry);
  EXPECT_EQ(&record.cast<detail::PPDEntryDetail>(), &entry);
  try {
    record.cast<detail::COREntryDetail>();
    FAIL();
  } catch (const util::InvalidArgumentFailure& e) {
    // The message takes both dotted names from the class information, not from the C++ type names.
    EXPECT_EQ(e.messageText(),
              "Cannot cast com.velmor.ostrel.domain.detail.PPDEntryDetail to com.velmor.ostrel.domain.detail.COREntryDetail");
  }
}

// Holds nothing; it carries a list of types into a function template, which gets them back by
// deduction.
template <typename... T>
struct ClassList {};

// Every record class, abstract ones included.
using AllRecordClasses = ClassList<
    ACHRecord, FileHeader, FileControl, BatchHeader, GeneralBatchHeader, IATBatchHeader, BatchControl, EntryDetail,
    NonIATEntryDetail, NonIATEntryDetailChild, NonIATEntryDetailChildIdNumber, NonIATEntryDetailChildCompany,
    detail::ARCEntryDetail, detail::BOCEntryDetail, detail::POPEntryDetail, detail::RCKEntryDetail,
    detail::COREntryDetail, detail::DNEEntryDetail, detail::POSEntryDetail, detail::PPDEntryDetail,
    detail::TELEntryDetail, detail::WEBEntryDetail, detail::CCDEntryDetail, detail::CTXEntryDetail,
    detail::CIEEntryDetail, detail::IATEntryDetail, addenda::AddendaRecord, addenda::GeneralAddendaRecord,
    addenda::POSAddendaRecord, addenda::ReturnAddendaRecord, addenda::BaseCORAddendaRecord, addenda::CORAddendaRecord,
    addenda::iat::IATAddendaRecord, addenda::iat::FirstIATAddendaRecord, addenda::iat::SecondIATAddendaRecord,
    addenda::iat::ThirdIATAddendaRecord, addenda::iat::FourthIATAddendaRecord, addenda::iat::FifthIATAddendaRecord,
    addenda::iat::SixthIATAddendaRecord, addenda::iat::SeventhIATAddendaRecord,
    addenda::iat::RemittanceIATAddendaRecord, addenda::iat::ForeignCorrespondentBankIATAddendaRecord>;

template <typename... T>
void expectCastsLikeTheLanguage(ACHRecord& record, ClassList<T...>) {
  // The null pointer argument just tells the lambda its target type and is not dereferenced.
  auto check = [&record]<typename Target>(Target*) {
    Target* expected = dynamic_cast<Target*>(&record);
    // Stays null when cast throws, which is how the pointer form of dynamic_cast reports a
    // mismatch, so both outcomes compare as pointers.
    Target* cast = nullptr;
    try {
      cast = &record.cast<Target>();
    } catch (const util::InvalidArgumentFailure&) {
    }
    EXPECT_EQ(cast, expected) << record.getClass().getName() << " to " << Target::classInfo().getName();
  };
  (check(static_cast<T*>(nullptr)), ...);
}

TEST(ACHRecord, CastAgreesWithTheClassTreeForEveryClass) {
  // The class check of cast stands in for a dynamic_cast: each class's classInfo() must be its
  // own and name its C++ base's as its base.
  for (const achfile::metadata::ACHBeanMetadata* type : achfile::metadata::ACHMetadata::shared().getACHBeansMetadata()) {
    // Abstract classes cannot be created, so they take part as cast targets and not as records.
    std::unique_ptr<ACHRecord> record = type->createRecord();
    // A new record class must also be added to AllRecordClasses, or no cast to it is tried.
    expectCastsLikeTheLanguage(*record, AllRecordClasses());
  }
}

}  // namespace
