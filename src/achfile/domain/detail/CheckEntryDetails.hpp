/*
 * Four sibling entry types add check data to a common parent. They do not derive from one another,
 * so a field they share is declared in each, and each binds its own metadata table through
 * getClass(). The columns belonging to these fields are set in the matching source file.
 */
#pragma once
// Entry classes converted from checks: ARC, BOC, POP and RCK.
#include <string>

#include "achfile/domain/NonIATEntryDetail.hpp"

namespace achfile::domain::detail {

// The serial number is text rather than a number, so leading zeros can be kept.
class ARCEntryDetail : public NonIATEntryDetailChild {
 public:
  using Self = ARCEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, checkSerialNumber, CheckSerialNumber)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

class BOCEntryDetail : public NonIATEntryDetailChild {
 public:
  using Self = BOCEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, checkSerialNumber, CheckSerialNumber)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

// The terminal's city and state are separate fields here, and they are paid for with a shorter
// serial number column.
class POPEntryDetail : public NonIATEntryDetailChild {
 public:
  using Self = POPEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, checkSerialNumber, CheckSerialNumber)
  ACHFILE_FIELD(std::string, terminalCity, TerminalCity)
  ACHFILE_FIELD(std::string, terminalState, TerminalState)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

// Has the same fields as ARCEntryDetail but stays a distinct type, so that getClass() yields its
// own record type.
class RCKEntryDetail : public NonIATEntryDetailChild {
 public:
  using Self = RCKEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, checkSerialNumber, CheckSerialNumber)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

}  // namespace achfile::domain::detail
