// Merging declarations down a class chain and the start-up checks, on small layouts.
#include <gtest/gtest.h>

#include "../../beanmetadata/SampleBean.hpp"
#include "../../support/LogCapture.hpp"
#include "achfile/exception/ACHException.hpp"
#include "achfile/metadata/ACHMetadataCollector.hpp"
#include "beanmetadata/annotation/RemoveInheritedAnnotations.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace achfile::annotation;
using namespace achfile::metadata;
using beanmetadata::ClassInfo;
using beanmetadata::newInstanceOf;
using testsupport::SampleBean;
using enum InclusionRequirement;

// The parent layout for the merging tests. It has no factory, which makes it count as abstract.
// Its text field is declared first although it starts at 5, after the other field, which covers 0
// to 5.
const ClassInfo& baseClass() {
  static const ClassInfo info(
      "test.layout.Base", nullptr, nullptr, {ACHRecordType{"Base"}},
      {
          BEANMETADATA_PROPERTY(SampleBean, Text,
                                ACHField{.start = 5, .length = 3, .name = "Text", .inclusion = MANDATORY,
                                         .values = {"ABC"}, .typeTag = true}),
          BEANMETADATA_PROPERTY(SampleBean, Other,
                                ACHField{.start = 0, .length = 5, .name = "Other", .inclusion = REQUIRED}, Values{{"X"}}),
      });
  return info;
}

// Re-declares text's layout without typeTag and without a write accessor; drops other's values.
const ClassInfo& derivedClass() {
  // The full name has an extra package level, yet descriptors show just "Derived". The text field
  // names nothing but its name, so start, length, inclusion and constants fall back to defaults.
  // The other field has no new layout: it removes the inherited Values and overrides the inclusion
  // with a separate declaration.
  static const ClassInfo info(
      "test.layout.more.Derived", &baseClass(), &newInstanceOf<SampleBean>, {},
      {
          BEANMETADATA_READ_ONLY(SampleBean, Text, ACHField{.name = "Text"}),
          BEANMETADATA_READ_ONLY(SampleBean, Other, beanmetadata::annotation::RemoveInheritedAnnotations::of<Values>(),
                                 Inclusion{OPTIONAL}),
      });
  return info;
}

// Re-declares text's layout without typeTag but adds a TypeTag declaration.
const ClassInfo& taggedClass() {
  // Leaves the typeTag member at its default, so a true isTypeTag() can come only from the
  // separate TypeTag declaration.
  static const ClassInfo info("test.layout.Tagged", &baseClass(), &newInstanceOf<SampleBean>, {},
                              {BEANMETADATA_PROPERTY(SampleBean, Text,
                                                     ACHField{.start = 5, .length = 3, .name = "Text", .values = {"Q"}},
                                                     TypeTag{})});
  return info;
}

// The returned reference points into the metadata owned by keep, so keep must outlive it. Passing
// the same keep again destroys the earlier metadata and leaves references into it dangling.
const ACHFieldMetadata& collected(const ClassInfo& type, const char* name, std::unique_ptr<beanmetadata::BeanMetadata>& keep) {
  keep = ACHMetadataCollector().collectBeanMetadata(type);
  // The cast is unchecked and relies on this collector building ACHBeanMetadata objects. The name
  // must exist, as the pointer is dereferenced at once.
  return *static_cast<const ACHBeanMetadata&>(*keep).getFieldMetadata(name);
}

// A new ACHField is not blended member by member with the parent's: whatever it leaves out returns
// to the default instead of the inherited value.
TEST(ACHMetadataCollector, AReDeclaredLayoutReplacesTheInheritedOneWhole) {
  std::unique_ptr<beanmetadata::BeanMetadata> bean;
  const ACHFieldMetadata& text = collected(derivedClass(), "text", bean);
  EXPECT_FALSE(text.isTypeTag());
  // The parent says 5 for the start and 3 for the length. Zero here shows that neither was carried
  // over.
  EXPECT_EQ(text.getStart(), 0);
  EXPECT_EQ(text.getLength(), 0);
  EXPECT_TRUE(text.isOptional());
  EXPECT_FALSE(text.hasConstantValues());
  // The class shown is the one that re-declared the field, not Base, and the text ends with a
  // space.
  EXPECT_EQ(text.toString(), "Derived->text[String] ");
  // The level offers no write accessor, so the inherited one stays.
  EXPECT_FALSE(text.isReadOnly());

  // This replaces the metadata held by bean, so the text reference above must not be used from
  // here on.
  const ACHFieldMetadata& tagged = collected(taggedClass(), "text", bean);
  EXPECT_TRUE(tagged.isTypeTag());
  EXPECT_EQ(tagged.getValues(), std::vector<std::string>{"Q"});
  // The parent is MANDATORY and Tagged does not state an inclusion, so the default applies.
  EXPECT_EQ(tagged.getInclusionRequirement(), OPTIONAL);
}

