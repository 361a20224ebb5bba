/*
 * Builds the metadata of three concrete addenda records, each a table that lays its properties out
 * over a record of 94 characters. Each table adds to the one of AddendaRecord, which covers
 * positions 0 to 2, so the fields here start at 3. Unlike the abstract bases, these classes pass a
 * factory and a record type title, so an object can be made from the metadata alone. Within a
 * table, each field starts where the one before it ends; changing one length means moving the
 * fields after it.
 */
#include "achfile/domain/addenda/AddendaRecords.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::addenda {

using namespace achfile::annotation;
using enum InclusionRequirement;

const beanmetadata::ClassInfo& GeneralAddendaRecord::classInfo() {
  // The type code entry gives only the accepted value "05"; position 1 and length 2 are stated in
  // AddendaRecord's table. The value must equal what getAddendaTypeCode() returns, or the declared
  // layout and the object would disagree. The other fields run on from 3: 3 + 80 = 83, 83 + 4 =
  // 87, 87 + 7 = 94.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.GeneralAddendaRecord", &AddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<GeneralAddendaRecord>, {ACHRecordType{"General CCD Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(GeneralAddendaRecord, AddendaTypeCode, Values{{"05"}}),
          BEANMETADATA_PROPERTY(GeneralAddendaRecord, PaymentRelatedInformation,
                                ACHField{.start = 3, .length = 80, .name = "Payment Related Information",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(GeneralAddendaRecord, AddendaSequenceNumber,
                                ACHField{.start = 83, .length = 4, .name = "Addenda Sequence Number",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(GeneralAddendaRecord, EntryDetailSequenceNumber,
                                ACHField{.start = 87, .length = 7, .name = "Entry Detail Sequence Number",
                                         .inclusion = MANDATORY}),
      });
  // Each call returns the same object, so its address can be kept, as derived classes do when they
  // pass their parent's address.
  return info;
}

const beanmetadata::ClassInfo& POSAddendaRecord::classInfo() {
  // This is the most finely divided of the three tables: ten fields fill positions 3 to 93 without
  // a gap, from the first reference at 3 to the trace number, which ends at 79 + 15 = 94. The
  // transaction date is the only field here with a date format. "MMdd" fills its four characters
  // with month and day, so 31 December is "1231" and the record carries no year.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.POSAddendaRecord", &AddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<POSAddendaRecord>, {ACHRecordType{"POS Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(POSAddendaRecord, AddendaTypeCode, Values{{"02"}}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, ReferenceInformation1,
                                ACHField{.start = 3, .length = 7, .name = "Reference Information #1",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, ReferenceInformation2,
                                ACHField{.start = 10, .length = 3, .name = "Reference Information #2",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TerminalIDCode,
                                ACHField{.start = 13, .length = 6, .name = "Terminal ID Code", .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TransactionSerialNumber,
                                ACHField{.start = 19, .length = 6, .name = "Transaction Serial Number",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TransactionDate,
                                ACHField{.start = 25, .length = 4, .name = "Transaction Date", .inclusion = REQUIRED,
                                         .dateFormat = "MMdd"}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, AuthorizationCodeOrCardExpiration,
                                ACHField{.start = 29, .length = 6, .name = "Authorization Code or Card Expiration",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TerminalLocation,
                                ACHField{.start = 35, .length = 27, .name = "Terminal Location", .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TerminalCity,
                                ACHField{.start = 62, .length = 15, .name = "Terminal City", .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TerminalState,
                                ACHField{.start = 77, .length = 2, .name = "Terminal State", .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(POSAddendaRecord, TraceNumber,
                                ACHField{.start = 79, .length = 15, .name = "Trace Number", .inclusion = MANDATORY}),
      });
  return info;
}

const beanmetadata::ClassInfo& ReturnAddendaRecord::classInfo() {
  // The fields fill the record from 3 to 93: 3 + 3 = 6, 6 + 15 = 21, 21 + 6 = 27, 27 + 8 = 35, 35
  // + 44 = 79, 79 + 15 = 94. Two trace numbers of equal length appear: the one at 6 belongs to the
  // original entry, the one at 79 to this record. The date of death has no date format because the
  // class keeps it as text, and it is OPTIONAL.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.ReturnAddendaRecord", &AddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<ReturnAddendaRecord>, {ACHRecordType{"Return Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(ReturnAddendaRecord, AddendaTypeCode, Values{{"99"}}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, ReturnReasonCode,
                                ACHField{.start = 3, .length = 3, .name = "Return Reason Code", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, OriginalEntryTraceNumber,
                                ACHField{.start = 6, .length = 15, .name = "Original Entry Trace Number",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, DateOfDeath,
                                ACHField{.start = 21, .length = 6, .name = "Date Of Death", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, OriginalReceivingDFIID,
                                ACHField{.start = 27, .length = 8, .name = "Original Receiving DFI Identification",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, AddendaInformation,
                                ACHField{.start = 35, .length = 44, .name = "Addenda Information", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(ReturnAddendaRecord, TraceNumber,
                                ACHField{.start = 79, .length = 15, .name = "Trace Number", .inclusion = MANDATORY}),
      });
  return info;
}

}  // namespace achfile::domain::addenda
