/*
 * Builds the metadata of the nine international addenda records, whose type codes run from "10" to
 * "18". Small helper functions make the field declarations that repeat, and each classInfo()
 * combines them into a table. Three levels make up a full record: AddendaRecord covers positions 0
 * to 2, the table here covers 3 to 86, and IATAddendaRecord covers 87 to 93. Each table must
 * therefore start at 3 and end at 86, with each field starting where the one before it stops.
 */
#include "achfile/domain/addenda/iat/IATAddendaRecords.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::addenda::iat {

using namespace achfile::annotation;
using enum InclusionRequirement;

namespace {

// Functions rather than constants: the tables may be built during another file's static initialisation.
ACHField text(int start, int length, const char* title, InclusionRequirement inclusion = MANDATORY) {
  // A field is MANDATORY unless the caller says otherwise, so a REQUIRED or OPTIONAL field must
  // name its requirement. No accepted values or date format can be passed; a field that needs them
  // has to build its ACHField directly.
  return ACHField{.start = start, .length = length, .name = title, .inclusion = inclusion};
}
// Filler between the last real field and the next fixed position. It is used with read-only
// properties, and BLANK marks that no data belongs there.
ACHField reservedField(int start, int length) { return text(start, length, "RESERVED", BLANK); }
ACHField qualifier(const char* title) {
  // Position 38 is fixed because the three records that use this helper each have a name of 35
  // characters before it: 3 + 35 = 38. The identification number then follows at 38 + 2 = 40. Only
  // the title differs between callers.
  return ACHField{.start = 38, .length = 2, .name = title, .inclusion = MANDATORY, .values = {"01", "02", "03"}};
}
// Covers 83 to 86, directly before the inherited sequence number at 87. The two record types that
// use it must end their other fields at 82.
ACHField addendaSequenceNumber() { return text(83, 4, "Addenda Sequence Number"); }

}  // namespace

const beanmetadata::ClassInfo& FirstIATAddendaRecord::classInfo() {
  // The transaction type is written out in full because text() cannot carry the list of accepted
  // values; each of them fills the three characters exactly. The layout runs 3 + 3 = 6, 6 + 18 =
  // 24, 24 + 22 = 46, 46 + 35 = 81, 81 + 6 = 87. The foreign trace number is the only OPTIONAL
  // field here.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.FirstIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<FirstIATAddendaRecord>, {ACHRecordType{"First IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(FirstIATAddendaRecord, AddendaTypeCode, Values{{"10"}}),
          BEANMETADATA_PROPERTY(FirstIATAddendaRecord, TransactionTypeCode,
                                ACHField{.start = 3, .length = 3, .name = "Transaction Type Code", .inclusion = REQUIRED,
                                         .values = {"ANN", "BUS", "DEP", "LOA", "MIS", "MOR", "PEN", "RLS", "REM", "SAL",
                                                    "TAX", "TEL", "WEB", "ARC", "BOC", "POP", "RCK"}}),
          BEANMETADATA_PROPERTY(FirstIATAddendaRecord, ForeignPaymentAmount,
                                text(6, 18, "Foreign Payment Amount", REQUIRED)),
          BEANMETADATA_PROPERTY(FirstIATAddendaRecord, ForeignTraceNumber, text(24, 22, "Foreign Trace Number", OPTIONAL)),
          BEANMETADATA_PROPERTY(FirstIATAddendaRecord, ReceivingCompanyNameOrIndividualName,
                                text(46, 35, "Receiving Company Name Or Individual Name")),
          BEANMETADATA_READ_ONLY(FirstIATAddendaRecord, Reserved, reservedField(81, 6)),
      });
  return info;
}

const beanmetadata::ClassInfo& SecondIATAddendaRecord::classInfo() {
  // Two fields of 35 characters reach 3 + 35 + 35 = 73, and the reserved field fills the 14
  // characters left before 87. Both text fields take the default and are MANDATORY.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.SecondIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<SecondIATAddendaRecord>, {ACHRecordType{"Second IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(SecondIATAddendaRecord, AddendaTypeCode, Values{{"11"}}),
          BEANMETADATA_PROPERTY(SecondIATAddendaRecord, OriginatorName, text(3, 35, "Originator's Name")),
          BEANMETADATA_PROPERTY(SecondIATAddendaRecord, OriginatorStreetAddress,
                                text(38, 35, "Originator's physical address")),
          BEANMETADATA_READ_ONLY(SecondIATAddendaRecord, Reserved, reservedField(73, 14)),
      });
  return info;
}

