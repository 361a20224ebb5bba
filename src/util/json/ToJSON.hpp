#pragma once
// Pretty-printed JSON text: two-blank indentation, "\n" line breaks, no final line break;
// besides the usual escapes, < > & = ' and U+2028 U+2029 are written as \uXXXX escapes.
#include <string>

#include <nlohmann/json.hpp>

namespace util::json {

class ToJSON {
 public:
  ToJSON() = delete;

  // Any value nlohmann::ordered_json can be made from (a list of findings gives an array
  // of objects). The result is UTF-8 text.
  template <typename T>
  static std::string toJson(const T& value) {
    return render(nlohmann::ordered_json(value));
  }

  static std::string render(const nlohmann::ordered_json& json);
};

}  // namespace util::json
