// The rules of an entry-detail record. Addenda records are not validated; a CTX entry's
// declared addenda count is compared with the addenda the reader attached to it.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/NonIATEntryDetail.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "delegate/CheckDigitHelper.hpp"
#include "delegate/model/TransactionCodeLookupService.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/RulePatterns.hpp"
#include "util/Failure.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

using achfile::domain::EntryDetail;
using achfile::domain::NonIATEntryDetail;
using achfile::domain::NonIATEntryDetailChildIdNumber;
using achfile::domain::detail::COREntryDetail;
using achfile::domain::detail::CTXEntryDetail;
using achfile::domain::detail::IATEntryDetail;
using achfile::domain::detail::PPDEntryDetail;

// One to eight digits, then optionally a point with at most two digits: "12345678.90" and "5."
// match, while a sign or a ninth leading digit does not.
constexpr std::string_view AMOUNT_PATTERN = "^\\d{1,8}(\\.[\\d]{0,2})?$";
constexpr std::string_view ADDENDA_INDICATOR_PATTERN = "^(0|1)$";
constexpr std::string_view TRACE_NUMBER_PATTERN = "^0?[0-9]*$";
// How many leading characters of a trace number are compared with the batch header's identifier.
constexpr std::size_t ODFI_LENGTH = 8;
// The receiver's account number: 17 characters in domestic entries, 35 in IAT entries.
constexpr int32_t DOMESTIC_ACCOUNT_NUMBER_LENGTH = 17;
constexpr int32_t IAT_ACCOUNT_NUMBER_LENGTH = 35;

// "util::PlainError: message", then "Caused by: ..." for each cause, innermost last.
std::string failureDescription(const util::Failure& failure) {
  std::string text;
  // Walks from the failure itself down its chain of causes and stops at the first one without a
  // cause; the first entry alone gets no "Caused by" prefix.
  for (const util::Failure* current = &failure; current != nullptr; current = current->cause().get()) {
    if (current != &failure) text += "\nCaused by: ";
    int status = 0;
    // The demangler returns a buffer from malloc, so the owner has to release it with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*current).name(), nullptr, nullptr, &status), &std::free);
    // When demangling fails, the raw type name is used, so every cause still gets a line.
    text += status == 0 && name ? name.get() : typeid(*current).name();
    text += ": " + current->messageText();
  }
  return text;
}

// The discretionary data of the two entry classes whose rule checks it; none for others.
const std::optional<std::string>* discretionaryDataOf(const EntryDetail& entry) {
  // A null result means the entry's class has no such rule; a pointer to an empty optional means
  // the class has one but the field is absent. The pointer leads into the entry and must not
  // outlive it.
  if (const auto* ppd = achfile::domain::recordAs<PPDEntryDetail>(&entry)) return &ppd->getDiscretionaryData();
  if (const auto* cor = achfile::domain::recordAs<COREntryDetail>(&entry)) return &cor->getDiscretionaryData();
  return nullptr;
}

}  // namespace

