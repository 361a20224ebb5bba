// The collected metadata of the library's record classes: merged examples, views, lookups,
// record creation and storing values.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../../support/LogCapture.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/RecordClasses.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CheckEntryDetails.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "achfile/metadata/ACHMetadata.hpp"
#include "beanmetadata/BeanMetadataException.hpp"

namespace {

using namespace achfile::domain;
using namespace achfile::metadata;
using achfile::annotation::InclusionRequirement;
using beanmetadata::Value;

// Reads from the metadata shared by the whole program. Both lookups are dereferenced unchecked, so
// the class must be a collected one and the field must exist.
const ACHFieldMetadata& fieldOf(const beanmetadata::ClassInfo& type, const char* name) {
  return *ACHMetadata::shared().getBeanMetadata(type)->getFieldMetadata(name);
}

// Compares fields declared in the record class itself with inherited and re-declared ones, to show
// which level of the chain supplies the result.
TEST(ACHMetadata, MergedExamples) {
  const auto& fileHeaderCode = fieldOf(FileHeader::classInfo(), "recordTypeCode");
  EXPECT_EQ(fileHeaderCode.getStart(), 0);
  // The end is exclusive: start 0 plus length 1.
  EXPECT_EQ(fileHeaderCode.getEnd(), 1);
  EXPECT_EQ(fileHeaderCode.getInclusionRequirement(), InclusionRequirement::MANDATORY);
  EXPECT_TRUE(fileHeaderCode.isTypeTag());
  EXPECT_TRUE(fileHeaderCode.isReadOnly());
  EXPECT_EQ(fileHeaderCode.getValues(), std::vector<std::string>{"1"});
  EXPECT_EQ(fileHeaderCode.getRecordClassName(), "com.velmor.ostrel.domain.FileHeader");

  const auto& ppdCode = fieldOf(detail::PPDEntryDetail::classInfo(), "recordTypeCode");
  EXPECT_EQ(ppdCode.getValues(), std::vector<std::string>{"6"});
  // The field was asked for through PPDEntryDetail, but the name given is that of the parent class
  // which declares it.
  EXPECT_EQ(ppdCode.getRecordClassName(), "com.velmor.ostrel.domain.EntryDetail");

  // COREntryDetail re-declares the amount with a constant of ten zeros, as long as the field
  // itself. That makes it a type tag, yet it stays writable, unlike recordTypeCode.
  const auto& corAmount = fieldOf(detail::COREntryDetail::classInfo(), "amount");
  EXPECT_TRUE(corAmount.isTypeTag());
  EXPECT_EQ(corAmount.getValues(), std::vector<std::string>{"0000000000"});
  EXPECT_EQ(corAmount.getStart(), 29);
  EXPECT_FALSE(corAmount.isReadOnly());
  EXPECT_EQ(corAmount.getRecordClassName(), "com.velmor.ostrel.domain.detail.COREntryDetail");

  // The same inherited field is narrowed in two ways: BOC keeps both constants but makes the field
  // optional, while COR leaves "1" as the single allowed value.
  const auto& bocIndicator = fieldOf(detail::BOCEntryDetail::classInfo(), "addendaRecordIndicator");
  EXPECT_TRUE(bocIndicator.isOptional());
  EXPECT_EQ(bocIndicator.getValues(), (std::vector<std::string>{"0", "1"}));
  EXPECT_EQ(fieldOf(detail::COREntryDetail::classInfo(), "addendaRecordIndicator").getValues(),
            std::vector<std::string>{"1"});
}

// The text is the simple name of the declaring class, an arrow, the property name and the type in
// brackets, followed by a space. Error messages embed it, so a change here changes those too.
TEST(ACHMetadata, DescriptorTexts) {
  EXPECT_EQ(fieldOf(FileHeader::classInfo(), "immediateDestination").toString(),
            "FileHeader->immediateDestination[String] ");
  EXPECT_EQ(fieldOf(BatchControl::classInfo(), "serviceClassCode").toString(), "BatchControl->serviceClassCode[String] ");
  // PPD inherits the amount and therefore shows EntryDetail, whereas COR declares its own and
  // shows itself in the next check.
  EXPECT_EQ(fieldOf(detail::PPDEntryDetail::classInfo(), "amount").toString(), "EntryDetail->amount[BigDecimal] ");
  EXPECT_EQ(fieldOf(detail::COREntryDetail::classInfo(), "amount").toString(), "COREntryDetail->amount[BigDecimal] ");
  EXPECT_EQ(fieldOf(detail::ARCEntryDetail::classInfo(), "recordTypeCode").toString(),
            "EntryDetail->recordTypeCode[String] ");
  EXPECT_EQ(fieldOf(FileHeader::classInfo(), "lineNumber").toString(), "ACHRecord->lineNumber[int] ");
}

// The full list also holds two bookkeeping properties that have no place in the line layout.
TEST(ACHMetadata, AchFieldListLeavesOutLineNumberAndRecord) {
  const ACHBeanMetadata& bean = *ACHMetadata::shared().getBeanMetadata(FileHeader::classInfo());
  std::set<std::string> all, ach;
  for (const auto* f : bean.getFieldsMetadata()) all.insert(f->getName());
  for (const auto* f : bean.getACHFieldsMetadata()) ach.insert(f->getName());
  EXPECT_TRUE(all.count("lineNumber") && all.count("record"));
  EXPECT_FALSE(ach.count("lineNumber") || ach.count("record"));
  // Together with the checks above, the difference of exactly 2 shows that no other field was left
  // out.
  EXPECT_EQ(all.size(), ach.size() + 2);
  EXPECT_FALSE(bean.getFieldMetadata("lineNumber")->isACHField());
}

// Checks how the record classes are grouped by the first character of a line.
TEST(ACHMetadata, RecordClassesOfEachRecordTypeCode) {
  const ACHMetadata& metadata = ACHMetadata::shared();
  EXPECT_EQ(metadata.getBeansMetadata().size(), 32u);  // the abstract IATAddendaRecord is skipped
  EXPECT_EQ(RecordClasses::all().size(), 33u);
  // The counts add up to the 32 collected classes: 1 + 2 + 14 + 13 + 1 + 1. The code "0" belongs
  // to no class and must give an empty list, not a failure.
  std::map<std::string, size_t> expected = {{"1", 1}, {"5", 2}, {"6", 14}, {"7", 13}, {"8", 1}, {"9", 1}, {"0", 0}};
  for (const auto& [code, count] : expected) {
    const auto& types = metadata.typesForRecordTypeCode(code);
    EXPECT_EQ(types.size(), count) << code;
    for (const auto* t : types) EXPECT_TRUE(t->recordTypeCodeIs(code));
  }
  // A set, so the check does not depend on the order in which the two headers are returned.
  std::set<std::string_view> batchHeaders;
  for (const auto* t : metadata.typesForRecordTypeCode("5")) batchHeaders.insert(t->getSimpleName());
  EXPECT_EQ(batchHeaders, (std::set<std::string_view>{"GeneralBatchHeader", "IATBatchHeader"}));
}

// The repeated request for "0" must be logged twice, so answering from a prepared list must not
// skip the trace line.
TEST(ACHMetadata, TypesForRecordTypeCodeLogsEveryRequestAtTrace) {
  const auto& logger = util::log::getLogger("com.velmor.ostrel.metadata.ACHMetadata");
  const auto level = logger.level();
  logger.setLevel(util::log::Level::Trace);
  testsupport::LogCapture capture;
  ACHMetadata::shared().typesForRecordTypeCode("0");
  ACHMetadata::shared().typesForRecordTypeCode("0");
  ACHMetadata::shared().typesForRecordTypeCode("9");
  // Restored before the checks, so the raised level does not outlast the three calls being
  // observed.
  logger.setLevel(level);
  EXPECT_EQ(capture.count("TRACE typesForRecordTypeCode: For 0 Found []"), 2u);
  EXPECT_EQ(capture.count("TRACE typesForRecordTypeCode: For 9 Found [BeanMetadata[FileControl]]"), 1u);
}

// Goes through every collected class, so a new record class is covered without a change here.
TEST(ACHMetadata, EveryDescriptorCreatesAnEmptyRecordOfItsClass) {
  for (const auto& bean : ACHMetadata::shared().getBeansMetadata()) {
    std::unique_ptr<beanmetadata::Bean> record = bean->createInstance();
    ASSERT_NE(record, nullptr);
    // Compares addresses: the record must report the very ClassInfo object its descriptor was
    // built from.
    EXPECT_EQ(&record->getClass(), &bean->getType());
  }
  auto header = ACHMetadata::shared().getBeanMetadata(FileHeader::classInfo())->createRecord();
  // A new record already answers with its type code, although no line has been stored in it yet.
  EXPECT_EQ(header->getRecordTypeCode(), "1");
  EXPECT_EQ(header->getRecord(), std::nullopt);
}

// Turns the outcome into a text that can be compared. Success gives "no failure", and exceptions
// of other kinds pass through and fail the test.
std::string applyFailure(const ACHFieldMetadata& field, ACHRecord& record, Value value) {
  try {
    field.applyValue(record, std::move(value));
  } catch (const beanmetadata::BeanMetadataException& e) {
    return e.messageText();
  }
  return "no failure";
}

// Walks through the refusals in turn, then a successful store, a cleared value and a setter that
// throws.
TEST(ACHMetadata, ApplyValueIntoRecordFields) {
  FileHeader header;
  EXPECT_EQ(applyFailure(fieldOf(FileHeader::classInfo(), "recordTypeCode"), header, Value("1")),
            "Error applying value. Field is read-only FileHeader->recordTypeCode[String] ");
  // An empty Value stands for null. The line number is a plain int that cannot hold it. The
  // expected text joins message and descriptor without a space.
  EXPECT_EQ(applyFailure(fieldOf(FileHeader::classInfo(), "lineNumber"), header, Value()),
            "Cannot apply null to primitive fieldACHRecord->lineNumber[int] ");
  detail::PPDEntryDetail entry;
  // The field is a Short and the value a string. No conversion is attempted, even though "7" would
  // read as a number.
  EXPECT_EQ(applyFailure(fieldOf(detail::PPDEntryDetail::classInfo(), "checkDigit"), entry, Value("7")),
            "Cannot apply field value. Types are incompatible. EntryDetail->checkDigit[Short] ");
  // The result is the same record object that was passed in, hence the comparison of addresses.
  EXPECT_EQ(&fieldOf(detail::PPDEntryDetail::classInfo(), "transactionCode").applyValue(entry, Value::plainInt(22)),
            &entry);
  EXPECT_EQ(entry.getTransactionCode(), 22);
  // Unlike the int above, this Integer field can be empty, so null is accepted and clears the 22
  // stored before.
  fieldOf(detail::PPDEntryDetail::classInfo(), "transactionCode").applyValue(entry, Value());
  EXPECT_EQ(entry.getTransactionCode(), std::nullopt);
  // A refusing setter: the failure is the cause and carries no message.
  entry.setRecord(std::string(94, ' '));
  try {
    // Null is stored into the amount while the record holds a 94-character line, and the setter
    // throws.
    fieldOf(detail::PPDEntryDetail::classInfo(), "amount").applyValue(entry, Value());
    FAIL();
  } catch (const beanmetadata::BeanMetadataException& e) {
    // The outer exception says which field was being set, while the setter's own failure stays
    // reachable as the root cause.
    EXPECT_EQ(e.messageText(), "Error applying value EntryDetail->amount[BigDecimal] ");
    EXPECT_EQ(e.rootCause().message(), std::nullopt);
  }
}

}  // namespace
