/*
 * Keeps a list of declarations, searched linearly, in which a kind occurs at most once. Class
 * levels are merged into it one after another. A later level can therefore replace or remove what
 * earlier levels left.
 */
#include "beanmetadata/Annotated.hpp"

#include <algorithm>

#include "beanmetadata/annotation/RemoveInheritedAnnotations.hpp"

namespace beanmetadata {

using annotation::RemoveInheritedAnnotations;

// The result points into the list, so a later add or removal may invalidate it.
const Declaration* Annotated::getDeclaration(DeclarationKind kind) const noexcept {
  for (const auto& d : declarations_)
    if (d.kind() == kind) return &d;
  return nullptr;
}

void Annotated::addDeclaration(const Declaration& declaration) {
  for (auto& d : declarations_) {
    if (d.kind() == declaration.kind()) {
      d = declaration;
      return;
    }
  }
  declarations_.push_back(declaration);
}

void Annotated::removeDeclarations(std::span<const DeclarationKind> kinds) {
  std::erase_if(declarations_, [&](const Declaration& d) {
    return std::find(kinds.begin(), kinds.end(), d.kind()) != kinds.end();
  });
}

void Annotated::mergeDeclarations(std::span<const Declaration> levelDeclarations) {
  const DeclarationKind marker = kindOf<RemoveInheritedAnnotations>();
  for (const auto& d : levelDeclarations) {
    // Removal runs before any adding: a level that lists kind A and a marker naming A drops the
    // inherited A but keeps its own, whichever stands first.
    if (d.kind() == marker) {
      removeDeclarations(d.as<RemoveInheritedAnnotations>()->kinds);
      break;
    }
  }
  for (const auto& d : levelDeclarations)
    if (d.kind() != marker) addDeclaration(d);
}

}  // namespace beanmetadata
