/*
 * Takes the bulk update through its stages: INI text becomes a BulkUpdateConfig, its values are
 * set in an ACHDocument, and the whole command turns an input path into an output path. Tests of
 * the first stage compare configurations built from text, either through a file in a temporary
 * directory or directly. Tests of the second call applyReplacements on a document read from a
 * fixture or built in memory, since some cases need records to be absent. The last group runs
 * process and looks at its return value or exception, the log and the files left on disk.
 */
#include "cli/BulkUpdateCLI.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/LogCapture.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "cli/IniFile.hpp"
#include "delegate/AchFacade.hpp"
#include "util/Failure.hpp"

namespace {

namespace fs = std::filesystem;
using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using cli::BulkUpdateCLI;
using cli::model::BulkUpdateConfig;

// Must equal the name the command logs under: the debug test looks the logger up by it to change
// its level, and expects it in each line.
constexpr const char* CLI_LOGGER = "com.Brevantis.Norquill.cli.BulkUpdateCLI";

// Read in place and not written: the tests that update a file in place work on their own copy in
// the temporary directory.
const std::string SAMPLE = std::string(TARNWICK_SOURCE_DIR) + "/samples/clean.ach";
// The last batch of this fixture has to be an IAT batch, because the replacement test takes it
// with back() and casts its header and entry to the IAT types.
const std::string MULTI_BATCH = std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/achfile/well_formed_multi_batch.ach";

// Sets all fourteen keys the reader asks for. The batch header keys are looked up as copmanyName
// and copmanyId, the batch control key as companyId, so the spelling has to match its section or
// the value stays unset. Header and control values differ in the last digit (12100024 and
// 12100025), which exposes a value set in the wrong record.
const char* const FULL_INI =
    "[fileheader]\n"
    "immediateDestination = 011000015\n"
    "immediateDestinationName = FED RESERVE BOSTON\n"
    "immediateOrigin = 1987654320\n"
    "immediateOriginName = TARNWICK HOLDINGS\n"
    "[batchheader]\n"
    "copmanyName = TARNWICK TEST CO\n"
    "copmanyId = 1987654320\n"
    "odfi = 12100024\n"
    "[batchcontrol]\n"
    "companyId = 1987654321\n"
    "odfi = 12100025\n"
    "[transaction]\n"
    "rdfi = 02100002\n"
    "checkDigit = 1\n"
    "dfi = 000111222333\n"
    "identification = TEST0001\n"
    "receiving.company.name = TEST RECEIVER\n";

// Binary mode keeps the line breaks as they are on disk. A file that cannot be opened gives an
// empty string, not a failure.
std::string contentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class BulkUpdate : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "bulk-update-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs the string's own writable buffer, and
    // pattern holds the real name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    // Set only after success: TearDown also runs when SetUp has failed, and removes whatever dir_
    // names.
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  // The stream is a temporary that ends with its statement, so the text is flushed and the file
  // closed before the path is returned. A second call with the default name overwrites the first
  // file.
  std::string writeIni(const std::string& text, const std::string& name = "update.ini") const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return path(name);
  }
  BulkUpdateConfig configOf(const std::string& text) const { return BulkUpdateCLI::readConfig(writeIni(text)); }

  fs::path dir_;
};

// ---- Reading the configuration ----

TEST_F(BulkUpdate, ReadConfigTakesTheFourteenKeys) {
  BulkUpdateConfig expected;
  auto& fileHeader = expected.getBulkUpdateConfigFileHeader();
  fileHeader.setImmediateDestination("011000015");
  fileHeader.setImmediateDestinationName("FED RESERVE BOSTON");
  fileHeader.setImmediateOrigin("1987654320");
  fileHeader.setImmediateOriginName("TARNWICK HOLDINGS");
  auto& batchHeader = expected.getBulkUpdateConfigBatchHeader();
  batchHeader.setCompanyName("TARNWICK TEST CO");
  batchHeader.setCompanyId("1987654320");
  batchHeader.setOdfi("12100024");
  expected.getBulkUpdateConfigBatchControl().setCompanyId("1987654321");
  expected.getBulkUpdateConfigBatchControl().setOdfi("12100025");
  auto& transaction = expected.getBulkUpdateConfigTransaction();
  transaction.setRdfi("02100002");
  transaction.setCheckDigit("1");
  transaction.setDfi("000111222333");
  transaction.setIdentification("TEST0001");
  transaction.setReceivingCompanyName("TEST RECEIVER");

  EXPECT_EQ(configOf(FULL_INI), expected) << configOf(FULL_INI).toString();
}

