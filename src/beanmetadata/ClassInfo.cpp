/*
 * Sets up a class description and answers subclass questions by walking the superclass links.
 */
#include "beanmetadata/ClassInfo.hpp"

#include "beanmetadata/ClassUtil.hpp"

namespace beanmetadata {

ClassInfo::ClassInfo(std::string qualifiedName, const ClassInfo* superclass, Factory factory,
                     std::vector<Declaration> declarations, std::vector<ReadAccessor> accessors)
    : name_(std::move(qualifiedName)),
      superclass_(superclass),
      factory_(factory),
      declarations_(std::move(declarations)),
      accessors_(std::move(accessors)) {
  // The view points into name_, so it is taken from the member, not the moved-from parameter.
  simpleName_ = ClassUtil::simpleName(name_);
}

bool ClassInfo::isAssignableFrom(const ClassInfo& other) const noexcept {
  for (const ClassInfo* c = &other; c; c = c->superclass_)
    if (c == this) return true;
  return false;
}

}  // namespace beanmetadata
