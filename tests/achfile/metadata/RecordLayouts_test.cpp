// Every merged layout of the 32 record classes, field by field, and that each covers the whole line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
using namespace achfile::metadata;
using enum achfile::annotation::InclusionRequirement;

// One expected field as it should look after merging the class chain. The table fills these
// members by position, so their order is part of every row: exchanging start and length would
// still compile and would give each row a different meaning.
struct ExpectedField {
  // The property name with just its first letter made small, which is why names such as
  // "iSODestinationCountryCode" and "iATIndicator" occur. It must match the metadata letter for
  // letter.
  const char* name;
  // Offset of the first character, counted from 0. The record type code therefore sits at 0 and
  // the next field starts at 1.
  int start;
  // Width in characters. Start plus length gives the first position after the field, so an amount
  // at 29 with length 10 is followed by a field at 39.
  int length;
  // The requirement after merging, which may differ from the parent's. The addendaRecordIndicator
  // is MANDATORY where it comes from EntryDetail, but OPTIONAL in the BOC and POP layouts, which
  // re-declare it.
  achfile::annotation::InclusionRequirement inclusion;
  // The allowed constants in declaration order, which need not be sorted: foreignExchangeIndicator
  // lists "FV" before "FF". An empty list means that the field has no constants. Each constant is
  // as wide as its field, for instance "094" for a length of 3.
  std::vector<std::string> values;
  // True for fields whose constants help to tell record classes apart. Each such row lists
  // constants, as the start-up check demands, but constants alone do not make a tag:
  // serviceClassCode has the same four values in BatchControl and in the batch headers, and is a
  // tag in the headers alone.
  bool typeTag;
  // Simple name of the property type. The same field name can have different types in different
  // classes: traceNumber is a String in the entry details but a BigInteger in POSAddendaRecord and
  // ReturnAddendaRecord.
  const char* type;
  // True when no level of the chain offers a write accessor. This holds for the record type codes,
  // the addenda type codes and the BLANK fields, and also for recordSize. A type tag may still be
  // writable, as the amount of COREntryDetail is.
  bool readOnly;
  // Simple name of the class whose declaration took effect, which can be any level of the chain.
  // In COREntryDetail, transactionCode comes from EntryDetail, dfiAccountNumber from
  // NonIATEntryDetail and amount from the class itself.
  const char* declaringClass;
  // Compared for Date fields alone; the empty text in other rows is a filler. A field can hold a
  // date and still be a String, as dateOfDeath and companyDescriptiveDate do, and then it has no
  // pattern to check. For Date fields the pattern is as long as the field: "yyMMdd" for 6, "MMdd"
  // for 4.
  const char* dateFormat;
};

// Joins one concrete record class to the complete list of fields its lines should have.
struct ExpectedLayout {
  // Points at the class description that the record class itself provides and serves as the key
  // for the metadata lookup. The table does not own it.
  const beanmetadata::ClassInfo* type;
  // Must be listed by rising start, because the test compares position by position with the
  // metadata. The lineNumber and record properties are not listed, as they are not part of the
  // line.
  std::vector<ExpectedField> fields;
};

