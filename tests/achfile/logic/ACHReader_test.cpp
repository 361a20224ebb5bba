/*
 * Checks how ACHReader turns one line into a record: candidate classes are narrowed, each is
 * ranked by its type tags, the single best one wins, and readRecord then cuts, checks and stores
 * the fields. The lines come from a well-formed sample file, often with a few positions
 * overwritten so that one rule breaks at a time. The steps are called one by one, and the combined
 * paths chooseType and chooseRememberedType are held against the separate steps, log lines
 * included.
 */
#include "achfile/logic/ACHReader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../AchFixtures.hpp"
#include "achfile/ACH.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/detail/CheckEntryDetails.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "achfile/exception/ACHException.hpp"
#include "beanmetadata/BeanMetadataException.hpp"
#include "../../support/LogCapture.hpp"

namespace {

using achfile::exception::ACHException;
using achfile::logic::ACHReader;
using achfile::metadata::ACHBeanMetadata;
using achtest::withText;

// The message of the ACHException the call raises.
std::string failureOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const ACHException& failure) {
    return failure.messageText();
  }
  return "no failure";
}

class ACHReaderTest : public ::testing::Test {
 protected:
  achfile::ACH ach;
  // The reader belongs to ach, so ach has to be declared, and thus constructed, first.
  ACHReader& reader = ach.getReader();
  achtest::WellFormed file;

  std::string classOf(const std::string& line) {
    // A null answer reads "none"; when no class fits the tags, typeOfString throws instead and
    // failureOf picks up the message.
    const ACHBeanMetadata* type = reader.typeOfString(line, 1);
    return type ? std::string(type->getSimpleName()) : "none";
  }
  const ACHBeanMetadata& type(const beanmetadata::ClassInfo& cls) { return *ach.getMetadata().getBeanMetadata(cls); }
  const ACHBeanMetadata& typeNamed(std::string_view simpleName) {
    for (const ACHBeanMetadata* t : ach.getMetadata().getACHBeansMetadata())
      if (t->getSimpleName() == simpleName) return *t;
    throw std::logic_error("no class " + std::string(simpleName));
  }
};

TEST_F(ACHReaderTest, RecordsWithOneClassRankOne) {
  EXPECT_EQ(classOf(file.fileHeader()), "FileHeader");
  EXPECT_EQ(classOf(file.ppdBatchControl()), "BatchControl");
  EXPECT_EQ(classOf(file.fileControl()), "FileControl");
  // The rank counts the type tags that fit, here just one.
  EXPECT_EQ(reader.rankType(file.fileHeader(), 1, typeNamed("FileHeader")), 1);
}

TEST_F(ACHReaderTest, BatchHeadersRankByTheirTypeTags) {
  EXPECT_EQ(reader.rankType(file.ppdBatchHeader(), 2, typeNamed("GeneralBatchHeader")), 3);
  // Both header classes share the record type code, but a single tag that does not fit brings the
  // rank down to 0, not to the number of those that do.
  EXPECT_EQ(reader.rankType(file.ppdBatchHeader(), 2, typeNamed("IATBatchHeader")), 0);
  EXPECT_EQ(classOf(file.ppdBatchHeader()), "GeneralBatchHeader");
  EXPECT_EQ(reader.rankType(file.iatBatchHeader(), 2, typeNamed("IATBatchHeader")), 5);
  EXPECT_EQ(reader.rankType(file.iatBatchHeader(), 2, typeNamed("GeneralBatchHeader")), 0);
  EXPECT_EQ(classOf(file.iatBatchHeader()), "IATBatchHeader");
}

TEST_F(ACHReaderTest, BatchHeadersOfNoClass) {
  const std::string notFound = "Type of record string not found OR data missing for a field";
  // Each line breaks one tag: lower case is not accepted, XYZ and 201 are not among the allowed
  // values, and FX does not fit at position 20 of the IAT header.
  for (const std::string& line : {withText(file.ppdBatchHeader(), 50, "ppd"), withText(file.ppdBatchHeader(), 50, "XYZ"),
                                  withText(file.ppdBatchHeader(), 1, "201"), withText(file.iatBatchHeader(), 20, "FX")})
    EXPECT_EQ(failureOf([&] { classOf(line); }), notFound) << line;
}

