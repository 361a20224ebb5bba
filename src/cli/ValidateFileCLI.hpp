#pragma once
// The -v command: reads one ACH file, takes its findings from the reader (when it rejected
// any line) or from a validation run, and reports them as text lines or as JSON, on
// standard output or in a findings file, followed by the count line.
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/model/ValidationError.hpp"
#include "delegate/AchFacade.hpp"

namespace achfile::document {
class ACHDocument;
}

namespace cli {

class ValidateFileCLI {
 public:
  ValidateFileCLI() = default;

  // Runs the command. Answers the exit status: 0 once the findings are reported, -1 when
  // the input file cannot be read (its message is logged, nothing is printed). A failure
  // while validating or writing the findings passes to the caller before anything is
  // printed.
  int process(const std::string& inputFilename, const std::optional<std::string>& outputFilename,
              bool jsonOutput, bool quietMode);

  // The findings of a read document: the reader's errors when it rejected any line, else
  // the rows of a new validation run (timing lines when logTimings), as validationRows
  // reads them; those rows move into the answer and leave the document.
  static std::vector<model::ValidationError> collectFindings(achfile::document::ACHDocument& document,
                                                             bool logTimings);
  // The reader's errors, by ascending line number, the texts of one line in recorded order.
  static std::vector<model::ValidationError> readerErrors(const achfile::document::ACHDocument& document);
  // The validation rows in recorded order; a row with a blank line number or text is skipped.
  static std::vector<model::ValidationError> validationRows(const achfile::document::ACHDocument& document);

  // The findings as the report writes them: JSON without a final line break, or one line of
  // "number : text" per finding, each ended by lineEnd.
  static std::string render(const std::vector<model::ValidationError>& findings, bool jsonOutput,
                            std::string_view lineEnd);
  // Writes non-empty findings into the named file (created or truncated; "\n" line ends) or,
  // without a name, on the console (platform line ends; JSON followed by one line end).
  // Nothing at all happens without findings. A findings file that is the input file (same
  // device and inode) is refused before it is opened: util::IoFailure "<name> (Is an input file)".
  static void report(const std::vector<model::ValidationError>& findings,
                     const std::optional<std::string>& outputFilename, bool jsonOutput, std::ostream& console,
                     const std::optional<std::string>& inputFilename = std::nullopt);

 private:
  delegate::AchFacade achFacade;
};

}  // namespace cli
