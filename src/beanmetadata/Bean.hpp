#pragma once
// Base of every object the descriptors describe: it knows its most derived class.

namespace beanmetadata {

class ClassInfo;

class Bean {
 public:
  virtual ~Bean() = default;
  virtual const ClassInfo& getClass() const = 0;

 protected:
  Bean() = default;
  Bean(const Bean&) = default;
  Bean& operator=(const Bean&) = default;
};

}  // namespace beanmetadata
