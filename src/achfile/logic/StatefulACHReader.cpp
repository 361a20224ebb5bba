/*
 * Runs a small state machine over the lines of one input. The open batch and the latest entry are
 * plain pointers into document_: validateString reads them to decide which record types may come
 * next, and hangIntoDocument moves them as records are accepted. A line that passes the check is
 * classified, parsed and hung in one step under readCurrentLine, which turns ordinary failures
 * into line errors so that the loop goes on.
 */
#include "achfile/logic/StatefulACHReader.hpp"

#include <exception>
#include <new>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/BatchHeader.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/addenda/AddendaRecord.hpp"
#include "achfile/logic/ACHErrorMixIn.hpp"
#include "achfile/logic/LineSplitter.hpp"
#include "beanmetadata/BeanMetadataException.hpp"
#include "util/Ascii.hpp"
#include "util/log/Logger.hpp"

namespace achfile::logic {

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.velmor.ostrel.logic.ACHReader");
  return l;
}

// Blank, tab, LF, VT, FF, CR and the separators 0x1C to 0x1F.
bool isWhitespace(char c) { return (c >= '\t' && c <= '\r') || (c >= '\x1C' && c <= ' '); }

bool isBlankLine(std::string_view line) {
  for (char c : line)
    if (!isWhitespace(c)) return false;
  return true;
}

bool isAllAscii(std::string_view line) {
  for (char c : line)
    if (!util::ascii::isAscii(c)) return false;
  return true;
}

// Moves ownership to the concrete type. The cast comes before the release, so the record still has
// its owner if the cast raises.
template <typename T>
std::unique_ptr<T> downcast(std::unique_ptr<domain::ACHRecord> record) {
  T& typed = record->cast<T>();
  record.release();
  return std::unique_ptr<T>(&typed);
}

}  // namespace

document::ACHDocument ACHReader::StatefulACHReader::readDocument(std::istream& in) {
  LineSplitter input(in);
  // Holding the buffer here keeps the views in currentLine_ valid. The read happens outside the
  // handlers of readCurrentLine, so a stream failure leaves readDocument instead of becoming a
  // line error.
  text_ = input.text();
  std::string_view line;
  while (input.next(line)) {
    if (isBlankLine(line)) {
      logger().warn("Empty line in file. Skipping line...");
      continue;
    }
    document_.getLines().addView(text_, line);
    ++lineNumber_;
    currentLine_ = line;
    // Such a line keeps its number and its raw text but is neither checked nor parsed, whatever
    // its length. A file control line starting with 90 goes on to the check.
    if (currentLine_.size() >= 2 && currentLine_.starts_with("99")) continue;
    logger().trace("Proecessing: {}", currentLine_);
    if (!validateString()) continue;
    readCurrentLine();
  }
  // Runs after the loop because the document takes the whole list at once; the pointers in it
  // refer to records the document already owns.
  document_.setAchRecordObjects(std::move(records_));
  document_.setNumberOfLines(lineNumber_);
  // These refer to the buffer or into document_, which is about to be moved away.
  currentLine_ = {};
  currentBatch_ = nullptr;
  currentDetail_ = nullptr;
  // A member is not moved implicitly on return, so the move has to be written out.
  return std::move(document_);
}

bool ACHReader::StatefulACHReader::validateString() {
  const std::string_view line = currentLine_;
  if (line.size() != 94) {
    if (isAllAscii(line))
      throwValidationError("Line length exceeds 94.");
    else
      throwValidationError(
          "Line length exceeds 94. (Non-ASCII character found. Remove non-ASCII character. SAVE file. Then, "
          "re-OPEN file.)");
    return false;
  }
  // The length test above guarantees that this character exists.
  const char code = line[0];
  if (domain::RecordTypes::invalidRecordTypeCode(std::string_view(&code, 1))) {
    throwValidationError(std::string("Unknown record type code ") + code);
    return false;
  }
  const char* message = nullptr;
  if (lineNumber_ == 1 && code != '1')
    message = "First line should be the file header, that start with 1";
  else if (code == '8' && !currentBatch_)
    message = "Unexpected batch control record";
  else if (code == '5' && currentBatch_)
    message = "Unexpected batch header record";
  else if (code == '6' && !currentBatch_)
    message = "Unexpected entry detail record";
  else if (code == '7' && !currentDetail_)
    message = "Unexpected addenda record. (Resolve parent Transaction errors. SAVE file. Then, re-OPEN file.)";
  if (message) {
    throwValidationError(message);
    return false;
  }
  return true;
}

