/*
 * Checks which fields of an ACH entry the facade's three update calls set, and what they log when
 * the entry's class has no such field. updateAll makes the calls, fieldsOf reads the outcome back
 * through casts to the entry families, and a case table pairs each class with its expected fields
 * and warnings. Separate tests cover an IAT entry's own account number, an absent entry and values
 * stored unchanged. The log capture is opened before the calls, so their lines can be compared
 * exactly.
 */
#include "delegate/ACHDetailRecordFacade.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achfile/domain/NonIATEntryDetail.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CheckEntryDetails.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "../support/LogCapture.hpp"

namespace {

using namespace achfile::domain;
using namespace achfile::domain::detail;
using delegate::ACHDetailRecordFacade;

constexpr const char* LOGGER = "com.Brevantis.Norquill.delegate.ACHDetailRecordFacade";

// The four fields the facade may set, as the entry holds them; "-" where its class has none.
struct Fields {
  std::string account = "-";
  std::string identification = "-";
  std::string individualName = "-";
  std::string companyName = "-";
  bool operator==(const Fields&) const = default;
};

// "null" marks a field the class has but that was not set, unlike "-" for one it lacks, so a
// skipped update shows up as a difference.
std::string textOf(const std::optional<std::string>& value) { return value.value_or("null"); }

Fields fieldsOf(const EntryDetail& entry) {
  // The casts are separate tests, not a chain, because an entry can belong to several families: a
  // PPD entry takes its account from the first, its name from the second and its identification
  // from the third.
  Fields f;
  if (auto* e = dynamic_cast<const NonIATEntryDetail*>(&entry)) f.account = textOf(e->getDfiAccountNumber());
  if (auto* e = dynamic_cast<const NonIATEntryDetailChild*>(&entry)) f.individualName = textOf(e->getIndividualName());
  if (auto* e = dynamic_cast<const NonIATEntryDetailChildIdNumber*>(&entry))
    f.identification = textOf(e->getIdentificationNumber());
  if (auto* e = dynamic_cast<const NonIATEntryDetailChildCompany*>(&entry)) {
    f.identification = textOf(e->getIdentificationNumber());
    f.companyName = textOf(e->getReceivingCompanyName());
  }
  if (auto* e = dynamic_cast<const CIEEntryDetail*>(&entry)) {
    f.identification = textOf(e->getIdentificationNumber());
    f.companyName = textOf(e->getReceivingCompanyName());
  }
  return f;
}

void updateAll(EntryDetail* entry) {
  // Three different texts, so a value that lands in the wrong field is noticed.
  ACHDetailRecordFacade::updateDfiAccountNumber(entry, "ACCT");
  ACHDetailRecordFacade::updateIdentificationNumber(entry, "ID");
  ACHDetailRecordFacade::updateIndividualNameORReceivingCompanyName(entry, "NAME");
}

struct Case {
  std::function<std::unique_ptr<EntryDetail>()> make;
  Fields expected;
  std::vector<std::string> warnings;  // operation names that warn
};

template <typename T>
std::unique_ptr<EntryDetail> make() {
  return std::make_unique<T>();
}

TEST(ACHDetailRecordFacade, EachEntryClassTakesTheFieldsItsFamiliesDeclare) {
  // The values stand in the order account, identification, individual name, company name. The
  // facade's single name call fills one or the other of the last two.
  const Fields individual{"ACCT", "ID", "NAME", "-"};
  const Fields check{"ACCT", "-", "NAME", "-"};
  const Fields company{"ACCT", "ID", "-", "NAME"};
  const std::vector<Case> cases = {
      {make<COREntryDetail>, individual, {}},
      {make<DNEEntryDetail>, individual, {}},
      {make<POSEntryDetail>, individual, {}},
      {make<PPDEntryDetail>, individual, {}},
      {make<TELEntryDetail>, individual, {}},
      {make<WEBEntryDetail>, individual, {}},
      {make<ARCEntryDetail>, check, {"updateIdentificationNumber -- Transaction type not supported:"}},
      {make<BOCEntryDetail>, check, {"updateIdentificationNumber -- Transaction type not supported:"}},
      {make<POPEntryDetail>, check, {"updateIdentificationNumber -- Transaction type not supported:"}},
      {make<RCKEntryDetail>, check, {"updateIdentificationNumber -- Transaction type not supported:"}},
      {make<CCDEntryDetail>, company, {}},
      {make<CTXEntryDetail>, company, {}},
      {make<CIEEntryDetail>, company, {}},
      {make<IATEntryDetail>,
       Fields{},
       {"updateDfiAccountNumber -- Transaction type not supported:",
        "updateIdentificationNumber -- Transaction type not supported:",
        "updateIndividualNameORReceivingCompanyName -- Transaction type not supported yet:"}},
  };
  for (const Case& c : cases) {
    std::unique_ptr<EntryDetail> entry = c.make();
    const std::string className = entry->getClass().getName();
    testsupport::LogCapture log;
    updateAll(entry.get());
    EXPECT_EQ(fieldsOf(*entry), c.expected) << className;
    std::vector<std::string> expectedLines;
    // The class name follows the colon with no blank, and the lines must come in the order of the
    // three calls. A class with no listed warning must log nothing.
    for (const std::string& w : c.warnings) expectedLines.push_back(std::string("WARN ") + LOGGER + " -- " + w + className);
    EXPECT_EQ(log.lines(), expectedLines) << className;
  }
}

TEST(ACHDetailRecordFacade, AnIATEntryKeepsItsOwnAccountNumber) {
  IATEntryDetail entry;
  entry.setAccountNumber("FOREIGN-ACCOUNT");
  testsupport::LogCapture log;
  ACHDetailRecordFacade::updateDfiAccountNumber(&entry, "ACCT");
  // The account number of an IAT entry sits behind another accessor, and the call must warn
  // instead of writing to it.
  EXPECT_EQ(entry.getAccountNumber(), "FOREIGN-ACCOUNT");
  EXPECT_EQ(log.lines(), std::vector<std::string>{std::string("WARN ") + LOGGER +
                                                  " -- updateDfiAccountNumber -- Transaction type not "
                                                  "supported:com.velmor.ostrel.domain.detail.IATEntryDetail"});
}

TEST(ACHDetailRecordFacade, AnAbsentEntryIsIgnoredSilently) {
  testsupport::LogCapture log;
  const util::log::Logger& logger = util::log::getLogger(LOGGER);
  const util::log::Level configured = logger.level();
  // At Trace even the least severe message would be captured. The logger is shared, so its former
  // level is put back afterwards.
  logger.setLevel(util::log::Level::Trace);
  updateAll(nullptr);
  logger.setLevel(configured);
  EXPECT_TRUE(log.lines().empty());
}

TEST(ACHDetailRecordFacade, TheValueIsStoredExactlyAndTheRawLineStays) {
  PPDEntryDetail entry;
  const std::string raw(94, 'x');
  entry.setRecord(raw);
  const std::string wide = " a name of thirty characters ";  // the field holds 22
  ACHDetailRecordFacade::updateIndividualNameORReceivingCompanyName(&entry, wide);
  ACHDetailRecordFacade::updateDfiAccountNumber(&entry, "");
  // The outer blanks are not trimmed and the text is not cut to 22 characters. An empty text is
  // likewise stored as empty, not as absent.
  EXPECT_EQ(entry.getIndividualName(), wide);
  EXPECT_EQ(entry.getDfiAccountNumber(), "");
  // Setting a field leaves the raw line as it was, so the two can differ afterwards.
  EXPECT_EQ(entry.getRecord(), raw);
}

}  // namespace
