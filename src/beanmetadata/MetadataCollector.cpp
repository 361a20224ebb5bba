/*
 * Turns per-level class tables into finished descriptors. Each class chain is merged from the
 * topmost base down, so derived levels override inherited declarations and accessors. Fields are
 * completed before their bean, and checks run only once all the beans are built.
 */
#include "beanmetadata/MetadataCollector.hpp"

#include <algorithm>
#include <vector>

#include "beanmetadata/ClassUtil.hpp"

namespace beanmetadata {

std::unique_ptr<Metadata> MetadataCollector::collectMetadata(std::span<const ClassInfo* const> classes) const {
  std::unique_ptr<Metadata> metadata = newMetadata();
  for (const ClassInfo* type : classes) {
    // A class listed twice is collected once.
    if (skipClass(*type) || metadata->byType_.count(type)) continue;
    metadata->beans_.push_back(collectBeanMetadata(*type));
    metadata->byType_.emplace(type, metadata->beans_.back().get());
  }
  for (const auto& bean : metadata->beans_)
    for (const auto& field : bean->fields_) validateFieldMetadata(*field);
  // Runs after the checks, so derived metadata completes only from fields that passed.
  metadata->complete();
  return metadata;
}

std::unique_ptr<BeanMetadata> MetadataCollector::collectBeanMetadata(const ClassInfo& type) const {
  std::vector<const ClassInfo*> chain;
  for (const ClassInfo* c = &type; c; c = c->getSuperclass()) chain.push_back(c);
  // The chain was gathered upwards from the class; merging needs the base first.
  std::reverse(chain.begin(), chain.end());

  std::unique_ptr<BeanMetadata> bean = newBeanMetadata(type);
  for (const ClassInfo* level : chain) {
    bean->mergeDeclarations(level->getDeclarations());
    for (const ReadAccessor& accessor : level->getDeclaredAccessors()) {
      std::optional<std::string> name = ClassUtil::fieldNameOfReadAccessor(accessor.name);
      if (!name) continue;
      // A field redeclared by a derived level reuses its descriptor and keeps its place in the
      // order.
      FieldMetadata* field = bean->findField(*name);
      if (!field) {
        bean->fields_.push_back(newFieldMetadata(*name));
        field = bean->fields_.back().get();
        // The owner is the collected class, even when a base level declares the field; getValue
        // and applyValue compare records against it.
        field->setOwner(type);
      }
      field->declare(accessor, *level);
    }
  }
  for (auto& field : bean->fields_) field->complete();
  bean->complete();
  return bean;
}

}  // namespace beanmetadata
