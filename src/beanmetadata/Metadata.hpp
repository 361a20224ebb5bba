#pragma once
// The collected descriptors of a set of classes, one per collected class.
#include <memory>
#include <unordered_map>
#include <vector>

#include "beanmetadata/BeanMetadata.hpp"

namespace beanmetadata {

class MetadataCollector;

class Metadata {
 public:
  Metadata() = default;
  virtual ~Metadata() = default;
  Metadata(const Metadata&) = delete;
  Metadata& operator=(const Metadata&) = delete;

  // The descriptor of that class, or null when it was not collected.
  const BeanMetadata* getBeanMetadata(const ClassInfo& type) const noexcept;
  // Every record descriptor (a set: the order means nothing).
  const std::vector<std::unique_ptr<BeanMetadata>>& getBeansMetadata() const noexcept { return beans_; }

 protected:
  // Called once when the descriptors are in place.
  virtual void complete() {}

 private:
  friend class MetadataCollector;

  std::vector<std::unique_ptr<BeanMetadata>> beans_;
  std::unordered_map<const ClassInfo*, const BeanMetadata*> byType_;
};

}  // namespace beanmetadata