TEST_F(BulkUpdate, BlankMissingAndMisspelledKeysLeaveTheConfigurationEmpty) {
  // Three ways to end up with nothing: no known section, a key spelled differently from the one
  // looked up in that section, and a known key whose value is blank, where the control characters
  // 1C and 1D count as blank too. The last text shows that case matters for the section and for
  // the key separately.
  const std::string texts[] = {
      "",
      "; nothing but a comment\n[unknown]\nrdfi = 1\n",
      "[batchheader]\ncompanyName = A\ncompanyId = B\n[batchcontrol]\ncopmanyId = C\n",
      "[transaction]\nrdfi =\ncheckDigit =    \ndfi = \x1C\x1D\n",
      // Unicode spaces (em space, ideographic space, line separator) are blank too.
      "[transaction]\nrdfi = \xE2\x80\x83\ncheckDigit = \xE3\x80\x80\xE2\x80\xA8\n",
      "[Transaction]\nRDFI = 1\n[transaction]\nRdfi = 1\n",
  };
  for (const std::string& text : texts) EXPECT_EQ(configOf(text), BulkUpdateConfig()) << text;
}

TEST_F(BulkUpdate, ReadConfigLogsEveryKeyAtDebugLevel) {
  testsupport::LogCapture log;
  const util::log::Logger& logger = util::log::getLogger(CLI_LOGGER);
  const util::log::Level configured = logger.level();
  // The logger is shared by name, so its former level is put back right after the call, ahead of
  // the assertion, and later tests see the configured level.
  logger.setLevel(util::log::Level::Debug);
  configOf("[fileheader]\nimmediateDestination = 011000015\nimmediateOrigin =\n");
  logger.setLevel(configured);

  const std::string prefix = std::string("DEBUG ") + CLI_LOGGER + " -- ";
  // "null" stands for an absent key, nothing at all for a key without a value: "immediateOrigin ="
  // ends its line right after the colon and blank. The keys are logged in a fixed order, found or
  // not.
  const std::vector<std::string> expected = {
      prefix + "fileheader --> immediateDestination: 011000015",
      prefix + "fileheader --> immediateDestinationName: null",
      prefix + "fileheader --> immediateOrigin: ",
      prefix + "fileheader --> immediateOriginName: null",
      prefix + "batchheader --> copmanyName: null",
      prefix + "batchheader --> copmanyId: null",
      prefix + "batchheader --> odfi: null",
      prefix + "batchcontrol --> companyId: null",
      prefix + "batchcontrol --> odfi: null",
      prefix + "transaction --> rdfi: null",
      prefix + "transaction --> checkDigit: null",
      prefix + "transaction --> dfi: null",
      prefix + "transaction --> identification: null",
      prefix + "transaction --> receiving.company.name: null",
  };
  EXPECT_EQ(log.lines(), expected);
}

TEST_F(BulkUpdate, NonAsciiValuesTakeTheInternalForm) {
  const BulkUpdateConfig config = configOf(
      "[batchheader]\ncopmanyName = Caf\xC3\xA9 \xE2\x82\xAC\n"
      // A no-break space is no blank: the value is kept.
      "copmanyId = \xC2\xA0\nodfi = \xE2\x80\xAF\n");
  // One \xFF stands for a whole character, not for a byte: C3 A9 and E2 82 AC become one each, so
  // the name is six bytes long.
  EXPECT_EQ(config.getBulkUpdateConfigBatchHeader().getCompanyName(), "Caf\xFF \xFF");
  EXPECT_EQ(config.getBulkUpdateConfigBatchHeader().getCompanyId(), "\xFF");
  EXPECT_EQ(config.getBulkUpdateConfigBatchHeader().getOdfi(), "\xFF");
}

