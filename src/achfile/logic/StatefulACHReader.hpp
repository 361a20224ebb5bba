#pragma once
// One read pass: numbers the non-blank lines, keeps each as a raw line, checks every
// record line and its place in the file structure, classifies and parses it, hangs it
// into the document, and records each failure against its line instead of stopping.
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/logic/ACHReader.hpp"

namespace achfile::logic {

class ACHReader::StatefulACHReader {
 public:
  explicit StatefulACHReader(const ACHReader& reader) : reader_(reader) {}
  StatefulACHReader(const StatefulACHReader&) = delete;
  StatefulACHReader& operator=(const StatefulACHReader&) = delete;

  // Single use. Raises util::IoFailure when the input fails part-way.
  document::ACHDocument readDocument(std::istream& in);

 private:
  // The line check: structure and shape of currentLine_; records its message and
  // answers false when it rejects the line.
  bool validateString();
  const metadata::ACHBeanMetadata& findRecordType();
  void readCurrentLine();
  void hangIntoDocument(std::unique_ptr<domain::ACHRecord> record);
  // Records "LINE n. message" for the current line and clears the valid flag; does not raise.
  void throwValidationError(const std::string& message);

  const ACHReader& reader_;
  int32_t lineNumber_ = 0;
  std::shared_ptr<const std::string> text_;  // the input; lines and records view it
  std::string_view currentLine_;
  document::ACHDocument document_;
  document::ACHBatch* currentBatch_ = nullptr;
  document::ACHBatchDetail* currentDetail_ = nullptr;
  // The entry-detail candidates of currentBatch_ once its first entry line asked for them.
  const Types* entryDetailTypes_ = nullptr;
  std::vector<const domain::ACHRecord*> records_;
};

}  // namespace achfile::logic
