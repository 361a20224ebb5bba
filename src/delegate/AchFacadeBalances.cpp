// Batch and file balances, the offset adjustment and the micro-payment test of AchFacade.
#include <set>
#include <string>

#include "achfile/domain/BatchControl.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/model/TransactionCodeLookupService.hpp"
#include "delegate/model/TransactionType.hpp"
#include "util/Failure.hpp"
#include "util/UserSettings.hpp"

namespace delegate {
namespace {

using achfile::document::ACHBatch;
using achfile::document::ACHDocument;
using model::Balances;
using model::TransactionType;
using model::twoPlaces;
using util::types::BigDecimal;

constexpr std::string_view LAST_TRANSACTION_IS_OFFSET_FLAG = "last-transaction-is-OFFSET-flag";
// Unscaled value 1 with scale 2, which is 0.01.
const BigDecimal MICRO_PAYMENT_AMOUNT(1, 2);
const BigDecimal ZERO(0, 2);

achfile::domain::EntryDetail& entryOf(const achfile::document::ACHBatchDetail& detail) {
  if (detail.getDetailRecord() == nullptr) throw util::MissingValueFailure();
  return *detail.getDetailRecord();
}

// An entry without a code raises here, before the lookup; a code that is present but unknown fails
// inside the lookup.
TransactionType transactionTypeOf(const achfile::domain::EntryDetail& entry) {
  const std::optional<int32_t>& code = entry.getTransactionCode();
  if (!code) throw util::MissingValueFailure();
  return model::TransactionCodeLookupService::getInstance().getTransactionCodeData(*code).getTransactionType();
}

// A control total, which the comparison with a sum needs.
const BigDecimal& totalOf(const std::optional<BigDecimal>& total) {
  if (!total) throw util::MissingValueFailure();
  return *total;
}

}  // namespace

// One pass adds each amount to the sum of its kind. An offset can be settled only at the last
// entry, because just then the two sums cover all the other entries.
Balances AchFacade::calculateBatchBalances(ACHDocument& document, ACHBatch& batch, bool adjustBalances) {
  log().trace("AchFacade::calculateBatchBalances is called with adjustBalances as {}", adjustBalances);
  BigDecimal credits = ZERO;
  BigDecimal debits = ZERO;
  std::set<TransactionType> seenTypes;
  // Formatting an amount costs more than adding it: only for a trace that is written.
  const bool tracing = log().isEnabled(util::log::Level::Trace);
  auto& details = batch.getDetails();
  for (size_t i = 0; i < details.size(); ++i) {
    achfile::domain::EntryDetail& entry = entryOf(details[i]);
    const TransactionType type = transactionTypeOf(entry);
    // The preference is read last: only its answer for the offset candidate matters, and a
    // validation (which never adjusts) then reads no file per entry.
    const bool offsetLast = adjustBalances && i == details.size() - 1 && seenTypes.size() == 1 &&
                            *seenTypes.begin() != type &&
                            util::UserSettings::get(LAST_TRANSACTION_IS_OFFSET_FLAG, true);
    // The set holds the kinds of the earlier entries only. It is empty for a batch of one entry
    // and holds two kinds for a mixed batch, so neither is adjusted. Credits of 100.00 and 50.00
    // followed by a single debit make that debit 150.00, and both sums end at 150.00.
    if (offsetLast) {
      // The last entry offsets all the others: its amount is the sum of the other kind.
      const BigDecimal& offset = type == TransactionType::CREDIT ? debits : credits;
      if (type == TransactionType::CREDIT) {
        log().debug("Need to set total DEBITS amount of {} on last OFFSET transaction", twoPlaces(offset));
      } else {
        log().debug("Need to set total CREDITS amount of {} on last OFFSET transaction", twoPlaces(offset));
      }
      // An amount that already fits leaves the record and its raw line alone. Otherwise the amount
      // must be set first, since the raw line is rendered from the record.
      if (entry.getAmount() != offset) {
        entry.setAmount(offset);
        updateTransactionRecordLine(document, details[i]);
      }
    }
    // Inserted after the offset test; earlier, the last entry's own kind would be in the set and
    // the test could not succeed.
    seenTypes.insert(type);
    // Read after a possible adjustment, so that the sums include the new offset amount.
    const BigDecimal amount = entry.getAmount();
    if (type == TransactionType::CREDIT) {
      if (tracing) log().trace("Credits: {}", twoPlaces(amount));
      credits += amount;
    } else {
      if (tracing) log().trace("Debits: {}", twoPlaces(amount));
      debits += amount;
    }
  }
  // The flag is only raised here; a batch with a single kind keeps the flag it had.
  if (seenTypes.size() == 2) batch.setBalancedBatch(true);
  log().trace("=== Batch Balances === ");
  log().trace("Credits: {}", twoPlaces(credits));
  log().trace("Debits: {}", twoPlaces(debits));
  log().trace("====================== ");
  return Balances(credits, debits);
}

// Works from the entries to the control: the balances are taken after the offset entry has its
// final amount, and the control's totals then follow them. A missing control, total or record
// raises only after the entries may have changed.
Balances AchFacade::adjustBatchBalances(ACHDocument& document, ACHBatch& batch) {
  Balances balances = calculateBatchBalances(document, batch, true);
  achfile::domain::BatchControl* control = batch.getBatchControl();
  if (control == nullptr) throw util::MissingValueFailure();
  // The totals are compared first so that the log line and the change occur only on a real
  // difference. An absent total raises instead of being filled in.
  if (totalOf(control->getTotalCredits()) != balances.getCredits()) {
    log().info("Batch control credits not matching actual batch credits... Adjusting...");
    control->setTotalCredits(balances.getCredits());
  }
  if (totalOf(control->getTotalDebits()) != balances.getDebits()) {
    log().info("Batch control debits not matching actual batch debits... Adjusting...");
    control->setTotalDebits(balances.getDebits());
  }
  if (!control->getRecord()) throw util::MissingValueFailure();
  updateLine(document, control->getLineNumber(), *control->getRecord());
  return balances;
}

Balances AchFacade::calculateFileBalances(ACHDocument& document, bool adjust) {
  BigDecimal credits = ZERO;
  BigDecimal debits = ZERO;
  for (ACHBatch& batch : document.getBatches()) {
    log().debug("batch type {}", batch.getBatchType().value_or("null"));
    // Each batch is adjusted before its balances are added, so the file sums already contain
    // changed offset amounts. The file control is not touched here; the caller gets the sums only.
    Balances balances = adjust ? adjustBatchBalances(document, batch) : calculateBatchBalances(document, batch, false);
    credits += balances.getCredits();
    debits += balances.getDebits();
  }
  log().debug("total credits {}", twoPlaces(credits));
  log().debug("total debits {}", twoPlaces(debits));
  return Balances(credits, debits);
}

bool AchFacade::isMicroPayment(const ACHBatch& batch) {
  const auto& details = batch.getDetails();
  // The count is tested first, so batches of another size answer false without a code lookup.
  if (details.size() != 2) return false;
  const achfile::domain::EntryDetail& first = entryOf(details[0]);
  const achfile::domain::EntryDetail& second = entryOf(details[1]);
  // Both kinds are resolved before they are compared, so in a batch of two a missing or unknown
  // code raises rather than answering false.
  const TransactionType firstType = transactionTypeOf(first);
  const TransactionType secondType = transactionTypeOf(second);
  if (firstType == secondType) return false;
  return first.getAmount() == MICRO_PAYMENT_AMOUNT && second.getAmount() == MICRO_PAYMENT_AMOUNT;
}

}  // namespace delegate
