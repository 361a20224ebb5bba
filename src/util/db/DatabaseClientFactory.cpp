#include "util/db/DatabaseClientFactory.hpp"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <system_error>

#include "util/db/DatabaseException.hpp"
#include "util/db/SqliteDatabaseClient.hpp"
#include "util/log/Logger.hpp"

namespace util::db {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.Brevantis.Norquill.util.db.DatabaseClientFactory");
  return l;
}

// Not synchronised: the system asks for the client on one thread only.
struct FactoryState {
  bool initializationFailed = false;
  std::shared_ptr<DatabaseClient> databaseClient;
  std::optional<std::filesystem::path> workingDirectory;
};

FactoryState& state() {
  static FactoryState s;
  return s;
}

// A URI file name for SQLite: the characters that would start a query, a fragment or an
// escape are percent-encoded; "file://" plus an absolute path keeps the authority empty.
std::string readOnlyUri(const std::filesystem::path& absoluteFile) {
  std::string uri = absoluteFile.is_absolute() ? "file://" : "file:";
  for (char c : absoluteFile.string()) {
    if (c == '%' || c == '?' || c == '#') {
      static const char hex[] = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  // immutable: the reference data never change while the tool runs, so SQLite skips locking.
  uri += "?mode=ro&immutable=1";
  return uri;
}

// Opens the connection read-only and lets LIKE use a plain (binary) index on RoutingNumber.
// On failure the latch is set, the connection closed and the failure raised.
sqlite3* openConnection(const std::filesystem::path& absoluteFile, FactoryState& s) {
  sqlite3* connection = nullptr;
  int rc = sqlite3_open_v2(readOnlyUri(absoluteFile).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(connection, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return connection;

  const std::string firstMessage = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(rc);
  s.initializationFailed = true;
  if (connection) {
    const int closeRc = sqlite3_close(connection);
    if (closeRc != SQLITE_OK) {
      const std::string closeMessage = sqlite3_errmsg(connection);
      logger().error("{}", closeMessage);
      throw DatabaseException::fromEngineError(closeRc, closeMessage);
    }
  }
  logger().error("{}", firstMessage);
  throw DatabaseException::fromEngineError(rc, firstMessage);
}

}  // namespace

std::shared_ptr<DatabaseClient> DatabaseClientFactory::getInstance() {
  FactoryState& s = state();
  logger().trace("getInstance -- invoked...");
  if (s.initializationFailed) return nullptr;
  if (s.databaseClient) return s.databaseClient;
  logger().trace("getInstance -- passed first 2 checks...");

  const std::filesystem::path file =
      s.workingDirectory ? *s.workingDirectory / kDatabaseFile : std::filesystem::path(kDatabaseFile);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    const std::string message = std::string("Database file does NOT exist: ") + kDatabaseFile;
    logger().error("{}", message);
    s.initializationFailed = true;
    throw DatabaseException(message);
  }
  logger().debug("Database file exists: {}", kDatabaseFile);

  std::filesystem::path absoluteFile = std::filesystem::absolute(file, ec);
  if (ec) absoluteFile = file;
  absoluteFile = absoluteFile.lexically_normal();
  logger().debug("Database file path: {}", absoluteFile.string());

  auto client = std::make_shared<SqliteDatabaseClient>();
  client->setConnection(openConnection(absoluteFile, s));
  s.databaseClient = client;
  return s.databaseClient;
}

void DatabaseClientFactory::resetForTesting(std::optional<std::filesystem::path> workingDirectory) {
  FactoryState& s = state();
  s.initializationFailed = false;
  s.databaseClient.reset();
  s.workingDirectory = std::move(workingDirectory);
}

}  // namespace util::db
