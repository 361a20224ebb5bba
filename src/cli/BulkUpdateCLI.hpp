#pragma once
// The -b command: replaces chosen fields of every file header, batch header, entry and batch
// control of an ACH file with the values of an INI file, recomputes the entry hashes and
// writes the result to a new file. No validation; an input the reader rejected lines of is
// refused before anything is written.
#include <string>
#include <string_view>

#include "cli/model/BulkUpdateConfig.hpp"
#include "delegate/AchFacade.hpp"

namespace achfile::document {
class ACHDocument;
}

namespace cli {

class IniFile;

class BulkUpdateCLI {
 public:
  BulkUpdateCLI() = default;

  // Reads the configuration completely, then updates the input into the output. Answers
  // the exit status: 0 once the output is written, -1 when the input file cannot be read
  // (its message is logged, nothing is written). Every other failure (configuration,
  // replacement, hashes, write) passes to the caller, and nothing is written.
  int process(const std::string& configFilename, const std::string& inputFilename,
              const std::string& outputFilename);

  // The INI file's fourteen values; blank or missing ones stay empty. A file that cannot be
  // read raises util::IoFailure, one that does not parse cli::IniFormatFailure.
  static model::BulkUpdateConfig readConfig(const std::string& configFilename);
  // The same from the INI text itself; configFilename only names it in a parse failure.
  static model::BulkUpdateConfig parseConfig(std::string_view text, const std::string& configFilename);

  // Reads the input, applies the configuration, recomputes the entry hashes and writes the
  // output. Same answer and failures as process. An input the reader rejected lines of is
  // refused right after the read (util::PlainError "Input file has errors, nothing written:"
  // and, per reader error in line order, a line feed and "<line> : <text>"). The write is refused (util::PlainError
  // "Document write FAILED.\n<output>.tmp (Is an input file)") when its temporary file is the
  // input or the configuration file, which it would destroy.
  int performBulkUpdate(const model::BulkUpdateConfig& config, const std::string& inputFilename,
                        const std::string& outputFilename);

  // The field replacements alone, in file order. A configured file-header value without a
  // file header, or batch-control value without a batch control, raises
  // util::MissingValueFailure; a configured check digit that is not a 16-bit decimal number
  // raises util::NumberFormatFailure at the first entry.
  static void applyReplacements(const model::BulkUpdateConfig& config, achfile::document::ACHDocument& document);

 private:
  static model::BulkUpdateConfig configFrom(const IniFile& ini);
  int update(const model::BulkUpdateConfig& config, const std::string& inputFilename,
             const std::string& outputFilename, const std::string* configFilename);

  delegate::AchFacade achFacade;
};

}  // namespace cli