// Entry lines are chosen among candidates that depend on the batch type, while other codes are
// classified from the line alone. validateString must have accepted the line first: it guarantees
// that line[0] exists and that a batch is open for code 6.
const metadata::ACHBeanMetadata& ACHReader::StatefulACHReader::findRecordType() {
  const std::string_view line = currentLine_;
  if (line[0] == '6') {
    // The open batch's candidates, looked up at its first entry line.
    if (!entryDetailTypes_) entryDetailTypes_ = &reader_.entryDetailTypes(currentBatch_->getBatchType(), line);
    return reader_.chooseRememberedType(line, lineNumber_, *entryDetailTypes_);
  }
  const metadata::ACHBeanMetadata* type = reader_.typeOfString(line, lineNumber_);
  // Cannot happen with the declared layouts: every code the line check admits has classes.
  if (!type) throw ACHErrorMixIn::error(std::string("Unknown record type code ") + line[0]);
  return *type;
}

// Parses and hangs the current line. The line number is set before hanging, because the record
// leaves this method's ownership there.
void ACHReader::StatefulACHReader::readCurrentLine() {
  try {
    std::unique_ptr<domain::ACHRecord> record = reader_.readRecord(text_, currentLine_, lineNumber_, findRecordType());
    record->setLineNumber(lineNumber_);
    hangIntoDocument(std::move(record));
  } catch (const beanmetadata::BeanMetadataException& failure) {
    // The root cause is appended because the outer message alone may not name the value or field
    // that failed.
    std::string message = failure.messageText() + " -- " + failure.rootCause().messageText();
    logger().log(util::log::Level::Error, message);
    throwValidationError(message);
  } catch (const util::Failure& failure) {
    std::string message = failure.messageText();
    logger().log(util::log::Level::Error, message);
    throwValidationError(message);
  } catch (const std::bad_alloc&) {
    // Without this handler the std::exception one below would record exhausted memory as an error
    // of the line and carry on.
    throw;
  } catch (const std::exception& failure) {
    std::string message = failure.what();
    logger().log(util::log::Level::Error, message);
    throwValidationError(message);
  }
}

void ACHReader::StatefulACHReader::hangIntoDocument(std::unique_ptr<domain::ACHRecord> record) {
  using domain::RecordTypes;
  // Both the pointer and the code are taken now, since each branch below moves the record away.
  const domain::ACHRecord* accepted = record.get();
  const std::string code = record->getRecordTypeCode();
  if (RecordTypes(RecordTypes::FILE_HEADER).is(code)) {
    document_.setFileHeader(downcast<domain::FileHeader>(std::move(record)));
  } else if (RecordTypes(RecordTypes::FILE_CONTROL).is(code)) {
    document_.setFileControl(downcast<domain::FileControl>(std::move(record)));
  } else if (RecordTypes(RecordTypes::BATCH_HEADER).is(code)) {
    document_.addBatch(document::ACHBatch(downcast<domain::BatchHeader>(std::move(record))));
    // Taken anew after each addition, as growing the container may move its elements.
    // validateString rejects a batch header while a batch is open, so no batch is added while this
    // pointer is in use.
    currentBatch_ = &document_.getBatches().back();
    // The next batch may have another type, so its candidates must be looked up afresh.
    entryDetailTypes_ = nullptr;
  } else if (RecordTypes(RecordTypes::BATCH_CONTROL).is(code)) {
    currentBatch_->setBatchControl(downcast<domain::BatchControl>(std::move(record)));
    // Closing the batch also drops the entry, so a following addenda or entry line is rejected
    // until a new batch header arrives.
    currentBatch_ = nullptr;
    currentDetail_ = nullptr;
  } else if (RecordTypes(RecordTypes::ENTRY_DETAIL).is(code)) {
    logger().trace("Detail Record Type: {}", record->getClass().getName());
    currentBatch_->addDetail(document::ACHBatchDetail(downcast<domain::EntryDetail>(std::move(record))));
    currentDetail_ = &currentBatch_->getDetails().back();
  } else {
    currentDetail_->addAddendaRecord(downcast<domain::addenda::AddendaRecord>(std::move(record)));
  }
  // Reached only when hanging did not raise, so the list holds accepted records in line order. It
  // does not own them.
  records_.push_back(accepted);
}

void ACHReader::StatefulACHReader::throwValidationError(const std::string& message) {
  std::string text = "LINE " + std::to_string(lineNumber_) + ". " + message;
  logger().log(util::log::Level::Error, text);
  document_.addErrorForLine(lineNumber_, std::move(text));
  document_.setValid(false);
}

}  // namespace achfile::logic
