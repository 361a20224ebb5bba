#pragma once
// What one list of candidate classes chose for the type-tag texts met so far. A class's rank
// depends on nothing but the texts of its type-tag fields, so lines whose type-tag positions
// hold the same characters choose the same class; most files repeat a handful of them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "achfile/metadata/ACHBeanMetadata.hpp"

namespace achfile::logic {

class ClassificationMemo {
 public:
  struct Choice {
    const metadata::ACHBeanMetadata* type;
    std::size_t distinctRanks;  // the number of ranks the candidates reached (the rate map's size)
  };

  explicit ClassificationMemo(const std::vector<const metadata::ACHBeanMetadata*>& candidates);

  // The choice remembered for the record's type-tag texts, or null.
  const Choice* find(std::string_view record) const;
  // Remembers a successful choice (up to a bound, so odd files cannot grow it without end).
  void remember(std::string_view record, Choice choice);

 private:
  // The characters of every type-tag position of the candidates, in line order; false when the
  // record is too short to hold them all.
  bool keyOf(std::string_view record) const;

  static constexpr std::size_t MAX_CHOICES = 4096;
  std::vector<std::pair<std::size_t, std::size_t>> ranges_;  // merged [start, end) of the type tags
  std::unordered_map<std::string, Choice> choices_;
  mutable std::string key_;
};

}  // namespace achfile::logic
