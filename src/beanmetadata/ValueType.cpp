/*
 * Maps each value type to a fixed name; the views point at string literals, so they never dangle.
 */
#include "beanmetadata/ValueType.hpp"

namespace beanmetadata {

std::string_view typeName(ValueType type) noexcept {
  switch (type) {
    case ValueType::String: return "String";
    case ValueType::Short: return "Short";
    case ValueType::Integer: return "Integer";
    case ValueType::Long: return "Long";
    case ValueType::BigInteger: return "BigInteger";
    case ValueType::BigDecimal: return "BigDecimal";
    case ValueType::Date: return "Date";
    case ValueType::Int: return "int";
  }
  // Reached only by a number outside the enumerators, such as 8 cast to ValueType.
  return "?";
}

}  // namespace beanmetadata
