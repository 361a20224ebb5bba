/*
 * Stores the values of three concrete addenda records as typed properties. Each class ties itself
 * to its layout in two ways: getClass() leads to the metadata, and getAddendaTypeCode() returns
 * the fixed code that the metadata also lists.
 */
#pragma once
// The general, point-of-sale and return addenda.
#include <string>

#include "achfile/domain/addenda/AddendaRecord.hpp"
#include "util/types/BigInteger.hpp"
#include "util/types/Date.hpp"

namespace achfile::domain::addenda {

class GeneralAddendaRecord : public AddendaRecord {
 public:
  using Self = GeneralAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  // Virtual, unlike the static classInfo(), so code that holds only a base reference still gets
  // the metadata of the actual class.
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  // Must stay equal to the code listed in this class's layout table.
  std::string getAddendaTypeCode() const override { return "05"; }

  // The record gives the two sequence numbers four and seven characters, so at most 9999 and
  // 9999999 fit, although the integer members can hold more.
  ACHFILE_FIELD(std::string, paymentRelatedInformation, PaymentRelatedInformation)
  ACHFILE_FIELD(int32_t, addendaSequenceNumber, AddendaSequenceNumber)
  ACHFILE_FIELD(int64_t, entryDetailSequenceNumber, EntryDetailSequenceNumber)
};

class POSAddendaRecord : public AddendaRecord {
 public:
  using Self = POSAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "02"; }

  // The date uses its own macro because it is stored as a date; the other fields up to the trace
  // number are text, which keeps leading zeros.
  ACHFILE_FIELD(std::string, referenceInformation1, ReferenceInformation1)
  ACHFILE_FIELD(std::string, referenceInformation2, ReferenceInformation2)
  ACHFILE_FIELD(std::string, terminalIDCode, TerminalIDCode)
  ACHFILE_FIELD(std::string, transactionSerialNumber, TransactionSerialNumber)
  ACHFILE_DATE_FIELD(transactionDate, TransactionDate)
  ACHFILE_FIELD(std::string, authorizationCodeOrCardExpiration, AuthorizationCodeOrCardExpiration)
  ACHFILE_FIELD(std::string, terminalLocation, TerminalLocation)
  ACHFILE_FIELD(std::string, terminalCity, TerminalCity)
  ACHFILE_FIELD(std::string, terminalState, TerminalState)
  ACHFILE_FIELD(util::types::BigInteger, traceNumber, TraceNumber)
};

class ReturnAddendaRecord : public AddendaRecord {
 public:
  using Self = ReturnAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getAddendaTypeCode() const override { return "99"; }

  // Both trace numbers are BigInteger values, whereas the notification-of-change addenda keep
  // theirs as text.
  ACHFILE_FIELD(std::string, returnReasonCode, ReturnReasonCode)
  ACHFILE_FIELD(util::types::BigInteger, originalEntryTraceNumber, OriginalEntryTraceNumber)
  ACHFILE_FIELD(std::string, dateOfDeath, DateOfDeath)
  ACHFILE_FIELD(std::string, originalReceivingDFIID, OriginalReceivingDFIID)
  ACHFILE_FIELD(std::string, addendaInformation, AddendaInformation)
  ACHFILE_FIELD(util::types::BigInteger, traceNumber, TraceNumber)
};

}  // namespace achfile::domain::addenda
