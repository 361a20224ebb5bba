#pragma once
// Failure of the descriptor layer: storing a value, creating a record, choosing or running a
// converter. Made with no message, a message, or a message and a cause; never logged where raised.
#include <memory>
#include <optional>
#include <string>

#include "util/Failure.hpp"

namespace beanmetadata {

class BeanMetadataException : public util::Failure {
 public:
  BeanMetadataException() = default;
  explicit BeanMetadataException(std::string message) : Failure(std::move(message)) {}
  BeanMetadataException(std::string message, std::shared_ptr<const util::Failure> cause)
      : Failure(std::optional<std::string>(std::move(message)), std::move(cause)) {}
  std::shared_ptr<const util::Failure> clone() const override { return std::make_shared<BeanMetadataException>(*this); }
};

}  // namespace beanmetadata
