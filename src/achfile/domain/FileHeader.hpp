/*
 * Stores the file header's fields, nearly all as text, so codes keep their leading zeros. The
 * creation date is the exception: its setter also calls noteDateSet(), which tells ACHRecord that
 * the dates are no longer as read.
 */
#pragma once
// File header record ("1").
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"
#include "util/types/Date.hpp"

namespace achfile::domain {

class FileHeader : public ACHRecord {
 public:
  using Self = FileHeader;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getRecordTypeCode() const override { return "1"; }
  // Must stay equal to the one value classInfo() permits for RecordSize.
  std::string getRecordSize() const { return "094"; }

  // The setter accepts any text; the permitted value 01 appears only in the layout table.
  ACHFILE_FIELD(std::string, priorityCode, PriorityCode)
  ACHFILE_FIELD(std::string, immediateDestination, ImmediateDestination)
  ACHFILE_FIELD(std::string, immediateOrigin, ImmediateOrigin)
  ACHFILE_DATE_FIELD(fileCreationDate, FileCreationDate)
  ACHFILE_FIELD(std::string, fileCreationTime, FileCreationTime)
  ACHFILE_FIELD(std::string, fileIdModifier, FileIdModifier)
  ACHFILE_FIELD(std::string, blockingFactor, BlockingFactor)
  ACHFILE_FIELD(std::string, formatCode, FormatCode)
  ACHFILE_FIELD(std::string, immediateDestinationName, ImmediateDestinationName)
  ACHFILE_FIELD(std::string, immediateOriginName, ImmediateOriginName)
  ACHFILE_FIELD(std::string, referenceCode, ReferenceCode)
};

}  // namespace achfile::domain
