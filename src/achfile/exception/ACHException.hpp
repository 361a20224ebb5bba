#pragma once
// The ACH file library's failure: a message and an optional cause.
#include <memory>
#include <optional>
#include <string>

#include "util/Failure.hpp"

namespace achfile::exception {

class ACHException : public util::Failure {
 public:
  explicit ACHException(std::string message) : Failure(std::move(message)) {}
  ACHException(std::string message, std::shared_ptr<const util::Failure> cause)
      : Failure(std::optional<std::string>(std::move(message)), std::move(cause)) {}
  std::shared_ptr<const util::Failure> clone() const override { return std::make_shared<ACHException>(*this); }
};

}  // namespace achfile::exception
