#pragma once
// A described class: its qualified name, its base class, how to create one, and the fixed table
// of what this class level declares itself (class declarations and read accessors).
// The tables keep one rule: a class level's accessors are member functions of that level's C++
// class or of its bases, and an object's getClass() is the ClassInfo of its most derived class.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "beanmetadata/Bean.hpp"
#include "beanmetadata/Declaration.hpp"
#include "beanmetadata/Value.hpp"
#include "beanmetadata/ValueType.hpp"

namespace beanmetadata {

// The accessors check the object's class unless the caller has verified it (the object is of
// the concrete class whose descriptor holds the accessor).
using Getter = Value (*)(const Bean&, bool verified);
// Stores the value; the value is consumed.
using Setter = void (*)(Bean&, Value&&, bool verified);
using Factory = std::unique_ptr<Bean> (*)();

// One read accessor a class level declares, with the write accessor that level offers for it
// (its own or an inherited one) and the declarations attached to the field at this level.
struct ReadAccessor {
  std::string name;  // "getImmediateDestination"
  ValueType type;    // result type of the read accessor
  Getter getter;
  Setter setter = nullptr;
  ValueType setterType = ValueType::String;  // the write accessor's parameter type
  std::vector<Declaration> declarations;
};

class ClassInfo {
 public:
  // factory is null for an abstract class.
  ClassInfo(std::string qualifiedName, const ClassInfo* superclass, Factory factory,
            std::vector<Declaration> declarations, std::vector<ReadAccessor> accessors);
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  const std::string& getName() const noexcept { return name_; }
  std::string_view getSimpleName() const noexcept { return simpleName_; }
  const ClassInfo* getSuperclass() const noexcept { return superclass_; }
  bool isAbstract() const noexcept { return factory_ == nullptr; }
  // True when other is this class or derives from it.
  bool isAssignableFrom(const ClassInfo& other) const noexcept;
  // A new instance in its initial state; null for an abstract class.
  std::unique_ptr<Bean> newInstance() const { return factory_ ? factory_() : nullptr; }

  const std::vector<Declaration>& getDeclarations() const noexcept { return declarations_; }
  const std::vector<ReadAccessor>& getDeclaredAccessors() const noexcept { return accessors_; }

  // "class " followed by the qualified name.
  std::string toString() const { return "class " + name_; }

 private:
  std::string name_;
  std::string_view simpleName_;
  const ClassInfo* superclass_;
  Factory factory_;
  std::vector<Declaration> declarations_;
  std::vector<ReadAccessor> accessors_;
};

template <typename T>
std::unique_ptr<Bean> newInstanceOf() {
  return std::make_unique<T>();
}

}  // namespace beanmetadata
