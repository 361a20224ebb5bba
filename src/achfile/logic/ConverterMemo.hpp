#pragma once
// What a reader or a writer remembers of its converter choices: per direction and type pair the
// converter name it formed, and per converter signature the converter found (or that there is
// none). Filled on first use; a choice never changes afterwards.
#include <array>
#include <map>
#include <optional>
#include <string>

#include "achfile/logic/ConverterRegistry.hpp"

namespace achfile::logic {

class ConverterMemo {
 public:
  struct Choice {
    std::string name;             // "valueStringToShort"
    std::string signature;        // "Short valueStringToShort(String, ACHBeanMetadata, ACHFieldMetadata)"
    const Converter* converter;   // null: no converter of that signature
  };

  // Answered from the memo after the first call for the same arguments.
  const Choice& choose(Direction direction, beanmetadata::ValueType source, beanmetadata::ValueType target) {
    size_t slot = (static_cast<size_t>(direction) * beanmetadata::VALUE_TYPE_COUNT + static_cast<size_t>(source)) *
                      beanmetadata::VALUE_TYPE_COUNT +
                  static_cast<size_t>(target);
    const std::optional<Choice>& choice = methodNames_[slot];
    return choice ? *choice : chooseFirst(slot, direction, source, target);
  }

  // methodNamesCache: one entry per direction and type pair asked for.
  size_t methodNamesCacheSize() const noexcept;
  // methodsCache: converter signature to converter (null: none).
  const std::map<std::string, const Converter*, std::less<>>& getMethodsCache() const noexcept { return methods_; }

 private:
  const Choice& chooseFirst(size_t slot, Direction direction, beanmetadata::ValueType source,
                            beanmetadata::ValueType target);

  static constexpr size_t SLOTS = 2 * beanmetadata::VALUE_TYPE_COUNT * beanmetadata::VALUE_TYPE_COUNT;
  std::array<std::optional<Choice>, SLOTS> methodNames_;
  std::map<std::string, const Converter*, std::less<>> methods_;
};

}  // namespace achfile::logic
