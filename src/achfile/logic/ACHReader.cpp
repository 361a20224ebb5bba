/*
 * Turns one line of text into a typed record in two steps: pick the record class, then cut, check
 * and convert each field. The class comes from the first character, which gives a candidate list,
 * and from type tags, which rank the candidates; one candidate must stand alone at the highest
 * rank. Whole documents are delegated to a separate object made per read. The ranking exists
 * twice, as a map and as a fixed array, and both must give the same choice, failures and log
 * lines. Const methods fill the caches without a lock, so calls on one reader must not overlap.
 */
#include "achfile/logic/ACHReader.hpp"

#include <fmt/format.h>

#include "achfile/logic/ACHErrorMixIn.hpp"
#include "achfile/logic/StatefulACHReader.hpp"
#include "achfile/logic/StringUtil.hpp"
#include "util/log/Logger.hpp"

namespace achfile::logic {

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.velmor.ostrel.logic.ACHReader");
  return l;
}

// The field's characters, start inclusive to end exclusive, untrimmed.
std::string_view cut(std::string_view record, const metadata::ACHFieldMetadata& field) {
  // A start beyond the end is clamped, since substr would throw there; substr itself shortens the
  // length. A short line therefore yields a shorter or empty text: start 90 and length 10 in 94
  // characters gives 4.
  return record.substr(std::min<std::size_t>(static_cast<std::size_t>(field.getStart()), record.size()),
                       static_cast<std::size_t>(field.getLength()));
}

}  // namespace

ACHReader::ACHReader(const metadata::ACHMetadata& metadata) : ACHProcessor(metadata) {}
ACHReader::~ACHReader() = default;

// The pass runs on a temporary made for this call, so nothing of one document carries over to the
// next except this reader's memos.
document::ACHDocument ACHReader::read(std::istream& in) { return StatefulACHReader(*this).readDocument(in); }

std::string_view ACHReader::validateString(std::string_view record, int32_t lineNumber) const {
  // Length comes first, so the code test below works on a full line. Both failures carry the line
  // number and the record text.
  if (record.size() != 94)
    throw ACHErrorMixIn::error(
        fmt::format("Wrong length ({}) (line: {}) of the record: {}", record.size(), lineNumber, record));
  std::string_view code = extractRecordTypeCode(record);
  if (domain::RecordTypes::invalidRecordTypeCode(code))
    throw ACHErrorMixIn::error(
        fmt::format("Unknown record type code ({}) (line: {}) of the record: {}", code, lineNumber, record));
  return record;
}

// An unknown code throws in validateString, while a known code for which the metadata lists no
// class returns null, so callers must test the result.
const metadata::ACHBeanMetadata* ACHReader::typeOfString(std::string_view record, int32_t lineNumber) const {
  validateString(record, lineNumber);
  std::string_view code = extractRecordTypeCode(record);
  const Types& types = getMetadata().typesForRecordTypeCode(code);
  if (types.empty()) {
    logger().warn("typeOfString found ZERO types matching {}", code);
    return nullptr;
  }
  logger().debug("typeOfString found {} types matching {}", types.size(), code);
  return &chooseRememberedType(record, lineNumber, types);
}

const ACHReader::Types& ACHReader::entryDetailTypes(const std::optional<std::string>& batchType,
                                                    std::string_view record) const {
  // Stands in when there is no batch type, so that case fails through the same empty-list test as
  // an unmatched one.
  static const Types none;
  // Computed once per batch type: the metadata never changes.
  auto it = batchType ? entryDetailTypesByBatchType_.find(*batchType) : entryDetailTypesByBatchType_.end();
  // An empty result is stored too, so a batch type that matches nothing is searched for once and
  // then fails from the cache. Map nodes stay put on later inserts, which keeps returned
  // references valid and lets chooseRememberedType use the list's address as a key.
  if (batchType && it == entryDetailTypesByBatchType_.end()) {
    Types candidates;
    for (const metadata::ACHBeanMetadata* type :
         getMetadata().typesForRecordTypeCode(domain::RecordTypes(domain::RecordTypes::ENTRY_DETAIL).getRecordTypeCode()))
      if (type->getSimpleName().starts_with(*batchType)) candidates.push_back(type);
    it = entryDetailTypesByBatchType_.emplace(*batchType, std::move(candidates)).first;
  }
  const Types& candidates = batchType ? it->second : none;
  if (candidates.empty())
    throw ACHErrorMixIn::error(fmt::format("Type of detail record type not found for string: {}", record));
  return candidates;
}

ACHReader::RateMap ACHReader::rankTypes(std::string_view record, int32_t lineNumber, const Types& candidates) const {
  logger().trace("rankTypes invoked --- ");
  RateMap rateMap;
  for (const metadata::ACHBeanMetadata* candidate : candidates) {
    logger().debug("Type {}", metadata::ACHBeanMetadata::TYPE_NAME);
    int32_t rank = rankType(record, lineNumber, *candidate);
    // Rank 0 means no match and stays out, so each list in the map holds at least one type.
    if (rank >= 1) rateMap[rank].push_back(candidate);
  }
  if (rateMap.empty()) logger().warn("rankTypes -- found ZERO matching types ");
  return rateMap;
}

