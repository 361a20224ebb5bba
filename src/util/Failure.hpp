#pragma once
// The one failure base of the system: an optional message and an optional cause.
#include <memory>
#include <optional>
#include <string>
#include <exception>

namespace util {

class Failure : public std::exception {
 public:
  Failure() = default;
  explicit Failure(std::string message) : message_(std::move(message)) {}
  Failure(std::optional<std::string> message, std::shared_ptr<const Failure> cause)
      : message_(std::move(message)), cause_(std::move(cause)) {}

  // The message, or none.
  const std::optional<std::string>& message() const noexcept { return message_; }
  // The message, or "null" when there is none.
  std::string messageText() const { return message_ ? *message_ : std::string("null"); }
  const std::shared_ptr<const Failure>& cause() const noexcept { return cause_; }
  // The innermost cause, or this failure when it has none.
  const Failure& rootCause() const noexcept;

  const char* what() const noexcept override { return message_ ? message_->c_str() : "null"; }

  // A copy of the most derived kind, to be kept as a cause.
  virtual std::shared_ptr<const Failure> clone() const { return std::make_shared<Failure>(*this); }

 private:
  std::optional<std::string> message_;
  std::shared_ptr<const Failure> cause_;
};

// Keeps any exception as a cause: a Failure keeps its kind, others become a plain Failure with what().
std::shared_ptr<const Failure> causeOf(const std::exception& e);

#define TARNWICK_FAILURE_KIND(Name, Base)                                              \
  class Name : public Base {                                                           \
    using BaseKind = Base;                                                             \
                                                                                       \
   public:                                                                             \
    using BaseKind::BaseKind;                                                          \
    Name() = default;                                                                  \
    std::shared_ptr<const ::util::Failure> clone() const override {                    \
      return std::make_shared<Name>(*this);                                            \
    }                                                                                  \
  }

// Platform kinds the system relies on.
TARNWICK_FAILURE_KIND(InvalidArgumentFailure, Failure);
TARNWICK_FAILURE_KIND(NumberFormatFailure, InvalidArgumentFailure);
TARNWICK_FAILURE_KIND(ArithmeticFailure, Failure);
TARNWICK_FAILURE_KIND(IndexOutOfRangeFailure, Failure);
// File errors: the message is the file name, a blank and the system's reason in parentheses.
TARNWICK_FAILURE_KIND(IoFailure, Failure);
TARNWICK_FAILURE_KIND(PlainError, Failure);
// A value that must be there is missing; carries no message.
TARNWICK_FAILURE_KIND(MissingValueFailure, Failure);

// "name (reason)" for a failed file operation, reason from errno.
IoFailure fileFailure(const std::string& fileName, int errnoValue);

}  // namespace util
