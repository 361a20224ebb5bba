#pragma once
// The record type codes of an ACH file, in this order.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace achfile::domain {

class RecordTypes {
 public:
  enum Constant : uint8_t { FILE_HEADER, BATCH_HEADER, ENTRY_DETAIL, ADDENDA, BATCH_CONTROL, FILE_CONTROL };

  constexpr RecordTypes(Constant c) noexcept : constant_(c) {}  // NOLINT: used as the constant itself
  constexpr operator Constant() const noexcept { return constant_; }

  static constexpr std::array<RecordTypes, 6> values() noexcept {
    return {FILE_HEADER, BATCH_HEADER, ENTRY_DETAIL, ADDENDA, BATCH_CONTROL, FILE_CONTROL};
  }

  constexpr int ordinal() const noexcept { return constant_; }
  // "1", "5", "6", "7", "8", "9".
  constexpr std::string_view getRecordTypeCode() const noexcept { return CODES[constant_]; }
  constexpr bool is(std::string_view code) const noexcept { return getRecordTypeCode() == code; }
  // True when the text equals none of the six codes (an absent text equals none).
  static constexpr bool invalidRecordTypeCode(std::optional<std::string_view> code) noexcept {
    if (!code) return true;
    for (RecordTypes t : values())
      if (t.is(*code)) return false;
    return true;
  }

 private:
  static constexpr std::string_view CODES[] = {"1", "5", "6", "7", "8", "9"};
  Constant constant_;
};

}  // namespace achfile::domain
