/*
 * Groups the descriptors of declared record classes by record type code when the collection
 * completes, so that a later lookup only reads a finished map. The trace text of each group is
 * prepared at the same time.
 */
#include "achfile/metadata/ACHMetadata.hpp"

#include "achfile/domain/RecordClasses.hpp"
#include "achfile/metadata/ACHMetadataCollector.hpp"
#include "util/log/Logger.hpp"

namespace achfile::metadata {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.velmor.ostrel.metadata.ACHMetadata");
  return l;
}

}  // namespace

const ACHMetadata& ACHMetadata::shared() {
  // Initialisation of a local static runs once even with concurrent first calls, and a raised
  // exception leaves it to be attempted again.
  static const std::unique_ptr<ACHMetadata> metadata =
      ACHMetadataCollector().collectMetadata(domain::RecordClasses::all());
  return *metadata;
}

void ACHMetadata::complete() {
  for (const auto& bean : getBeansMetadata()) {
    const auto* ach = static_cast<const ACHBeanMetadata*>(bean.get());
    if (ach->getACHRecordType()) achBeans_.push_back(ach);
  }
  // Every code some record class declares is answered from here; any other code has no class.
  for (const ACHBeanMetadata* bean : achBeans_) {
    // The first descriptor of a code creates its entry, and later ones join it in collection
    // order.
    TypesOfCode& entry = typesForRecordTypeCodeCache_[bean->getRecordTypeCode()];
    entry.types.push_back(bean);
  }
  // A second pass, because a group's text can be built only when its list is complete; two
  // descriptors A and B give "[A, B]".
  for (auto& [code, entry] : typesForRecordTypeCodeCache_) {
    entry.text = "[";
    for (size_t i = 0; i < entry.types.size(); ++i) {
      if (i) entry.text += ", ";
      entry.text += entry.types[i]->toString();
    }
    entry.text += "]";
  }
}

const std::vector<const ACHBeanMetadata*>& ACHMetadata::typesForRecordTypeCode(std::string_view code) const {
  // Static because the method returns a reference into it, which must outlive the call.
  static const TypesOfCode none{{}, "[]"};
  // The map's transparent comparison lets a string_view be searched without building a string.
  auto it = typesForRecordTypeCodeCache_.find(code);
  const TypesOfCode& entry = it == typesForRecordTypeCodeCache_.end() ? none : it->second;
  logger().trace("typesForRecordTypeCode: For {} Found {}", code, entry.text);
  return entry.types;
}

}  // namespace achfile::metadata
