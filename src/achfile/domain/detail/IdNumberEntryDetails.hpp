/*
 * Five sibling entry types each add one text field to a shared parent. That field fills the same
 * two characters of the record in each case, but its name follows its meaning, so code must know
 * the concrete type, or go through getClass(), to reach it.
 */
#pragma once
// Entry classes to an individual with an identification number: DNE, POS, PPD, TEL and WEB.
#include <string>

#include "achfile/domain/NonIATEntryDetail.hpp"

namespace achfile::domain::detail {

class DNEEntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = DNEEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

// Has a card transaction code where DNE and PPD have discretionary data, so it offers no
// discretionaryData of its own.
class POSEntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = POSEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, cardTransactionTypeCode, CardTransactionTypeCode)
};

class PPDEntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = PPDEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

// Declares the same field as WEBEntryDetail without a common base for it; generic code cannot
// reach paymentTypeCode through the parent type shown here.
class TELEntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = TELEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, paymentTypeCode, PaymentTypeCode)
};

class WEBEntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = WEBEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, paymentTypeCode, PaymentTypeCode)
};

}  // namespace achfile::domain::detail
