#pragma once
// Temporary working directories holding a reference database (or a broken one), and a scope
// that points the database factory and the routing-number lookup at one of them.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "delegate/aba/ABALookup.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/log/Logger.hpp"

namespace testsupport {

inline std::string readTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeTextFile(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

inline std::filesystem::path sourceFile(const std::string& relative) {
  return std::filesystem::path(TARNWICK_SOURCE_DIR) / relative;
}

// A fresh directory under the system's temporary directory, removed with everything in it.
class TemporaryDirectory {
 public:
  explicit TemporaryDirectory(const std::string& namePrefix = "tarnwick") {
    std::string pattern = (std::filesystem::temp_directory_path() / (namePrefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Where the tool looks for the database, under a working directory.
inline std::filesystem::path databaseFileIn(const std::filesystem::path& workingDirectory) {
  return workingDirectory / "database" / "tarnwick-db_2_1_210.mv.db";
}

// Runs SQL on a writable database file, creating it.
inline void executeSql(const std::filesystem::path& file, const std::string& sql) {
  std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  int rc = sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : (db ? sqlite3_errmsg(db) : "out of memory");
  sqlite3_free(error);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("sql failed: " + message);
}

// A reference database in workingDirectory holding exactly these routing numbers, built with
// the given schema (the project's own by default).
inline void writeReferenceDatabase(const std::filesystem::path& workingDirectory,
                                   const std::vector<std::string>& routingNumbers,
                                   std::optional<std::string> schemaSql = std::nullopt) {
  std::string sql = schemaSql ? *schemaSql : readTextFile(sourceFile("database/schema.sql"));
  sql += "\nBEGIN;\n";
  for (const auto& number : routingNumbers) sql += "INSERT INTO aba_table (RoutingNumber) VALUES ('" + number + "');\n";
  sql += "COMMIT;\n";
  executeSql(databaseFileIn(workingDirectory), sql);
}

// Lowers a logger's level for the scope's life.
class ScopedLogLevel {
 public:
  ScopedLogLevel(const std::string& loggerName, util::log::Level level)
      : logger_(util::log::getLogger(loggerName)), previous_(logger_.level()) {
    logger_.setLevel(level);
  }
  ~ScopedLogLevel() { logger_.setLevel(previous_); }
  ScopedLogLevel(const ScopedLogLevel&) = delete;
  ScopedLogLevel& operator=(const ScopedLogLevel&) = delete;

 private:
  const util::log::Logger& logger_;
  util::log::Level previous_;
};

// Points the database factory at workingDirectory with a fresh state, and empties the lookup
// cache and turns the lookup switch on; restores the defaults at the end.
class ReferenceDatabaseScope {
 public:
  explicit ReferenceDatabaseScope(const std::filesystem::path& workingDirectory) {
    util::db::DatabaseClientFactory::resetForTesting(workingDirectory);
    delegate::aba::ABALookup::resetForTesting();
  }
  ~ReferenceDatabaseScope() {
    util::db::DatabaseClientFactory::resetForTesting();
    delegate::aba::ABALookup::resetForTesting();
  }
  ReferenceDatabaseScope(const ReferenceDatabaseScope&) = delete;
  ReferenceDatabaseScope& operator=(const ReferenceDatabaseScope&) = delete;
};

}  // namespace testsupport
