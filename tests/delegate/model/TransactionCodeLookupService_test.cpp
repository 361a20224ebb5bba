/*
 * Pins the transaction code table down from four sides: single rows field by field, the full set
 * of codes, the failure for an unknown code, and the value semantics of a row. The lookups go
 * through one shared service reached by table(), so no test builds a table of its own.
 */
#include "delegate/model/TransactionCodeLookupService.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "util/Failure.hpp"

using namespace delegate::model;

namespace {

const TransactionCodeLookupService& table() { return TransactionCodeLookupService::getInstance(); }

TEST(TransactionCodeLookupService, OneServiceAndOneRowObjectPerCode) {
  EXPECT_EQ(&table(), &TransactionCodeLookupService::getInstance());
  EXPECT_EQ(&table().getTransactionCodeData(22), &table().getTransactionCodeData(22));
}

TEST(TransactionCodeLookupService, RowsAsListedIncludingTheIrregularOnes) {
  using T = TransactionType;
  using A = AccountType;
  // The values run in the order toString prints: code, type, reversal code, return code, account
  // type, prenote, zero amount, return code flag, reversal allowed. Irregular here are 49 and 59,
  // which reverse to themselves, and 54, whose reversal code 99 is itself no row of the table and
  // whose reversal is not allowed.
  const TransactionCodeData expected[] = {
      {22, T::CREDIT, 27, 21, A::CHECKING, false, false, false, true},
      {27, T::DEBIT, 22, 26, A::CHECKING, false, false, false, true},
      {44, T::CREDIT, 47, 41, A::GL, false, true, false, true},
      {49, T::DEBIT, 49, 46, A::GL, false, true, false, true},
      {53, T::CREDIT, 55, 51, A::LOAN, true, true, false, true},
      {54, T::CREDIT, 99, 51, A::LOAN, false, true, false, false},
      {55, T::DEBIT, 52, 56, A::LOAN, false, false, false, true},
      {59, T::DEBIT, 59, 56, A::LOAN, false, false, false, true},
  };
  for (const auto& row : expected)
    EXPECT_EQ(table().getTransactionCodeData(row.getCode()), row) << row.toString();
}

TEST(TransactionCodeLookupService, ThirtyOneRowsWithTheirPrenoteAndReturnCodes) {
  // Collects the ERROR line that each missing code logs: 71 of the 102 codes tried.
  testsupport::LogCapture quiet;
  std::vector<int> codes, prenotes, returns;
  for (int code = -1; code <= 100; ++code) {
    try {
      const auto& row = table().getTransactionCodeData(code);
      EXPECT_EQ(row.getCode(), code);
      codes.push_back(code);
      if (row.isPrenote()) prenotes.push_back(code);
      if (row.isReturnCodeFlag()) returns.push_back(code);
    } catch (const util::InvalidArgumentFailure&) {
    }
  }
  EXPECT_EQ(codes.size(), 31u);
  EXPECT_EQ(prenotes, (std::vector<int>{23, 28, 33, 38, 43, 48, 53}));
  EXPECT_EQ(returns, (std::vector<int>{21, 26, 31, 36, 41, 46, 51, 56}));
}

TEST(TransactionCodeLookupService, UnknownCodeLogsThenFailsAsInvalidArgument) {
  for (int code : {25, 35, 45, 57, 58, 0, 20, 60, 99, -7}) {
    testsupport::LogCapture capture;
    const std::string message = "Cannot find Transaction code: " + std::to_string(code);
    try {
      table().getTransactionCodeData(code);
      ADD_FAILURE() << code << " was found";
    } catch (const util::InvalidArgumentFailure& failure) {
      EXPECT_EQ(failure.messageText(), message);
      EXPECT_EQ(capture.count("ERROR " + message), 1u);
    }
  }
  // A failed lookup leaves the table usable.
  EXPECT_EQ(table().getTransactionCodeData(21).getTransactionType(), TransactionType::CREDIT);
}

TEST(TransactionCodeData, EqualityHashAndTextForm) {
  const TransactionCodeData a{22, TransactionType::CREDIT, 27, 21, AccountType::CHECKING, false, false, false, true};
  const TransactionCodeData same = a;
  const TransactionCodeData other{22, TransactionType::CREDIT, 27, 21, AccountType::CHECKING, false, false, false, false};
  EXPECT_EQ(a, same);
  EXPECT_EQ(std::hash<TransactionCodeData>{}(a), std::hash<TransactionCodeData>{}(same));
  EXPECT_NE(a, other);
  // Unequal rows may share a hash in general; this holds for the given pair, and a changed hash
  // function could break it.
  EXPECT_NE(a.hashCode(), other.hashCode());
  EXPECT_EQ(a.toString(),
            "TransactionCodeData(code=22, transactionType=CREDIT, reversalCode=27, returnCode=21, "
            "accountType=CHECKING, prenote=false, zeroAmount=false, returnCodeFlag=false, reversalAllowed=true)");
}

}  // namespace