TEST_F(BulkUpdate, AConfigurationThatCannotBeReadOrParsedFailsBeforeTheInputIsOpened) {
  BulkUpdateCLI command;
  try {
    // Neither the INI file nor the input exists, so the name in the message shows which was opened
    // first. A configuration failure leaves process as an exception, while an unreadable input is
    // returned as -1.
    command.process(path("missing.ini"), path("missing.ach"), path("out.ach"));
    ADD_FAILURE() << "no failure";
  } catch (const util::IoFailure& failure) {
    EXPECT_EQ(failure.messageText(), path("missing.ini") + " (No such file or directory)");
  }
  // Now the INI file exists but its section bracket is not closed; the parse failure has to come
  // before the missing input is noticed.
  const std::string broken = writeIni("[transaction\n");
  EXPECT_THROW(command.process(broken, path("missing.ach"), path("out.ach")), cli::IniFormatFailure);
  EXPECT_FALSE(fs::exists(path("out.ach")));
}

TEST_F(BulkUpdate, ParseConfigTakesTheTextAsReadConfigTakesTheFile) {
  // The second text mixes a byte order mark, a lone CR, a CRLF and an indented section; the third
  // repeats a key and a section and leaves checkDigit blank.
  const std::string texts[] = {
      FULL_INI,
      "\xEF\xBB\xBF[fileheader]\rimmediateOrigin = 1987654320\r\n  [transaction]\ndfi = Caf\xC3\xA9\n",
      "[transaction]\nrdfi = 1\nrdfi = 2\n[fileheader]\n[transaction]\ncheckDigit = \xE2\x80\x83\n",
  };
  for (const std::string& text : texts)
    EXPECT_EQ(BulkUpdateCLI::parseConfig(text, "given.ini"), configOf(text)) << text;

  // The name only names the text in the failure.
  for (const std::string& text : {std::string("[transaction\n"), "rdfi = 1\n" + std::string(300, 'x') + "\n",
                                  std::string("[transaction]\nrdfi = 1\0\n", 23)}) {
    // Both start empty, so a text that parses is noticed: an empty fromText fails the prefix
    // check, and substr beyond the end of an empty fromFile throws. The last text is given its
    // length, as a plain literal would end at the NUL: 14 for the section line, 8 for "rdfi = 1"
    // and 1 for the NUL make 23.
    std::string fromText, fromFile;
    try {
      BulkUpdateCLI::parseConfig(text, "given.ini");
    } catch (const cli::IniFormatFailure& failure) {
      fromText = failure.messageText();
    }
    try {
      configOf(text);
    } catch (const cli::IniFormatFailure& failure) {
      fromFile = failure.messageText();
    }
    ASSERT_TRUE(fromText.starts_with("given.ini (")) << fromText;
    // The two names differ in length, so each message is cut by the size of its own name and only
    // the remainder is compared.
    EXPECT_EQ(fromText.substr(std::string("given.ini").size()), fromFile.substr(path("update.ini").size()));
  }
}

// ---- Replacing fields ----

TEST_F(BulkUpdate, ReplacementsSetFieldsOnlyAndLeaveEveryRawLine) {
  delegate::AchFacade facade;
  ACHDocument document = facade.read(MULTI_BATCH);
  const std::vector<std::string> linesBefore = document.getLines().toStrings();
  std::vector<std::string> recordsBefore;
  for (const auto* record : *document.getAchRecordObjects()) recordsBefore.push_back(record->getRecord().value());

  BulkUpdateCLI::applyReplacements(configOf(FULL_INI), document);

  // From here on the getters report new values while getLines() and getRecord() still return the
  // text that was read.
  EXPECT_EQ(document.getLines(), linesBefore);
  std::vector<std::string> recordsAfter;
  for (const auto* record : *document.getAchRecordObjects()) recordsAfter.push_back(record->getRecord().value());
  EXPECT_EQ(recordsAfter, recordsBefore);

  const auto* fileHeader = document.getFileHeader();
  EXPECT_EQ(fileHeader->getImmediateDestination(), " 011000015");  // one blank added
  EXPECT_EQ(fileHeader->getImmediateOrigin(), "1987654320");       // as given
  // The ODFI, the control fields, the RDFI and the check digit reach the IAT batch too, since the
  // loop includes it.
  for (const ACHBatch& batch : document.getBatches()) {
    EXPECT_EQ(batch.getBatchHeader()->getOriginatorDFIIdentifier(), "12100024");
    EXPECT_EQ(batch.getBatchControl()->getCompanyIdentification(), "1987654321");
    EXPECT_EQ(batch.getBatchControl()->getOriginatingDfiIdentification(), "12100025");
    for (const ACHBatchDetail& detail : batch.getDetails()) {
      EXPECT_EQ(detail.getDetailRecord()->getReceivingDfiIdentification(), "02100002");
      EXPECT_EQ(detail.getDetailRecord()->getCheckDigit(), 1);
    }
  }
  // The IAT batch: its header has no company fields, its entry keeps its own account number.
  const ACHBatch& iat = document.getBatches().back();
  // A cast to a reference throws std::bad_cast on a wrong type, which fails the test. FULL_INI
  // does set copmanyId and dfi, yet neither value shows up in the IAT records.
  const auto& iatHeader = dynamic_cast<const achfile::domain::IATBatchHeader&>(*iat.getBatchHeader());
  EXPECT_EQ(iatHeader.getOriginatorID(), "1234567890");
  const auto& iatEntry = dynamic_cast<const achfile::domain::detail::IATEntryDetail&>(*iat.getDetails()[0].getDetailRecord());
  EXPECT_EQ(iatEntry.getAccountNumber(), "CA-ACCT-445566                     ");
}

