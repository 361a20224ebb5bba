#include "cli/ValidateFileCLI.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iostream>

#include "AchCli.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"
#include "util/FileIdentity.hpp"
#include "util/LineSeparator.hpp"
#include "util/json/ToJSON.hpp"
#include "util/log/Logger.hpp"

namespace cli {

using achfile::document::ACHDocument;
using model::ValidationError;

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& log = util::log::getLogger("com.Brevantis.Norquill.cli.ValidateFileCLI");
  return log;
}

// White space as the row filter understands it: blank, tab, LF, VT, FF, CR and the
// separators 0x1C to 0x1F.
bool isWhitespace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1C' && c <= '\x1F'); }

bool isBlank(const std::string& text) { return std::all_of(text.begin(), text.end(), isWhitespace); }

int32_t parseLineNumber(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [rest, status] = std::from_chars(text.data(), end, value);
  if (status != std::errc() || rest != end) throw util::NumberFormatFailure("Line number is not a number: " + text);
  return value;
}

// The last validated document, kept until the process ends: freeing a large file's records one
// by one just before exit costs more than the operating system's release of the whole heap. The
// next validation (tests run many) frees the one before. Held by a pointer that is never freed,
// so it stays reachable and leak checkers do not count it.
void retainUntilExit(std::optional<ACHDocument>& document) {
  static auto* retained = new std::optional<ACHDocument>();
  *retained = std::move(document);
}

void writeFindingsFile(const std::string& fileName, const std::string& text,
                       const std::optional<std::string>& inputFilename) {
  // Opening would truncate the payment file the findings are about.
  if (inputFilename && util::sameFile(fileName, *inputFilename))
    throw util::IoFailure(fileName + " (Is an input file)");
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw util::fileFailure(fileName, errno);
  out << text;
  out.close();
  if (out.fail()) throw util::fileFailure(fileName, errno);
}

}  // namespace

int ValidateFileCLI::process(const std::string& inputFilename, const std::optional<std::string>& outputFilename,
                             bool jsonOutput, bool quietMode) {
  logger().info(">>> Loading INPUT file: {}", inputFilename);
  std::optional<ACHDocument> document;
  try {
    document.emplace(achFacade.read(inputFilename));
  } catch (const util::IoFailure& failure) {
    logger().log(util::log::Level::Error, failure.messageText());
    return -1;
  }
  if (document->isValid()) {
    logger().info("INPUT file read successfully.");
  } else {
    logger().warn("INPUT file has MAJOR errors");
  }

  const std::vector<ValidationError> findings = collectFindings(*document, AchCli::DEVELOPMENT_ENVIRONMENT);
  report(findings, outputFilename, jsonOutput, std::cout, inputFilename);
  if (!quietMode) {
    std::cout << "Process complete, total errors: " << findings.size() << util::lineSeparator();
  }
  std::cout.flush();
  std::cerr.flush();
  retainUntilExit(document);
  return 0;
}

std::vector<ValidationError> ValidateFileCLI::collectFindings(ACHDocument& document, bool logTimings) {
  if (!document.isValid()) return readerErrors(document);
  delegate::validation::ACHDocumentValidationService validationService;
  validationService.validate(document, logTimings);
  return validationRows(document);
}

std::vector<ValidationError> ValidateFileCLI::readerErrors(const ACHDocument& document) {
  // The map is ordered by line number.
  std::vector<ValidationError> findings;
  for (const auto& [lineNumber, texts] : document.getErrorListPerLine()) {
    for (const std::string& text : texts) findings.emplace_back(lineNumber, text);
  }
  return findings;
}

std::vector<ValidationError> ValidateFileCLI::validationRows(const ACHDocument& document) {
  std::vector<ValidationError> findings;
  for (const auto& [lineNumber, text] : document.getFieldValidationErrorRows()) {
    if (isBlank(lineNumber) || isBlank(text)) continue;
    findings.emplace_back(parseLineNumber(lineNumber), text);
  }
  return findings;
}

std::string ValidateFileCLI::render(const std::vector<ValidationError>& findings, bool jsonOutput,
                                    std::string_view lineEnd) {
  if (jsonOutput) return util::json::ToJSON::toJson(findings);
  std::string text;
  for (const ValidationError& finding : findings) {
    text += std::to_string(finding.getLineNumber());
    text += " : ";
    text += util::ascii::toUtf8(finding.getError().value_or("null"));
    text += lineEnd;
  }
  return text;
}

void ValidateFileCLI::report(const std::vector<ValidationError>& findings,
                             const std::optional<std::string>& outputFilename, bool jsonOutput,
                             std::ostream& console, const std::optional<std::string>& inputFilename) {
  if (findings.empty()) return;
  if (outputFilename) {
    writeFindingsFile(*outputFilename, render(findings, jsonOutput, "\n"), inputFilename);
    return;
  }
  console << render(findings, jsonOutput, util::lineSeparator());
  if (jsonOutput) console << util::lineSeparator();
}

}  // namespace cli