TEST_F(ACHReaderTest, AddendaClassByAddendaTypeCode) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"05", "GeneralAddendaRecord"},     {"98", "CORAddendaRecord"},
      {"99", "ReturnAddendaRecord"},      {"02", "POSAddendaRecord"},
      {"10", "FirstIATAddendaRecord"},    {"14", "FifthIATAddendaRecord"},
      {"17", "RemittanceIATAddendaRecord"}, {"18", "ForeignCorrespondentBankIATAddendaRecord"}};
  // Just the two characters after the record type code change, so they alone pick the class; the
  // rest of the line stays that of a general addenda.
  for (const auto& [code, cls] : cases) EXPECT_EQ(classOf(withText(file.generalAddenda(), 1, code)), cls) << code;
  EXPECT_EQ(failureOf([&] { classOf(withText(file.generalAddenda(), 1, "03")); }),
            "Type of record string not found OR data missing for a field");
}

TEST_F(ACHReaderTest, EntryDetailCandidatesByBatchTypePrefix) {
  // Entry lines share one record type code, so the batch type has to narrow the classes before any
  // ranking.
  const auto& ppd = reader.entryDetailTypes("PPD", file.ppdEntry());
  ASSERT_EQ(ppd.size(), 1u);
  EXPECT_EQ(ppd.front()->getSimpleName(), "PPDEntryDetail");
  for (const std::optional<std::string>& batchType : {std::optional<std::string>("XYZ"), std::optional<std::string>()})
    EXPECT_EQ(failureOf([&] { reader.entryDetailTypes(batchType, file.ppdEntry()); }),
              "Type of detail record type not found for string: " + file.ppdEntry());

  const auto& cor = reader.entryDetailTypes("COR", file.corEntry());
  // The types are compared by address, so both lookups must lead to the same metadata object.
  EXPECT_EQ(&reader.getTypeWithHighestRate(reader.rankTypes(file.corEntry(), 13, cor), file.corEntry()),
            &typeNamed("COREntryDetail"));
  // A COR entry is recognised by an amount of ten zeros; one cent or blanks leave no candidate.
  for (const char* amount : {"0000000001", "          "}) {
    std::string line = withText(file.corEntry(), 29, amount);
    EXPECT_EQ(failureOf([&] { reader.getTypeWithHighestRate(reader.rankTypes(line, 13, cor), line); }),
              "Type of record string not found OR data missing for a field");
  }
}

TEST_F(ACHReaderTest, TiesAreNeverBroken) {
  const ACHBeanMetadata& ppd = typeNamed("PPDEntryDetail");
  const ACHBeanMetadata& web = typeNamed("WEBEntryDetail");
  // Rank 2 is the highest and two classes hold it, so the choice fails; the class alone at rank 1
  // is no fallback.
  std::string message = failureOf([&] { reader.getTypeWithHighestRate({{1, {&ppd}}, {2, {&ppd, &web}}}, "TEXT"); });
  // Either order of the names passes, since the order in the message is not part of the rule.
  EXPECT_TRUE(message == "More than one type found for string TEXT\n Types: PPDEntryDetail, WEBEntryDetail" ||
              message == "More than one type found for string TEXT\n Types: WEBEntryDetail, PPDEntryDetail")
      << message;
  EXPECT_EQ(failureOf([&] { reader.getTypeWithHighestRate({{1, {}}}, "TEXT"); }), "Type of the string not found");
}

