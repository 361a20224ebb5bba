/*
 * Follows cause chains and turns caught exceptions and errno values into failures.
 */
#include "util/Failure.hpp"

#include <cstring>

namespace util {

// The reference points into the cause chain, so it lasts only while that chain is kept alive.
const Failure& Failure::rootCause() const noexcept {
  const Failure* f = this;
  while (f->cause_) f = f->cause_.get();
  return *f;
}

std::shared_ptr<const Failure> causeOf(const std::exception& e) {
  if (auto* f = dynamic_cast<const Failure*>(&e)) return f->clone();
  return std::make_shared<Failure>(std::string(e.what()));
}

IoFailure fileFailure(const std::string& fileName, int errnoValue) {
  return IoFailure(fileName + " (" + std::strerror(errnoValue) + ")");
}

}  // namespace util
