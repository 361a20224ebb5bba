// Entry hashes, block count and the entry-and-addenda count of AchFacade.
#include <cstdint>
#include <string>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/SignedDecimal.hpp"
#include "util/Failure.hpp"

namespace delegate {
namespace {

using achfile::document::ACHBatch;
using achfile::document::ACHDocument;

// The remainder keeps the lowest ten decimal digits: 25,000,000,123 becomes 5,000,000,123.
constexpr int64_t ENTRY_HASH_MODULUS = 10'000'000'000;

// Signed overflow is undefined in C++, so the builtin detects it and the sum fails instead of
// wrapping.
int64_t addExact(int64_t a, int64_t b) {
  int64_t sum;
  if (__builtin_add_overflow(a, b, &sum)) throw util::ArithmeticFailure("long overflow");
  return sum;
}

const achfile::domain::EntryDetail& entryOf(const achfile::document::ACHBatchDetail& detail) {
  if (detail.getDetailRecord() == nullptr) throw util::MissingValueFailure();
  return *detail.getDetailRecord();
}

}  // namespace

// Adds the full values and reduces once at the end. The remainder takes the sign of the sum, so a
// negative sum gives a negative hash.
int64_t AchFacade::calculateBatchHash(const ACHBatch& batch) {
  int64_t sum = 0;
  for (const auto& detail : batch.getDetails()) {
    const achfile::domain::EntryDetail& entry = entryOf(detail);
    // The trace number is put into a failure's text only.
    auto traceNumber = [&entry] { return entry.getTraceNumber().value_or("null"); };
    const std::optional<std::string>& rdfi = entry.getReceivingDfiIdentification();
    if (!rdfi) {
      std::string message = "RDFI is EMPTY for transaction " + traceNumber();
      log().log(util::log::Level::Error, message);
      throw util::PlainError(message);
    }
    std::optional<int64_t> value = parseSignedDecimal<int64_t>(*rdfi);
    if (!value) {
      log().error("Failed to parse RDFI: {}", *rdfi);
      throw util::PlainError("Failed to parse RDFI: " + *rdfi + " of transaction " + traceNumber());
    }
    sum = addExact(sum, *value);
  }
  return sum % ENTRY_HASH_MODULUS;
}

// The hash is computed before the control is looked at, so an entry that cannot be parsed raises
// with the control unchanged.
int64_t AchFacade::updateBatchHash(ACHBatch& batch) {
  int64_t hash = calculateBatchHash(batch);
  log().debug("updateBatchHash-- batchHashValue={}", hash);
  if (batch.getBatchControl() == nullptr) throw util::MissingValueFailure();
  batch.getBatchControl()->setEntryHash(util::types::BigInteger(hash));
  return hash;
}

int64_t AchFacade::calculateFileHash(ACHDocument& document, bool update) {
  int64_t sum = 0;
  for (ACHBatch& batch : document.getBatches()) {
    // Each batch adds its already reduced hash, so the total needs a second reduction:
    // 9,999,999,999 and 2 add up to 10,000,000,001, which becomes 1. With update, batches handled
    // before a failure keep their new hashes.
    sum = addExact(sum, update ? updateBatchHash(batch) : calculateBatchHash(batch));
  }
  int64_t total = sum % ENTRY_HASH_MODULUS;
  if (update) {
    achfile::domain::FileControl* fileControl = document.getFileControl();
    if (fileControl == nullptr) throw util::MissingValueFailure();
    fileControl->setEntryHashTotals(total);
    // The total must be stored before this call, because the new raw line is rendered from the
    // record.
    updateLine(document, fileControl->getLineNumber(), getFileControlString(*fileControl));
  }
  return total;
}

int32_t AchFacade::calculateBlockCount(const ACHDocument& document) {
  const achfile::domain::FileHeader* fileHeader = document.getFileHeader();
  if (fileHeader == nullptr) throw util::MissingValueFailure();
  const std::optional<std::string>& text = fileHeader->getBlockingFactor();
  if (!text) throw util::NumberFormatFailure("Cannot parse null string: null");
  std::optional<int32_t> blockingFactor = parseSignedDecimal<int32_t>(*text);
  if (!blockingFactor) throw util::NumberFormatFailure("For input string: \"" + *text + "\"");
  if (*blockingFactor == 0) throw util::ArithmeticFailure("/ by zero");
  const int32_t lines = document.getNumberOfLines();
  // The quotient of this one pair does not fit in an int32_t, and dividing would be undefined
  // behaviour.
  if (lines == INT32_MIN && *blockingFactor == -1) throw util::ArithmeticFailure("integer overflow");
  // A partly filled block counts as a whole one: with a factor of 10, 25 lines give 2 + 1 = 3
  // blocks and 20 lines give 2.
  return lines / *blockingFactor + (lines % *blockingFactor >= 1 ? 1 : 0);
}

// An entry with two addenda records counts 3. The sum runs in 64 bits so that the range check
// comes before the narrowing.
int32_t AchFacade::calculateTransAndAddendaCount(const ACHBatch& batch) {
  int64_t count = 0;
  for (const auto& detail : batch.getDetails()) count += 1 + static_cast<int64_t>(detail.getAddendaRecords().size());
  if (count > INT32_MAX) throw util::ArithmeticFailure("integer overflow");
  return static_cast<int32_t>(count);
}

}  // namespace delegate