const beanmetadata::ClassInfo& ThirdIATAddendaRecord::classInfo() {
  // Uses the same positions as the second addenda, so the type code "12" is what tells the two
  // apart. City with state or province, and country with postal code, each share one field; this
  // table does not split them further.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.ThirdIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<ThirdIATAddendaRecord>, {ACHRecordType{"Third IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(ThirdIATAddendaRecord, AddendaTypeCode, Values{{"12"}}),
          BEANMETADATA_PROPERTY(ThirdIATAddendaRecord, OriginatorCityAndStateProvince,
                                text(3, 35, "Originator's City & State/Province")),
          BEANMETADATA_PROPERTY(ThirdIATAddendaRecord, OriginatorCountryAndPostalCode,
                                text(38, 35, "Originator's Country & Postal Code")),
          BEANMETADATA_READ_ONLY(ThirdIATAddendaRecord, Reserved, reservedField(73, 14)),
      });
  return info;
}

const beanmetadata::ClassInfo& FourthIATAddendaRecord::classInfo() {
  // The qualifier at 38 comes before the identification it belongs to at 40. The rest runs 40 + 34
  // = 74, 74 + 3 = 77, and 77 + 10 = 87 ends the reserved part.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.FourthIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<FourthIATAddendaRecord>, {ACHRecordType{"Fourth IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(FourthIATAddendaRecord, AddendaTypeCode, Values{{"13"}}),
          BEANMETADATA_PROPERTY(FourthIATAddendaRecord, OriginatingDFIName, text(3, 35, "Originating DFI Name")),
          BEANMETADATA_PROPERTY(FourthIATAddendaRecord, OriginatingDFIIdentificationNumberQualifier,
                                qualifier("ODFI ID Number Qualifier")),
          BEANMETADATA_PROPERTY(FourthIATAddendaRecord, OriginatingDFIIdentification,
                                text(40, 34, "ODFI Identification")),
          BEANMETADATA_PROPERTY(FourthIATAddendaRecord, OriginatingDFIBranchCountryCode,
                                text(74, 3, "ODFI Branch Country Code")),
          BEANMETADATA_READ_ONLY(FourthIATAddendaRecord, Reserved, reservedField(77, 10)),
      });
  return info;
}

const beanmetadata::ClassInfo& FifthIATAddendaRecord::classInfo() {
  // Unlike its neighbours, this table declares the type code with a whole ACHField and puts the
  // accepted value "14" inside it. Position, length, title, requirement and type tag repeat what
  // AddendaRecord states, so a change to the declaration there must be made here as well. The
  // other fields use the same positions as the fourth addenda, for the receiving side.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.FifthIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<FifthIATAddendaRecord>, {ACHRecordType{"Fifth IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(FifthIATAddendaRecord, AddendaTypeCode,
                                 ACHField{.start = 1, .length = 2, .name = "Addenda Type Code", .inclusion = MANDATORY,
                                          .values = {"14"}, .typeTag = true}),
          BEANMETADATA_PROPERTY(FifthIATAddendaRecord, ReceivingDFIName, text(3, 35, "RDFI Name")),
          BEANMETADATA_PROPERTY(FifthIATAddendaRecord, ReceivingDFIIDNumberQualifier,
                                qualifier("RDFI ID Number Qualifier")),
          BEANMETADATA_PROPERTY(FifthIATAddendaRecord, ReceivingDFIIDNumber, text(40, 34, "RDFI ID Number")),
          BEANMETADATA_PROPERTY(FifthIATAddendaRecord, ReceivingDFIBranchCountryCode,
                                text(74, 3, "RDFI Branch Country Code")),
          BEANMETADATA_READ_ONLY(FifthIATAddendaRecord, Reserved, reservedField(77, 10)),
      });
  return info;
}

