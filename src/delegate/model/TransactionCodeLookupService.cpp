/*
 * Builds the transaction-code table in memory and answers lookups by code. getInstance creates the
 * one service on first use, its constructor copies the rows into a hash map keyed by code, and
 * getTransactionCodeData then reads that map. Nothing changes the map after construction, which is
 * why references to its rows can be handed out and concurrent reads need no lock.
 */
#include "delegate/model/TransactionCodeLookupService.hpp"

#include <memory>
#include <mutex>
#include <string>

#include "util/Failure.hpp"
#include "util/log/Logger.hpp"

namespace delegate::model {

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l =
      util::log::getLogger("com.Brevantis.Norquill.delegate.model.TransactionCodeLookupService");
  return l;
}

}  // namespace

// The rows live in a local array only while the constructor runs; the map keeps its own copies.
// Reversal and return codes are stored as given and not checked against the other rows, so a
// changed code has to be followed by hand through every row that names it.
TransactionCodeLookupService::TransactionCodeLookupService() {
  using T = TransactionType;
  using A = AccountType;
  // code, type, reversal code, return code, account, prenote, zero amount, return code flag,
  // reversal allowed. Entered as the reference table has them, irregular rows included
  // (44 reverses to 47, 49 to itself, 53 to 55, 54 has no reversal, 59 is a loan debit).
  const TransactionCodeData rows[] = {
      {21, T::CREDIT, 99, 21, A::CHECKING, false, false, true, false},
      {22, T::CREDIT, 27, 21, A::CHECKING, false, false, false, true},
      {23, T::CREDIT, 28, 21, A::CHECKING, true, true, false, true},
      {24, T::CREDIT, 29, 21, A::CHECKING, false, true, false, true},
      {26, T::DEBIT, 99, 26, A::CHECKING, false, false, true, false},
      {27, T::DEBIT, 22, 26, A::CHECKING, false, false, false, true},
      {28, T::DEBIT, 23, 26, A::CHECKING, true, true, false, true},
      {29, T::DEBIT, 24, 26, A::CHECKING, false, true, false, true},
      {31, T::CREDIT, 99, 31, A::SAVINGS, false, false, true, false},
      {32, T::CREDIT, 37, 31, A::SAVINGS, false, false, false, true},
      {33, T::CREDIT, 38, 31, A::SAVINGS, true, true, false, true},
      {34, T::CREDIT, 39, 31, A::SAVINGS, false, true, false, true},
      {36, T::DEBIT, 99, 36, A::SAVINGS, false, false, true, false},
      {37, T::DEBIT, 32, 36, A::SAVINGS, false, false, false, true},
      {38, T::DEBIT, 33, 36, A::SAVINGS, true, true, false, true},
      {39, T::DEBIT, 34, 36, A::SAVINGS, false, true, false, true},
      {41, T::CREDIT, 99, 41, A::GL, false, false, true, false},
      {42, T::CREDIT, 47, 41, A::GL, false, false, false, true},
      {43, T::CREDIT, 48, 41, A::GL, true, true, false, true},
      {44, T::CREDIT, 47, 41, A::GL, false, true, false, true},
      {46, T::DEBIT, 99, 46, A::GL, false, false, true, false},
      {47, T::DEBIT, 42, 46, A::GL, false, false, false, true},
      {48, T::DEBIT, 43, 46, A::GL, true, true, false, true},
      {49, T::DEBIT, 49, 46, A::GL, false, true, false, true},
      {51, T::CREDIT, 99, 51, A::LOAN, false, false, true, false},
      {52, T::CREDIT, 55, 51, A::LOAN, false, false, false, true},
      {53, T::CREDIT, 55, 51, A::LOAN, true, true, false, true},
      {54, T::CREDIT, 99, 51, A::LOAN, false, true, false, false},
      {55, T::DEBIT, 52, 56, A::LOAN, false, false, false, true},
      {56, T::DEBIT, 99, 56, A::LOAN, false, false, true, false},
      {59, T::DEBIT, 59, 56, A::LOAN, false, false, false, true},
  };
  // Sized up front so that filling the map causes no rehash.
  codesMap_.reserve(std::size(rows));
  // emplace keeps the first row of a code and silently ignores a later duplicate, so each code
  // must appear once above.
  for (const auto& row : rows) codesMap_.emplace(row.getCode(), row);
}

const TransactionCodeLookupService& TransactionCodeLookupService::getInstance() {
  // call_once holds its lock while the table is built, so at most one service exists;
  // later calls cost no locking.
  static std::once_flag created;
  static std::unique_ptr<const TransactionCodeLookupService> instance;
  // The constructor is private, so std::make_unique could not call it; the lambda can, being
  // inside a member function. If construction throws, the flag stays unset and the next call tries
  // again.
  std::call_once(created, [] { instance.reset(new TransactionCodeLookupService()); });
  return *instance;
}

const TransactionCodeData& TransactionCodeLookupService::getTransactionCodeData(int32_t code) const {
  auto it = codesMap_.find(code);
  if (it == codesMap_.end()) {
    // Logged as well as thrown, so the unknown code shows in the log even when a caller handles
    // the failure.
    logger().error("Cannot find Transaction code: {}", code);
    throw util::InvalidArgumentFailure("Cannot find Transaction code: " + std::to_string(code));
  }
  // Refers to the row inside the map, valid as long as the service exists.
  return it->second;
}

}  // namespace delegate::model