// The expected layouts written out in full, with inherited fields repeated in each class instead
// of being derived. A change to a shared parent must therefore be copied into every layout that
// inherits it: transactionCode of EntryDetail, for example, appears in fourteen of them. The
// classes are in alphabetical order for the reader, but the tests look each one up by its class,
// so the order has no effect.
const std::vector<ExpectedLayout>& expectedLayouts() {
  // Built on the first call and kept. In each layout the lengths add up to 94, as in FileControl:
  // 1 + 6 + 6 + 8 + 10 + 12 + 12 + 39. Widening a field thus means narrowing another and moving
  // every start between them. Related layouts often split the same stretch differently: POP
  // divides the 15 characters from 39 into 9 + 4 + 2, and CTX divides the 22 characters from 54
  // into 4 + 16 + 2.
  static const std::vector<ExpectedLayout> layouts = {
    {&detail::ARCEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"checkSerialNumber", 39, 15, MANDATORY, {}, false, "String", false, "ARCEntryDetail", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "ARCEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::BOCEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"checkSerialNumber", 39, 15, MANDATORY, {}, false, "String", false, "BOCEntryDetail", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "BOCEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, OPTIONAL, {"0", "1"}, false, "Short", false, "BOCEntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&BatchControl::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"8"}, true, "String", true, "BatchControl", ""},
      {"serviceClassCode", 1, 3, MANDATORY, {"200", "220", "225", "280"}, false, "String", false, "BatchControl", ""},
      {"entryAddendaCount", 4, 6, MANDATORY, {}, false, "Integer", false, "BatchControl", ""},
      {"entryHash", 10, 10, MANDATORY, {}, false, "BigInteger", false, "BatchControl", ""},
      {"totalDebits", 20, 12, MANDATORY, {}, false, "BigDecimal", false, "BatchControl", ""},
      {"totalCredits", 32, 12, MANDATORY, {}, false, "BigDecimal", false, "BatchControl", ""},
      {"companyIdentification", 44, 10, MANDATORY, {}, false, "String", false, "BatchControl", ""},
      {"messageAuthenticationCode", 54, 19, OPTIONAL, {}, false, "String", false, "BatchControl", ""},
      {"reserved", 73, 6, BLANK, {}, false, "String", true, "BatchControl", ""},
      {"originatingDfiIdentification", 79, 8, MANDATORY, {}, false, "String", false, "BatchControl", ""},
      {"batchNumber", 87, 7, MANDATORY, {}, false, "Integer", false, "BatchControl", ""},
     }},
    {&detail::CCDEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildCompany", ""},
      {"receivingCompanyName", 54, 22, REQUIRED, {}, false, "String", false, "NonIATEntryDetailChildCompany", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildCompany", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::CIEEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "CIEEntryDetail", ""},
      {"receivingCompanyName", 54, 22, REQUIRED, {}, false, "String", false, "CIEEntryDetail", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "CIEEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&addenda::CORAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"98"}, true, "String", true, "BaseCORAddendaRecord", ""},
      {"changeCode", 3, 3, MANDATORY, {}, false, "String", false, "CORAddendaRecord", ""},
      {"originalEntryTraceNumber", 6, 15, MANDATORY, {}, false, "String", false, "BaseCORAddendaRecord", ""},
      {"reserved", 21, 6, BLANK, {}, false, "String", true, "BaseCORAddendaRecord", ""},
      {"originalRDFIID", 27, 8, REQUIRED, {}, false, "String", false, "BaseCORAddendaRecord", ""},
      {"correctedData", 35, 29, MANDATORY, {}, false, "String", false, "BaseCORAddendaRecord", ""},
      {"reserved2", 64, 15, BLANK, {}, false, "String", true, "CORAddendaRecord", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "BaseCORAddendaRecord", ""},
     }},
    {&detail::COREntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {"0000000000"}, true, "BigDecimal", false, "COREntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "COREntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"1"}, false, "Short", false, "COREntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::CTXEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildCompany", ""},
      {"numberOfAddendaRecords", 54, 4, MANDATORY, {}, false, "Short", false, "CTXEntryDetail", ""},
      {"receivingCompanyName", 58, 16, REQUIRED, {}, false, "String", false, "CTXEntryDetail", ""},
      {"reserved", 74, 2, BLANK, {}, false, "String", true, "CTXEntryDetail", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildCompany", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::DNEEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "DNEEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&addenda::iat::FifthIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"14"}, true, "String", true, "FifthIATAddendaRecord", ""},
      {"receivingDFIName", 3, 35, MANDATORY, {}, false, "String", false, "FifthIATAddendaRecord", ""},
      {"receivingDFIIDNumberQualifier", 38, 2, MANDATORY, {"01", "02", "03"}, false, "String", false, "FifthIATAddendaRecord", ""},
      {"receivingDFIIDNumber", 40, 34, MANDATORY, {}, false, "String", false, "FifthIATAddendaRecord", ""},
      {"receivingDFIBranchCountryCode", 74, 3, MANDATORY, {}, false, "String", false, "FifthIATAddendaRecord", ""},
      {"reserved", 77, 10, BLANK, {}, false, "String", true, "FifthIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&FileControl::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"9"}, true, "String", true, "FileControl", ""},
      {"batchCount", 1, 6, MANDATORY, {}, false, "Integer", false, "FileControl", ""},
      {"blockCount", 7, 6, MANDATORY, {}, false, "Integer", false, "FileControl", ""},
      {"entryAddendaCount", 13, 8, MANDATORY, {}, false, "Integer", false, "FileControl", ""},
      {"entryHashTotals", 21, 10, MANDATORY, {}, false, "Long", false, "FileControl", ""},
      {"totalDebits", 31, 12, MANDATORY, {}, false, "BigDecimal", false, "FileControl", ""},
      {"totalCredits", 43, 12, MANDATORY, {}, false, "BigDecimal", false, "FileControl", ""},
      {"reserved", 55, 39, BLANK, {}, false, "String", true, "FileControl", ""},
     }},
    {&FileHeader::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"1"}, true, "String", true, "FileHeader", ""},
      {"priorityCode", 1, 2, REQUIRED, {"01"}, false, "String", false, "FileHeader", ""},
      {"immediateDestination", 3, 10, MANDATORY, {}, false, "String", false, "FileHeader", ""},
      {"immediateOrigin", 13, 10, MANDATORY, {}, false, "String", false, "FileHeader", ""},
      {"fileCreationDate", 23, 6, MANDATORY, {}, false, "Date", false, "FileHeader", "yyMMdd"},
      {"fileCreationTime", 29, 4, OPTIONAL, {}, false, "String", false, "FileHeader", ""},
      {"fileIdModifier", 33, 1, MANDATORY, {}, false, "String", false, "FileHeader", ""},
      {"recordSize", 34, 3, MANDATORY, {"094"}, false, "String", true, "FileHeader", ""},
      {"blockingFactor", 37, 2, MANDATORY, {"10"}, false, "String", false, "FileHeader", ""},
      {"formatCode", 39, 1, MANDATORY, {"1"}, false, "String", false, "FileHeader", ""},
      {"immediateDestinationName", 40, 23, OPTIONAL, {}, false, "String", false, "FileHeader", ""},
      {"immediateOriginName", 63, 23, OPTIONAL, {}, false, "String", false, "FileHeader", ""},
      {"referenceCode", 86, 8, OPTIONAL, {}, false, "String", false, "FileHeader", ""},
     }},
    {&addenda::iat::FirstIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"10"}, true, "String", true, "FirstIATAddendaRecord", ""},
      {"transactionTypeCode", 3, 3, REQUIRED, {"ANN", "BUS", "DEP", "LOA", "MIS", "MOR", "PEN", "RLS", "REM", "SAL", "TAX", "TEL", "WEB", "ARC", "BOC", "POP", "RCK"}, false, "String", false, "FirstIATAddendaRecord", ""},
      {"foreignPaymentAmount", 6, 18, REQUIRED, {}, false, "BigDecimal", false, "FirstIATAddendaRecord", ""},
      {"foreignTraceNumber", 24, 22, OPTIONAL, {}, false, "String", false, "FirstIATAddendaRecord", ""},
      {"receivingCompanyNameOrIndividualName", 46, 35, MANDATORY, {}, false, "String", false, "FirstIATAddendaRecord", ""},
      {"reserved", 81, 6, BLANK, {}, false, "String", true, "FirstIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::iat::ForeignCorrespondentBankIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"18"}, true, "String", true, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"bankName", 3, 35, MANDATORY, {}, false, "String", false, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"bankIDNumberQualifier", 38, 2, MANDATORY, {"01", "02", "03"}, false, "String", false, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"bankIDNumber", 40, 34, MANDATORY, {}, false, "String", false, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"bankBranchCountryCode", 74, 3, MANDATORY, {}, false, "String", false, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"reserved", 77, 6, BLANK, {}, false, "String", true, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"addendaSequenceNumber", 83, 4, MANDATORY, {}, false, "Integer", false, "ForeignCorrespondentBankIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::iat::FourthIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"13"}, true, "String", true, "FourthIATAddendaRecord", ""},
      {"originatingDFIName", 3, 35, MANDATORY, {}, false, "String", false, "FourthIATAddendaRecord", ""},
      {"originatingDFIIdentificationNumberQualifier", 38, 2, MANDATORY, {"01", "02", "03"}, false, "String", false, "FourthIATAddendaRecord", ""},
      {"originatingDFIIdentification", 40, 34, MANDATORY, {}, false, "String", false, "FourthIATAddendaRecord", ""},
      {"originatingDFIBranchCountryCode", 74, 3, MANDATORY, {}, false, "String", false, "FourthIATAddendaRecord", ""},
      {"reserved", 77, 10, BLANK, {}, false, "String", true, "FourthIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::GeneralAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"05"}, true, "String", true, "GeneralAddendaRecord", ""},
      {"paymentRelatedInformation", 3, 80, OPTIONAL, {}, false, "String", false, "GeneralAddendaRecord", ""},
      {"addendaSequenceNumber", 83, 4, MANDATORY, {}, false, "Integer", false, "GeneralAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "GeneralAddendaRecord", ""},
     }},
    {&GeneralBatchHeader::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"5"}, true, "String", true, "BatchHeader", ""},
      {"serviceClassCode", 1, 3, MANDATORY, {"200", "220", "225", "280"}, true, "String", false, "BatchHeader", ""},
      {"companyName", 4, 16, MANDATORY, {}, false, "String", false, "GeneralBatchHeader", ""},
      {"companyDiscretionaryData", 20, 20, OPTIONAL, {}, false, "String", false, "GeneralBatchHeader", ""},
      {"companyID", 40, 10, MANDATORY, {}, false, "String", false, "GeneralBatchHeader", ""},
      {"standardEntryClassCode", 50, 3, MANDATORY, {"CCD", "CIE", "COR", "CTX", "PPD", "ARC", "BOC", "POP", "TEL", "WEB", "RCK", "POS", "DNE"}, true, "String", false, "GeneralBatchHeader", ""},
      {"companyEntryDescription", 53, 10, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"companyDescriptiveDate", 63, 6, OPTIONAL, {}, false, "String", false, "GeneralBatchHeader", ""},
      {"effectiveEntryDate", 69, 6, REQUIRED, {}, false, "Date", false, "BatchHeader", "yyMMdd"},
      {"settlementDate", 75, 3, OPTIONAL, {}, false, "Short", false, "BatchHeader", ""},
      {"originatorStatusCode", 78, 1, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"originatorDFIIdentifier", 79, 8, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"batchNumber", 87, 7, MANDATORY, {}, false, "Integer", false, "BatchHeader", ""},
     }},
    {&IATBatchHeader::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"5"}, true, "String", true, "BatchHeader", ""},
      {"serviceClassCode", 1, 3, MANDATORY, {"200", "220", "225", "280"}, true, "String", false, "BatchHeader", ""},
      {"iATIndicator", 4, 16, OPTIONAL, {}, false, "String", false, "IATBatchHeader", ""},
      {"foreignExchangeIndicator", 20, 2, MANDATORY, {"FV", "FF"}, true, "String", false, "IATBatchHeader", ""},
      {"foreignExchangeReferenceIndicator", 22, 1, REQUIRED, {"1", "2", "3"}, true, "String", false, "IATBatchHeader", ""},
      {"foreignExchangeReference", 23, 15, OPTIONAL, {}, false, "String", false, "IATBatchHeader", ""},
      {"iSODestinationCountryCode", 38, 2, MANDATORY, {}, false, "String", false, "IATBatchHeader", ""},
      {"originatorID", 40, 10, MANDATORY, {}, false, "String", false, "IATBatchHeader", ""},
      {"standardEntryClassCode", 50, 3, MANDATORY, {"IAT"}, true, "String", false, "IATBatchHeader", ""},
      {"companyEntryDescription", 53, 10, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"iSOOriginatingCurrencyCode", 63, 3, MANDATORY, {}, false, "String", false, "IATBatchHeader", ""},
      {"iSODestinationCurrencyCode", 66, 3, MANDATORY, {}, false, "String", false, "IATBatchHeader", ""},
      {"effectiveEntryDate", 69, 6, REQUIRED, {}, false, "Date", false, "BatchHeader", "yyMMdd"},
      {"settlementDate", 75, 3, OPTIONAL, {}, false, "Short", false, "BatchHeader", ""},
      {"originatorStatusCode", 78, 1, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"originatorDFIIdentifier", 79, 8, MANDATORY, {}, false, "String", false, "BatchHeader", ""},
      {"batchNumber", 87, 7, MANDATORY, {}, false, "Integer", false, "BatchHeader", ""},
     }},
    {&detail::IATEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"numberOfAddendaRecords", 12, 4, MANDATORY, {}, false, "Short", false, "IATEntryDetail", ""},
      {"reserved", 16, 13, BLANK, {}, false, "String", true, "IATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"accountNumber", 39, 35, MANDATORY, {}, false, "String", false, "IATEntryDetail", ""},
      {"blank1", 74, 2, BLANK, {}, false, "String", true, "IATEntryDetail", ""},
      {"gatewayOperatorOFACScreeningIndicator", 76, 1, OPTIONAL, {}, false, "String", false, "IATEntryDetail", ""},
      {"secondaryOFACScreeningIndicator", 77, 1, OPTIONAL, {}, false, "String", false, "IATEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"1"}, false, "Short", false, "IATEntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::POPEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"checkSerialNumber", 39, 9, MANDATORY, {}, false, "String", false, "POPEntryDetail", ""},
      {"terminalCity", 48, 4, MANDATORY, {}, false, "String", false, "POPEntryDetail", ""},
      {"terminalState", 52, 2, MANDATORY, {}, false, "String", false, "POPEntryDetail", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "POPEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, OPTIONAL, {"0", "1"}, false, "Short", false, "POPEntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&addenda::POSAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"02"}, true, "String", true, "POSAddendaRecord", ""},
      {"referenceInformation1", 3, 7, OPTIONAL, {}, false, "String", false, "POSAddendaRecord", ""},
      {"referenceInformation2", 10, 3, OPTIONAL, {}, false, "String", false, "POSAddendaRecord", ""},
      {"terminalIDCode", 13, 6, REQUIRED, {}, false, "String", false, "POSAddendaRecord", ""},
      {"transactionSerialNumber", 19, 6, REQUIRED, {}, false, "String", false, "POSAddendaRecord", ""},
      {"transactionDate", 25, 4, REQUIRED, {}, false, "Date", false, "POSAddendaRecord", "MMdd"},
      {"authorizationCodeOrCardExpiration", 29, 6, OPTIONAL, {}, false, "String", false, "POSAddendaRecord", ""},
      {"terminalLocation", 35, 27, REQUIRED, {}, false, "String", false, "POSAddendaRecord", ""},
      {"terminalCity", 62, 15, REQUIRED, {}, false, "String", false, "POSAddendaRecord", ""},
      {"terminalState", 77, 2, REQUIRED, {}, false, "String", false, "POSAddendaRecord", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "BigInteger", false, "POSAddendaRecord", ""},
     }},
    {&detail::POSEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"cardTransactionTypeCode", 76, 2, MANDATORY, {}, false, "String", false, "POSEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::PPDEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "PPDEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&detail::RCKEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"checkSerialNumber", 39, 15, MANDATORY, {}, false, "String", false, "RCKEntryDetail", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"discretionaryData", 76, 2, OPTIONAL, {}, false, "String", false, "RCKEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&addenda::iat::RemittanceIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"17"}, true, "String", true, "RemittanceIATAddendaRecord", ""},
      {"paymentRelatedInformation", 3, 80, OPTIONAL, {}, false, "String", false, "RemittanceIATAddendaRecord", ""},
      {"addendaSequenceNumber", 83, 4, MANDATORY, {}, false, "Integer", false, "RemittanceIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::ReturnAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"99"}, true, "String", true, "ReturnAddendaRecord", ""},
      {"returnReasonCode", 3, 3, MANDATORY, {}, false, "String", false, "ReturnAddendaRecord", ""},
      {"originalEntryTraceNumber", 6, 15, MANDATORY, {}, false, "BigInteger", false, "ReturnAddendaRecord", ""},
      {"dateOfDeath", 21, 6, OPTIONAL, {}, false, "String", false, "ReturnAddendaRecord", ""},
      {"originalReceivingDFIID", 27, 8, REQUIRED, {}, false, "String", false, "ReturnAddendaRecord", ""},
      {"addendaInformation", 35, 44, OPTIONAL, {}, false, "String", false, "ReturnAddendaRecord", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "BigInteger", false, "ReturnAddendaRecord", ""},
     }},
    {&addenda::iat::SecondIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"11"}, true, "String", true, "SecondIATAddendaRecord", ""},
      {"originatorName", 3, 35, MANDATORY, {}, false, "String", false, "SecondIATAddendaRecord", ""},
      {"originatorStreetAddress", 38, 35, MANDATORY, {}, false, "String", false, "SecondIATAddendaRecord", ""},
      {"reserved", 73, 14, BLANK, {}, false, "String", true, "SecondIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::iat::SeventhIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"16"}, true, "String", true, "SeventhIATAddendaRecord", ""},
      {"receiverCityAndStateProvince", 3, 35, MANDATORY, {}, false, "String", false, "SeventhIATAddendaRecord", ""},
      {"receiverCountryAndPostalCode", 38, 35, MANDATORY, {}, false, "String", false, "SeventhIATAddendaRecord", ""},
      {"reserved", 73, 14, BLANK, {}, false, "String", true, "SeventhIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&addenda::iat::SixthIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"15"}, true, "String", true, "SixthIATAddendaRecord", ""},
      {"receiverIdentificationNumber", 3, 15, OPTIONAL, {}, false, "String", false, "SixthIATAddendaRecord", ""},
      {"receiverStreetAddress", 18, 35, MANDATORY, {}, false, "String", false, "SixthIATAddendaRecord", ""},
      {"reserved", 53, 34, BLANK, {}, false, "String", true, "SixthIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&detail::TELEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"paymentTypeCode", 76, 2, REQUIRED, {}, false, "String", false, "TELEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
    {&addenda::iat::ThirdIATAddendaRecord::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"7"}, true, "String", true, "AddendaRecord", ""},
      {"addendaTypeCode", 1, 2, MANDATORY, {"12"}, true, "String", true, "ThirdIATAddendaRecord", ""},
      {"originatorCityAndStateProvince", 3, 35, MANDATORY, {}, false, "String", false, "ThirdIATAddendaRecord", ""},
      {"originatorCountryAndPostalCode", 38, 35, MANDATORY, {}, false, "String", false, "ThirdIATAddendaRecord", ""},
      {"reserved", 73, 14, BLANK, {}, false, "String", true, "ThirdIATAddendaRecord", ""},
      {"entryDetailSequenceNumber", 87, 7, MANDATORY, {}, false, "Long", false, "IATAddendaRecord", ""},
     }},
    {&detail::WEBEntryDetail::classInfo(),
     {
      {"recordTypeCode", 0, 1, MANDATORY, {"6"}, true, "String", true, "EntryDetail", ""},
      {"transactionCode", 1, 2, MANDATORY, {}, false, "Integer", false, "EntryDetail", ""},
      {"receivingDfiIdentification", 3, 8, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
      {"checkDigit", 11, 1, MANDATORY, {}, false, "Short", false, "EntryDetail", ""},
      {"dfiAccountNumber", 12, 17, REQUIRED, {}, false, "String", false, "NonIATEntryDetail", ""},
      {"amount", 29, 10, MANDATORY, {}, false, "BigDecimal", false, "EntryDetail", ""},
      {"identificationNumber", 39, 15, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChildIdNumber", ""},
      {"individualName", 54, 22, OPTIONAL, {}, false, "String", false, "NonIATEntryDetailChild", ""},
      {"paymentTypeCode", 76, 2, REQUIRED, {}, false, "String", false, "WEBEntryDetail", ""},
      {"addendaRecordIndicator", 78, 1, MANDATORY, {"0", "1"}, false, "Short", false, "EntryDetail", ""},
      {"traceNumber", 79, 15, MANDATORY, {}, false, "String", false, "EntryDetail", ""},
     }},
  };
  // Returned by reference, so repeated calls do not copy the rows, and the loops below may hold
  // references into the table.
  return layouts;
}

