#pragma once
// Opens the reference database once per process and hands out its one client.
#include <filesystem>
#include <memory>
#include <optional>

#include "util/db/DatabaseClient.hpp"

namespace util::db {

class DatabaseClientFactory {
 public:
  // The database file, relative to the working directory.
  static constexpr const char* kDatabaseFile = "./database/tarnwick-db_2_1_210.mv.db";

  // The client, or none when opening failed before. The first call that opens fails with
  // DatabaseException when the file is missing or cannot be opened; that failure is kept,
  // and every later call answers none without touching the file system.
  static std::shared_ptr<DatabaseClient> getInstance();

  // Tests only: forgets the client and the kept failure, and resolves the database file
  // against workingDirectory (none: the process's working directory when opening).
  static void resetForTesting(std::optional<std::filesystem::path> workingDirectory = std::nullopt);
};

}  // namespace util::db
