#pragma once
// The credit and debit sums of a batch or a file.
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "util/types/BigDecimal.hpp"

namespace delegate::model {

class Balances {
 public:
  Balances(util::types::BigDecimal credits, util::types::BigDecimal debits)
      : credits_(credits), debits_(debits) {}

  const util::types::BigDecimal& getCredits() const { return credits_; }
  const util::types::BigDecimal& getDebits() const { return debits_; }

  // By value: 100 equals 100.00.
  friend bool operator==(const Balances&, const Balances&) = default;
  // Agrees with ==: equal values hash alike whatever their places.
  std::size_t hashCode() const;

  // "Balances(credits=100.00, debits=40.00)".
  std::string toString() const;

 private:
  util::types::BigDecimal credits_;
  util::types::BigDecimal debits_;
};

inline std::ostream& operator<<(std::ostream& out, const Balances& b) { return out << b.toString(); }

// Plain text with two places ("125.50"); a value with more places keeps them.
std::string twoPlaces(const util::types::BigDecimal& amount);

}  // namespace delegate::model

template <>
struct std::hash<delegate::model::Balances> {
  std::size_t operator()(const delegate::model::Balances& b) const { return b.hashCode(); }
};
