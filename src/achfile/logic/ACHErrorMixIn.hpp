#pragma once
// The library's error operations: every message is logged at error level on
// com.velmor.ostrel.logic.ACHErrorMixIn before the exception is raised.
#include <exception>
#include <string>

#include "achfile/exception/ACHException.hpp"

namespace achfile::logic {

struct ACHErrorMixIn {
  // Logs the message; answers the exception for the caller to raise.
  static exception::ACHException error(const std::string& message);
  // Logs the message immediately followed by the cause's message; the exception carries both.
  static exception::ACHException error(const std::string& message, const std::exception& cause);
  // Logs the message, then raises what error(message) makes of it (so it is logged twice).
  [[noreturn]] static void throwError(const std::string& message);
};

}  // namespace achfile::logic
