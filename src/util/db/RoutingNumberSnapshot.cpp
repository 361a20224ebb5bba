#include "util/db/RoutingNumberSnapshot.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace util::db {
namespace {

constexpr const char* kTable = "aba_table";
constexpr const char* kColumn = "RoutingNumber";

// Binary collation: the exact query compares bytes, and case-sensitive LIKE over ASCII is a byte
// prefix test. Other collations (NOCASE, RTRIM, user ones) are left to the database.
bool comparesAsBinaryText(sqlite3* connection) {
  const char* declaredType = nullptr;
  const char* collation = nullptr;
  int notNull = 0, primaryKey = 0, autoIncrement = 0;
  if (sqlite3_table_column_metadata(connection, nullptr, kTable, kColumn, &declaredType, &collation, &notNull,
                                    &primaryKey, &autoIncrement) != SQLITE_OK)
    return false;
  return collation && sqlite3_stricmp(collation, "BINARY") == 0;
}

}  // namespace

RoutingNumberSnapshotLoad RoutingNumberSnapshot::load(sqlite3* connection) {
  LoadResult result;
  auto engineError = [&](int rc) {
    result.error = LoadResult::EngineError{rc, sqlite3_errmsg(connection)};
    return std::move(result);
  };

  // The same table and column the lookups name: a database they would fail on fails here with
  // the same engine error.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(connection, "SELECT RoutingNumber FROM aba_table", -1, &statement, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement);
    return engineError(rc);
  }
  if (!comparesAsBinaryText(connection)) {
    sqlite3_finalize(statement);
    return result;
  }

  std::vector<std::string> values;
  bool onlyText = true;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(statement, 0);
    if (type == SQLITE_NULL) continue;  // matches neither query
    if (type != SQLITE_TEXT) onlyText = false;
    if (!onlyText) break;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    values.emplace_back(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    sqlite3_finalize(statement);
    return engineError(rc);
  }
  sqlite3_finalize(statement);
  // The page cache served the one scan; the lookups no longer need it.
  sqlite3_db_release_memory(connection);
  if (!onlyText) return result;

  std::sort(values.begin(), values.end());
  std::size_t total = 0;
  for (const std::string& v : values) total += v.size();
  if (total > std::numeric_limits<std::uint32_t>::max()) return result;

  RoutingNumberSnapshot snapshot;
  snapshot.text_.reserve(total);
  snapshot.offsets_.reserve(values.size() + 1);
  snapshot.offsets_.push_back(0);
  for (const std::string& v : values) {
    snapshot.text_ += v;
    snapshot.offsets_.push_back(static_cast<std::uint32_t>(snapshot.text_.size()));
  }
  result.snapshot = std::move(snapshot);
  return result;
}

std::size_t RoutingNumberSnapshot::lowerBound(std::string_view key) const {
  std::size_t low = 0, high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (at(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

bool RoutingNumberSnapshot::containsExactly(std::string_view routingNumber) const {
  const std::size_t i = lowerBound(routingNumber);
  return i < size() && at(i) == routingNumber;
}

std::optional<bool> RoutingNumberSnapshot::containsPrefix(std::string_view prefix) const {
  for (char c : prefix)
    if (c == '%' || c == '_' || c == '\0' || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  const std::size_t i = lowerBound(prefix);
  return i < size() && at(i).starts_with(prefix);
}

}  // namespace util::db
