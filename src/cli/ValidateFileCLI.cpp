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

// A validation row as a finding; a row with a blank line number or text is left out.
template <typename Text>
void addRow(std::vector<ValidationError>& findings, const std::string& lineNumber, Text&& text) {
  if (isBlank(lineNumber) || isBlank(text)) return;
  findings.emplace_back(parseLineNumber(lineNumber), std::forward<Text>(text));
}

// The last validated document, kept until the process ends: freeing a large file's records one
// by one just before exit costs more than the operating system's release of the whole heap. The
// next validation (tests run many) frees the one before. Held by a pointer that is never freed,
// so it stays reachable and leak checkers do not count it.
void retainUntilExit(std::optional<ACHDocument>& document) {
  static auto* retained = new std::optional<ACHDocument>();
  *retained = std::move(document);
}

// "<line> : <text>" and the line end.
void appendFinding(std::string& out, const ValidationError& finding, std::string_view lineEnd) {
  char digits[16];
  const auto [end, status] = std::to_chars(digits, digits + sizeof digits, finding.getLineNumber());
  out.append(digits, end);
  out += " : ";
  const std::optional<std::string>& text = finding.getError();
  util::ascii::appendUtf8(out, text ? std::string_view(*text) : std::string_view("null"));
  out += lineEnd;
}

// The findings as text, written in pieces: a large file's findings never become one string.
void writeText(const std::vector<ValidationError>& findings, std::string_view lineEnd, std::ostream& out) {
  constexpr std::size_t kPiece = 64 * 1024;
  std::string piece;
  piece.reserve(kPiece + 256);
  for (const ValidationError& finding : findings) {
    appendFinding(piece, finding, lineEnd);
    if (piece.size() >= kPiece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      piece.clear();
    }
  }
  out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
}

void writeFindingsFile(const std::string& fileName, const std::vector<ValidationError>& findings, bool jsonOutput,
                       const std::optional<std::string>& inputFilename) {
  // Opening would truncate the payment file the findings are about.
  if (inputFilename && util::sameFile(fileName, *inputFilename))
    throw util::IoFailure(fileName + " (Is an input file)");
  // JSON is rendered whole before the file is opened, as before; text cannot fail half-way.
  const std::string json = jsonOutput ? ValidateFileCLI::render(findings, true, "\n") : std::string();
  std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
  if (!out) throw util::fileFailure(fileName, errno);
  if (jsonOutput)
    out << json;
  else
    writeText(findings, "\n", out);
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
  // The findings are held once: the rows' texts move into them.
  std::vector<ValidationError> findings;
  findings.reserve(document.getFieldValidationErrorRows().size());
  for (auto& [lineNumber, text] : document.getFieldValidationErrorRows()) addRow(findings, lineNumber, std::move(text));
  document.clearFieldValidationError();
  return findings;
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
  for (const auto& [lineNumber, text] : document.getFieldValidationErrorRows()) addRow(findings, lineNumber, text);
  return findings;
}

std::string ValidateFileCLI::render(const std::vector<ValidationError>& findings, bool jsonOutput,
                                    std::string_view lineEnd) {
  if (jsonOutput) return util::json::ToJSON::toJson(findings);
  std::string text;
  for (const ValidationError& finding : findings) appendFinding(text, finding, lineEnd);
  return text;
}

void ValidateFileCLI::report(const std::vector<ValidationError>& findings,
                             const std::optional<std::string>& outputFilename, bool jsonOutput,
                             std::ostream& console, const std::optional<std::string>& inputFilename) {
  if (findings.empty()) return;
  if (outputFilename) {
    writeFindingsFile(*outputFilename, findings, jsonOutput, inputFilename);
    return;
  }
  if (!jsonOutput) {
    writeText(findings, util::lineSeparator(), console);
    return;
  }
  console << render(findings, jsonOutput, util::lineSeparator());
  console << util::lineSeparator();
}

}  // namespace cli