const beanmetadata::ClassInfo& SixthIATAddendaRecord::classInfo() {
  // The identification number is OPTIONAL and the street address is MANDATORY. Its 15 characters
  // still keep their place when there is no number, because the address is fixed at 3 + 15 = 18.
  // It ends at 18 + 35 = 53, which leaves 34 reserved characters up to 86.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.SixthIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<SixthIATAddendaRecord>, {ACHRecordType{"Sixth IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(SixthIATAddendaRecord, AddendaTypeCode, Values{{"15"}}),
          BEANMETADATA_PROPERTY(SixthIATAddendaRecord, ReceiverIdentificationNumber,
                                text(3, 15, "Receiver Identification Number", OPTIONAL)),
          BEANMETADATA_PROPERTY(SixthIATAddendaRecord, ReceiverStreetAddress, text(18, 35, "Receiver Street Address")),
          BEANMETADATA_READ_ONLY(SixthIATAddendaRecord, Reserved, reservedField(53, 34)),
      });
  return info;
}

const beanmetadata::ClassInfo& SeventhIATAddendaRecord::classInfo() {
  // Mirrors the third addenda with the receiver in place of the originator: the same positions and
  // lengths, but type code "16".
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.SeventhIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<SeventhIATAddendaRecord>, {ACHRecordType{"Seventh IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(SeventhIATAddendaRecord, AddendaTypeCode, Values{{"16"}}),
          BEANMETADATA_PROPERTY(SeventhIATAddendaRecord, ReceiverCityAndStateProvince,
                                text(3, 35, "Receiver City & State/Province")),
          BEANMETADATA_PROPERTY(SeventhIATAddendaRecord, ReceiverCountryAndPostalCode,
                                text(38, 35, "Receiver Country & Postal Code")),
          BEANMETADATA_READ_ONLY(SeventhIATAddendaRecord, Reserved, reservedField(73, 14)),
      });
  return info;
}

const beanmetadata::ClassInfo& RemittanceIATAddendaRecord::classInfo() {
  // The payment text takes 3 to 82 and the addenda sequence number 83 to 86, so there is no room
  // for a reserved field. These are the same positions as in GeneralAddendaRecord, whose type code
  // is "05"; here the entry detail sequence number comes from the parent's table and not from this
  // one.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.RemittanceIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<RemittanceIATAddendaRecord>, {ACHRecordType{"Remittance IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(RemittanceIATAddendaRecord, AddendaTypeCode, Values{{"17"}}),
          BEANMETADATA_PROPERTY(RemittanceIATAddendaRecord, PaymentRelatedInformation,
                                text(3, 80, "Payment Related Information", OPTIONAL)),
          BEANMETADATA_PROPERTY(RemittanceIATAddendaRecord, AddendaSequenceNumber, addendaSequenceNumber()),
      });
  return info;
}

const beanmetadata::ClassInfo& ForeignCorrespondentBankIATAddendaRecord::classInfo() {
  // Starts like the fourth and fifth addenda, with name, qualifier, identification and country
  // code up to 76. The reserved field has 6 characters here, not 10, because the addenda sequence
  // number needs the last four: 77 + 6 = 83, 83 + 4 = 87. Using the length of 10 from those tables
  // would cover the sequence number.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.ForeignCorrespondentBankIATAddendaRecord", &IATAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<ForeignCorrespondentBankIATAddendaRecord>,
      {ACHRecordType{"Foreign Correspondent Bank IAT Addenda Record"}},
      {
          BEANMETADATA_READ_ONLY(ForeignCorrespondentBankIATAddendaRecord, AddendaTypeCode, Values{{"18"}}),
          BEANMETADATA_PROPERTY(ForeignCorrespondentBankIATAddendaRecord, BankName,
                                text(3, 35, "Foreign Correspondent Bank Name")),
          BEANMETADATA_PROPERTY(ForeignCorrespondentBankIATAddendaRecord, BankIDNumberQualifier,
                                qualifier("Foreign Correspondent Bank Identification Number Qualifier")),
          BEANMETADATA_PROPERTY(ForeignCorrespondentBankIATAddendaRecord, BankIDNumber,
                                text(40, 34, "Foreign Correspondent Bank Identification Number")),
          BEANMETADATA_PROPERTY(ForeignCorrespondentBankIATAddendaRecord, BankBranchCountryCode,
                                text(74, 3, "Foreign Correspondent Bank Branch Country Code")),
          BEANMETADATA_READ_ONLY(ForeignCorrespondentBankIATAddendaRecord, Reserved, reservedField(77, 6)),
          BEANMETADATA_PROPERTY(ForeignCorrespondentBankIATAddendaRecord, AddendaSequenceNumber,
                                addendaSequenceNumber()),
      });
  return info;
}

}  // namespace achfile::domain::addenda::iat
