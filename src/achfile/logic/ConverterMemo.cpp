/*
 * Fills a memo slot on its first use: chooseFirst forms the converter's name and signature, looks
 * the converter up and stores the outcome, which choose returns from then on.
 */
#include "achfile/logic/ConverterMemo.hpp"

namespace achfile::logic {

using beanmetadata::ValueType;

const ConverterMemo::Choice& ConverterMemo::chooseFirst(size_t slot, Direction direction, ValueType source,
                                                        ValueType target) {
  std::optional<Choice>& choice = methodNames_[slot];

  std::string name(directionWord(direction));
  name += typeName(source);
  name += "To";
  name += typeName(target);
  std::string signature = std::string(typeName(target)) + " " + name + "(" + std::string(typeName(source)) +
                          ", ACHBeanMetadata, ACHFieldMetadata)";
  auto found = methods_.find(signature);
  // A null result is stored as well, so the registry is searched once per signature even when it
  // has no such converter.
  if (found == methods_.end()) found = methods_.emplace(signature, ConverterRegistry::find(name, source, target)).first;
  choice = Choice{std::move(name), std::move(signature), found->second};
  return *choice;
}

size_t ConverterMemo::methodNamesCacheSize() const noexcept {
  size_t n = 0;
  for (const auto& c : methodNames_) n += c.has_value();
  return n;
}

}  // namespace achfile::logic
