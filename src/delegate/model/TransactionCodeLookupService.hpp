#pragma once
// The built-in table of the transaction codes accepted in entry-detail records.
// Created once, on first use, and unchanged until the process ends.
#include <cstdint>
#include <unordered_map>

#include "delegate/model/TransactionCodeData.hpp"

namespace delegate::model {

class TransactionCodeLookupService {
 public:
  // The single service; the first call creates it (under a lock) and fills the table.
  static const TransactionCodeLookupService& getInstance();

  // The row of that code; the same object at every call.
  // An unknown code logs an error and raises util::InvalidArgumentFailure
  // "Cannot find Transaction code: <code>".
  const TransactionCodeData& getTransactionCodeData(int32_t code) const;

  TransactionCodeLookupService(const TransactionCodeLookupService&) = delete;
  TransactionCodeLookupService& operator=(const TransactionCodeLookupService&) = delete;

 private:
  TransactionCodeLookupService();

  std::unordered_map<int32_t, TransactionCodeData> codesMap_;
};

}  // namespace delegate::model
