// Routing-number lookups against a directory-sized reference database: a listed number answers
// from the cache, an unlisted one costs one indexed query.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "delegate/aba/ABALookup.hpp"
#include "util/db/DatabaseClientFactory.hpp"

namespace {

// About the size of the Federal Reserve's directory.
constexpr int kDirectoryRows = 20000;

// Each benchmark builds its own database in a temporary directory and points the static lookup
// classes at it for the object's lifetime. As that state is shared, two of these objects must not
// be alive at once.
class BenchDatabase {
 public:
  BenchDatabase() {
    // mkdtemp replaces the XXXXXX in place, so it needs a writable string, and pattern holds the
    // real path afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tarnwick-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ / "database");
    sqlite3* db = nullptr;
    sqlite3_open((root_ / "database" / "tarnwick-db_2_1_210.mv.db").c_str(), &db);
    // One transaction holds the 20,000 inserts; without BEGIN and COMMIT SQLite would commit each
    // row by itself. The numbers run from 100000000 to 100139993 in steps of 7.
    std::string sql = "CREATE TABLE aba_table (RoutingNumber TEXT NOT NULL PRIMARY KEY) WITHOUT ROWID; BEGIN;";
    for (int i = 0; i < kDirectoryRows; ++i)
      sql += "INSERT INTO aba_table VALUES ('" + std::to_string(100000000 + i * 7) + "');";
    sql += "COMMIT;";
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    util::db::DatabaseClientFactory::resetForTesting(root_);
    delegate::aba::ABALookup::resetForTesting();
  }
  ~BenchDatabase() {
    // Reset while root_ still exists; the error_code overload then keeps remove_all from throwing
    // out of the destructor.
    util::db::DatabaseClientFactory::resetForTesting();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

 private:
  std::filesystem::path root_;
};

void BM_UnlistedPrefixLookup(benchmark::State& state) {
  BenchDatabase database;
  int i = 0;
  for (auto _ : state) {
    // Eight digits starting with 9 match no row, as every stored number starts with 1.
    const std::string prefix = std::to_string(90000000 + (i++ % 1000));
    benchmark::DoNotOptimize(delegate::aba::ABALookup::abaFoundLike(prefix));
  }
}
BENCHMARK(BM_UnlistedPrefixLookup);

void BM_UnlistedFullLookup(benchmark::State& state) {
  BenchDatabase database;
  int i = 0;
  for (auto _ : state) {
    const std::string number = std::to_string(900000000 + (i++ % 1000));
    benchmark::DoNotOptimize(delegate::aba::ABALookup::abaFound(number));
  }
}
BENCHMARK(BM_UnlistedFullLookup);

void BM_ListedNumberFromCache(benchmark::State& state) {
  BenchDatabase database;
  // An untimed first lookup of a stored number (100000000 + 1 * 7), so the loop measures repeated
  // lookups.
  delegate::aba::ABALookup::abaFound("100000007");
  for (auto _ : state) benchmark::DoNotOptimize(delegate::aba::ABALookup::abaFound("100000007"));
}
BENCHMARK(BM_ListedNumberFromCache);

}  // namespace
