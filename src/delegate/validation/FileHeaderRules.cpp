// The rules of the file header record.
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/RulePatterns.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

// A blank, then the nine digits of a routing number.
constexpr std::string_view ROUTING_NUMBER_PATTERN = "^\\s[0-9]*$";

}  // namespace

// Checks the header's own fields only, with no comparison against the rest of the file. Every rule
// runs whatever the earlier ones found, and the findings are summed for the caller, who also
// supplies the line number they are placed on.
int32_t ACHDocumentValidationService::validateFileHeader(achfile::document::ACHDocument& document,
                                                         const achfile::domain::FileHeader& fileHeader,
                                                         int32_t lineNumber) {
  logger().trace("ACHachDocumentValidationService -- validateFileHeader()");
  const ValidateGenericField& generic = getGenericFieldValidator();
  int32_t findings = 0;

  // The code is trimmed before the check, so " 01" passes as "01"; the width of 2 applies to the
  // trimmed text.
  findings += checkField(document, lineNumber, generic, fieldtext::trimmed(fileHeader.getPriorityCode()), 2, 2, "^01$",
                         "FileHeader -- Priority Code -- needs to be 01 -- ",
                         "validateFileHeader -- Priority Code -- needs to be 01 -- ");
  // The leading blank is part of the value; the lookup trims it off.
  findings += checkField(document, lineNumber, getFullABAFieldValidator(), fileHeader.getImmediateDestination(), 10,
                         10, ROUTING_NUMBER_PATTERN, "FileHeader -- Immediate Destination -- ",
                         "validateFileHeader -- Immediate Destination -- ");
  // Held to the same rule as the destination: ten characters, the first a blank, so ten digits
  // without the blank do not match the pattern.
  findings += checkField(document, lineNumber, getFullABAFieldValidator(), fileHeader.getImmediateOrigin(), 10, 10,
                         ROUTING_NUMBER_PATTERN, "FileHeader -- Immediate Origin -- ",
                         "validateFileHeader -- immediate Origin -- ");

  // The creation date is only logged, so a missing one gives no finding. The level test avoids
  // building the text when debug logging is off.
  if (logger().isEnabled(util::log::Level::Debug)) {
    const auto& creationDate = fileHeader.getFileCreationDate();
    logger().debug("validateFileHeader -- File Creation Date: {}", creationDate ? creationDate->toString() : "null");
  }

  findings += checkField(document, lineNumber, generic, fileHeader.getFileIdModifier(), 1, 1, std::nullopt,
                         "FileHeader -- File ID Modifier -- ", "validateFileHeader -- file ID modifier -- ");
  // The minimum width is 0 for both names, while the file ID modifier above must be exactly one
  // character.
  findings += checkField(document, lineNumber, generic, fileHeader.getImmediateDestinationName(), 0, 23,
                         patterns::ANY_TEXT, "FileHeader -- Immediate Destination Name -- ",
                         "validateFileHeader -- immediate destination name -- ");
  findings += checkField(document, lineNumber, generic, fileHeader.getImmediateOriginName(), 0, 23, patterns::ANY_TEXT,
                         "FileHeader -- Immediate Origin Name -- ", "validateFileHeader -- immediate origin name -- ");
  return findings;
}

}  // namespace delegate::validation
