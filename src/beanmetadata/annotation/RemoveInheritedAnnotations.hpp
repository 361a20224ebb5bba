#pragma once
// Removal marker: a class level or field carrying it drops the inherited declarations of the
// kinds it names before its own declarations are added.
#include <vector>

#include "beanmetadata/Declaration.hpp"

namespace beanmetadata::annotation {

struct RemoveInheritedAnnotations {
  std::vector<DeclarationKind> kinds;

  template <typename... Kinds>
  static RemoveInheritedAnnotations of() {
    return RemoveInheritedAnnotations{{kindOf<Kinds>()...}};
  }
};

}  // namespace beanmetadata::annotation
