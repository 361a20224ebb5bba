#include "achfile/logic/ConverterMemo.hpp"

namespace achfile::logic {

using beanmetadata::ValueType;

const ConverterMemo::Choice& ConverterMemo::choose(Direction direction, ValueType source, ValueType target) {
  size_t slot = (static_cast<size_t>(direction) * beanmetadata::VALUE_TYPE_COUNT + static_cast<size_t>(source)) *
                    beanmetadata::VALUE_TYPE_COUNT +
                static_cast<size_t>(target);
  std::optional<Choice>& choice = methodNames_[slot];
  if (choice) return *choice;

  std::string name(directionWord(direction));
  name += typeName(source);
  name += "To";
  name += typeName(target);
  std::string signature = std::string(typeName(target)) + " " + name + "(" + std::string(typeName(source)) +
                          ", ACHBeanMetadata, ACHFieldMetadata)";
  auto found = methods_.find(signature);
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
