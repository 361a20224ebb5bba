#include "util/json/ToJSON.hpp"

#include <string_view>

namespace util::json {

namespace {

// The characters < > & = ' appear in the output only inside strings (member names included),
// as do U+2028 and U+2029, so escaping them over the whole text is exact.
std::string escapeHtmlAndLineSeparators(std::string_view dumped) {
  std::string out;
  out.reserve(dumped.size() + dumped.size() / 8);
  for (size_t i = 0; i < dumped.size(); ++i) {
    char c = dumped[i];
    switch (c) {
      case '<': out.append("\\u003c"); continue;
      case '>': out.append("\\u003e"); continue;
      case '&': out.append("\\u0026"); continue;
      case '=': out.append("\\u003d"); continue;
      case '\'': out.append("\\u0027"); continue;
      default: break;
    }
    if (c == '\xE2' && i + 2 < dumped.size() && dumped[i + 1] == '\x80' &&
        (dumped[i + 2] == '\xA8' || dumped[i + 2] == '\xA9')) {
      out.append(dumped[i + 2] == '\xA8' ? "\\u2028" : "\\u2029");
      i += 2;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace

std::string ToJSON::render(const nlohmann::ordered_json& json) {
  // Bytes that are not UTF-8 become U+FFFD instead of making the dump throw.
  return escapeHtmlAndLineSeparators(
      json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

}  // namespace util::json