// What one classification answers: the chosen class or the failure, and every log line it wrote.
struct Outcome {
  std::string answer;
  std::vector<std::string> log;
  // Compares member by member, so the log lines must agree in text, number and order.
  bool operator==(const Outcome&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and prints with it when two outcomes
// differ.
void PrintTo(const Outcome& o, std::ostream* os) {
  *os << o.answer;
  for (const auto& line : o.log) *os << "\n  " << line;
}

TEST_F(ACHReaderTest, ChooseTypeAnswersAndLogsLikeRankingThenChoosing) {
  const auto& logger = util::log::getLogger("com.velmor.ostrel.logic.ACHReader");
  const util::log::Level level = logger.level();
  // Trace lets the finest log lines through, so they are compared too. Other tests use the same
  // logger, so the old level is put back at the end.
  logger.setLevel(util::log::Level::Trace);
  auto outcome = [&](const std::function<const ACHBeanMetadata&()>& classify) {
    testsupport::LogCapture log;
    Outcome o;
    try {
      o.answer = classify().getSimpleName();
    } catch (const ACHException& failure) {
      o.answer = "failure: " + failure.messageText();
    }
    o.log = log.lines();
    return o;
  };
  const ACHReader::Types headers = {&typeNamed("GeneralBatchHeader"), &typeNamed("IATBatchHeader")};
  const ACHReader::Types addenda = ach.getMetadata().typesForRecordTypeCode("7");
  // PPD and WEB rank alike on an entry line, and the misfit between them checks that a tie is seen
  // across a rank of 0.
  const ACHReader::Types tie = {&typeNamed("PPDEntryDetail"), &typeNamed("CORAddendaRecord"), &typeNamed("WEBEntryDetail")};
  // On the zero-amount COR line both classes fit, PPD by its record type code and COR by the
  // amount as well, which gives two ranks.
  const ACHReader::Types twoRanks = {&typeNamed("PPDEntryDetail"), &typeNamed("COREntryDetail")};
  const std::vector<std::pair<std::string, ACHReader::Types>> cases = {
      {file.ppdBatchHeader(), headers},
      {file.iatBatchHeader(), headers},
      {withText(file.ppdBatchHeader(), 50, "ppd"), headers},
      {file.generalAddenda(), addenda},
      {file.iatAddenda(4), addenda},
      {withText(file.generalAddenda(), 1, "03"), addenda},
      {file.ppdEntry(), tie},
      {file.corEntry(), twoRanks},
      {file.corEntry(), {}},
  };
  for (const auto& [line, candidates] : cases) {
    Outcome chosen = outcome([&]() -> const ACHBeanMetadata& { return reader.chooseType(line, 9, candidates); });
    Outcome composed = outcome([&]() -> const ACHBeanMetadata& {
      return reader.getTypeWithHighestRate(reader.rankTypes(line, 9, candidates), line);
    });
    EXPECT_EQ(chosen, composed) << line;
  }
  logger.setLevel(level);
}

TEST_F(ACHReaderTest, RememberedChoicesAnswerAndLogLikeChoosing) {
  // Lists that live as long as the reader, as the remembered choice requires.
  static const ACHReader::Types twoRanks = {&typeNamed("PPDEntryDetail"), &typeNamed("COREntryDetail")};
  // A reference to the metadata's own list, not a copy as in the test above, since a remembered
  // choice needs a list that stays.
  const ACHReader::Types& addenda = ach.getMetadata().typesForRecordTypeCode("7");
  const std::vector<std::pair<std::string, const ACHReader::Types*>> lines = {
      {file.generalAddenda(), &addenda},
      {withText(file.generalAddenda(), 3, "OTHER TEXT"), &addenda},  // same type tags, other fields
      {file.iatAddenda(0), &addenda},
      {withText(file.generalAddenda(), 1, "03"), &addenda},          // no class: never remembered
      {withText(file.generalAddenda(), 1, "0"), &addenda},
      {file.corEntry(), &twoRanks},                                  // two ranks: warns every time
      {withText(file.corEntry(), 29, "0000000001"), &twoRanks},
  };
  const auto& logger = util::log::getLogger("com.velmor.ostrel.logic.ACHReader");
  const util::log::Level level = logger.level();
  // The Debug round comes when choices are already remembered, so it shows that a remembered
  // answer leaves out none of the lines that plain choosing writes at that level.
  for (util::log::Level readerLevel : {level, util::log::Level::Debug}) {
    logger.setLevel(readerLevel);
    // The first pass fills the memory, and the second is answered from it where a choice may be
    // remembered.
    for (int pass = 0; pass < 2; ++pass) {
      for (const auto& [line, candidates] : lines) {
        auto outcome = [&](bool remembered) {
          testsupport::LogCapture log;
          Outcome o;
          try {
            o.answer = (remembered ? reader.chooseRememberedType(line, 9, *candidates)
                                   : reader.chooseType(line, 9, *candidates)).getSimpleName();
          } catch (const ACHException& failure) {
            o.answer = "failure: " + failure.messageText();
          }
          o.log = log.lines();
          return o;
        };
        EXPECT_EQ(outcome(true), outcome(false)) << line << " pass " << pass;
      }
    }
  }
  logger.setLevel(level);
}

TEST_F(ACHReaderTest, SplitStringCutsEveryFieldUntrimmed) {
  const ACHBeanMetadata& ppd = typeNamed("PPDEntryDetail");
  const ACHReader::FieldTexts texts = reader.splitString(file.ppdEntry(), ppd);
  // One text per field, in the order of the metadata, which is what makes the indexes below valid.
  ASSERT_EQ(texts.size(), ppd.getACHFieldsMetadata().size());
  EXPECT_EQ(texts.front(), "6");
  EXPECT_EQ(texts[5], "0000012345");
  EXPECT_EQ(texts[7], "JANE DOE              ");
  EXPECT_EQ(texts.back(), "123456780000001");
  // Given the type tags alone, it cuts just those: the record type code and the amount.
  EXPECT_EQ(reader.splitString(file.corEntry(), typeNamed("COREntryDetail").getACHTypeTagsMetadata()),
            (ACHReader::FieldTexts{"6", "0000000000"}));
}

TEST_F(ACHReaderTest, SingleRecordCheck) {
  std::string shortLine = file.fileHeader().substr(0, 93);
  EXPECT_EQ(failureOf([&] { reader.validateString(shortLine, 4); }),
            "Wrong length (93) (line: 4) of the record: " + shortLine);
  std::string unknown = withText(file.fileHeader(), 0, "3");
  EXPECT_EQ(failureOf([&] { reader.validateString(unknown, 4); }),
            "Unknown record type code (3) (line: 4) of the record: " + unknown);
  EXPECT_EQ(reader.validateString(file.fileHeader(), 4), file.fileHeader());
}

TEST_F(ACHReaderTest, ConstantValueCheckOfFields) {
  EXPECT_EQ(failureOf([&] { reader.readRecord(withText(file.ppdBatchControl(), 1, "201"), 6, typeNamed("BatchControl")); }),
            "201 is wrong value for field BatchControl->serviceClassCode[String] . Valid values are 200,220,225,280");
  // A blank field that is not optional shows its blanks as the wrong value.
  EXPECT_EQ(failureOf([&] { reader.readRecord(withText(file.fileHeader(), 1, "  "), 1, typeNamed("FileHeader")); }),
            "   is wrong value for field FileHeader->priorityCode[String] . Valid values are 01");
  // An optional field with constant values passes blank and stores none.
  auto boc = reader.readRecord(withText(file.ppdEntry(), 78, " "), 3, type(achfile::domain::detail::BOCEntryDetail::classInfo()));
  // A PPD line can be read as BOC because readRecord takes the class it is given and does not
  // choose one. Position 78 is the indicator.
  EXPECT_EQ(boc->cast<achfile::domain::detail::BOCEntryDetail>().getAddendaRecordIndicator(), std::nullopt);
}

TEST_F(ACHReaderTest, BlankFieldsStoreNoneAndTextsStayUntrimmed) {
  // The inner call blanks the transaction code at 1 and 2, the outer one the 22 positions of the
  // name from 54.
  std::string line = withText(withText(file.ppdEntry(), 1, "  "), 54, std::string(22, ' '));
  auto record = reader.readRecord(line, 3, typeNamed("PPDEntryDetail"));
  auto& entry = record->cast<achfile::domain::detail::PPDEntryDetail>();
  EXPECT_EQ(entry.getTransactionCode(), std::nullopt);
  EXPECT_EQ(entry.getIndividualName(), std::nullopt);
  EXPECT_EQ(entry.getIdentificationNumber(), "ID0001         ");
  // Storing the amount rewrites positions 29 to 38 of the raw line with the same digits, so the
  // line still equals the input.
  EXPECT_EQ(entry.getRecord(), line);

  auto header = reader.readRecord(file.fileHeader(), 1, typeNamed("FileHeader"));
  EXPECT_EQ(header->cast<achfile::domain::FileHeader>().getImmediateDestination(), " 091000019");
}

TEST_F(ACHReaderTest, BlankAmountIsRefusedByItsSetter) {
  try {
    // The blank amount is read as none, and setAmount refuses none once the record has its raw
    // line. The failure thus depends on readRecord setting the line before the fields.
    reader.readRecord(withText(file.ppdEntry(), 29, std::string(10, ' ')), 3, typeNamed("PPDEntryDetail"));
    FAIL() << "no failure";
  } catch (const beanmetadata::BeanMetadataException& failure) {
    EXPECT_EQ(failure.messageText(), "Error applying value EntryDetail->amount[BigDecimal] ");
    // The root cause is the setter's failure, which has no message of its own; the wrapper is what
    // names the field.
    EXPECT_EQ(failure.rootCause().message(), std::nullopt);
  }
}

}  // namespace
