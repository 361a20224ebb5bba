/*
 * Binds one reader and one writer to the shared metadata and turns a failing output stream into
 * the library's own exception.
 */
#include "achfile/ACH.hpp"

#include <ios>

#include "achfile/domain/RecordClasses.hpp"
#include "achfile/logic/ACHErrorMixIn.hpp"
#include "util/Failure.hpp"

namespace achfile {

std::span<const beanmetadata::ClassInfo* const> ACH::ACH_CLASSES() { return domain::RecordClasses::all(); }

// Members initialize in declaration order, so metadata_ must stay declared ahead of the reader and
// writer built from it.
ACH::ACH() : metadata_(&metadata::ACHMetadata::shared()), reader_(*metadata_), writer_(*metadata_) {}

document::ACHDocument ACH::read(std::istream& in) { return reader_.read(in); }

void ACH::write(document::ACHDocument& document, std::ostream& out) {
  // Rendered in full before the stream is touched, so a rendering failure writes nothing.
  const std::string text = writer_.write(document);
  try {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // A stream without exceptions enabled only sets its state; the flush above brings out errors
    // held back by buffering.
    if (!out) throw util::IoFailure("Output stream failed");
  } catch (const util::IoFailure& failure) {
    throw logic::ACHErrorMixIn::error("Error writing ACH document to output stream", failure);
  } catch (const std::ios_base::failure& failure) {
    throw logic::ACHErrorMixIn::error("Error writing ACH document to output stream", failure);
  }
}

}  // namespace achfile