// Applies each rule in turn and returns the total number of findings. A failed rule does not stop
// the later ones, so one bad field can be counted by more than one rule. The order of the steps is
// the order in which findings reach the document.
int32_t ACHDocumentValidationService::validateTransaction(achfile::document::ACHDocument& document,
                                                          achfile::document::ACHBatch& batch,
                                                          achfile::document::ACHBatchDetail& detail,
                                                          int32_t lineNumber) {
  const EntryDetail* entry = detail.getDetailRecord();
  if (entry == nullptr) return 0;  // a holder without a record has nothing to check
  const ValidateGenericField& generic = getGenericFieldValidator();
  int32_t findings = 0;

  const auto& transactionCode = entry->getTransactionCode();
  // The messages below dereference this text inside the branch for a present code, so it must hold
  // a value whenever the code does.
  const std::optional<std::string> codeText = fieldtext::decimal(transactionCode);
  findings += checkField(document, lineNumber, generic, codeText, 2, 2, std::nullopt, "",
                         "validateTransaction -- Transaction Code -- ");
  if (transactionCode) {
    try {
      // Called only for its exception: the returned data is dropped, and InvalidArgumentFailure
      // marks an unknown code. It runs even if the length check above failed, so one code can
      // yield two findings. Other exceptions leave this method.
      model::TransactionCodeLookupService::getInstance().getTransactionCodeData(*transactionCode);
    } catch (const util::InvalidArgumentFailure&) {
      findings += recordFinding(document, lineNumber,
                                "validateTransaction -- Transaction Code " + *codeText + " is not an expected value.",
                                "Transaction Code " + *codeText + " is not an expected value.");
    }
  }

  const auto& rdfi = entry->getReceivingDfiIdentification();
  // DIGITS alone would accept an empty text; the minimum of 8 rules that out. This validator also
  // looks the value up as a prefix once the plain steps have passed.
  findings += checkField(document, lineNumber, getPartialABAFieldValidator(), rdfi, 8, 8, patterns::DIGITS,
                         "Transaction -- RDFI -- ", "validateTransaction -- RDFI -- ");

  if (const auto& checkDigit = entry->getCheckDigit(); !checkDigit) {
    findings += recordFinding(document, lineNumber, "validateTransaction -- Check Digit CANNOT be empty",
                              "Transaction -- Check Digit CANNOT be empty");
  } else {
    try {
      // The identification is passed on even when its own check above failed, so a malformed one
      // may be reported again here. A false answer and a thrown failure are separate outcomes, and
      // each adds one finding.
      if (!CheckDigitHelper::checkDigit(rdfi, std::to_string(*checkDigit))) {
        findings += recordFinding(document, lineNumber, "validateTransaction -- Check Digit FAILED",
                                  "Transaction -- Check Digit FAILED");
      }
    } catch (const util::Failure& failure) {
      // Not recordFinding: the failure's description goes to the log between the two.
      const std::string message = failure.messageText();
      logger().log(util::log::Level::Warn, "validateTransaction -- Check Digit -- " + message);
      // The level is tested first so that the cause chain is walked and demangled only when the
      // text will be logged.
      if (logger().isEnabled(util::log::Level::Debug)) logger().debug("{}", failureDescription(failure));
      document.addFieldValidationError(lineNumber, "Transaction -- Check Digit -- " + message);
      // Counted by hand because this branch adds to the document directly; without it the returned
      // total would fall short of the errors stored.
      ++findings;
    }
  }

  // IAT entries carry the receiver's account number in a field of their own.
  const std::optional<std::string>* accountNumber = nullptr;
  int32_t accountNumberLength = DOMESTIC_ACCOUNT_NUMBER_LENGTH;
  // An entry that is neither kind leaves the pointer null, and both account number branches below
  // are then skipped.
  if (const auto* domestic = achfile::domain::recordAs<NonIATEntryDetail>(entry)) {
    accountNumber = &domestic->getDfiAccountNumber();
  } else if (const auto* iat = achfile::domain::recordAs<IATEntryDetail>(entry)) {
    accountNumber = &iat->getAccountNumber();
    accountNumberLength = IAT_ACCOUNT_NUMBER_LENGTH;
  }
  // Two levels are tested: the pointer says whether this kind of entry has the field, the optional
  // whether the field was filled.
  if (accountNumber && !*accountNumber) {
    findings += recordFinding(document, lineNumber, "validateTransaction -- DFI account number can NOT be empty ",
                              "Transaction -- DFI account number can NOT be empty");
  } else if (accountNumber) {
    // Length is measured after trimming, so a field of blanks fails the minimum of 1. With no
    // pattern given the default applies: letters, digits, white space and hyphens pass, a point or
    // slash does not.
    findings += checkField(document, lineNumber, generic, fieldtext::trimmed(*accountNumber), 1, accountNumberLength,
                           std::nullopt, "Transaction -- DFI account number -- ",
                           "validateTransaction -- DFI account number -- ");
  }

  // The maximum of 11 is eight digits, a point and two decimals, as in "12345678.90". "123456789"
  // is within that length but fails the pattern. Plain notation matters because the pattern has no
  // room for an exponent.
  findings += checkField(document, lineNumber, generic, entry->getAmount().toPlainString(), 1, 11,
                         AMOUNT_PATTERN, "Transaction -- amount -- ", "validateTransaction -- amount -- ");

  // Optional field: an absent number is skipped, and the minimum of 0 lets a blank one pass after
  // trimming. ANY_TEXT is passed because the default pattern would refuse punctuation.
  if (const auto* ppd = achfile::domain::recordAs<PPDEntryDetail>(entry); ppd && ppd->getIdentificationNumber()) {
    findings += checkField(document, lineNumber, generic, fieldtext::trimmed(ppd->getIdentificationNumber()), 0, 15,
                           patterns::ANY_TEXT, "", "validateTransaction -- identification number -- ");
  }

  if (const auto* ctx = achfile::domain::recordAs<CTXEntryDetail>(entry)) {
    const auto& declared = ctx->getNumberOfAddendaRecords();
    // Made signed so that the comparison with the declared count below does not mix signed and
    // unsigned values.
    const auto actual = static_cast<int64_t>(detail.getAddendaRecords().size());
    // An absent declared count is not a finding here. A declared 3 with two addenda attached gives
    // one finding that names both numbers.
    if (declared && *declared != actual) {
      const std::string counts[] = {std::to_string(*declared), std::to_string(actual)};
      findings += recordFinding(
          document, lineNumber,
          "validateTransaction -- addenda count " + counts[0] + " does not match actual addenda count " + counts[1],
          "Transaction -- addenda count " + counts[0] + " does not match actual addenda count " + counts[1]);
    }
  }

  // Unlike the identification number there is no presence test first, and the minimum of 1 makes a
  // blank name a finding.
  if (const auto* individual = achfile::domain::recordAs<NonIATEntryDetailChildIdNumber>(entry)) {
    findings += checkField(document, lineNumber, generic, fieldtext::trimmed(individual->getIndividualName()), 1, 22,
                           patterns::ANY_TEXT, "", "validateTransaction -- receiving_company_name -- ");
  }

  // Checked only when the class has the rule and the field is present. The minimum of 0 accepts
  // blanks, and the default pattern limits the characters.
  if (const auto* discretionaryData = discretionaryDataOf(*entry); discretionaryData && *discretionaryData) {
    findings += checkField(document, lineNumber, generic, fieldtext::trimmed(*discretionaryData), 0, 2, std::nullopt,
                           "", "validateTransaction -- discretionary data -- ");
  }

  findings += checkField(document, lineNumber, generic, fieldtext::decimal(entry->getAddendaRecordIndicator()), 1, 1,
                         ADDENDA_INDICATOR_PATTERN, "", "validateTransaction -- Addenda Record Indicator -- ");

  // A missing or empty trace number is accepted, and the comparison with the batch header is then
  // skipped too.
  if (const auto& traceNumber = entry->getTraceNumber(); traceNumber && !traceNumber->empty()) {
    findings += checkField(document, lineNumber, generic, traceNumber, 15, 15, TRACE_NUMBER_PATTERN, "",
                           "validateTransaction -- trace_number -- ");
    // A trace number built in code may be shorter than its field; then the whole of it.
    const std::string_view traceOdfi = std::string_view(*traceNumber).substr(0, ODFI_LENGTH);
    logger().trace("ODFI in trace Number: {}", traceOdfi);
    const auto* header = batch.getBatchHeader();
    const auto* batchOdfi = header ? &header->getOriginatorDFIIdentifier() : nullptr;
    // A missing header, a header without an identifier and a different identifier all lead to the
    // same finding. The comparison is exact: trace number "123456780000001" needs a header
    // identifier of "12345678", with no padding.
    if (!batchOdfi || !*batchOdfi || **batchOdfi != traceOdfi) {
      findings += recordFinding(document, lineNumber,
                                "validateTransaction -- ODFI in trace number not matching Batch Header ODFI",
                                "Transaction -- ODFI in trace number not matching Batch Header ODFI");
    }
  }
  return findings;
}

}  // namespace delegate::validation
