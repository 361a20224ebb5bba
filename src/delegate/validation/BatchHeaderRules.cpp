// The rules of a batch header record.
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/BatchHeader.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/model/SecCodes.hpp"
#include "delegate/model/ServiceClassCodes.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/RulePatterns.hpp"

namespace delegate::validation {

namespace {

using achfile::domain::BatchHeader;
using achfile::domain::GeneralBatchHeader;
using achfile::domain::IATBatchHeader;

constexpr std::string_view MICRO_PAYMENT_DESCRIPTION = "ACCTVERIFY";

// A missing code yields false, so it gets the same finding as a wrong one.
bool isOriginatorStatusCode(const std::optional<std::string>& code) {
  return code && (*code == "0" || *code == "1" || *code == "2");
}

// The company identification; an IAT header calls it the originator ID (same place, same role).
const std::optional<std::string>* companyIdOf(const BatchHeader& header) {
  // The result has three cases. Null means the header is of neither kind, and the caller skips the
  // rule. A pointer to an empty optional means the ID is missing, and the rule still runs.
  // Otherwise it points at the ID, which must not be used after the header is gone.
  if (const auto* general = achfile::domain::recordAs<GeneralBatchHeader>(&header)) return &general->getCompanyID();
  if (const auto* iat = achfile::domain::recordAs<IATBatchHeader>(&header)) return &iat->getOriginatorID();
  return nullptr;
}

}  // namespace

// Checks the fields of one header and returns the sum of the findings; a finding does not stop the
// rules after it. Rules for fields that only a general header has are guarded by the general
// pointer, which is null for an IAT header, while the rest read through the common base type.
int32_t ACHDocumentValidationService::validateBatchHeader(achfile::document::ACHDocument& document,
                                                          achfile::document::ACHBatch& batch) {
  const BatchHeader* header = batch.getBatchHeader();
  if (header == nullptr) return 0;  // only a batch built in code lacks one; nothing to check
  const int32_t line = header->getLineNumber();
  const ValidateGenericField& generic = getGenericFieldValidator();
  // Only an IAT header lacks the company name, discretionary data and descriptive date.
  const auto* general = achfile::domain::recordAs<GeneralBatchHeader>(header);
  int32_t findings = 0;

  const auto& serviceClassCode = header->getServiceClassCode();
  findings += checkField(document, line, generic, serviceClassCode, 3, 3, std::nullopt,
                         "BatchHeader -- Service Class Code -- ", "validateBatchHeader -- service class code -- ");
  // A separate test from the width check above: a three-character code passes that one and can
  // still fail here. A missing code fails here as "null".
  if (!fieldtext::isListed(model::ServiceClassCodes::getServiceClassCodesList(), serviceClassCode)) {
    const std::string code(fieldtext::orNull(serviceClassCode));
    findings += recordFinding(document, line, "validateBatchHeader -- service class code " + code + " not valid.",
                              "BatchHeader -- Service Class Code -- " + code + " not valid.");
  }

  if (general) {
    findings += checkField(document, line, generic, general->getCompanyName(), 1, 16, std::nullopt,
                           "BatchHeader -- Company Name -- ", "validateBatchHeader -- company name -- ");
    const auto& discretionaryData = general->getCompanyDiscretionaryData();
    // This field is optional, so an absent or empty value passes without a check. The company name
    // above has a minimum width of 1 instead.
    if (discretionaryData && !discretionaryData->empty()) {
      findings += checkField(document, line, generic, discretionaryData, 0, 20, std::nullopt,
                             "BatchHeader -- Company Discretionary Data -- ",
                             "validateBatchHeader -- company discretionary data -- ");
    }
  }
  // One rule serves both header kinds, so a missing originator ID of an IAT header is reported
  // under the label "Company ID".
  if (const auto* companyId = companyIdOf(*header)) {
    findings += checkField(document, line, generic, *companyId, 1, 10, std::nullopt,
                           "BatchHeader -- Company ID -- ", "validateBatchHeader -- company id -- ");
  }

  const auto& secCode = header->getStandardEntryClassCode();
  findings += checkField(document, line, generic, secCode, 3, 3, std::nullopt, "BatchHeader -- Sec Code -- ",
                         "validateBatchHeader -- sec code -- ");
  // The comparison is exact, so a listed code in another case, or with a blank in it, is reported
  // as not valid.
  if (!fieldtext::isListed(model::SecCodes::getSecCodesList(), secCode)) {
    const std::string code(fieldtext::orNull(secCode));
    findings += recordFinding(document, line, "validateBatchHeader -- sec code " + code + " not valid.",
                              "BatchHeader -- Sec Code -- " + code + " not valid.");
  }

  const auto& description = header->getCompanyEntryDescription();
  // Passes a pattern of its own, where most rules of this method pass none.
  findings += checkField(document, line, generic, description, 1, 10, patterns::ANY_TEXT,
                         "BatchHeader -- Company Entry Description -- ",
                         "validateBatchHeader -- company entry description -- ");
  // A facade of its own, as every batch header gets; its failures end the run.
  AchFacade microPaymentFacade;
  // The facade is asked about every batch that has a header, whatever its description says. The
  // description must equal the constant exactly, and a missing one compares as different, so it is
  // reported too.
  if (microPaymentFacade.isMicroPayment(batch) && description != MICRO_PAYMENT_DESCRIPTION) {
    findings += recordFinding(
        document, line,
        "validateBatchHeader -- company entry description -- must be ACCTVERIFY for a micro transaction batch",
        "BatchHeader -- Company Entry Description -- must be ACCTVERIFY for a micro transaction batch");
  }

  // An absent or empty descriptive date is accepted; any other value may take up to six
  // characters. An IAT header skips the rule.
  if (general) {
    const auto& descriptiveDate = general->getCompanyDescriptiveDate();
    if (descriptiveDate && !descriptiveDate->empty()) {
      findings += checkField(document, line, generic, descriptiveDate, 0, 6, std::nullopt,
                             "BatchHeader -- Company descriptive data -- ",
                             "validateBatchHeader -- company descriptive data -- ");
    }
  }

  // Only the presence of the date is tested here; its value is not compared with anything.
  if (!header->getEffectiveEntryDate()) {
    findings += recordFinding(document, line, "validateBatchHeader -- Effective entry date CANNOT be empty.",
                              "BatchHeader -- Effective entry date CANNOT be empty.");
  }
  if (!isOriginatorStatusCode(header->getOriginatorStatusCode())) {
    findings += recordFinding(document, line, "validateBatchHeader -- Originator status code must be 0, 1, or 2.",
                              "BatchHeader -- Originator status code must be 0, 1, or 2.");
  }
  // Minimum and maximum are both 8, so the identification must have exactly eight characters.
  findings += checkField(document, line, getPartialABAFieldValidator(), header->getOriginatorDFIIdentifier(), 8, 8,
                         std::nullopt, "BatchHeader -- Originating DFI ID -- ",
                         "validateBatchHeader -- Originating DFI ID -- ");
  // The number is checked as plain digits without leading zeros, so 12 has a width of 2. A missing
  // number is passed on as none and left to checkField, whereas the batch control rules report it
  // with a text of their own.
  findings += checkField(document, line, generic, fieldtext::decimal(header->getBatchNumber()), 1, 7, patterns::DIGITS,
                         "BatchHeader -- Batch number -- ", "validateBatchHeader -- batch number -- ");
  return findings;
}

}  // namespace delegate::validation
