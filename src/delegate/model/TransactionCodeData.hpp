/*
 * Holds the attributes of one transaction code as a plain value that is filled by the constructor
 * and read through getters. Equality and the hash both cover every field, so rows can serve as
 * keys in hashed containers.
 */
#pragma once
// One row of the built-in transaction-code table; immutable.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "delegate/model/AccountType.hpp"
#include "delegate/model/TransactionType.hpp"

namespace delegate::model {

class TransactionCodeData {
 public:
  // Neighbouring parameters share types, so swapped codes or flags still compile; keep arguments
  // in this order.
  TransactionCodeData(int32_t code, TransactionType transactionType, int32_t reversalCode,
                      int32_t returnCode, AccountType accountType, bool prenote, bool zeroAmount,
                      bool returnCodeFlag, bool reversalAllowed)
      : code_(code), transactionType_(transactionType), reversalCode_(reversalCode),
        returnCode_(returnCode), accountType_(accountType), prenote_(prenote),
        zeroAmount_(zeroAmount), returnCodeFlag_(returnCodeFlag), reversalAllowed_(reversalAllowed) {}

  int32_t getCode() const { return code_; }
  TransactionType getTransactionType() const { return transactionType_; }
  // 99 where the code has no reversal.
  int32_t getReversalCode() const { return reversalCode_; }
  // The code used for a return: 22 gives 21, and 55 gives 56.
  int32_t getReturnCode() const { return returnCode_; }
  AccountType getAccountType() const { return accountType_; }
  bool isPrenote() const { return prenote_; }
  bool isZeroAmount() const { return zeroAmount_; }
  // In the built-in table this is true exactly for the rows whose return code is their own code,
  // such as 21.
  bool isReturnCodeFlag() const { return returnCodeFlag_; }
  // In the built-in table this is false exactly where the reversal code is 99.
  bool isReversalAllowed() const { return reversalAllowed_; }

  bool operator==(const TransactionCodeData&) const = default;

  // Combines all nine fields.
  std::size_t hashCode() const;

  // "TransactionCodeData(code=22, transactionType=CREDIT, ...)", fields in constructor order.
  std::string toString() const;

 private:
  int32_t code_;
  TransactionType transactionType_;
  int32_t reversalCode_;
  int32_t returnCode_;
  AccountType accountType_;
  bool prenote_;
  bool zeroAmount_;
  bool returnCodeFlag_;
  bool reversalAllowed_;
};

}  // namespace delegate::model

// Forwards to hashCode, so equal rows hash alike, as unordered containers require.
template <>
struct std::hash<delegate::model::TransactionCodeData> {
  std::size_t operator()(const delegate::model::TransactionCodeData& row) const { return row.hashCode(); }
};
