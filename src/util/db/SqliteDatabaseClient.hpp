#pragma once
// The reference-database client over an SQLite connection opened read-only.
#include <cstdint>
#include <string_view>

#include "util/db/DatabaseClient.hpp"

struct sqlite3;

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

  // Queries sent to the engine so far (blank arguments send none).
  std::uint64_t queriesRun() const { return queriesRun_; }

 private:
  bool rowExists(const char* sql, std::string_view value, std::string_view patternSuffix);

  sqlite3* connection_ = nullptr;
  std::uint64_t queriesRun_ = 0;
};

}  // namespace util::db
