#pragma once
// A field value of any value type, or none. The reader moves converted values through it into
// records and the writer reads them out, so it owns its text and never copies on a move.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "beanmetadata/ValueType.hpp"
#include "util/types/BigDecimal.hpp"
#include "util/types/BigInteger.hpp"
#include "util/types/Date.hpp"

namespace beanmetadata {

class Value {
 public:
  Value() noexcept = default;  // none
  Value(std::nullopt_t) noexcept {}
  Value(std::string v) : type_(ValueType::String), data_(std::move(v)) {}
  Value(const char* v) : Value(std::string(v)) {}
  Value(int16_t v) noexcept : type_(ValueType::Short), data_(v) {}
  Value(int32_t v) noexcept : type_(ValueType::Integer), data_(v) {}
  Value(int64_t v) noexcept : type_(ValueType::Long), data_(v) {}
  Value(util::types::BigInteger v) noexcept : type_(ValueType::BigInteger), data_(v) {}
  Value(util::types::BigDecimal v) noexcept : type_(ValueType::BigDecimal), data_(v) {}
  Value(util::types::Date v) noexcept : type_(ValueType::Date), data_(v) {}
  // An optional becomes its value, or none.
  template <typename T>
  Value(std::optional<T> v) {  // NOLINT: implicit like the value itself
    if (v) *this = Value(std::move(*v));
  }
  // The plain 32-bit integer (type int), as opposed to the nullable Integer.
  static Value plainInt(int32_t v) noexcept {
    Value r(v);
    r.type_ = ValueType::Int;
    return r;
  }

  bool isNone() const noexcept { return data_.index() == 0; }
  bool hasValue() const noexcept { return !isNone(); }
  // The type of a present value.
  ValueType type() const noexcept { return type_; }

  // The stored C++ value: std::string, int16_t, int32_t (Integer and int), int64_t,
  // BigInteger, BigDecimal or Date. Asking for another one than is stored raises std::bad_variant_access.
  template <typename T>
  const T& get() const {
    return std::get<T>(data_);
  }
  template <typename T>
  T& get() {
    return std::get<T>(data_);
  }
  // The value as an optional of T, moved out of this Value; none stays none.
  template <typename T>
  std::optional<T> take() {
    if (isNone()) return std::nullopt;
    return std::optional<T>(std::move(std::get<T>(data_)));
  }

  // The value's own text form; "null" for none.
  std::string toText() const;

 private:
  ValueType type_ = ValueType::String;
  std::variant<std::monostate, std::string, int16_t, int32_t, int64_t, util::types::BigInteger,
               util::types::BigDecimal, util::types::Date>
      data_;
};

}  // namespace beanmetadata
