#include "util/db/SqliteDatabaseClient.hpp"

#include <sqlite3.h>

#include <string>

#include "util/db/DatabaseException.hpp"
#include "util/log/Logger.hpp"

namespace util::db {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.Brevantis.Norquill.util.db.SqliteDatabaseClient");
  return l;
}

// Empty or only white space (the characters Java counts as white space below 0x80).
bool isBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r\x1c\x1d\x1e\x1f") == std::string_view::npos;
}

// Finalizes the statement on every path. Finalizing always releases it; its result code only
// repeats the last step's error, which the query has already reported.
class StatementGuard {
 public:
  explicit StatementGuard(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementGuard() { sqlite3_finalize(statement_); }
  StatementGuard(const StatementGuard&) = delete;
  StatementGuard& operator=(const StatementGuard&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

SqliteDatabaseClient::~SqliteDatabaseClient() {
  // The connection lives until the process ends; this closes it at exit.
  if (connection_) sqlite3_close_v2(connection_);
}

void SqliteDatabaseClient::setConnection(sqlite3* connection) {
  if (connection_ && connection_ != connection) sqlite3_close_v2(connection_);
  connection_ = connection;
}

bool SqliteDatabaseClient::abaFound(std::string_view routingNumber) {
  return rowExists(kExactQuery, routingNumber, "");
}

bool SqliteDatabaseClient::abaFoundLike(std::string_view prefix) {
  return rowExists(kPrefixQuery, prefix, "%");
}

bool SqliteDatabaseClient::rowExists(const char* sql, std::string_view value, std::string_view patternSuffix) {
  if (!connection_) throw DatabaseException(std::string("ABA Database not available"));
  if (isBlank(value)) return false;

  auto fail = [this](int resultCode) {
    const std::string engineMessage = sqlite3_errmsg(connection_);
    logger().error("{}", engineMessage);
    return DatabaseException::fromEngineError(resultCode, engineMessage);
  };

  ++queriesRun_;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(connection_, sql, -1, &statement, nullptr);
  StatementGuard guard(statement);
  if (rc != SQLITE_OK) throw fail(rc);

  std::string parameter(value);
  parameter += patternSuffix;
  rc = sqlite3_bind_text64(statement, 1, parameter.data(), parameter.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (rc != SQLITE_OK) throw fail(rc);

  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw fail(rc);
}

}  // namespace util::db
