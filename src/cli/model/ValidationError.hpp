#pragma once
// One reported finding: the line of the ACH file it concerns and its text; immutable.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace cli::model {

class ValidationError {
 public:
  ValidationError(int32_t lineNumber, std::optional<std::string> error)
      : lineNumber_(lineNumber), error_(std::move(error)) {}

  int32_t getLineNumber() const { return lineNumber_; }
  const std::optional<std::string>& getError() const { return error_; }

  bool operator==(const ValidationError&) const = default;

  // (59 + lineNumber) * 59 + (the text's hash, or 43 without a text), in 32-bit arithmetic;
  // the text's hash is 31-based over its characters, the non-ASCII placeholder counting as U+FFFD.
  int32_t hashCode() const;

  // "ValidationError(lineNumber=4, error=...)", a missing text as "null".
  std::string toString() const;

 private:
  int32_t lineNumber_;
  std::optional<std::string> error_;
};

// JSON form: {"lineNumber": n, "error": text}, in this order; a missing text is left out.
// The text is brought to UTF-8 (the non-ASCII placeholder as U+FFFD).
void to_json(nlohmann::ordered_json& json, const ValidationError& error);

}  // namespace cli::model

template <>
struct std::hash<cli::model::ValidationError> {
  std::size_t operator()(const cli::model::ValidationError& e) const {
    return static_cast<uint32_t>(e.hashCode());
  }
};
