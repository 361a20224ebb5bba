#include "cli/BulkUpdateCLI.hpp"

#include <optional>
#include <string_view>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "cli/IniFile.hpp"
#include "delegate/ACHDetailRecordFacade.hpp"
#include "delegate/SignedDecimal.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"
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

// White space as the blank test sees it: blank, tab, LF, VT, FF, CR and 0x1C to 0x1F.
bool isWhitespace(char c) { return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1C' && c <= '\x1F'); }

bool isBlank(std::string_view text) {
  for (char c : text)
    if (!isWhitespace(c)) return false;
  return true;
}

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

int16_t parseCheckDigit(const std::string& text) {
  if (std::optional<int16_t> value = delegate::parseSignedDecimal<int16_t>(text)) return *value;
  throw util::NumberFormatFailure("checkDigit is not a decimal number from -32768 to 32767: \"" + text + "\"");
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
  if (auto* general = dynamic_cast<achfile::domain::GeneralBatchHeader*>(&header)) {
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

}  // namespace

int BulkUpdateCLI::process(const std::string& configFilename, const std::string& inputFilename,
                           const std::string& outputFilename) {
  const BulkUpdateConfig config = readConfig(configFilename);
  return performBulkUpdate(config, inputFilename, outputFilename);
}

BulkUpdateConfig BulkUpdateCLI::readConfig(const std::string& configFilename) {
  const IniFile ini = IniFile::load(configFilename);
  BulkUpdateConfig config;
  for (const ConfigKey& entry : CONFIG_KEYS) {
    std::optional<std::string> value = ini.get(entry.section, entry.key);
    // Non-ASCII characters take the program's one-byte form before they can reach a record.
    if (value) value = util::ascii::fromUtf8(*value);
    logger().debug("{} --> {}: {}", entry.section, entry.key, value ? std::string_view(*value) : "null");
    if (value && !isBlank(*value)) entry.store(config, std::move(*value));
  }
  return config;
}

int BulkUpdateCLI::performBulkUpdate(const BulkUpdateConfig& config, const std::string& inputFilename,
                                     const std::string& outputFilename) {
  logger().info(">>> Loading INPUT file... ");
  std::optional<ACHDocument> document;
  try {
    document.emplace(achFacade.read(inputFilename));
  } catch (const util::IoFailure& failure) {
    logger().log(util::log::Level::Error, failure.messageText());
    return -1;
  }
  logger().info(">>> INPUT file read successfully. ");

  logger().info(">>> Starting BULK UPDATE... ");
  applyReplacements(config, *document);
  logger().info(">>> BULK UPDATE complete!");

  achFacade.calculateFileHash(*document, true);

  logger().info(">>> Starting writing OUTPUT file:  {}", outputFilename);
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
