#pragma once
// Field descriptor of a record class, with the layout attributes of its merged declarations.
// Every attribute is computed once when the collection completes; afterwards the descriptor
// never changes, so it may be shared freely.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "achfile/annotation/Declarations.hpp"
#include "achfile/logic/DatePattern.hpp"
#include "achfile/logic/StringUtil.hpp"
#include "beanmetadata/FieldMetadata.hpp"

namespace achfile::metadata {

class ACHFieldMetadata : public beanmetadata::FieldMetadata {
 public:
  using FieldMetadata::FieldMetadata;

  // The layout declaration; null for a field that is not an ACH field (lineNumber, record).
  const annotation::ACHField* getACHField() const noexcept { return achField_; }
  bool isACHField() const noexcept { return achField_ != nullptr; }

  // The attributes below are defined for ACH fields only.
  int32_t getStart() const noexcept { return start_; }
  int32_t getLength() const noexcept { return length_; }
  int32_t getEnd() const noexcept { return start_ + length_; }
  annotation::InclusionRequirement getInclusionRequirement() const noexcept { return inclusion_; }
  bool isOptional() const noexcept { return inclusion_ == annotation::InclusionRequirement::OPTIONAL; }
  bool isBlank() const noexcept { return inclusion_ == annotation::InclusionRequirement::BLANK; }
  // Constant values in declared order.
  const std::vector<std::string>& getValues() const noexcept { return values_; }
  bool hasConstantValues() const noexcept { return !values_.empty(); }
  // "[" the constant values separated by ", " "]".
  const std::string& getValuesText() const noexcept { return valuesText_; }
  bool isTypeTag() const noexcept { return typeTag_; }
  // The date pattern (none only for a field without layout declaration).
  const std::optional<std::string>& getDateFormat() const noexcept { return dateFormat_; }
  // The compiled date pattern of a date field whose pattern the formatter accepts, else null.
  const logic::DatePattern* getCompiledDateFormat() const noexcept { return compiledDateFormat_ ? &*compiledDateFormat_ : nullptr; }

  // The field text, exactly as cut from the line, against the constant values: false without
  // constant values; true when it is one of them; else true only for an OPTIONAL field whose
  // text is blank after trimming. Logs its steps at trace level.
  bool valueSatisfiesToConstantValues(std::string_view text, int32_t lineNumber) const {
    // The reader asks this for many fields of every line: without tracing, answer in place.
    if (tracesConstantValueTests()) return valueSatisfiesTraced(text, lineNumber);
    for (const std::string& value : values_)
      if (sameText(value, text)) return true;
    return !values_.empty() && isOptional() && logic::StringUtil::isBlank(text);
  }
  // Whether the constant-value test logs its steps (trace level of this class's logger).
  static bool tracesConstantValueTests() noexcept;
  // The constant values; without any, one text describing what the field accepts.
  std::vector<std::string> getPossibleValues() const;

  // By start only: -1, 0 or 1.
  int compareTo(const ACHFieldMetadata& other) const noexcept {
    return start_ < other.start_ ? -1 : (start_ > other.start_ ? 1 : 0);
  }
  // Equal layout declaration, inclusion, values, start, end, length, type-tag and has-values
  // flags; name, type and accessors are not compared.
  bool equals(const ACHFieldMetadata& other) const;
  int32_t hashCode() const;

 private:
  void complete() override;
  bool valueSatisfiesTraced(std::string_view text, int32_t lineNumber) const;
  // Constant values are a few characters: compared in place rather than through memcmp.
  static bool sameText(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  const annotation::ACHField* achField_ = nullptr;
  int32_t start_ = 0;
  int32_t length_ = 0;
  annotation::InclusionRequirement inclusion_ = annotation::InclusionRequirement::OPTIONAL;
  std::vector<std::string> values_;
  std::string valuesText_;
  bool typeTag_ = false;
  std::optional<std::string> dateFormat_;
  std::optional<logic::DatePattern> compiledDateFormat_;
};

}  // namespace achfile::metadata
