#pragma once
// The failure kind of the reference-database layer.
#include <memory>
#include <string>
#include <string_view>

#include "util/Failure.hpp"

namespace util::db {

class DatabaseException : public util::Failure {
 public:
  using Failure::Failure;
  DatabaseException() = default;

  // From an error the database engine reported. The message is the error's description,
  // its kind and its text ("SQLITE_NOTADB: file is not a database"); the cause keeps the
  // engine's text alone.
  static DatabaseException fromEngineError(int resultCode, std::string_view engineMessage);

  std::shared_ptr<const util::Failure> clone() const override {
    return std::make_shared<DatabaseException>(*this);
  }
};

// The engine's name of a result code's primary kind ("SQLITE_ERROR", "SQLITE_NOTADB", ...).
std::string_view resultCodeName(int resultCode);

}  // namespace util::db