TEST_F(BulkUpdate, AConfiguredValueNeedsItsRecord) {
  ACHDocument withoutRecords;
  // One batch with a header, but no file header and no batch control, so the configured section
  // alone decides whether a missing record matters.
  withoutRecords.addBatch(ACHBatch(std::make_unique<achfile::domain::GeneralBatchHeader>()));
  // Nothing configured for the missing records: they are not looked at.
  EXPECT_NO_THROW(BulkUpdateCLI::applyReplacements(configOf("[batchheader]\nodfi = 1\n"), withoutRecords));
  EXPECT_THROW(BulkUpdateCLI::applyReplacements(configOf("[fileheader]\nimmediateOriginName = X\n"), withoutRecords),
               util::MissingValueFailure);
  EXPECT_THROW(BulkUpdateCLI::applyReplacements(configOf("[batchcontrol]\nodfi = 1\n"), withoutRecords),
               util::MissingValueFailure);
}

TEST_F(BulkUpdate, TheCheckDigitIsASigned16BitDecimalNumber) {
  struct Case {
    std::string text;
    std::optional<int16_t> stored;  // none: the value does not parse
    std::string message = {};
  };
  const std::string notANumber = "For input string: ";
  // There are two failures, depending on size: text that is no 32-bit number is reported as an
  // input string, a number that fits 32 bits but not 16 as out of range. Hence 2147483647 gives
  // the range message and 2147483648, one more, the other. More than one digit is accepted: 12 is
  // stored as 12.
  const Case cases[] = {
      {"7", 7},
      {"+7", 7},
      {"-32768", -32768},
      {"32767", 32767},
      {"12", 12},
      {"007", 7},
      {"x", std::nullopt, notANumber + "\"x\""},
      {"7.0", std::nullopt, notANumber + "\"7.0\""},
      {"7 7", std::nullopt, notANumber + "\"7 7\""},
      {"+", std::nullopt, notANumber + "\"+\""},
      {"2147483648", std::nullopt, notANumber + "\"2147483648\""},
      {"70000", std::nullopt, "Value out of range. Value:\"70000\" Radix:10"},
      {"-32769", std::nullopt, "Value out of range. Value:\"-32769\" Radix:10"},
      {"2147483647", std::nullopt, "Value out of range. Value:\"2147483647\" Radix:10"},
  };
  for (const Case& c : cases) {
    // Only checkDigit is configured, so the document can do without a file header and a batch
    // control. Building it anew for each case keeps an earlier value from passing for the current
    // one.
    ACHBatch batch(std::make_unique<achfile::domain::GeneralBatchHeader>());
    batch.addDetail(ACHBatchDetail(std::make_unique<achfile::domain::detail::PPDEntryDetail>()));
    ACHDocument document;
    document.addBatch(std::move(batch));
    const BulkUpdateConfig config = configOf("[transaction]\ncheckDigit = " + c.text + "\n");
    if (c.stored) {
      BulkUpdateCLI::applyReplacements(config, document);
      EXPECT_EQ(document.getBatches()[0].getDetails()[0].getDetailRecord()->getCheckDigit(), c.stored) << c.text;
    } else {
      try {
        BulkUpdateCLI::applyReplacements(config, document);
        ADD_FAILURE() << c.text << " parsed";
      } catch (const util::NumberFormatFailure& failure) {
        EXPECT_EQ(failure.messageText(), c.message);
      }
    }
  }
  // Without entries the value is never parsed.
  ACHDocument noEntries;
  noEntries.addBatch(ACHBatch(std::make_unique<achfile::domain::GeneralBatchHeader>()));
  // Reading the configuration accepts "x", because the check digit stays text there and is
  // converted when an entry receives it.
  EXPECT_NO_THROW(BulkUpdateCLI::applyReplacements(configOf("[transaction]\ncheckDigit = x\n"), noEntries));
}

