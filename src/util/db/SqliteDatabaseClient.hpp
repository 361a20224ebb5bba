#pragma once
// The reference-database client over an SQLite connection opened read-only.
#include <cstdint>
#include <optional>
#include <string_view>

#include "util/db/DatabaseClient.hpp"
#include "util/db/RoutingNumberSnapshot.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace util::db {

class SqliteDatabaseClient final : public DatabaseClient {
 public:
  // The two lookups, each with one text parameter.
  static constexpr const char* kExactQuery = "SELECT * FROM aba_table where RoutingNumber = ? ";
  static constexpr const char* kPrefixQuery = " SELECT * FROM aba_table where RoutingNumber like ? ";

  SqliteDatabaseClient() = default;
  ~SqliteDatabaseClient() override;
  SqliteDatabaseClient(const SqliteDatabaseClient&) = delete;
  SqliteDatabaseClient& operator=(const SqliteDatabaseClient&) = delete;

  // Takes over the open connection; it stays open for the client's whole life.
  void setConnection(sqlite3* connection);
  sqlite3* connection() const { return connection_; }

  bool abaFound(std::string_view routingNumber) override;
  bool abaFoundLike(std::string_view prefix) override;

  // Lookups answered so far, from the table's copy or by the engine (blank arguments count none).
  std::uint64_t queriesRun() const { return queriesRun_; }

 private:
  enum class Query { Exact, Prefix };

  // The table's copy, read at the first lookup; an engine error met then is raised by every lookup.
  RoutingNumberSnapshot* snapshot();
  bool rowExists(Query query, std::string_view value);
  [[noreturn]] void fail(int resultCode, const std::string& engineMessage) const;
  void releaseStatements();

  sqlite3* connection_ = nullptr;
  bool snapshotRead_ = false;
  RoutingNumberSnapshot::LoadResult snapshot_;
  sqlite3_stmt* statements_[2] = {nullptr, nullptr};  // prepared on first use, by Query
  std::uint64_t queriesRun_ = 0;
};

}  // namespace util::db
