#pragma once
// A small described class for tests: tests build their own class tables over its accessors.
#include <optional>
#include <string>

#include "achfile/domain/FieldMacros.hpp"
#include "beanmetadata/Accessor.hpp"
#include "beanmetadata/Bean.hpp"
#include "beanmetadata/ClassInfo.hpp"
#include "util/Failure.hpp"
#include "util/types/Date.hpp"

namespace testsupport {

class SampleBean : public beanmetadata::Bean {
 public:
  using Self = SampleBean;
  static const beanmetadata::ClassInfo& classInfo() {
    static const beanmetadata::ClassInfo info("test.SampleBean", nullptr, &beanmetadata::newInstanceOf<SampleBean>, {},
                                              {});
    return info;
  }
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, text, Text)
  ACHFILE_FIELD(std::string, other, Other)
  ACHFILE_FIELD(util::types::Date, date, Date)
  ACHFILE_FIELD(int16_t, shortValue, ShortValue)
  ACHFILE_FIELD(int32_t, integer, Integer)

 public:
  int32_t getPlain() const { return plain_; }
  void setPlain(int32_t v) { plain_ = v; }
  // A write accessor whose parameter type differs from the read accessor's.
  void setMismatched(std::optional<int16_t>) {}
  const std::optional<std::string>& getMismatched() const { return text_; }
  const std::optional<std::string>& getBroken() const { return text_; }
  void setBroken(std::optional<std::string>) { throw util::ArithmeticFailure("broken setter"); }

 private:
  int32_t plain_ = 0;
};

}  // namespace testsupport
