// libFuzzer target: a document the reader accepts is written by the writer and read back. The
// second read must accept the written text and give the same records, field by field, and
// exactly the written lines; writing it again must give the same text. A document without the
// structure the writer needs (file header, file control, a batch, ...) must be refused with
// ACHException. Anything else, a crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"
#include "achfile/ACH.hpp"
#include "achfile/exception/ACHException.hpp"
#include "util/Ascii.hpp"

namespace {

using achfile::document::ACHDocument;

bool writable(const ACHDocument& document) {
  if (!document.getFileHeader() || !document.getFileControl() || document.getBatches().empty()) return false;
  for (const achfile::document::ACHBatch& batch : document.getBatches()) {
    if (!batch.getBatchHeader() || !batch.getBatchControl()) return false;
    for (const achfile::document::ACHBatchDetail& detail : batch.getDetails())
      if (!detail.getDetailRecord()) return false;
  }
  return true;
}

std::string written(achfile::ACH& ach, ACHDocument& document) {
  std::ostringstream out;
  ach.write(document, out);
  return out.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A value as the written file holds it: the non-ASCII placeholder becomes "?".
std::string asWritten(const beanmetadata::Value& value) {
  return value.isNone() ? "none" : util::ascii::toAsciiBytes(value.toText());
}

// The records the writer writes, in file order. The reader's own record list may also hold
// records the document no longer places (a file control replaced by a later one).
std::vector<const achfile::domain::ACHRecord*> placedRecords(const ACHDocument& document) {
  std::vector<const achfile::domain::ACHRecord*> records{document.getFileHeader()};
  for (const achfile::document::ACHBatch& batch : document.getBatches()) {
    records.push_back(batch.getBatchHeader());
    for (const achfile::document::ACHBatchDetail& detail : batch.getDetails()) {
      records.push_back(detail.getDetailRecord());
      for (const auto& addenda : detail.getAddendaRecords()) records.push_back(addenda.get());
    }
    records.push_back(batch.getBatchControl());
  }
  records.push_back(document.getFileControl());
  return records;
}

void compareRecords(achfile::ACH& ach, const ACHDocument& first, const ACHDocument& second) {
  const std::vector<const achfile::domain::ACHRecord*> before = placedRecords(first);
  const std::vector<const achfile::domain::ACHRecord*> after = placedRecords(second);
  fuzz::check(before.size() == after.size(), "record count changed",
              std::to_string(before.size()) + " -> " + std::to_string(after.size()));
  for (size_t i = 0; i < before.size(); ++i) {
    fuzz::check(after[i] != nullptr, "record missing after the round trip", std::to_string(i + 1));
    const achfile::domain::ACHRecord& a = *before[i];
    const achfile::domain::ACHRecord& b = *after[i];
    const std::string where = "record " + std::to_string(i + 1) + " (" + a.getClass().toString() + ")";
    fuzz::check(&a.getClass() == &b.getClass(), "record class changed", where + " -> " + b.getClass().toString());
    const achfile::metadata::ACHBeanMetadata* type = ach.getMetadata().getBeanMetadata(a);
    fuzz::check(type != nullptr, "record without metadata", where);
    for (const achfile::metadata::ACHFieldMetadata* field : type->getACHFieldsMetadata()) {
      const beanmetadata::Value va = field->getValue(a);
      const beanmetadata::Value vb = field->getValue(b);
      const bool same = va.isNone() == vb.isNone() && (va.isNone() || va.type() == vb.type()) &&
                        asWritten(va) == asWritten(vb);
      // A date the lenient reading moved out of the two-digit-year window (or past December of a
      // pattern without a year) is written as its pattern allows and read back in the window:
      // dates compare by their written text.
      const bool sameDate = va.hasValue() && vb.hasValue() && va.type() == beanmetadata::ValueType::Date &&
                            vb.type() == beanmetadata::ValueType::Date &&
                            ach.getWriter().formatFieldValueAsString(va, *type, *field) ==
                                ach.getWriter().formatFieldValueAsString(vb, *type, *field);
      fuzz::check(same || sameDate, "field value changed",
                  where + " " + field->toString() + ": " + asWritten(va) + " -> " + asWritten(vb));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useSampleReferenceData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  achfile::ACH ach;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ACHDocument first = ach.read(in);
  if (!first.isValid()) return 0;

  if (!writable(first)) {
    try {
      written(ach, first);
    } catch (const achfile::exception::ACHException&) {
      return 0;
    }
    fuzz::fail("a document without the structure the writer needs was written");
  }

  const std::string text = written(ach, first);
  std::istringstream again(text);
  ACHDocument second = ach.read(again);
  fuzz::check(second.isValid(), "the written document is not accepted", text);
  fuzz::check(second.getLines() == linesOf(text), "the second read's lines are not the written lines", text);
  compareRecords(ach, first, second);
  fuzz::check(written(ach, second) == text, "writing the document read back gives another text", text);
  return 0;
}
