/*
 * Answers exact and prefix lookups through one path, rowExists. Blank values are turned away
 * first, then an in-memory copy of the table is asked, and a prepared statement runs only when
 * there is no copy or the copy declines. Copy and statements both belong to the current
 * connection, so replacing it discards them. A connection must be set before the first lookup,
 * which otherwise throws.
 */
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

}  // namespace

SqliteDatabaseClient::~SqliteDatabaseClient() {
  // The connection lives until the process ends; this closes it at exit.
  releaseStatements();
  if (connection_) sqlite3_close_v2(connection_);
}

void SqliteDatabaseClient::releaseStatements() {
  for (sqlite3_stmt*& statement : statements_) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
}

void SqliteDatabaseClient::setConnection(sqlite3* connection) {
  // Without this return, passing the current handle again would close the very connection that is
  // then kept.
  if (connection_ == connection) return;
  // Finalized before the close, because sqlite3_close_v2 keeps a connection alive while statements
  // on it remain.
  releaseStatements();
  if (connection_) sqlite3_close_v2(connection_);
  connection_ = connection;
  snapshotRead_ = false;
  snapshot_ = {};
}

bool SqliteDatabaseClient::abaFound(std::string_view routingNumber) { return rowExists(Query::Exact, routingNumber); }

bool SqliteDatabaseClient::abaFoundLike(std::string_view prefix) { return rowExists(Query::Prefix, prefix); }

void SqliteDatabaseClient::fail(int resultCode, const std::string& engineMessage) const {
  logger().error("{}", engineMessage);
  throw DatabaseException::fromEngineError(resultCode, engineMessage);
}

RoutingNumberSnapshot* SqliteDatabaseClient::snapshot() {
  if (!snapshotRead_) {
    snapshot_ = RoutingNumberSnapshot::load(connection_);
    snapshotRead_ = true;
  }
  if (snapshot_.error) fail(snapshot_.error->resultCode, snapshot_.error->message);
  return snapshot_.snapshot ? &*snapshot_.snapshot : nullptr;
}

bool SqliteDatabaseClient::rowExists(Query query, std::string_view value) {
  if (!connection_) throw DatabaseException(std::string("ABA Database not available"));
  if (isBlank(value)) return false;
  ++queriesRun_;

  if (RoutingNumberSnapshot* copy = snapshot()) {
    if (query == Query::Exact) return copy->containsExactly(value);
    // No answer, as for the prefix "12_", falls through to the engine, where the underscore acts
    // as a LIKE wildcard.
    if (const std::optional<bool> found = copy->containsPrefix(value)) return *found;
  }

  // The engine answers: prepared once per connection, reset after every use.
  sqlite3_stmt*& statement = statements_[static_cast<int>(query)];
  if (!statement) {
    const int rc = sqlite3_prepare_v2(connection_, query == Query::Exact ? kExactQuery : kPrefixQuery, -1,
                                      &statement, nullptr);
    if (rc != SQLITE_OK) {
      sqlite3_finalize(statement);
      statement = nullptr;
      fail(rc, sqlite3_errmsg(connection_));
    }
  }
  // Its destructor runs on return and on throw alike, since a stepped statement must be reset
  // before it can be bound again.
  struct ResetOnExit {
    sqlite3_stmt* statement;
    ~ResetOnExit() {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
  } reset{statement};

  std::string parameter(value);
  // The prefix "021" is bound as "021%".
  if (query == Query::Prefix) parameter += '%';
  // SQLITE_STATIC means SQLite does not copy the text, so parameter must stay alive and unchanged
  // until the step is done.
  int rc = sqlite3_bind_text64(statement, 1, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc != SQLITE_OK) fail(rc, sqlite3_errmsg(connection_));
  rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(rc, sqlite3_errmsg(connection_));
}

}  // namespace util::db
