#pragma once
// The value types of described fields and their type names.
#include <cstdint>
#include <string_view>

namespace beanmetadata {

// Nullable types first; Int is the plain 32-bit integer (always holds a value).
enum class ValueType : uint8_t { String, Short, Integer, Long, BigInteger, BigDecimal, Date, Int };

inline constexpr int VALUE_TYPE_COUNT = 8;

// "String", "Short", "Integer", "Long", "BigInteger", "BigDecimal", "Date", "int".
std::string_view typeName(ValueType type) noexcept;

// Plain types always hold a value; the others may hold none.
constexpr bool isPrimitive(ValueType type) noexcept { return type == ValueType::Int; }
constexpr bool isString(ValueType type) noexcept { return type == ValueType::String; }
// The nullable number types.
constexpr bool isNumber(ValueType type) noexcept {
  return type == ValueType::Short || type == ValueType::Integer || type == ValueType::Long ||
         type == ValueType::BigInteger || type == ValueType::BigDecimal;
}
constexpr bool isDate(ValueType type) noexcept { return type == ValueType::Date; }

}  // namespace beanmetadata
