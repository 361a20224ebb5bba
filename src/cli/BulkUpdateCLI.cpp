#include "cli/BulkUpdateCLI.hpp"

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string_view>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "cli/IniFile.hpp"
#include "cli/ValidateFileCLI.hpp"
#include "delegate/ACHDetailRecordFacade.hpp"
#include "delegate/SignedDecimal.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"
#include "util/FileIdentity.hpp"
#include "util/log/Logger.hpp"

namespace cli {

using achfile::document::ACHDocument;
using delegate::ACHDetailRecordFacade;
using model::BulkUpdateConfig;

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& log = util::log::getLogger("com.Brevantis.Norquill.cli.BulkUpdateCLI");
  return log;
}

// Tested on the UTF-8 text as written, before its non-ASCII characters become placeholders.
bool isBlank(std::string_view utf8) { return util::ascii::isBlankUtf8(utf8); }

using Store = void (*)(BulkUpdateConfig&, std::string);

struct ConfigKey {
  std::string_view section;
  std::string_view key;
  Store store;
};

// The keys in reading order; the batch header's are spelled "copmany" on purpose, the batch
// control's are not.
const ConfigKey CONFIG_KEYS[] = {
    {"fileheader", "immediateDestination",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigFileHeader().setImmediateDestination(std::move(v)); }},
    {"fileheader", "immediateDestinationName",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigFileHeader().setImmediateDestinationName(std::move(v)); }},
    {"fileheader", "immediateOrigin",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigFileHeader().setImmediateOrigin(std::move(v)); }},
    {"fileheader", "immediateOriginName",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigFileHeader().setImmediateOriginName(std::move(v)); }},
    {"batchheader", "copmanyName",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigBatchHeader().setCompanyName(std::move(v)); }},
    {"batchheader", "copmanyId",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigBatchHeader().setCompanyId(std::move(v)); }},
    {"batchheader", "odfi",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigBatchHeader().setOdfi(std::move(v)); }},
    {"batchcontrol", "companyId",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigBatchControl().setCompanyId(std::move(v)); }},
    {"batchcontrol", "odfi",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigBatchControl().setOdfi(std::move(v)); }},
    {"transaction", "rdfi",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigTransaction().setRdfi(std::move(v)); }},
    {"transaction", "checkDigit",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigTransaction().setCheckDigit(std::move(v)); }},
    {"transaction", "dfi",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigTransaction().setDfi(std::move(v)); }},
    {"transaction", "identification",
     [](BulkUpdateConfig& c, std::string v) { c.getBulkUpdateConfigTransaction().setIdentification(std::move(v)); }},
    {"transaction", "receiving.company.name",
     [](BulkUpdateConfig& c, std::string v) {
       c.getBulkUpdateConfigTransaction().setReceivingCompanyName(std::move(v));
     }},
};

// A record a configured replacement needs; its absence is a failure without a message.
template <typename Record>
Record& required(Record* record) {
  if (record == nullptr) throw util::MissingValueFailure();
  return *record;
}

// A signed 16-bit decimal number, refused in the platform's usual words: a text that is no
// 32-bit number at all, or one outside the 16-bit range.
int16_t parseCheckDigit(const std::string& text) {
  const std::optional<int32_t> value = delegate::parseSignedDecimal<int32_t>(text);
  if (!value) throw util::NumberFormatFailure("For input string: \"" + text + "\"");
  if (*value < std::numeric_limits<int16_t>::min() || *value > std::numeric_limits<int16_t>::max())
    throw util::NumberFormatFailure("Value out of range. Value:\"" + text + "\" Radix:10");
  return static_cast<int16_t>(*value);
}

void replaceFileHeader(const model::BulkUpdateConfigFileHeader& config, ACHDocument& document) {
  if (const auto& v = config.getImmediateDestination())
    required(document.getFileHeader()).setImmediateDestination(" " + *v);
  if (const auto& v = config.getImmediateDestinationName())
    required(document.getFileHeader()).setImmediateDestinationName(*v);
  if (const auto& v = config.getImmediateOrigin()) required(document.getFileHeader()).setImmediateOrigin(*v);
  if (const auto& v = config.getImmediateOriginName()) required(document.getFileHeader()).setImmediateOriginName(*v);
}

void replaceBatchHeader(const model::BulkUpdateConfigBatchHeader& config, achfile::domain::BatchHeader& header) {
  // An IAT batch header has no company name or company ID; only its ODFI is replaced.
  if (auto* general = achfile::domain::recordAs<achfile::domain::GeneralBatchHeader>(&header)) {
    if (const auto& v = config.getCompanyName()) general->setCompanyName(*v);
    if (const auto& v = config.getCompanyId()) general->setCompanyID(*v);
  }
  if (const auto& v = config.getOdfi()) header.setOriginatorDFIIdentifier(*v);
}

// The check digit is parsed at the first entry that needs it, so a file without entries
// never looks at it.
class EntryReplacements {
 public:
  explicit EntryReplacements(const model::BulkUpdateConfigTransaction& config) : config_(config) {}

