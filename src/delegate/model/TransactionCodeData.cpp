/*
 * Builds the hash and the text form of a table row from all nine fields.
 */
#include "delegate/model/TransactionCodeData.hpp"

#include <fmt/format.h>

namespace delegate::model {

std::size_t TransactionCodeData::hashCode() const {
  std::size_t h = 1;
  // Multiplying before adding makes field order count: code 22 gives 1 * 59 + 22 = 81, then
  // CREDIT, whose value is 1, gives 81 * 59 + 1 = 4780.
  auto mix = [&h](std::size_t v) { h = h * 59 + v; };
  // Going through uint32_t keeps a negative code from being sign-extended.
  mix(static_cast<uint32_t>(code_));
  mix(static_cast<std::size_t>(transactionType_));
  mix(static_cast<uint32_t>(reversalCode_));
  mix(static_cast<uint32_t>(returnCode_));
  mix(static_cast<std::size_t>(accountType_));
  mix(prenote_);
  mix(zeroAmount_);
  mix(returnCodeFlag_);
  mix(reversalAllowed_);
  return h;
}

std::string TransactionCodeData::toString() const {
  return fmt::format(
      "TransactionCodeData(code={}, transactionType={}, reversalCode={}, returnCode={}, accountType={}, "
      "prenote={}, zeroAmount={}, returnCodeFlag={}, reversalAllowed={})",
      code_, model::toString(transactionType_), reversalCode_, returnCode_, model::toString(accountType_),
      prenote_, zeroAmount_, returnCodeFlag_, reversalAllowed_);
}

}  // namespace delegate::model
