/*
 * Stores the values that domestic entries share and splits them into an individual branch and a
 * company branch. Protected constructors leave creation to derived classes, and each static
 * classInfo() describes the properties that its own class adds.
 */
#pragma once
// The abstract families of the domestic entry classes.
#include <string>

#include "achfile/domain/EntryDetail.hpp"

namespace achfile::domain {

// Every domestic entry: the receiver's account number.
class NonIATEntryDetail : public EntryDetail {
 public:
  using Self = NonIATEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();

  ACHFILE_FIELD(std::string, dfiAccountNumber, DfiAccountNumber)

 protected:
  NonIATEntryDetail() = default;
};

// Entries to an individual.
class NonIATEntryDetailChild : public NonIATEntryDetail {
 public:
  // This class declares no Self, so inside it the name still means NonIATEntryDetail. The classes
  // here that use ACHFILE_FIELD each declare their own.
  static const beanmetadata::ClassInfo& classInfo();

  // Returns a reference to the stored member, so it is valid only while the entry lives and shows
  // later changes made by the setter. nullopt means absent, which is not the same as an empty
  // string.
  const std::optional<std::string>& getIndividualName() const noexcept { return individualName_; }
  void setIndividualName(std::optional<std::string> value) { individualName_ = std::move(value); }

 protected:
  NonIATEntryDetailChild() = default;

 private:
  std::optional<std::string> individualName_;
};

// Entries to an individual, with an identification number.
class NonIATEntryDetailChildIdNumber : public NonIATEntryDetailChild {
 public:
  using Self = NonIATEntryDetailChildIdNumber;
  static const beanmetadata::ClassInfo& classInfo();

  ACHFILE_FIELD(std::string, identificationNumber, IdentificationNumber)

 protected:
  NonIATEntryDetailChildIdNumber() = default;
};

// Entries to a company.
class NonIATEntryDetailChildCompany : public NonIATEntryDetail {
 public:
  using Self = NonIATEntryDetailChildCompany;
  static const beanmetadata::ClassInfo& classInfo();

  // Declared again here because the individual branch's identification number sits in a class that
  // this one does not inherit from.
  ACHFILE_FIELD(std::string, identificationNumber, IdentificationNumber)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)

 public:
  const std::optional<std::string>& getReceivingCompanyName() const noexcept { return receivingCompanyName_; }
  void setReceivingCompanyName(std::optional<std::string> value) { receivingCompanyName_ = std::move(value); }

 protected:
  NonIATEntryDetailChildCompany() = default;

 private:
  std::optional<std::string> receivingCompanyName_;
};

}  // namespace achfile::domain
