#pragma once
// The named field converters: "value" + source + "To" + target reads a field's text into its
// value type, "field" + source + "To" + "String" writes a value as field text.
#include <span>
#include <string>
#include <string_view>

#include "beanmetadata/Value.hpp"
#include "beanmetadata/ValueType.hpp"

namespace achfile::metadata {
class ACHBeanMetadata;
class ACHFieldMetadata;
}  // namespace achfile::metadata

namespace achfile::logic {

enum class Direction : uint8_t { Value, Field };

// "value" (text to field type) or "field" (field type to text).
std::string_view directionWord(Direction direction) noexcept;

using ReadingConverter = beanmetadata::Value (*)(std::string_view text, const metadata::ACHBeanMetadata&,
                                                 const metadata::ACHFieldMetadata&);
using WritingConverter = std::string (*)(const beanmetadata::Value& value, const metadata::ACHBeanMetadata&,
                                         const metadata::ACHFieldMetadata&);

struct Converter {
  std::string_view name;
  beanmetadata::ValueType source;
  beanmetadata::ValueType target;
  ReadingConverter read = nullptr;   // set for the reading direction
  WritingConverter write = nullptr;  // set for the writing direction
};

struct ConverterRegistry {
  // The converter of that name taking (source, record descriptor, field descriptor) and giving
  // target, or null.
  static const Converter* find(std::string_view name, beanmetadata::ValueType source, beanmetadata::ValueType target);
  static std::span<const Converter> all();
};

}  // namespace achfile::logic
