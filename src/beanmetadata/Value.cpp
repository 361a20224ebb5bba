/*
 * Turns a Value into text by dispatching on the alternative its variant currently holds.
 */
#include "beanmetadata/Value.hpp"

namespace beanmetadata {

std::string Value::toText() const {
  struct Text {
    // An empty Value holds monostate, so it prints the same text as a stored string "null";
    // callers that must tell them apart check isNone first.
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(int16_t v) const { return std::to_string(v); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(int64_t v) const { return std::to_string(v); }
    std::string operator()(const util::types::BigInteger& v) const { return v.toString(); }
    std::string operator()(const util::types::BigDecimal& v) const { return v.toPlainString(); }
    std::string operator()(const util::types::Date& v) const { return v.toString(); }
  };
  // The visit follows the stored C++ type, not type_, so Int and Integer both take the int32_t
  // overload.
  return std::visit(Text{}, data_);
}

}  // namespace beanmetadata
