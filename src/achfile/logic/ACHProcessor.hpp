#pragma once
// Common base of the reader and the writer: the shared record metadata and this
// processor's own memo of converter choices.
#include <string>

#include "achfile/logic/ACHFieldConversionSupport.hpp"
#include "achfile/metadata/ACHMetadata.hpp"

namespace achfile::logic {

class ACHProcessor {
 public:
  // The platform line separator, or "\n" when the platform reports none.
  static const std::string& lineSeparator();

  const metadata::ACHMetadata& getMetadata() const noexcept { return *metadata_; }
  // The conversions with this processor's memo of converter choices.
  ACHFieldConversionSupport& getConversionSupport() const noexcept { return conversionSupport_; }

 protected:
  explicit ACHProcessor(const metadata::ACHMetadata& metadata) : metadata_(&metadata) {}
  ~ACHProcessor() = default;
  ACHProcessor(const ACHProcessor&) = delete;
  ACHProcessor& operator=(const ACHProcessor&) = delete;

 private:
  const metadata::ACHMetadata* metadata_;
  mutable ACHFieldConversionSupport conversionSupport_;
};

}  // namespace achfile::logic
