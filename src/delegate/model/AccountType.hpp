#pragma once
#include <ostream>
#include <string_view>

namespace delegate::model {

// The kind of account a transaction code posts to.
enum class AccountType { CHECKING, SAVINGS, GL, LOAN };

// The constant's name.
constexpr std::string_view toString(AccountType type) {
  switch (type) {
    case AccountType::CHECKING: return "CHECKING";
    case AccountType::SAVINGS: return "SAVINGS";
    case AccountType::GL: return "GL";
    case AccountType::LOAN: return "LOAN";
  }
  return "null";
}

inline std::ostream& operator<<(std::ostream& out, AccountType type) { return out << toString(type); }

}  // namespace delegate::model