// Starts from the table and asks the metadata for each class, comparing every attribute of every
// field. A change to a declaration anywhere in a class chain shows up here under the names of the
// classes it reaches.
TEST(RecordLayouts, EveryConcreteClassHasItsDeclaredLayout) {
  const ACHMetadata& metadata = ACHMetadata::shared();
  // The loop visits just the classes in the table, so a layout deleted by mistake would go
  // unnoticed without this count. The next test counts the classes on the metadata side. A new
  // record class needs a new layout here and a new number in both tests.
  ASSERT_EQ(expectedLayouts().size(), 32u);
  for (const ExpectedLayout& layout : expectedLayouts()) {
    // Adds the class name to each failure inside this round. Without it, a mismatch in a field
    // such as traceNumber would not say which of the layouts it belongs to.
    SCOPED_TRACE(layout.type->getName());
    const ACHBeanMetadata* bean = metadata.getBeanMetadata(*layout.type);
    // An ASSERT leaves the whole test, not just this round, so layouts after a missing class are
    // not compared. It has to stop here because the pointer is used on the next line.
    ASSERT_NE(bean, nullptr);
    // The view without lineNumber and record, ordered by start. That order is what allows the
    // comparison by index below.
    const auto& fields = bean->getACHFieldsMetadata();
    // Must hold before the loop, since one index is used for both lists. With a field too few in
    // the table, the loop would otherwise read past its end.
    ASSERT_EQ(fields.size(), layout.fields.size());
    // Pairs fields purely by position. If two fields trade places in the declarations, both rows
    // report mismatches.
    for (size_t i = 0; i < fields.size(); ++i) {
      const ACHFieldMetadata& actual = *fields[i];
      const ExpectedField& expected = layout.fields[i];
      // Nested inside the class trace, so a failure names both the class and the field. It ends
      // with each round of the inner loop and does not pile up.
      SCOPED_TRACE(expected.name);
      // Checked first because it tells how to read the rest: if the name is wrong, the two lists
      // are out of step and the mismatches after it follow from that.
      EXPECT_EQ(actual.getName(), expected.name);
      EXPECT_EQ(actual.getStart(), expected.start);
      EXPECT_EQ(actual.getLength(), expected.length);
      // The table holds no end column, so the exclusive end is worked out from the two numbers it
      // does hold. For the traceNumber of an entry detail that is 79 + 15 = 94, the end of the
      // line.
      EXPECT_EQ(actual.getEnd(), expected.start + expected.length);
      // This is the merged answer, whether it came from the ACHField itself or from a separate
      // declaration lower in the chain.
      EXPECT_EQ(actual.getInclusionRequirement(), expected.inclusion);
      // Whole lists are compared, so a missing constant, an additional one or a different order
      // each fail.
      EXPECT_EQ(actual.getValues(), expected.values);
      EXPECT_EQ(actual.isTypeTag(), expected.typeTag);
      // Catches a property whose type was changed in the record class while its place in the line
      // stayed the same, for example an Integer count turned into a Long.
      EXPECT_EQ(actual.getSimpleTypeName(), expected.type);
      // Depends on the accessors and not on the layout. A child that re-declares a field without a
      // write accessor keeps the inherited one, so the answer concerns the whole chain.
      EXPECT_EQ(actual.isReadOnly(), expected.readOnly);
      // Shows whether a field is inherited or re-declared, even when all other attributes agree.
      // CIEEntryDetail declares its own identificationNumber with the same place and width as the
      // one CCDEntryDetail inherits, and this name is what separates them.
      EXPECT_EQ(actual.getDeclaringClass().getSimpleName(), expected.declaringClass);
      // Patterns are examined for Date fields alone, so the filler in the other rows is not held
      // against the metadata. A field that wrongly stopped being a Date would already have failed
      // the type check above.
      if (actual.isDate()) {
        // The expected pattern is wrapped in a string so that the characters are compared and not
        // the address of the literal.
        EXPECT_EQ(actual.getDateFormat(), std::string(expected.dateFormat));
      }
    }
  }
}

