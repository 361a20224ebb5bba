/*
 * Sets one value on a detail entry whose concrete type is known only at run time. Each method
 * tries the entry as the types that carry the field in question, calls the setter of the first
 * that fits and returns; an entry that fits none is left unchanged and reported as a warning. A
 * null entry is ignored without a log line, and the caller gets no result that tells these cases
 * apart.
 */
#include "delegate/ACHDetailRecordFacade.hpp"

#include "achfile/domain/NonIATEntryDetail.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "util/log/Logger.hpp"

namespace delegate {

using namespace achfile::domain;
using achfile::domain::detail::CIEEntryDetail;

namespace {

const util::log::Logger& logger() {
  // The static reference is bound on the first call, so the logger is looked up once.
  static const util::log::Logger& log = util::log::getLogger("com.Brevantis.Norquill.delegate.ACHDetailRecordFacade");
  return log;
}

// The warning text is followed directly by the entry's full class name.
void warnNotSupported(std::string_view warning, const EntryDetail& entry) {
  logger().warn("{}{}", warning, entry.getClass().getName());
}

}  // namespace

// The value goes to the setter as given, without a check of its length or form here.
void ACHDetailRecordFacade::updateDfiAccountNumber(EntryDetail* entry, const std::string& value) {
  if (entry == nullptr) return;
  if (auto* domestic = achfile::domain::recordAs<NonIATEntryDetail>(entry)) {
    domestic->setDfiAccountNumber(value);
    return;
  }
  warnNotSupported("updateDfiAccountNumber -- Transaction type not supported:", *entry);
}

void ACHDetailRecordFacade::updateIdentificationNumber(EntryDetail* entry, const std::string& value) {
  if (entry == nullptr) return;
  if (auto* individual = achfile::domain::recordAs<NonIATEntryDetailChildIdNumber>(entry)) {
    individual->setIdentificationNumber(value);
    return;
  }
  if (auto* company = achfile::domain::recordAs<NonIATEntryDetailChildCompany>(entry)) {
    company->setIdentificationNumber(value);
    return;
  }
  // The one entry class outside the families that declares an identification number.
  if (auto* cie = achfile::domain::recordAs<CIEEntryDetail>(entry)) {
    cie->setIdentificationNumber(value);
    return;
  }
  warnNotSupported("updateIdentificationNumber -- Transaction type not supported:", *entry);
}

// The first test is for a different type than in updateIdentificationNumber, so an entry that
// accepts one of the two fields need not accept the other.
void ACHDetailRecordFacade::updateIndividualNameORReceivingCompanyName(EntryDetail* entry, const std::string& value) {
  if (entry == nullptr) return;
  if (auto* individual = achfile::domain::recordAs<NonIATEntryDetailChild>(entry)) {
    individual->setIndividualName(value);
    return;
  }
  if (auto* company = achfile::domain::recordAs<NonIATEntryDetailChildCompany>(entry)) {
    company->setReceivingCompanyName(value);
    return;
  }
  // The one entry class outside the families that declares a receiving company name.
  if (auto* cie = achfile::domain::recordAs<CIEEntryDetail>(entry)) {
    cie->setReceivingCompanyName(value);
    return;
  }
  warnNotSupported("updateIndividualNameORReceivingCompanyName -- Transaction type not supported yet:", *entry);
}

}  // namespace delegate
