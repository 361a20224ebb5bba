/*
 * Logs error messages and wraps them in ACHException. Both error overloads return the exception
 * instead of throwing it, so a caller that drops the result carries on.
 */
#include "achfile/logic/ACHErrorMixIn.hpp"

#include "util/log/Logger.hpp"

namespace achfile::logic {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.velmor.ostrel.logic.ACHErrorMixIn");
  return l;
}

}  // namespace

exception::ACHException ACHErrorMixIn::error(const std::string& message) {
  logger().log(util::log::Level::Error, message);
  return exception::ACHException(message);
}

exception::ACHException ACHErrorMixIn::error(const std::string& message, const std::exception& cause) {
  std::shared_ptr<const util::Failure> kept = util::causeOf(cause);
  // The level is tested first to avoid joining the strings for nothing; kept must be read before
  // the move below.
  if (logger().isEnabled(util::log::Level::Error)) logger().log(util::log::Level::Error, message + kept->messageText());
  return exception::ACHException(message, std::move(kept));
}

void ACHErrorMixIn::throwError(const std::string& message) {
  logger().log(util::log::Level::Error, message);
  throw error(message);
}

}  // namespace achfile::logic
