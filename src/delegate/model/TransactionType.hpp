#pragma once
#include <ostream>
#include <string_view>

namespace delegate::model {

// Whether an entry moves money as a debit or a credit.
enum class TransactionType { DEBIT, CREDIT };

// The constant's name.
constexpr std::string_view toString(TransactionType type) {
  switch (type) {
    case TransactionType::DEBIT: return "DEBIT";
    case TransactionType::CREDIT: return "CREDIT";
  }
  return "null";
}

inline std::ostream& operator<<(std::ostream& out, TransactionType type) { return out << toString(type); }

}  // namespace delegate::model