// Declarations of different kinds are kept side by side down the chain: the parent's ACHField
// survives while the child adds Inclusion and drops Values.
TEST(ACHMetadataCollector, OtherKindsAccumulateAndTheRemovalMarkerDropsTheKindsItNames) {
  std::unique_ptr<beanmetadata::BeanMetadata> bean;
  const ACHFieldMetadata& other = collected(derivedClass(), "other", bean);
  EXPECT_EQ(other.getStart(), 0);
  EXPECT_EQ(other.getLength(), 5);
  // The parent's ACHField says REQUIRED, but the child's separate Inclusion declaration takes
  // precedence over it.
  EXPECT_TRUE(other.isOptional());
  EXPECT_FALSE(other.hasConstantValues());
  // The marker acts during the merge and is not itself left among the field's declarations.
  EXPECT_FALSE(other.hasDeclaration<beanmetadata::annotation::RemoveInheritedAnnotations>());
  // Class declarations merge down the chain too.
  EXPECT_NE(static_cast<const ACHBeanMetadata&>(*bean).getACHRecordType(), nullptr);
}

// Base is passed in explicitly but has no factory, so one of the two classes is collected. Looking
// up the skipped class gives null instead of an exception.
TEST(ACHMetadataCollector, AbstractClassesAreSkipped) {
  const ClassInfo* classes[] = {&baseClass(), &derivedClass()};
  auto metadata = ACHMetadataCollector().collectMetadata(classes);
  EXPECT_EQ(metadata->getBeansMetadata().size(), 1u);
  EXPECT_EQ(metadata->getBeanMetadata(baseClass()), nullptr);
  EXPECT_NE(metadata->getBeanMetadata(derivedClass()), nullptr);
}

// One faulty field together with the full exception text it should cause.
struct StartupCase {
  const char* label;
  beanmetadata::ReadAccessor accessor;
  std::string message;
};

// Each case is meant to trip one check. The pattern "yyMMd" has 5 characters for a field of 6, and
// the missing pattern has none. "yyMMqq" has the right 6 characters, so it passes the length check
// and fails when the pattern itself is compiled.
std::vector<StartupCase> startupCases() {
  return {
      {"blank with values",
       BEANMETADATA_PROPERTY(SampleBean, Text,
                             ACHField{.start = 0, .length = 2, .name = "R", .inclusion = BLANK, .values = {"  "}}),
       "ACHField cannot be BLANK and contain constant values"},
      {"type tag without values",
       BEANMETADATA_PROPERTY(SampleBean, Text, ACHField{.start = 0, .length = 2, .name = "T", .typeTag = true}),
       "TypeTag field should have some constant values Broken->text[String] "},
      {"pattern shorter than the field",
       BEANMETADATA_PROPERTY(SampleBean, Date, ACHField{.start = 0, .length = 6, .name = "D"}, DateFormat{"yyMMd"}),
       "The length of date pattern should be equal to field length"},
      {"empty pattern",
       BEANMETADATA_PROPERTY(SampleBean, Date, ACHField{.start = 0, .length = 6, .name = "D"}),
       "The length of date pattern should be equal to field length"},
      {"rejected pattern",
       BEANMETADATA_PROPERTY(SampleBean, Date, ACHField{.start = 0, .length = 6, .name = "D", .dateFormat = "yyMMqq"}),
       "yyMMqq is wrong date format for field Broken->date[Date] "},
  };
}

// Every case must both throw and log, with the same message in each place.
TEST(ACHMetadataCollector, EachStartupCheckFailsTheCollectionWithItsMessage) {
  for (StartupCase& c : startupCases()) {
    SCOPED_TRACE(c.label);
    // A fresh class for each case, holding nothing but the faulty field. Its simple name, Broken,
    // is part of two of the expected messages.
    ClassInfo broken("test.layout.Broken", nullptr, &newInstanceOf<SampleBean>, {}, {c.accessor});
    const ClassInfo* classes[] = {&broken};
    // Created anew in each round, so the count of logged lines below belongs to this case alone.
    testsupport::LogCapture capture;
    try {
      ACHMetadataCollector().collectMetadata(classes);
      ADD_FAILURE() << "collected";
    } catch (const achfile::exception::ACHException& e) {
      EXPECT_EQ(e.messageText(), c.message);
    }
    // Stops the test when the count is wrong, since the next line reads the first element.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "ERROR com.velmor.ostrel.logic.ACHErrorMixIn -- " + c.message);
  }
}

// The counterpart to the failing date cases: "MMdd" has 4 characters, equal to the field length,
// so collection succeeds and keeps a compiled format.
TEST(ACHMetadataCollector, WellFormedDateFieldsPass) {
  ClassInfo dates("test.layout.Dates", nullptr, &newInstanceOf<SampleBean>, {},
                  {BEANMETADATA_PROPERTY(SampleBean, Date, ACHField{.start = 0, .length = 4, .name = "D"},
                                         DateFormat{"MMdd"})});
  const ClassInfo* classes[] = {&dates};
  auto metadata = ACHMetadataCollector().collectMetadata(classes);
  const auto* field = metadata->getBeanMetadata(dates)->getFieldMetadata("date");
  ASSERT_NE(field->getCompiledDateFormat(), nullptr);
  EXPECT_EQ(field->getCompiledDateFormat()->pattern(), "MMdd");
}

}  // namespace
