/*
 * Turns a finding into its hash, its text form and its JSON object, each with its own treatment of
 * a missing text: 43 in the hash, the word "null" in the text, no key at all in the JSON.
 */
#include "cli/model/ValidationError.hpp"

#include <nlohmann/json.hpp>

#include "util/Ascii.hpp"

namespace cli::model {

namespace {

// 31-based hash over the characters; unsigned arithmetic wraps like 32-bit integers.
uint32_t textHash(const std::string& text) {
  // "AB" gives 65, then 31 * 65 + 66 = 2081.
  uint32_t h = 0;
  for (char c : text) {
    uint32_t ch = util::ascii::isAscii(c) ? static_cast<unsigned char>(c) : 0xFFFDu;
    h = 31u * h + ch;
  }
  return h;
}

}  // namespace

int32_t ValidationError::hashCode() const {
  uint32_t result = 59u + static_cast<uint32_t>(lineNumber_);
  result = result * 59u + (error_ ? textHash(*error_) : 43u);
  return static_cast<int32_t>(result);
}

std::string ValidationError::toString() const {
  return "ValidationError(lineNumber=" + std::to_string(lineNumber_) + ", error=" + error_.value_or("null") + ")";
}

void to_json(nlohmann::ordered_json& json, const ValidationError& error) {
  json = nlohmann::ordered_json::object();
  json["lineNumber"] = error.getLineNumber();
  if (error.getError()) json["error"] = util::ascii::toUtf8(*error.getError());
}

}  // namespace cli::model
