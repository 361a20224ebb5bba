#include "delegate/model/Balances.hpp"

namespace delegate::model {
namespace {

std::size_t valueHash(const util::types::BigDecimal& d) {
  util::types::BigDecimal canonical = d.stripTrailingZeros();
  std::size_t h = std::hash<int64_t>{}(canonical.unscaledValue());
  return h * 31 + static_cast<std::size_t>(canonical.scale());
}

}  // namespace

std::string twoPlaces(const util::types::BigDecimal& amount) {
  // Padded as text, so that even the largest value is shown and nothing can overflow.
  std::string text = amount.toPlainString();
  if (amount.scale() == 0) return text + ".00";
  if (amount.scale() == 1) return text + "0";
  return text;
}

std::size_t Balances::hashCode() const { return valueHash(credits_) * 59 + valueHash(debits_); }

std::string Balances::toString() const {
  return "Balances(credits=" + twoPlaces(credits_) + ", debits=" + twoPlaces(debits_) + ")";
}

}  // namespace delegate::model
