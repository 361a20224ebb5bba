#pragma once
// The front door of the ACH file library: reads an input stream into a document and
// writes a document back. The record metadata is collected once per process and
// shared, so creating an instance is cheap; an instance serves one thread at a time.
#include <istream>
#include <ostream>
#include <span>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/logic/ACHReader.hpp"
#include "achfile/logic/ACHWriter.hpp"
#include "achfile/metadata/ACHMetadata.hpp"
#include "beanmetadata/ClassInfo.hpp"

namespace achfile {

class ACH {
 public:
  // The record classes whose metadata the library collects.
  static std::span<const beanmetadata::ClassInfo* const> ACH_CLASSES();

  // Raises what the metadata collection raises (ACHException).
  ACH();
  ACH(const ACH&) = delete;
  ACH& operator=(const ACH&) = delete;

  // Reads the whole input as US-ASCII. Problems in the content become the document's
  // per-line errors and clear its valid flag; an input failure raises util::IoFailure.
  document::ACHDocument read(std::istream& in);
  // Renders the document (US-ASCII, "?" for other characters) and writes its bytes;
  // the writer's failures pass unchanged, a failing stream raises ACHException.
  void write(document::ACHDocument& document, std::ostream& out);
  // Pads written files to whole blocks with filler lines; stays set for this instance.
  void withBlockAligning(bool blockAligning) { writer_.setBlockAligning(blockAligning); }
  logic::ACHWriter& getWriter() { return writer_; }
  logic::ACHReader& getReader() { return reader_; }
  const metadata::ACHMetadata& getMetadata() const { return *metadata_; }

 private:
  const metadata::ACHMetadata* metadata_;
  logic::ACHReader reader_;
  logic::ACHWriter writer_;
};

}  // namespace achfile