  void apply(achfile::domain::EntryDetail* entry) {
    if (const auto& v = config_.getRdfi()) required(entry).setReceivingDfiIdentification(*v);
    if (const auto& v = config_.getCheckDigit()) {
      if (!checkDigit_) checkDigit_ = parseCheckDigit(*v);
      required(entry).setCheckDigit(*checkDigit_);
    }
    if (const auto& v = config_.getDfi()) ACHDetailRecordFacade::updateDfiAccountNumber(entry, *v);
    if (const auto& v = config_.getIdentification()) ACHDetailRecordFacade::updateIdentificationNumber(entry, *v);
    if (const auto& v = config_.getReceivingCompanyName())
      ACHDetailRecordFacade::updateIndividualNameORReceivingCompanyName(entry, *v);
  }

 private:
  const model::BulkUpdateConfigTransaction& config_;
  std::optional<int16_t> checkDigit_;
};

void replaceBatchControl(const model::BulkUpdateConfigBatchControl& config, achfile::document::ACHBatch& batch) {
  if (const auto& v = config.getCompanyId()) required(batch.getBatchControl()).setCompanyIdentification(*v);
  if (const auto& v = config.getOdfi()) required(batch.getBatchControl()).setOriginatingDfiIdentification(*v);
}

// The write first truncates output + ".tmp"; when that is a file this run has read (the input,
// or the configuration, by any name or link), the file would be destroyed, and a failing
// render would leave it empty. Refused as a failed write before anything is touched.
void refuseTemporaryFileOverReadFiles(const std::string& outputFilename,
                                      std::initializer_list<std::string_view> readFiles) {
  const std::string temporary = outputFilename + ".tmp";
  for (std::string_view readFile : readFiles)
    if (util::sameFile(temporary, std::string(readFile)))
      throw util::PlainError("Document write FAILED.\n" + temporary + " (Is an input file)");
}

// Writing a document the reader rejected lines of would drop their records while the
// recomputed hashes make the output look right; the run is refused with the reader's errors
// as -v prints them.
void refuseRejectedLines(const ACHDocument& document) {
  if (document.isValid()) return;
  std::string errors = ValidateFileCLI::render(ValidateFileCLI::readerErrors(document), false, "\n");
  if (!errors.empty()) errors.pop_back();  // the last error's line end
  throw util::PlainError("Input file has errors, nothing written:\n" + errors);
}

}  // namespace

int BulkUpdateCLI::process(const std::string& configFilename, const std::string& inputFilename,
                           const std::string& outputFilename) {
  const BulkUpdateConfig config = readConfig(configFilename);
  return update(config, inputFilename, outputFilename, &configFilename);
}

BulkUpdateConfig BulkUpdateCLI::readConfig(const std::string& configFilename) {
  return configFrom(IniFile::load(configFilename));
}

BulkUpdateConfig BulkUpdateCLI::parseConfig(std::string_view text, const std::string& configFilename) {
  return configFrom(IniFile::parse(text, configFilename));
}

BulkUpdateConfig BulkUpdateCLI::configFrom(const IniFile& ini) {
  BulkUpdateConfig config;
  for (const ConfigKey& entry : CONFIG_KEYS) {
    const std::optional<std::string> value = ini.get(entry.section, entry.key);
    logger().debug("{} --> {}: {}", entry.section, entry.key, value ? std::string_view(*value) : "null");
    // Non-ASCII characters take the program's one-byte form before they can reach a record.
    if (value && !isBlank(*value)) entry.store(config, util::ascii::fromUtf8(*value));
  }
  return config;
}

int BulkUpdateCLI::performBulkUpdate(const BulkUpdateConfig& config, const std::string& inputFilename,
                                     const std::string& outputFilename) {
  return update(config, inputFilename, outputFilename, nullptr);
}

int BulkUpdateCLI::update(const BulkUpdateConfig& config, const std::string& inputFilename,
                          const std::string& outputFilename, const std::string* configFilename) {
  logger().info(">>> Loading INPUT file... ");
  std::optional<ACHDocument> document;
  try {
    document.emplace(achFacade.read(inputFilename));
  } catch (const util::IoFailure& failure) {
    logger().log(util::log::Level::Error, failure.messageText());
    return -1;
  }
  refuseRejectedLines(*document);
  logger().info(">>> INPUT file read successfully. ");

  logger().info(">>> Starting BULK UPDATE... ");
  applyReplacements(config, *document);
  logger().info(">>> BULK UPDATE complete!");

  achFacade.calculateFileHash(*document, true);

  logger().info(">>> Starting writing OUTPUT file:  {}", outputFilename);
  refuseTemporaryFileOverReadFiles(outputFilename,
                                   {inputFilename, configFilename ? *configFilename : inputFilename});
  achFacade.write(*document, outputFilename);
  logger().info(">>> Writing OUTPUT file complete!");
  return 0;
}

void BulkUpdateCLI::applyReplacements(const BulkUpdateConfig& config, ACHDocument& document) {
  replaceFileHeader(config.getBulkUpdateConfigFileHeader(), document);
  EntryReplacements entries(config.getBulkUpdateConfigTransaction());
  for (achfile::document::ACHBatch& batch : document.getBatches()) {
    if (achfile::domain::BatchHeader* header = batch.getBatchHeader())
      replaceBatchHeader(config.getBulkUpdateConfigBatchHeader(), *header);
    for (achfile::document::ACHBatchDetail& detail : batch.getDetails()) entries.apply(detail.getDetailRecord());
    replaceBatchControl(config.getBulkUpdateConfigBatchControl(), batch);
  }
}

}  // namespace cli
