/*
 * Caches the class chosen for a line under the characters that decide it. The constructor merges
 * the candidates' type-tag ranges once; find and remember then both build their key through keyOf
 * in the shared buffer key_, so even find must not run on two threads at once.
 */
#include "achfile/logic/ClassificationMemo.hpp"

#include <algorithm>

namespace achfile::logic {

ClassificationMemo::ClassificationMemo(const std::vector<const metadata::ACHBeanMetadata*>& candidates) {
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  for (const metadata::ACHBeanMetadata* candidate : candidates)
    for (const metadata::ACHFieldMetadata* typeTag : candidate->getACHTypeTagsMetadata())
      ranges.emplace_back(static_cast<std::size_t>(typeTag->getStart()), static_cast<std::size_t>(typeTag->getEnd()));
  // Sorted by start, each range need only be compared with the last merged one: [0,1), [1,3) and
  // [2,5) become [0,5).
  std::sort(ranges.begin(), ranges.end());
  for (const auto& range : ranges) {
    if (!ranges_.empty() && range.first <= ranges_.back().second)
      ranges_.back().second = std::max(ranges_.back().second, range.second);
    else
      ranges_.push_back(range);
  }
}

bool ClassificationMemo::keyOf(std::string_view record) const {
  key_.clear();
  for (const auto& [start, end] : ranges_) {
    if (end > record.size()) return false;
    key_.append(record.substr(start, end - start));
  }
  return true;
}

const ClassificationMemo::Choice* ClassificationMemo::find(std::string_view record) const {
  if (choices_.empty() || !keyOf(record)) return nullptr;
  auto it = choices_.find(key_);
  return it == choices_.end() ? nullptr : &it->second;
}

void ClassificationMemo::remember(std::string_view record, Choice choice) {
  // emplace keeps the choice already stored for a key.
  if (choices_.size() < MAX_CHOICES && keyOf(record)) choices_.emplace(key_, choice);
}

}  // namespace achfile::logic
