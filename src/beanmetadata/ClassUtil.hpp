#pragma once
// Type and naming rules shared by the descriptor layer.
#include <optional>
#include <string>
#include <string_view>

#include "beanmetadata/ValueType.hpp"

namespace beanmetadata {

struct ClassUtil {
  // True when one type is a plain type and the other its nullable counterpart (int and Integer).
  static bool isCompatiblePrimitives(ValueType a, ValueType b) noexcept;
  // A value of type valueType may be stored into a field of type fieldType.
  static bool isAssignable(ValueType fieldType, ValueType valueType) noexcept;
  // The field a read accessor declares: "get" and the name with an upper-case first character;
  // the name with its first character in lower case. None for a name that declares no field.
  static std::optional<std::string> fieldNameOfReadAccessor(std::string_view accessorName);
  // The part of a qualified name after its last ".".
  static std::string_view simpleName(std::string_view qualifiedName) noexcept;
};

}  // namespace beanmetadata
