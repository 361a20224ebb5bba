#pragma once
// The declaration kinds of record classes. A re-declaration of a kind on a subclass replaces the
// inherited one whole: members it leaves out take the defaults below, not the inherited values.
#include <string>
#include <vector>

#include "achfile/annotation/InclusionRequirement.hpp"

namespace achfile::annotation {

// A field's place in the 94-character line (0-based start, length) and its rules.
struct ACHField {
  int start = 0;
  int length = 0;
  std::string name;  // NACHA field title
  InclusionRequirement inclusion = InclusionRequirement::OPTIONAL;
  std::vector<std::string> values;  // constant values
  bool typeTag = false;
  std::string dateFormat;

  friend bool operator==(const ACHField&, const ACHField&) = default;
};

// Constant values; take the place of ACHField::values.
struct Values {
  std::vector<std::string> value;
};

// Date pattern; takes the place of ACHField::dateFormat.
struct DateFormat {
  std::string value;
};

// Inclusion requirement; takes the place of ACHField::inclusion.
struct Inclusion {
  InclusionRequirement value = InclusionRequirement::OPTIONAL;
};

// Marks the field as a type tag, besides ACHField::typeTag.
struct TypeTag {};

// Marks a class whose instances are ACH records; name is the NACHA record title.
struct ACHRecordType {
  std::string name;
};

}  // namespace achfile::annotation
