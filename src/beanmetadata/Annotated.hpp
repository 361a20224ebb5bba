#pragma once
// The declaration map of a descriptor: at most one declaration per kind.
#include <span>
#include <vector>

#include "beanmetadata/Declaration.hpp"

namespace beanmetadata {

class Annotated {
 public:
  const Declaration* getDeclaration(DeclarationKind kind) const noexcept;
  template <typename D>
  const D* getDeclaration() const noexcept {
    const Declaration* d = getDeclaration(kindOf<D>());
    return d ? d->as<D>() : nullptr;
  }
  template <typename D>
  bool hasDeclaration() const noexcept {
    return getDeclaration(kindOf<D>()) != nullptr;
  }
  // Stores the declaration under its kind, replacing what that kind held.
  void addDeclaration(const Declaration& declaration);
  void removeDeclarations(std::span<const DeclarationKind> kinds);
  // Merges one class level's declarations: the first removal marker drops the kinds it names,
  // then every other declaration is added in order. The marker itself is never stored.
  void mergeDeclarations(std::span<const Declaration> levelDeclarations);

  const std::vector<Declaration>& getDeclarations() const noexcept { return declarations_; }

 private:
  std::vector<Declaration> declarations_;
};

}  // namespace beanmetadata