// ---- The whole command ----

TEST_F(BulkUpdate, AnInputThatCannotBeReadEndsTheCommandWithMinusOne) {
  testsupport::LogCapture log;
  BulkUpdateCLI command;
  EXPECT_EQ(command.process(writeIni(FULL_INI), path("missing.ach"), path("out.ach")), -1);
  EXPECT_EQ(log.count("ERROR " + path("missing.ach") + " (No such file or directory)"), 1u);
  EXPECT_FALSE(fs::exists(path("out.ach")));
  // The .tmp name beside the output is checked as well, so that a half-finished file would be
  // noticed.
  EXPECT_FALSE(fs::exists(path("out.ach.tmp")));
}

TEST_F(BulkUpdate, TheOutputMayReplaceTheInput) {
  fs::copy_file(SAMPLE, path("file.ach"));
  BulkUpdateCLI command;
  // Input and output are one path, so the input has to be read completely before that path is
  // overwritten.
  EXPECT_EQ(command.process(writeIni("[transaction]\nrdfi = 09100001\ncheckDigit = 9\n"), path("file.ach"),
                            path("file.ach")),
            0);
  const std::string updated = contentOf(path("file.ach"));
  EXPECT_NE(updated, contentOf(SAMPLE));
  // The entry now reads 627, the new RDFI 09100001, the new check digit 9 and then the account
  // number, which was not configured.
  EXPECT_NE(updated.find("627091000019555000111"), std::string::npos);
  // The recomputed hash: three times 09100001.
  EXPECT_NE(updated.find("8200000003002730000300"), std::string::npos);
}

TEST_F(BulkUpdate, AHashThatCannotBeComputedWritesNothing) {
  BulkUpdateCLI command;
  // Letters pass as configuration text and fail once the RDFI is needed as a number for the hash.
  // The failure leaves process as an exception, not as -1.
  try {
    command.process(writeIni("[transaction]\nrdfi = ABCDEFGH\n"), SAMPLE, path("out.ach"));
    ADD_FAILURE() << "no failure";
  } catch (const util::PlainError& failure) {
    EXPECT_EQ(failure.messageText(), "Failed to parse RDFI: ABCDEFGH of transaction 121000240000001");
  }
  EXPECT_FALSE(fs::exists(path("out.ach")));
  EXPECT_FALSE(fs::exists(path("out.ach.tmp")));
}

TEST_F(BulkUpdate, AnInputWithRejectedLinesIsNotUpdatedEvenInPlace) {
  std::string text = contentOf(SAMPLE);
  // The inner find gives the line break before the first line that starts with 6, the outer one
  // the next such break; the last + 1 steps from the break to the 6 itself.
  const size_t secondEntry = text.find("\n6", text.find("\n6") + 1) + 1;
  text.erase(secondEntry + 40, 1);  // one character short
  std::ofstream(dir_ / "file.ach", std::ios::binary) << text;
  // The message counts lines from 1, so one is added to the number of breaks before the entry.
  const int line = static_cast<int>(std::count(text.begin(), text.begin() + secondEntry, '\n')) + 1;

  BulkUpdateCLI command;
  try {
    command.process(writeIni("[transaction]\nrdfi = 09100001\n"), path("file.ach"), path("file.ach"));
    ADD_FAILURE() << "no failure";
  } catch (const util::PlainError& failure) {
    EXPECT_EQ(failure.messageText(), "Input file has errors, nothing written:\n" + std::to_string(line) +
                                         " : LINE " + std::to_string(line) + ". Line length exceeds 94.");
  }
  // The path was also the output, so equal bytes show that the failure came before anything was
  // written to it.
  EXPECT_EQ(contentOf(path("file.ach")), text);
  EXPECT_FALSE(fs::exists(path("file.ach.tmp")));
}

}  // namespace
