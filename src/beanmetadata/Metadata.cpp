/*
 * Finds a descriptor by the address of its ClassInfo, not by name.
 */
#include "beanmetadata/Metadata.hpp"

namespace beanmetadata {

const BeanMetadata* Metadata::getBeanMetadata(const ClassInfo& type) const noexcept {
  auto it = byType_.find(&type);
  return it == byType_.end() ? nullptr : it->second;
}

}  // namespace beanmetadata
