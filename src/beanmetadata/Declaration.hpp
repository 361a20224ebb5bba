#pragma once
// One declaration attached to a class or a field: a plain struct of some kind (its C++ type)
// with its members. Declarations are immutable and cheap to copy.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace beanmetadata {

using DeclarationKind = std::type_index;

template <typename D>
DeclarationKind kindOf() {
  return DeclarationKind(typeid(D));
}

class Declaration {
 public:
  template <typename D, typename = std::enable_if_t<!std::is_same_v<std::decay_t<D>, Declaration>>>
  Declaration(D declaration)  // NOLINT: implicit, so declaration lists read like the structs they hold
      : kind_(typeid(D)), value_(std::make_shared<const D>(std::move(declaration))) {}

  DeclarationKind kind() const noexcept { return kind_; }
  // The declaration's members when it is of kind D, else null.
  template <typename D>
  const D* as() const noexcept {
    return kind_ == DeclarationKind(typeid(D)) ? static_cast<const D*>(value_.get()) : nullptr;
  }

 private:
  DeclarationKind kind_;
  std::shared_ptr<const void> value_;
};

}  // namespace beanmetadata