int32_t ACHReader::rankType(std::string_view record, int32_t lineNumber, const metadata::ACHBeanMetadata& type) const {
  // Every line meets this for each candidate class: cut the type tags in place, without a list.
  const auto& typeTags = type.getACHTypeTagsMetadata();
  int32_t passed = 0;
  for (const metadata::ACHFieldMetadata* typeTag : typeTags)
    if (typeTag->valueSatisfiesToConstantValues(cut(record, *typeTag), lineNumber)) ++passed;
  // All or nothing: with three tags, three passes rank 3 but two passes rank 0. More tags matched
  // means a more specific class and a higher rank. A class without tags gets 0 and cannot be
  // chosen by rank.
  return passed == static_cast<int32_t>(typeTags.size()) ? passed : 0;
}

void ACHReader::noTypeMatched() {
  logger().error("Unable to match to a record type");
  throw ACHErrorMixIn::error("Type of record string not found OR data missing for a field");
}

void ACHReader::logDistinctRanks(std::size_t distinctRanks) {
  // Several distinct ranks are a warning even though the highest one decides. Two candidates tied
  // at rank 3 count as one rank here; the tie is raised separately.
  if (distinctRanks == 1)
    logger().debug("rateMapSize: {}", distinctRanks);
  else
    logger().warn("rateMapSize: {}", distinctRanks);
}

void ACHReader::tooManyTypes(std::string_view record, const Types& tied) const {
  std::string message = fmt::format("More than one type found for string {}{} Types: ", record, lineSeparator());
  for (std::size_t i = 0; i < tied.size(); ++i) {
    if (i) message += ", ";
    message += tied[i]->getSimpleName();
  }
  throw ACHErrorMixIn::error(message);
}

const ACHReader::Types& ACHReader::getTypesWithHighestRate(const RateMap& rateMap) const {
  logger().trace("getTypeWithHighestRate -- invoked");
  // Must come before rbegin, which has no element to refer to in an empty map.
  if (rateMap.empty()) noTypeMatched();
  logDistinctRanks(rateMap.size());
  // The map is ordered by rank, so its last entry holds the highest.
  return rateMap.rbegin()->second;
}

const metadata::ACHBeanMetadata& ACHReader::getTypeWithHighestRate(const RateMap& rateMap,
                                                                   std::string_view record) const {
  logger().trace("getTypeWithHighestRate -- invoked with {}", record);
  const Types& best = getTypesWithHighestRate(rateMap);
  if (best.size() == 1) return *best.front();
  // Not reached with a map from rankTypes; it covers a map built by a caller with an empty list.
  if (best.empty()) throw ACHErrorMixIn::error("Type of the string not found");
  tooManyTypes(record, best);
}

ACHReader::Ranking ACHReader::rank(std::string_view record, int32_t lineNumber, const Types& candidates) const {
  logger().trace("rankTypes invoked --- ");
  Ranking r;
  // One pass finds the best rank and its ties. Ranks 0, 2, 3, 3 end with ranked 3, best 2 and
  // atBest 2. Only the first candidates.size() slots are written, so nothing may read beyond them.
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    logger().debug("Type {}", metadata::ACHBeanMetadata::TYPE_NAME);
    r.ranks[i] = rankType(record, lineNumber, *candidates[i]);
    if (r.ranks[i] < 1) continue;
    if (r.ranked++ == 0 || r.ranks[i] > r.ranks[r.best]) {
      // A strictly higher rank restarts the tie count; an equal one keeps the earlier candidate as
      // best.
      r.best = i;
      r.atBest = 1;
    } else if (r.ranks[i] == r.ranks[r.best]) {
      ++r.atBest;
    }
  }
  if (r.ranked == 0) logger().warn("rankTypes -- found ZERO matching types ");
  // Counts a rank only at its first occurrence, giving 2 for ranks 0, 2, 3, 3. The inner search
  // stops at i at the latest. With a single match the loop is skipped and the count set directly.
  for (std::size_t i = 0; i < candidates.size() && r.ranked > 1; ++i) {
    if (r.ranks[i] < 1) continue;
    std::size_t first = 0;
    while (r.ranks[first] != r.ranks[i]) ++first;
    if (first == i) ++r.distinctRanks;
  }
  if (r.ranked == 1) r.distinctRanks = 1;
  return r;
}

const metadata::ACHBeanMetadata& ACHReader::choose(std::string_view record, const Types& candidates,
                                                   const Ranking& r) const {
  // Two trace lines, because the map route logs one in each of its two methods.
  logger().trace("getTypeWithHighestRate -- invoked with {}", record);
  logger().trace("getTypeWithHighestRate -- invoked");
  if (r.ranked == 0) noTypeMatched();
  logDistinctRanks(r.distinctRanks);
  if (r.atBest == 1) return *candidates[r.best];
  // The list is built only for the failure message, in candidate order. The best rank is at least
  // 1 here, so unmatched candidates cannot slip in.
  Types tied;
  for (std::size_t i = 0; i < candidates.size(); ++i)
    if (r.ranks[i] == r.ranks[r.best]) tied.push_back(candidates[i]);
  tooManyTypes(record, tied);
}

