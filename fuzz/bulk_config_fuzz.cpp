// libFuzzer target: bytes as the INI file of a bulk update, read by the configuration reader,
// applied to a fixed small document (four batches: PPD, CTX, COR, IAT) in memory, the entry
// hashes recomputed and the document rendered with block aligning; no file is written. The
// failures a bulk update may end with are allowed: an INI text that does not parse, a check
// digit that is not a 16-bit number, entry hashes that cannot be computed (a non-numeric RDFI,
// or RDFIs whose sum leaves 64 bits) and a value that the writer refuses (longer than its
// field, or a negative number such as the hash of an RDFI "-9"). A rendered file must be whole
// blocks of 94-character lines that the reader accepts, with all its batches.
// Anything else, a crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "FuzzSupport.hpp"
#include "achfile/exception/ACHException.hpp"
#include "cli/BulkUpdateCLI.hpp"
#include "cli/IniFile.hpp"
#include "delegate/AchFacade.hpp"
#include "util/Failure.hpp"

namespace {

std::string documentText;

bool hasNegativeHash(const achfile::document::ACHDocument& document) {
  for (const achfile::document::ACHBatch& batch : document.getBatches())
    if (batch.getBatchControl()->getEntryHash()->signum() < 0) return true;
  return *document.getFileControl()->getEntryHashTotals() < 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useSampleReferenceData();
  const auto path = fuzz::sourceDir() / "tests/fixtures/achfile/well_formed_multi_batch.ach";
  std::ifstream in(path, std::ios::binary);
  documentText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (documentText.empty()) fuzz::fail("no document", path.string());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cli::model::BulkUpdateConfig config;
  try {
    config = cli::BulkUpdateCLI::parseConfig(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.ini");
  } catch (const cli::IniFormatFailure&) {
    return 0;
  }

  delegate::AchFacade facade;
  std::istringstream in(documentText);
  achfile::document::ACHDocument document = facade.getAch().read(in);
  fuzz::check(document.isValid(), "the fixed document is not accepted");
  std::string text;
  try {
    cli::BulkUpdateCLI::applyReplacements(config, document);
    facade.calculateFileHash(document, true);
    facade.getAch().withBlockAligning(true);
    std::ostringstream out;
    facade.getAch().write(document, out);
    text = out.str();
  } catch (const util::NumberFormatFailure&) {
    return 0;  // checkDigit
  } catch (const util::PlainError&) {
    return 0;  // entry hashes of a non-numeric RDFI
  } catch (const util::ArithmeticFailure&) {
    return 0;  // entry hashes of RDFIs whose sum leaves 64 bits
  } catch (const achfile::exception::ACHException&) {
    return 0;  // a value longer than its field, or a negative number
  }

  size_t lines = 0;
  for (size_t start = 0; start <= text.size(); ++lines) {
    const size_t end = std::min(text.find('\n', start), text.size());
    fuzz::check(end - start == 94, "a rendered line is not 94 characters", text);
    start = end + 1;
  }
  fuzz::check(lines % 10 == 0, "the rendered file is not whole blocks", text);

  // A negative entry hash (an RDFI such as "-9" counts as a signed number) has no digits form:
  // the writer must have refused it. Everything else reads back as a whole.
  fuzz::check(!hasNegativeHash(document), "a negative entry hash was written", text);
  std::istringstream again(text);
  const achfile::document::ACHDocument updated = facade.getAch().read(again);
  fuzz::check(updated.isValid(), "the updated file is not accepted", text);
  fuzz::check(updated.getBatches().size() == document.getBatches().size(), "batches lost", text);
  return 0;
}
