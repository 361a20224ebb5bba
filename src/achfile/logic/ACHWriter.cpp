/*
 * Turns each record of a document into one line of text and sends it to a stream. Control runs
 * from write through writeBatch to writeBatchDetail, and every record goes through renderRecord,
 * which lays the field texts over a blank line, and then writeLine. The counter lines_ ties the
 * steps together: write resets it, writeLine raises it, and the block count and the padding are
 * worked out from it at the end. Writing also changes the records, since each one keeps its
 * rendered line and a missing block count is stored in the file control. Stream failures travel as
 * IoFailure and are wrapped once, at the level that was writing.
 */
#include "achfile/logic/ACHWriter.hpp"

#include <exception>
#include <ios>
#include <charconv>
#include <system_error>
#include <sstream>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/BatchHeader.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/addenda/AddendaRecord.hpp"
#include "achfile/logic/ACHErrorMixIn.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"

namespace achfile::logic {

namespace {

constexpr int32_t RECORD_LENGTH = 94;
constexpr int32_t DEFAULT_BLOCKING_FACTOR = 10;
const std::string FILLER_LINE(RECORD_LENGTH, '9');

// The blocking factor's text as a decimal number: digits with an optional minus sign, within 32 bits.
int32_t parseBlockingFactor(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign, so " 10" and "+10" fail at once. "10A"
  // gives 10 but stops before the end, which is why stop is compared with end; a number beyond 32
  // bits comes back as an error.
  if (error != std::errc() || stop != end || text.empty())
    throw util::NumberFormatFailure("Blocking factor is not a number: " + text);
  return value;
}

// The text a date field was read from, while nothing has set the record's dates since: the
// lenient read moves a date such as 000000 or 261301, which the file must keep as it was.
std::optional<std::string> dateAsRead(const domain::ACHRecord& record, const metadata::ACHFieldMetadata& field) {
  // The flag belongs to the record, not to one field: once it is set, every date field of the
  // record is formatted from its value again.
  if (field.getType() != beanmetadata::ValueType::Date || record.isDateSetSinceRead()) return std::nullopt;
  const auto raw = record.getRecordView();
  const auto start = static_cast<std::size_t>(field.getStart()), length = static_cast<std::size_t>(field.getLength());
  // A raw line too short to hold the whole field is not used: a field at 23 with length 6 needs at
  // least 29 characters. The caller then formats the value instead.
  if (!raw || raw->size() < start + length) return std::nullopt;
  return std::string(raw->substr(start, length));
}

// An absent value and types not listed here count as not negative, so a new number type needs its
// own case, or its negative values would pass validateNumberValue into a file.
bool isNegative(const beanmetadata::Value& value) {
  if (value.isNone()) return false;
  switch (value.type()) {
    case beanmetadata::ValueType::Short: return value.get<int16_t>() < 0;
    case beanmetadata::ValueType::Integer:
    case beanmetadata::ValueType::Int: return value.get<int32_t>() < 0;
    case beanmetadata::ValueType::Long: return value.get<int64_t>() < 0;
    case beanmetadata::ValueType::BigInteger: return value.get<util::types::BigInteger>().signum() < 0;
    case beanmetadata::ValueType::BigDecimal: return value.get<util::types::BigDecimal>().signum() < 0;
    default: return false;
  }
}

}  // namespace

ACHWriter::ACHWriter(const metadata::ACHMetadata& metadata) : ACHProcessor(metadata) {}
ACHWriter::~ACHWriter() = default;

std::string ACHWriter::write(document::ACHDocument& document) {
  std::ostringstream buffer;
  write(document, buffer);
  return std::move(buffer).str();
}

void ACHWriter::write(document::ACHDocument& document, std::ostream& out) {
  validateDocument(document);
  // Starting from zero makes a second write with the same writer count its own lines only;
  // otherwise the block count and padding would include the earlier file.
  lines_ = 0;
  try {
    writeLine(out, renderRecord(*document.getFileHeader(), true));
  } catch (const util::IoFailure& failure) {
    throw ACHErrorMixIn::error("Error writing ACH document", failure);
  }
  // These calls stand outside the try blocks because writeBatch and writeBatchDetail wrap their
  // own stream failures with a message of their own.
  for (const document::ACHBatch& batch : document.getBatches()) writeBatch(batch, out);

  const int32_t blockingFactor = blockingFactorOf(document);
  domain::FileControl& fileControl = *document.getFileControl();
  // The + 1 is the file control line itself, which is not written yet: with 14 lines out and a
  // factor of 10, 15 lines need 2 blocks. This must come before the control is rendered, as
  // rendering reads the field. A block count already present is kept, whatever the line count.
  if (!fileControl.getBlockCount()) fileControl.setBlockCount(blockCount(lines_ + 1, blockingFactor));
  try {
    // No separator here, because this may be the last line of the file; the padding below adds the
    // separator itself when fillers follow.
    writeLine(out, renderRecord(fileControl, true), false);
    if (blockAligning_ && lines_ % blockingFactor != 0) {
      writeSeparator(out);
      // Fixed before the loop, since writeLine raises lines_ with each filler. With 15 lines and a
      // factor of 10, 15 % 10 is 5, so 5 fillers follow and only the first 4 get a separator.
      const int32_t fillers = blockingFactor - lines_ % blockingFactor;
      for (int32_t i = 0; i < fillers; ++i) writeLine(out, FILLER_LINE, i + 1 < fillers);
    }
    // A buffering stream may meet a failure only when its bytes are pushed out, so the state is
    // checked once more after the flush.
    out.flush();
    if (!out) throw util::IoFailure("Output stream failed while flushing");
  } catch (const util::IoFailure& failure) {
    throw ACHErrorMixIn::error("Error writing ACH document", failure);
  } catch (const std::ios_base::failure& failure) {
    // The flush does not go through writeBytes, so a stream set to raise exceptions can throw its
    // own failure type here.
    throw ACHErrorMixIn::error("Error writing ACH document", failure);
  }
}

int32_t ACHWriter::blockCount(int32_t lineCount, int32_t blockingFactor) {
  // Rounding up by the remainder avoids adding to lineCount, which could overflow: with a factor
  // of 10, 20 lines give 2 and 21 give 3. The factor must not be 0, which blockingFactorOf ensures
  // for write.
  return lineCount / blockingFactor + (lineCount % blockingFactor > 0 ? 1 : 0);
}

int32_t ACHWriter::blockingFactorOf(const document::ACHDocument& document) const {
  const std::optional<std::string>& text = document.getFileHeader()->getBlockingFactor();
  if (!text) return DEFAULT_BLOCKING_FACTOR;
  const int32_t blockingFactor = parseBlockingFactor(*text);
  // A count of lines per block below 1 gives no sensible block count or padding.
  if (blockingFactor < 1)
    throw util::ArithmeticFailure("Blocking factor must be above 0: " + std::to_string(blockingFactor));
  return blockingFactor;
}

void ACHWriter::writeBatch(const document::ACHBatch& batch, std::ostream& out) {
  // The whole batch is checked before its first line goes out, so a missing control or detail
  // record does not leave half a batch on the stream.
  validateBatch(batch);
  try {
    writeLine(out, renderRecord(*batch.getBatchHeader(), true));
  } catch (const util::IoFailure& failure) {
    throw ACHErrorMixIn::error("Error writing ACH batch", failure);
  }
  for (const document::ACHBatchDetail& detail : batch.getDetails()) writeBatchDetail(detail, out);
  try {
    writeLine(out, renderRecord(*batch.getBatchControl(), true));
  } catch (const util::IoFailure& failure) {
    throw ACHErrorMixIn::error("Error writing ACH batch", failure);
  }
}

void ACHWriter::writeBatchDetail(const document::ACHBatchDetail& detail, std::ostream& out) {
  try {
    // The detail record must not be null: validateBatch has checked that when the call comes from
    // writeBatch, while a direct caller has to see to it. Its addenda follow in list order.
    writeLine(out, renderRecord(*detail.getDetailRecord(), true));
    for (const auto& addenda : detail.getAddendaRecords()) writeLine(out, renderRecord(*addenda, true));
  } catch (const util::IoFailure& failure) {
    throw ACHErrorMixIn::error("Error writing ACH details", failure);
  }
}

void ACHWriter::writeLine(std::ostream& out, std::string_view line, bool separator) {
  // Fillers count as lines too, and the count goes up before the bytes are written, so a line that
  // fails has been counted.
  ++lines_;
  // Rendered lines are ASCII but for a placeholder now and then: those alone are converted.
  if (util::ascii::allAscii(line))
    writeBytes(out, line);
  else
    writeBytes(out, util::ascii::toAsciiBytes(line));
  if (separator) writeSeparator(out);
}

void ACHWriter::writeSeparator(std::ostream& out) { writeBytes(out, lineSeparator()); }

void ACHWriter::writeBytes(std::ostream& out, std::string_view bytes) {
  try {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  } catch (const std::ios_base::failure& failure) {
    throw util::IoFailure("Output stream failed", util::causeOf(failure));
  }
  // A stream not set to raise exceptions only records the failure in its state. Both ways end as
  // IoFailure, so the callers need a single catch for written lines.
  if (!out) throw util::IoFailure("Output stream failed");
}

void ACHWriter::validateDocument(const document::ACHDocument& document) {
  if (!document.getFileHeader()) throw ACHErrorMixIn::error("File header cannot be null");
  if (!document.getFileControl()) throw ACHErrorMixIn::error("File control cannot be null");
  if (document.getBatchCount() == 0) throw ACHErrorMixIn::error("At least one batch is required");
}

void ACHWriter::validateBatch(const document::ACHBatch& batch) {
  if (!batch.getBatchHeader()) throw ACHErrorMixIn::error("Batch header is required");
  if (!batch.getBatchControl()) throw ACHErrorMixIn::error("Batch control is required");
  for (const document::ACHBatchDetail& detail : batch.getDetails())
    if (!detail.getDetailRecord()) throw ACHErrorMixIn::error("Detail record is required");
}

std::string ACHWriter::writeRecord(domain::ACHRecord& record) { return renderRecord(record, false); }

std::string ACHWriter::renderRecord(domain::ACHRecord& record, bool forFile) {
  const metadata::ACHBeanMetadata* type = getMetadata().getBeanMetadata(record);
  if (!type) throw ACHErrorMixIn::error("No record metadata for " + record.getClass().toString());
  // Starting from blanks means that positions no field covers come out as spaces.
  std::string line(RECORD_LENGTH, ' ');
  for (const metadata::ACHFieldMetadata* field : type->getACHFieldsMetadata()) {
    if (const std::optional<std::string> read = dateAsRead(record, *field)) {
      // This text has exactly the field's length, so it needs neither the conversion nor the
      // length check.
      changeRecordStringWithFieldValue(line, *field, *read);
      continue;
    }
    const beanmetadata::Value value = retrieveFieldValue(record, *field);
    const std::string text = formatFieldValueAsString(value, *type, *field);
    // Must come before the text is placed: a longer text would push all later characters of the
    // line to the right.
    validateFormattedValue(*field, text);
    if (forFile) validateNumberValue(*field, value);
    changeRecordStringWithFieldValue(line, *field, text);
  }
  // A field that reaches past the line's end changes its length: ten characters placed at 90
  // replace only four and give 100, which raises here before anything is written.
  if (line.size() != RECORD_LENGTH)
    throw ACHErrorMixIn::error("Error formatting ACH record. Line length should be 94. Actual size is " +
                               std::to_string(line.size()));
  // Set only after the checks, so a failed render leaves the old raw line in place. The next
  // render may take its dates from this line through dateAsRead.
  record.setRecord(line);
  return line;
}

beanmetadata::Value ACHWriter::retrieveFieldValue(const domain::ACHRecord& record,
                                                  const metadata::ACHFieldMetadata& field) {
  try {
    return field.getValue(record);
  } catch (const std::exception& failure) {
    throw ACHErrorMixIn::error("Error retrieving value from field " + field.toString(), failure);
  }
}

std::string ACHWriter::formatFieldValueAsString(const beanmetadata::Value& value,
                                                const metadata::ACHBeanMetadata& type,
                                                const metadata::ACHFieldMetadata& field) {
  if (value.isNone()) return std::string(static_cast<std::size_t>(field.getLength()), ' ');
  return getConversionSupport().fieldToValue(value, type, field);
}

const std::string& ACHWriter::validateFormattedValue(const metadata::ACHFieldMetadata& field,
                                                     const std::string& text) {
  if (text.size() > static_cast<std::size_t>(field.getLength()))
    throw ACHErrorMixIn::error("Field " + field.toString() + " value could not be longer, than " +
                               std::to_string(field.getLength()) + " symbols. Value " + text +
                               " is not appropriate");
  return text;
}

void ACHWriter::validateNumberValue(const metadata::ACHFieldMetadata& field, const beanmetadata::Value& value) {
  if (isNegative(value))
    throw ACHErrorMixIn::error("Field " + field.toString() + " value could not be negative. Value " +
                               value.toText() + " is not appropriate");
}

std::string& ACHWriter::changeRecordStringWithFieldValue(std::string& line, const metadata::ACHFieldMetadata& field,
                                                         std::string_view text) {
  // Before the field, the text, from the field's end on; a shorter text shortens the line.
  const std::size_t start = std::min<std::size_t>(field.getStart(), line.size());
  // replace raises for a start beyond the line's end but cuts short a length that runs past it, so
  // only the start needs limiting.
  line.replace(start, static_cast<std::size_t>(field.getLength()), text);
  return line;
}

}  // namespace achfile::logic
