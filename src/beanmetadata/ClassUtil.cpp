/*
 * Holds the naming and type rules that decide which accessors declare fields and which values a
 * field takes.
 */
#include "beanmetadata/ClassUtil.hpp"

namespace beanmetadata {
namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

bool ClassUtil::isCompatiblePrimitives(ValueType a, ValueType b) noexcept {
  return (a == ValueType::Int && b == ValueType::Integer) || (a == ValueType::Integer && b == ValueType::Int);
}

// Int and Integer are interchangeable; any other pair must match exactly, so a Short value is
// refused by an Integer field.
bool ClassUtil::isAssignable(ValueType fieldType, ValueType valueType) noexcept {
  return fieldType == valueType || isCompatiblePrimitives(fieldType, valueType);
}

std::optional<std::string> ClassUtil::fieldNameOfReadAccessor(std::string_view accessorName) {
  constexpr std::string_view prefix = "get";
  // A bare "get" is refused too, which guarantees that name[0] below exists.
  if (accessorName.size() <= prefix.size() || accessorName.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string name(accessorName.substr(prefix.size()));
  // Only the first character changes: "getAmount" gives "amount", and "getURL" gives "uRL".
  if (!isLower(name[0]) && isUpper(name[0])) name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

std::string_view ClassUtil::simpleName(std::string_view qualifiedName) noexcept {
  // "a.b.C" gives "C"; the result is a view into the argument's text.
  auto dot = qualifiedName.rfind('.');
  return dot == std::string_view::npos ? qualifiedName : qualifiedName.substr(dot + 1);
}

}  // namespace beanmetadata
