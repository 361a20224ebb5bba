#pragma once
// The record-level half of the reader: decides which record class a 94-character
// line is (by record type code and type-tag ranks) and builds that record with
// every field cut, checked and converted. Keeps no state between calls but its
// memo of converter choices and of the entry-detail candidates per batch type.
#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/ACHRecord.hpp"
#include "achfile/logic/ACHProcessor.hpp"
#include "achfile/logic/ClassificationMemo.hpp"
#include "achfile/metadata/ACHBeanMetadata.hpp"
#include "achfile/metadata/ACHFieldMetadata.hpp"

namespace achfile::logic {

class ACHReader : public ACHProcessor {
 public:
  // One read pass over one input; defined in StatefulACHReader.hpp.
  class StatefulACHReader;

  using Types = std::vector<const metadata::ACHBeanMetadata*>;
  // Rank (1 or more) -> the candidates that reached it, in the order ranked.
  using RateMap = std::map<int32_t, Types>;
  using FieldTexts = std::vector<std::string_view>;

  explicit ACHReader(const metadata::ACHMetadata& metadata);
  ~ACHReader();

  // Reads the whole input into a new document. Problems in the content become
  // per-line errors of the document; an input failure raises util::IoFailure.
  document::ACHDocument read(std::istream& in);

  static std::string_view extractRecordTypeCode(std::string_view record) { return record.substr(0, 1); }
  // Single-record check: length 94 and a known record type code, else ACHException.
  std::string_view validateString(std::string_view record, int32_t lineNumber) const;
  // The class of a record that is not an entry detail; null when no class has its code.
  const metadata::ACHBeanMetadata* typeOfString(std::string_view record, int32_t lineNumber) const;
  // The entry-detail classes whose simple name begins with the batch type; raises
  // ACHException when there is none (a batch without a type has none).
  const Types& entryDetailTypes(const std::optional<std::string>& batchType, std::string_view record) const;

  RateMap rankTypes(std::string_view record, int32_t lineNumber, const Types& candidates) const;
  int32_t rankType(std::string_view record, int32_t lineNumber, const metadata::ACHBeanMetadata& type) const;
  const Types& getTypesWithHighestRate(const RateMap& rateMap) const;
  const metadata::ACHBeanMetadata& getTypeWithHighestRate(const RateMap& rateMap, std::string_view record) const;
  // getTypeWithHighestRate(rankTypes(record, lineNumber, candidates), record): the same ranks,
  // log lines and failures, without building the rate map (the reader does this for every line).
  const metadata::ACHBeanMetadata& chooseType(std::string_view record, int32_t lineNumber,
                                              const Types& candidates) const;
  // chooseType for a candidate list that lives as long as this reader (the metadata's lists and
  // those of entryDetailTypes): unless the steps are logged at debug or trace level, a choice is
  // remembered per type-tag texts, and a line that repeats them gets it with the same log lines.
  const metadata::ACHBeanMetadata& chooseRememberedType(std::string_view record, int32_t lineNumber,
                                                        const Types& candidates) const;

  // The texts of the fields, untrimmed, views into record.
  FieldTexts splitString(std::string_view record, const metadata::ACHBeanMetadata& type) const;
  FieldTexts splitString(std::string_view record, const std::vector<const metadata::ACHFieldMetadata*>& fields) const;

  // A new record of that class holding the whole text as its raw line and every
  // writable field's value; the caller sets its line number.
  std::unique_ptr<domain::ACHRecord> readRecord(std::string_view record, int32_t lineNumber,
                                                const metadata::ACHBeanMetadata& type) const;
  // The same with the raw line a view into text (the input), which the record keeps alive.
  std::unique_ptr<domain::ACHRecord> readRecord(const std::shared_ptr<const std::string>& text,
                                                std::string_view record, int32_t lineNumber,
                                                const metadata::ACHBeanMetadata& type) const;
  // Raises ACHException when a field with constant values holds another text
  // (a blank OPTIONAL field passes).
  void validateInputFieldValue(const metadata::ACHFieldMetadata& field, std::string_view text,
                               int32_t lineNumber) const;

 private:
  static constexpr std::size_t MAX_RANKED_CANDIDATES = 64;
  void readFields(domain::ACHRecord& result, std::string_view record, int32_t lineNumber,
                  const metadata::ACHBeanMetadata& type) const;
  // The candidates' ranks in candidate order and what choosing needs of them.
  struct Ranking {
    std::array<int32_t, MAX_RANKED_CANDIDATES> ranks;
    std::size_t ranked = 0;         // candidates of rank 1 or more
    std::size_t best = 0;           // the first candidate of the highest rank
    std::size_t atBest = 0;         // candidates of the highest rank
    std::size_t distinctRanks = 0;  // the rate map's size
  };
  // rankTypes without the map (at most MAX_RANKED_CANDIDATES candidates).
  Ranking rank(std::string_view record, int32_t lineNumber, const Types& candidates) const;
  // getTypeWithHighestRate over the ranking.
  const metadata::ACHBeanMetadata& choose(std::string_view record, const Types& candidates,
                                          const Ranking& ranking) const;
  // The steps getTypesWithHighestRate and getTypeWithHighestRate share with chooseType.
  [[noreturn]] static void noTypeMatched();
  static void logDistinctRanks(std::size_t distinctRanks);
  [[noreturn]] void tooManyTypes(std::string_view record, const Types& tied) const;

  mutable std::map<std::string, Types, std::less<>> entryDetailTypesByBatchType_;
  mutable std::unordered_map<const Types*, ClassificationMemo> memos_;
};

}  // namespace achfile::logic
