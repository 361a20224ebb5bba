#pragma once
// Renders a document back into an ACH file: one 94-character line per record in file
// order, rendered anew from the field values, separated by the platform line separator
// (none after the last line), the block count filled in when missing and, with block
// aligning on, the last block padded with filler lines. One write at a time.
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/ACHRecord.hpp"
#include "achfile/logic/ACHProcessor.hpp"
#include "achfile/metadata/ACHBeanMetadata.hpp"
#include "achfile/metadata/ACHFieldMetadata.hpp"
#include "beanmetadata/Value.hpp"

namespace achfile::logic {

class ACHWriter : public ACHProcessor {
 public:
  explicit ACHWriter(const metadata::ACHMetadata& metadata);
  ~ACHWriter();

  // The whole file as one text (US-ASCII: a non-ASCII character comes out as "?").
  std::string write(document::ACHDocument& document);
  // The whole file onto the stream, in US-ASCII; the stream is flushed, not closed.
  void write(document::ACHDocument& document, std::ostream& out);

  // One record as its 94-character line; the line also becomes the record's raw line.
  // Unlike the document write, it renders a negative number as its text with the sign.
  std::string writeRecord(domain::ACHRecord& record);

  void setBlockAligning(bool blockAligning) { blockAligning_ = blockAligning; }
  bool isBlockAligning() const { return blockAligning_; }

  void writeBatch(const document::ACHBatch& batch, std::ostream& out);
  void writeBatchDetail(const document::ACHBatchDetail& detail, std::ostream& out);
  // Counts the line, writes it, then the line separator when wanted.
  void writeLine(std::ostream& out, std::string_view line, bool separator = true);

  static void validateDocument(const document::ACHDocument& document);
  static void validateBatch(const document::ACHBatch& batch);

  beanmetadata::Value retrieveFieldValue(const domain::ACHRecord& record, const metadata::ACHFieldMetadata& field);
  // None gives blanks of the field's length; a value its writing conversion's text.
  std::string formatFieldValueAsString(const beanmetadata::Value& value, const metadata::ACHBeanMetadata& type,
                                       const metadata::ACHFieldMetadata& field);
  // Raises ACHException when the text is longer than the field.
  const std::string& validateFormattedValue(const metadata::ACHFieldMetadata& field, const std::string& text);
  // Raises ACHException for a negative number, which a file cannot hold: an ACH number field
  // holds digits only.
  static void validateNumberValue(const metadata::ACHFieldMetadata& field, const beanmetadata::Value& value);
  // The line with the text in place of the field's characters.
  static std::string& changeRecordStringWithFieldValue(std::string& line, const metadata::ACHFieldMetadata& field,
                                                       std::string_view text);

  // Blocks of blockingFactor lines needed for lineCount lines (rounded up).
  static int32_t blockCount(int32_t lineCount, int32_t blockingFactor);

 private:
  // writeRecord; forFile refuses negative numbers.
  std::string renderRecord(domain::ACHRecord& record, bool forFile);
  int32_t blockingFactorOf(const document::ACHDocument& document) const;
  void writeSeparator(std::ostream& out);
  static void writeBytes(std::ostream& out, std::string_view bytes);

  int32_t lines_ = 0;
  bool blockAligning_ = false;
};

}  // namespace achfile::logic