// Needs no table: it takes each collected class and checks that its fields, laid end to end, fill
// the line exactly. It would also find a mistake made alike in a declaration and in the expected
// layouts above.
TEST(RecordLayouts, EveryConcreteLayoutCoversTheLineWithoutGapOrOverlap) {
  const ACHMetadata& metadata = ACHMetadata::shared();
  // Guards against a loop that runs over too few classes, or none, and passes without checking
  // anything. It also fails when a record class is added, as a reminder to extend the table of
  // layouts.
  ASSERT_EQ(metadata.getACHBeansMetadata().size(), 32u);
  for (const ACHBeanMetadata* bean : metadata.getACHBeansMetadata()) {
    SCOPED_TRACE(bean->toString());
    // The position where the next field has to begin. It starts at 0 for each class, so the first
    // field must sit at the very beginning of the line.
    int32_t next = 0;
    // Relies on the list being ordered by start. In declaration order, a correct layout could
    // appear broken, because a child's fields may lie between those of its parent.
    for (const ACHFieldMetadata* field : bean->getACHFieldsMetadata()) {
      // One comparison covers both faults. If the previous field ended at 39, a start of 40 means
      // a gap of one character and a start of 38 means an overlap of one.
      EXPECT_EQ(field->getStart(), next) << field->getName();
      // Continues from the actual end of the field, so a mistake is reported where it occurs and
      // the check can pick up again afterwards. For FileHeader the values run 1, 3, 13, 23, 29,
      // 33, 34, 37, 39, 40, 63, 86 and 94.
      next = field->getEnd();
    }
    // The last field must end at the full line length of 94, the same number that recordSize holds
    // as "094". A class without any fields would leave the position at 0 and fail here as well.
    EXPECT_EQ(next, 94);
  }
}

