/*
 * Probes the reference database with two routing numbers while the lookup is active, then logs the
 * line separator whether or not the probe ran or failed.
 */
#include "cli/StartupSelfTest.hpp"

#include <exception>
#include <memory>
#include <string>

#include "delegate/aba/ABALookup.hpp"
#include "util/Failure.hpp"
#include "util/LineSeparator.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/log/Logger.hpp"

namespace cli {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.Brevantis.Norquill.AchCli");
  return l;
}

const char* foundText(bool found) { return found ? "FOUND" : "NOT FOUND"; }

// Asks the client directly: the lookup cache is neither used nor filled.
void testReferenceDatabase() {
  const std::shared_ptr<util::db::DatabaseClient> client = util::db::DatabaseClientFactory::getInstance();
  // Having no client is not a failure: the probe ends without a message and the lookup stays
  // active.
  if (!client) return;
  // NOT FOUND is only logged; just an exception leads to reportDatabaseFailure.
  logger().trace("ABA 011000015: {} ", foundText(client->abaFound("011000015")));
  logger().trace("ABA 129: {}", foundText(client->abaFound("129")));
}

void reportDatabaseFailure(std::ostream& err, const std::string& message) {
  err << message << util::lineSeparator();
  logger().log(util::log::Level::Error, message);
  // This flag is shared static state, so a later self-test skips the probe while it stays false.
  delegate::aba::ABALookup::abaValidationActive = false;
}

void reportLineSeparator() {
  const std::string& separator = util::lineSeparator();
  // The doubled backslashes log a visible \n instead of breaking the line; any other separator is
  // written raw between equals signs.
  if (separator == "\n")
    logger().trace("LINE_SEPARATOR: \\n");
  else if (separator == "\r\n")
    logger().trace("LINE_SEPARATOR: \\r\\n");
  else
    logger().trace("LINE_SEPARATOR={}=", separator);
}

}  // namespace

void runStartupSelfTest(std::ostream& err) {
  if (delegate::aba::ABALookup::abaValidationActive) {
    try {
      testReferenceDatabase();
    } catch (const util::Failure& failure) {
      reportDatabaseFailure(err, failure.messageText());
    } catch (const std::exception& e) {
      reportDatabaseFailure(err, e.what());
    }
  }
  reportLineSeparator();
}

}  // namespace cli
