// The constant-value test and the possible-value texts.
#include <gtest/gtest.h>

#include "../../beanmetadata/SampleBean.hpp"
#include "../../support/LogCapture.hpp"
#include "achfile/metadata/ACHMetadataCollector.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace achfile::annotation;
using namespace achfile::metadata;
using beanmetadata::ClassInfo;
using testsupport::SampleBean;
using enum InclusionRequirement;

// Builds one class whose six properties give the tests one field for each kind of answer: a single
// constant, two constants, and fields without constants that hold a text, a number, a date and a
// value of another type. The fields follow one another from 0 to 36, for example 2 + 23 = 25 where
// the number starts.
const ClassInfo& sample() {
  // Function-local static, so each call returns the same object. That matters because field()
  // hands it to the collector and uses it again as the lookup key.
  static const ClassInfo info(
      "test.layout.Values", nullptr, &beanmetadata::newInstanceOf<SampleBean>, {},
      {
          BEANMETADATA_PROPERTY(SampleBean, Text,
                                ACHField{.start = 0, .length = 1, .name = "One", .inclusion = MANDATORY, .values = {"1"}}),
          BEANMETADATA_PROPERTY(SampleBean, Other,
                                ACHField{.start = 1, .length = 1, .name = "Bit", .inclusion = OPTIONAL, .values = {"0", "1"}}),
          BEANMETADATA_PROPERTY(SampleBean, Mismatched, ACHField{.start = 2, .length = 23, .name = "Free"}),
          BEANMETADATA_PROPERTY(SampleBean, ShortValue, ACHField{.start = 25, .length = 2, .name = "Number"}),
          BEANMETADATA_PROPERTY(SampleBean, Date, ACHField{.start = 27, .length = 6, .name = "Date"}, DateFormat{"yyMMdd"}),
          BEANMETADATA_PROPERTY(SampleBean, Plain, ACHField{.start = 33, .length = 3, .name = "Plain"}),
      });
  return info;
}

// Looks a field up by its property name, which is the accessor name with a small first letter, so
// Text is found as "text". The pointer is dereferenced unchecked, so the name must be one declared
// in sample().
const ACHFieldMetadata& field(const char* name) {
  // Collected once, on the first call, and kept until the program ends, so the references handed
  // out stay valid across tests.
  static const auto metadata = [] {
    const ClassInfo* classes[] = {&sample()};
    return ACHMetadataCollector().collectMetadata(classes);
  }();
  return *metadata->getBeanMetadata(sample())->getFieldMetadata(name);
}

// The match is exact and nothing is trimmed: " 1" and "1 " both fail for a field whose constant is
// "1". An optional field also accepts empty or whitespace text, while the mandatory one refuses a
// blank. A field without constants refuses everything tried here.
TEST(ACHFieldMetadata, ConstantValueTest) {
  struct Case {
    const char* field;
    const char* text;
    bool passes;
  } cases[] = {
      {"text", "1", true},   {"text", " 1", false}, {"text", "1 ", false},  {"text", " ", false},
      {"other", "0", true},  {"other", "1", true},  {"other", "", true},    {"other", "  \t", true},
      {"other", "2", false}, {"mismatched", "x", false}, {"mismatched", " ", false},
  };
  // The same answers whether the test traces its steps or not.
  const auto& logger = util::log::getLogger("com.velmor.ostrel.metadata.ACHFieldMetadata");
  // Remembered so that the loop can change the level and the old one can be put back for later
  // users of this logger.
  const auto level = logger.level();
  for (util::log::Level tracing : {util::log::Level::Off, util::log::Level::Trace}) {
    logger.setLevel(tracing);
    // Eleven cases at two levels make 22 checks. The argument 3 is the line number that goes into
    // the trace text, so it has no bearing on the expected answer.
    for (const Case& c : cases)
      EXPECT_EQ(field(c.field).valueSatisfiesToConstantValues(c.text, 3), c.passes)
          << c.field << " '" << c.text << "' " << static_cast<int>(tracing);
  }
  logger.setLevel(level);
}

// Pins the exact trace: each call writes a heading, the list of constants and a verdict carrying
// the line number it was given.
TEST(ACHFieldMetadata, ConstantValueTestTracesItsSteps) {
  const auto& logger = util::log::getLogger("com.velmor.ostrel.metadata.ACHFieldMetadata");
  const auto level = logger.level();
  logger.setLevel(util::log::Level::Trace);
  testsupport::LogCapture capture;
  field("other").valueSatisfiesToConstantValues("1", 7);
  field("other").valueSatisfiesToConstantValues("2", 8);
  logger.setLevel(level);
  // Comparing the whole list checks the order as well as the texts, and one extra captured line
  // would fail it.
  EXPECT_EQ(capture.lines(), (std::vector<std::string>{
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- ACHFieldMetadata ---",
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- possible values: [0, 1]",
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- LINE 7 -- value of 1 is contained in ACHFieldMetadata: other",
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- ACHFieldMetadata ---",
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- possible values: [0, 1]",
                                 "TRACE com.velmor.ostrel.metadata.ACHFieldMetadata -- LINE 8 -- value of 2 is MISSING in ACHFieldMetadata: other",
                             }));
}

// Declared constants come back as they are. Without constants, the field describes itself with a
// single text chosen by its type.
TEST(ACHFieldMetadata, PossibleValues) {
  using V = std::vector<std::string>;
  EXPECT_EQ(field("other").getPossibleValues(), (V{"0", "1"}));
  // The 23 is the declared length of the field, so changing sample() changes this text too.
  EXPECT_EQ(field("mismatched").getPossibleValues(), V{"Any string value with maximum length of 23"});
  EXPECT_EQ(field("shortValue").getPossibleValues(), V{"Any numeric value with maximum length of 2"});
  EXPECT_EQ(field("date").getPossibleValues(), V{"Any date value with with pattern yyMMdd"});
  // This type is treated as neither text, number nor date, so a fixed word is returned and the
  // declared length of 3 does not appear.
  EXPECT_EQ(field("plain").getPossibleValues(), V{"DEADBEAF"});
}

TEST(ACHFieldMetadata, OrderAndEqualityLookAtTheLayoutOnly) {
  // The text field starts at 0 and the other at 1, so the first sorts before the second. The test
  // expects exactly -1 and 1, not just a sign.
  EXPECT_EQ(field("text").compareTo(field("other")), -1);
  EXPECT_EQ(field("other").compareTo(field("text")), 1);
  EXPECT_EQ(field("text").compareTo(field("text")), 0);
  EXPECT_TRUE(field("text").equals(field("text")));
  EXPECT_FALSE(field("text").equals(field("other")));
  EXPECT_EQ(field("text").hashCode(), field("text").hashCode());
}

}  // namespace
