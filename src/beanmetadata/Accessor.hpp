#pragma once
// Read and write accessors as plain function pointers, made from member function pointers.
// A class level lists its read accessors with
//   BEANMETADATA_PROPERTY(Class, Name, declarations...)   getName and setName
//   BEANMETADATA_READ_ONLY(Class, Name, declarations...)  getName only
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "beanmetadata/ClassInfo.hpp"

namespace beanmetadata {

// The value type of a C++ accessor type. Text, numbers, decimals and dates may be given as
// optionals (nullable) or bare (always present); a bare int32_t is the plain int.
template <typename T>
struct ValueTypeOf;
template <typename T>
struct ValueTypeOf<std::optional<T>> : ValueTypeOf<T> {};
template <>
struct ValueTypeOf<std::optional<int32_t>> : std::integral_constant<ValueType, ValueType::Integer> {};
template <>
struct ValueTypeOf<std::string> : std::integral_constant<ValueType, ValueType::String> {};
template <>
struct ValueTypeOf<int16_t> : std::integral_constant<ValueType, ValueType::Short> {};
template <>
struct ValueTypeOf<int64_t> : std::integral_constant<ValueType, ValueType::Long> {};
template <>
struct ValueTypeOf<util::types::BigInteger> : std::integral_constant<ValueType, ValueType::BigInteger> {};
template <>
struct ValueTypeOf<util::types::BigDecimal> : std::integral_constant<ValueType, ValueType::BigDecimal> {};
template <>
struct ValueTypeOf<util::types::Date> : std::integral_constant<ValueType, ValueType::Date> {};
template <>
struct ValueTypeOf<int32_t> : std::integral_constant<ValueType, ValueType::Int> {};

template <typename F>
struct MemberFunction;
template <typename R, typename C>
struct MemberFunction<R (C::*)() const> {
  using Class = C;
  using Result = std::remove_cvref_t<R>;
};
template <typename R, typename C>
struct MemberFunction<R (C::*)() const noexcept> : MemberFunction<R (C::*)() const> {};
template <typename R, typename C, typename A>
struct MemberFunction<R (C::*)(A)> {
  using Class = C;
  using Argument = std::remove_cvref_t<A>;
};
template <typename R, typename C, typename A>
struct MemberFunction<R (C::*)(A) noexcept> : MemberFunction<R (C::*)(A)> {};

template <typename T>
Value toValue(T&& v) {
  if constexpr (std::is_same_v<std::remove_cvref_t<T>, int32_t>)
    return Value::plainInt(v);
  else
    return Value(std::forward<T>(v));
}

template <typename A>
A fromValue(Value&& v) {
  if constexpr (std::is_same_v<A, int32_t>) {
    return v.get<int32_t>();
  } else {
    return v.take<typename A::value_type>();
  }
}

// An object of a verified class is cast directly; any other is checked, and one of the wrong
// class raises std::bad_cast, which the descriptor reports.
template <typename C>
const C& objectOf(const Bean& bean, bool verified) {
  return verified ? static_cast<const C&>(bean) : dynamic_cast<const C&>(bean);
}
template <typename C>
C& objectOf(Bean& bean, bool verified) {
  return verified ? static_cast<C&>(bean) : dynamic_cast<C&>(bean);
}

template <auto G>
Value invokeGetter(const Bean& bean, bool verified) {
  using C = typename MemberFunction<decltype(G)>::Class;
  return toValue((objectOf<C>(bean, verified).*G)());
}

template <auto S>
void invokeSetter(Bean& bean, Value&& value, bool verified) {
  using F = MemberFunction<decltype(S)>;
  (objectOf<typename F::Class>(bean, verified).*S)(fromValue<typename F::Argument>(std::move(value)));
}

template <auto G, auto S>
ReadAccessor readWriteAccessor(std::string name, std::vector<Declaration> declarations) {
  using R = typename MemberFunction<decltype(G)>::Result;
  using A = typename MemberFunction<decltype(S)>::Argument;
  return ReadAccessor{std::move(name), ValueTypeOf<R>::value, &invokeGetter<G>, &invokeSetter<S>,
                      ValueTypeOf<A>::value, std::move(declarations)};
}

template <auto G>
ReadAccessor readOnlyAccessor(std::string name, std::vector<Declaration> declarations) {
  using R = typename MemberFunction<decltype(G)>::Result;
  return ReadAccessor{std::move(name), ValueTypeOf<R>::value, &invokeGetter<G>, nullptr, ValueTypeOf<R>::value,
                      std::move(declarations)};
}

}  // namespace beanmetadata

#define BEANMETADATA_PROPERTY(Class, Name, ...) \
  ::beanmetadata::readWriteAccessor<&Class::get##Name, &Class::set##Name>("get" #Name, {__VA_ARGS__})
#define BEANMETADATA_READ_ONLY(Class, Name, ...) \
  ::beanmetadata::readOnlyAccessor<&Class::get##Name>("get" #Name, {__VA_ARGS__})