// The type tags form a separate list for each class, and its order is part of what callers get.
// The classes were picked to show tags that are inherited, added by the class itself, or both.
TEST(RecordLayouts, TypeTagListsHoldTheTypeTagsInStartOrder) {
  const ACHMetadata& metadata = ACHMetadata::shared();
  // Reduces the tags of one class to their names, so that a failure prints readable lists instead
  // of pointers. The class must be a collected one, because the lookup result is used unchecked.
  auto names = [&](const beanmetadata::ClassInfo& type) {
    std::vector<std::string> r;
    // Names are kept in the order delivered. Sorting them here would hide a wrong order, which is
    // part of what the test is about.
    for (const auto* f : metadata.getBeanMetadata(type)->getACHTypeTagsMetadata()) r.push_back(f->getName());
    return r;
  };
  using V = std::vector<std::string>;
  // The starts are 0, 1, 20, 22 and 50. The first two tags come from BatchHeader and the other
  // three from IATBatchHeader, so the list must mix levels of the chain by position.
  EXPECT_EQ(names(IATBatchHeader::classInfo()),
            (V{"recordTypeCode", "serviceClassCode", "foreignExchangeIndicator", "foreignExchangeReferenceIndicator",
               "standardEntryClassCode"}));
  // Here the starts are 0, 1 and 50. The tag names also occur in the IAT header, and the constants
  // of standardEntryClassCode keep the two apart: "IAT" there, thirteen other codes here.
  EXPECT_EQ(names(GeneralBatchHeader::classInfo()), (V{"recordTypeCode", "serviceClassCode", "standardEntryClassCode"}));
  // The amount, at 29, is a tag in this class alone, through its constant of ten zeros. Other
  // entry details inherit the plain amount and do not list it.
  EXPECT_EQ(names(detail::COREntryDetail::classInfo()), (V{"recordTypeCode", "amount"}));
  // With the record type code as its single tag, this class has the same tags as WEBEntryDetail
  // and several other entry details. The tags alone cannot tell these apart.
  EXPECT_EQ(names(detail::PPDEntryDetail::classInfo()), (V{"recordTypeCode"}));
  // Two tags side by side, at 0 and 1, with the constants "7" and "99". The first is inherited
  // from AddendaRecord and shared by all addenda classes, while the second is declared by this
  // class.
  EXPECT_EQ(names(addenda::ReturnAddendaRecord::classInfo()), (V{"recordTypeCode", "addendaTypeCode"}));
}

}  // namespace