const metadata::ACHBeanMetadata& ACHReader::chooseType(std::string_view record, int32_t lineNumber,
                                                       const Types& candidates) const {
  // The ranking array has 64 slots, so longer lists must take the map route.
  if (candidates.size() > MAX_RANKED_CANDIDATES)
    return getTypeWithHighestRate(rankTypes(record, lineNumber, candidates), record);
  return choose(record, candidates, rank(record, lineNumber, candidates));
}

const metadata::ACHBeanMetadata& ACHReader::chooseRememberedType(std::string_view record, int32_t lineNumber,
                                                                 const Types& candidates) const {
  // With debug (or trace) lines, or traced constant-value tests, every step must run.
  if (logger().isEnabled(util::log::Level::Debug) || metadata::ACHFieldMetadata::tracesConstantValueTests() ||
      candidates.size() > MAX_RANKED_CANDIDATES)
    return chooseType(record, lineNumber, candidates);
  // Keyed by the list's address, not its content, so a temporary list must not be passed: another
  // list could later sit at the same address and receive its choices.
  ClassificationMemo& memo = memos_.try_emplace(&candidates, candidates).first->second;
  if (const ClassificationMemo::Choice* remembered = memo.find(record)) {
    // The only line choosing logs above debug level for a successful choice.
    if (remembered->distinctRanks > 1) logDistinctRanks(remembered->distinctRanks);
    return *remembered->type;
  }
  const Ranking ranking = rank(record, lineNumber, candidates);
  const metadata::ACHBeanMetadata& chosen = choose(record, candidates, ranking);
  // Reached only when choose returned. A line with no match or a tie throws before this, so
  // failures are not remembered and are worked out again each time.
  memo.remember(record, {&chosen, ranking.distinctRanks});
  return chosen;
}

ACHReader::FieldTexts ACHReader::splitString(std::string_view record, const metadata::ACHBeanMetadata& type) const {
  return splitString(record, type.getACHFieldsMetadata());
}

ACHReader::FieldTexts ACHReader::splitString(std::string_view record,
                                             const std::vector<const metadata::ACHFieldMetadata*>& fields) const {
  FieldTexts texts;
  texts.reserve(fields.size());
  // The texts point into the record, so its characters must outlive the returned list.
  for (const metadata::ACHFieldMetadata* field : fields) texts.push_back(cut(record, *field));
  return texts;
}

std::unique_ptr<domain::ACHRecord> ACHReader::readRecord(std::string_view record, int32_t lineNumber,
                                                         const metadata::ACHBeanMetadata& type) const {
  std::unique_ptr<domain::ACHRecord> result = type.createRecord();
  // Stores its own copy of the line, so the caller's buffer may go away afterwards.
  result->setRecord(std::string(record));
  readFields(*result, record, lineNumber, type);
  return result;
}

std::unique_ptr<domain::ACHRecord> ACHReader::readRecord(const std::shared_ptr<const std::string>& text,
                                                         std::string_view record, int32_t lineNumber,
                                                         const metadata::ACHBeanMetadata& type) const {
  std::unique_ptr<domain::ACHRecord> result = type.createRecord();
  result->setRecordInText(text, record);
  readFields(*result, record, lineNumber, type);
  return result;
}

void ACHReader::readFields(domain::ACHRecord& result, std::string_view record, int32_t lineNumber,
                           const metadata::ACHBeanMetadata& type) const {
  // Each field's text is cut as it is met (splitString's texts, without the list).
  for (const metadata::ACHFieldMetadata* fieldOfType : type.getACHFieldsMetadata()) {
    const metadata::ACHFieldMetadata& field = *fieldOfType;
    const std::string_view text = cut(record, field);
    // Runs before the read-only test, so constant values are checked even for fields that are not
    // stored.
    validateInputFieldValue(field, text, lineNumber);
    if (field.isReadOnly()) continue;
    // Blank text is stored as an empty value without conversion, which keeps the converters' rule
    // that they are not given all blanks.
    if (StringUtil::isBlank(text))
      field.applyValueToOwnClass(result, beanmetadata::Value());
    else
      field.applyValueToOwnClass(result, getConversionSupport().valueToField(text, type, field));
  }
  // Set only after the last field; a failure in any field leaves by exception and the half-filled
  // record is destroyed in readRecord.
  result.markAsRead();
}

void ACHReader::validateInputFieldValue(const metadata::ACHFieldMetadata& field, std::string_view text,
                                        int32_t lineNumber) const {
  // The constant test comes before the blank test, so a blank that is itself accepted passes for
  // any field; otherwise only an optional field may be blank.
  if (!field.hasConstantValues() || field.valueSatisfiesToConstantValues(text, lineNumber)) return;
  if (field.isOptional() && StringUtil::isBlank(text)) return;
  throw ACHErrorMixIn::error(fmt::format("{} is wrong value for field {}. Valid values are {}", text,
                                         field.toString(), StringUtil::join(field.getPossibleValues(), ",")));
}

}  // namespace achfile::logic
