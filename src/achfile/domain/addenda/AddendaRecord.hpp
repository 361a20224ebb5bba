#pragma once
// Addenda records ("7"): every class is told apart by its addenda type code.
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"

namespace achfile::domain::addenda {

class AddendaRecord : public ACHRecord {
 public:
  static const beanmetadata::ClassInfo& classInfo();

  std::string getRecordTypeCode() const override { return "7"; }
  // The class's own addenda type code ("05", "98", "10", ...).
  virtual std::string getAddendaTypeCode() const = 0;

 protected:
  AddendaRecord() = default;
};

}  // namespace achfile::domain::addenda
