/*
 * Nine record classes hold the fields of the international addenda, one class per type code. Each
 * class fixes its own code through a virtual override, so a record handled as an IATAddendaRecord
 * still reports the right type. Likewise the static classInfo() gives the metadata of a class
 * named at compile time, and the virtual getClass() finds it for a record known by its base.
 * Values that vary are held as fields, while type codes and reserved filler are produced on demand
 * and have no setter here.
 */
#pragma once
// The nine international addenda, type codes "10" to "18".
#include <string>

#include "achfile/domain/addenda/iat/IATAddendaRecord.hpp"
#include "util/types/BigDecimal.hpp"

namespace achfile::domain::addenda::iat {

// foreignPaymentAmount is the one BigDecimal among these nine records, so it needs a numeric
// converter in both directions, whereas the text fields can be carried as they stand.
class FirstIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = FirstIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "10"; }
  // The filler is computed at each call from its width, which has to equal the length of the
  // reserved column in this record's layout.
  std::string getReserved() const { return reserved(6); }

  ACHFILE_FIELD(std::string, transactionTypeCode, TransactionTypeCode)
  ACHFILE_FIELD(util::types::BigDecimal, foreignPaymentAmount, ForeignPaymentAmount)
  ACHFILE_FIELD(std::string, foreignTraceNumber, ForeignTraceNumber)
  ACHFILE_FIELD(std::string, receivingCompanyNameOrIndividualName, ReceivingCompanyNameOrIndividualName)
};

// Carries the originator's name and street; the city and country follow in ThirdIATAddendaRecord.
class SecondIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = SecondIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "11"; }
  // Fourteen completes the 94-character record: 3 leading characters, two 35-character columns,
  // this filler and a 7-digit sequence number, or 3 + 70 + 14 + 7.
  std::string getReserved() const { return reserved(14); }

  ACHFILE_FIELD(std::string, originatorName, OriginatorName)
  ACHFILE_FIELD(std::string, originatorStreetAddress, OriginatorStreetAddress)
};

// City and state or province share one string, as do country and postal code. Nothing here joins
// or splits them, so callers supply the combined text.
class ThirdIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = ThirdIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "12"; }
  std::string getReserved() const { return reserved(14); }

  ACHFILE_FIELD(std::string, originatorCityAndStateProvince, OriginatorCityAndStateProvince)
  ACHFILE_FIELD(std::string, originatorCountryAndPostalCode, OriginatorCountryAndPostalCode)
};

// The qualifier tells which numbering scheme the identification follows, so the two have to be set
// as a pair. The identification is text and can keep letters and leading zeros.
class FourthIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = FourthIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "13"; }
  std::string getReserved() const { return reserved(10); }

  ACHFILE_FIELD(std::string, originatingDFIName, OriginatingDFIName)
  ACHFILE_FIELD(std::string, originatingDFIIdentificationNumberQualifier, OriginatingDFIIdentificationNumberQualifier)
  ACHFILE_FIELD(std::string, originatingDFIIdentification, OriginatingDFIIdentification)
  ACHFILE_FIELD(std::string, originatingDFIBranchCountryCode, OriginatingDFIBranchCountryCode)
};

// Receiving-side counterpart of FourthIATAddendaRecord. The accessors say IDNumber here and
// Identification there, so code that uses property names cannot treat the two classes alike.
class FifthIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = FifthIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "14"; }
  std::string getReserved() const { return reserved(10); }

  ACHFILE_FIELD(std::string, receivingDFIName, ReceivingDFIName)
  ACHFILE_FIELD(std::string, receivingDFIIDNumberQualifier, ReceivingDFIIDNumberQualifier)
  ACHFILE_FIELD(std::string, receivingDFIIDNumber, ReceivingDFIIDNumber)
  ACHFILE_FIELD(std::string, receivingDFIBranchCountryCode, ReceivingDFIBranchCountryCode)
};

class SixthIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = SixthIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "15"; }
  // The widest filler of the set, because the identification column is short: 3 + 15 + 35 + 34 + 7
  // = 94.
  std::string getReserved() const { return reserved(34); }

  ACHFILE_FIELD(std::string, receiverIdentificationNumber, ReceiverIdentificationNumber)
  ACHFILE_FIELD(std::string, receiverStreetAddress, ReceiverStreetAddress)
};

// Follows the same joined-text rule as ThirdIATAddendaRecord, applied to the receiver.
class SeventhIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = SeventhIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "16"; }
  std::string getReserved() const { return reserved(14); }

  ACHFILE_FIELD(std::string, receiverCityAndStateProvince, ReceiverCityAndStateProvince)
  ACHFILE_FIELD(std::string, receiverCountryAndPostalCode, ReceiverCountryAndPostalCode)
};

// Has no getReserved(), unlike the other eight. An entry may carry more than one of these, and
// addendaSequenceNumber tells them apart.
class RemittanceIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = RemittanceIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "17"; }

  ACHFILE_FIELD(std::string, paymentRelatedInformation, PaymentRelatedInformation)
  ACHFILE_FIELD(int32_t, addendaSequenceNumber, AddendaSequenceNumber)
};

class ForeignCorrespondentBankIATAddendaRecord : public IATAddendaRecord {
 public:
  using Self = ForeignCorrespondentBankIATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "18"; }
  // Four narrower than the filler of types 13 and 14, whose bank columns are alike: the 4-digit
  // addendaSequenceNumber takes up the difference.
  std::string getReserved() const { return reserved(6); }

  ACHFILE_FIELD(std::string, bankName, BankName)
  ACHFILE_FIELD(std::string, bankIDNumberQualifier, BankIDNumberQualifier)
  ACHFILE_FIELD(std::string, bankIDNumber, BankIDNumber)
  ACHFILE_FIELD(std::string, bankBranchCountryCode, BankBranchCountryCode)
  ACHFILE_FIELD(int32_t, addendaSequenceNumber, AddendaSequenceNumber)
};

}  // namespace achfile::domain::addenda::iat
