#pragma once
// Whether a field of a record line must hold something. Only BLANK (a reserved field) and
// OPTIONAL (a blank text passes the constant-value test) change what the library does.
#include <cstdint>
#include <string_view>

namespace achfile::annotation {

enum class InclusionRequirement : uint8_t { MANDATORY, REQUIRED, OPTIONAL, BLANK };

constexpr std::string_view toString(InclusionRequirement r) noexcept {
  switch (r) {
    case InclusionRequirement::MANDATORY: return "MANDATORY";
    case InclusionRequirement::REQUIRED: return "REQUIRED";
    case InclusionRequirement::OPTIONAL: return "OPTIONAL";
    case InclusionRequirement::BLANK: return "BLANK";
  }
  return "";
}

}  // namespace achfile::annotation
