// Storing values through descriptors, creating records, and the generic merge of declarations.
#include <gtest/gtest.h>

#include <functional>

#include "beanmetadata/BeanMetadata.hpp"
#include "beanmetadata/BeanMetadataException.hpp"
#include "beanmetadata/MetadataCollector.hpp"
#include "SampleBean.hpp"
#include "beanmetadata/annotation/RemoveInheritedAnnotations.hpp"

namespace {

using namespace beanmetadata;
using testsupport::SampleBean;

// Tag and Other have the same shape on purpose: a merge that matched declarations by content
// instead of by C++ type would confuse Tag{1} with Other{1}.
struct Tag {
  int n;
};
struct Other {
  int n;
};

// The table is named test.model.Sample, whereas SampleBean::classInfo() is a separate object named
// test.SampleBean. The wrong-class check in the createInstance test depends on the two staying
// distinct.
const ClassInfo& sampleClass() {
  static const ClassInfo info(
      "test.model.Sample", nullptr, &newInstanceOf<SampleBean>, {},
      {
          BEANMETADATA_PROPERTY(SampleBean, Text),
          BEANMETADATA_READ_ONLY(SampleBean, Other),
          BEANMETADATA_PROPERTY(SampleBean, ShortValue),
          BEANMETADATA_PROPERTY(SampleBean, Integer),
          BEANMETADATA_PROPERTY(SampleBean, Plain),
          BEANMETADATA_PROPERTY(SampleBean, Broken),
          BEANMETADATA_PROPERTY(SampleBean, Mismatched),
      });
  return info;
}

// Runs f and turns its outcome into text, so a failure can be checked with one EXPECT_EQ. If
// nothing is thrown, the "no failure" result makes the comparison fail; exceptions of other types
// pass through to the test framework.
std::string messageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const BeanMetadataException& e) {
    return e.messageText();
  }
  return "no failure";
}

// GoogleTest builds a new fixture for each test, so values stored in record by one test never
// reach another.
class FieldMetadataTest : public ::testing::Test {
 protected:
  std::unique_ptr<BeanMetadata> bean = MetadataCollector().collectBeanMetadata(sampleClass());
  SampleBean record;
  // The lookup result is dereferenced unchecked, so name must be a property listed in
  // sampleClass(), written with a lower-case first letter: ShortValue is found as "shortValue".
  const FieldMetadata& field(const char* name) { return *bean->getFieldMetadata(name); }
};

TEST_F(FieldMetadataTest, DescriptorTextNamesDeclaringClassFieldAndTypeWithAFinalBlank) {
  EXPECT_EQ(field("text").toString(), "Sample->text[String] ");
  EXPECT_EQ(field("plain").toString(), "Sample->plain[int] ");
  EXPECT_EQ(field("shortValue").getSimpleTypeName(), "Short");
  EXPECT_EQ(bean->toString(), "BeanMetadata[Sample]");
}

TEST_F(FieldMetadataTest, ApplyValueStoresCompatibleValuesAndAnswersTheRecord) {
  EXPECT_EQ(&field("text").applyValue(record, Value(std::string("abc"))), &record);
  EXPECT_EQ(record.getText(), "abc");
  // A plain int goes into the optional field here, and a Value made from int32_t goes into the
  // primitive one below, so both crossings are covered.
  field("integer").applyValue(record, Value::plainInt(7));
  EXPECT_EQ(record.getInteger(), 7);
  field("plain").applyValue(record, Value(int32_t{9}));
  EXPECT_EQ(record.getPlain(), 9);
  // An empty Value clears an optional field; the primitive field rejects the same input in
  // ApplyValueFailures.
  field("text").applyValue(record, Value());
  EXPECT_EQ(record.getText(), std::nullopt);
  EXPECT_EQ(field("integer").getValue(record).get<int32_t>(), 7);
}

TEST_F(FieldMetadataTest, ApplyValueFailures) {
  EXPECT_EQ(messageOf([&] { field("other").applyValue(record, Value("x")); }),
            "Error applying value. Field is read-only Sample->other[String] ");
  EXPECT_EQ(messageOf([&] { field("plain").applyValue(record, Value()); }),
            "Cannot apply null to primitive fieldSample->plain[int] ");
  // Text is not parsed into a number, even when it holds digits such as "12".
  EXPECT_EQ(messageOf([&] { field("shortValue").applyValue(record, Value("12")); }),
            "Cannot apply field value. Types are incompatible. Sample->shortValue[Short] ");
  try {
    field("broken").applyValue(record, Value("x"));
    // Reached only if the setter's exception was swallowed; FAIL() records the failure and returns
    // from the test.
    FAIL();
  } catch (const BeanMetadataException& e) {
    EXPECT_EQ(e.messageText(), "Error applying value Sample->broken[String] ");
    // The setter's own exception stays reachable as the root cause beneath the message that names
    // the field.
    EXPECT_EQ(e.rootCause().messageText(), "broken setter");
  }
  // A write accessor of another type than the field's does not count.
  EXPECT_TRUE(field("mismatched").isReadOnly());
}

TEST_F(FieldMetadataTest, CreateInstanceMakesOnlyTheDescriptorsOwnConcreteClass) {
  EXPECT_NE(dynamic_cast<SampleBean*>(bean->createInstance().get()), nullptr);
  EXPECT_EQ(messageOf([&] { bean->createInstance(SampleBean::classInfo()); }), "Wrong bean typeclass test.SampleBean");
  // The null factory, the third argument, is what marks this class as abstract.
  static const ClassInfo abstractClass("test.model.Abstract", nullptr, nullptr, {}, {});
  BeanMetadata abstractBean(abstractClass);
  EXPECT_EQ(messageOf([&] { abstractBean.createInstance(); }),
            "Cannot create instance of abstract class class test.model.Abstract");
  static const ClassInfo failing("test.model.Failing", nullptr,
                                 []() -> std::unique_ptr<Bean> { throw util::PlainError("no memory"); }, {}, {});
  BeanMetadata failingBean(failing);
  try {
    failingBean.createInstance();
    FAIL();
  } catch (const BeanMetadataException& e) {
    // Unlike a throwing setter, a throwing factory leaves neither text nor cause, so "no memory"
    // does not show up here.
    EXPECT_EQ(e.message(), std::nullopt);
    EXPECT_EQ(e.cause(), nullptr);
  }
}

TEST(Annotated, MergeRemovesTheMarkedKindsThenAddsReplacingByKind) {
  Annotated a;
  a.mergeDeclarations(std::vector<Declaration>{Tag{1}, Other{1}});
  // From {Tag 1, Other 1}, the marker drops Other and Tag{2} replaces Tag{1}. The marker itself is
  // not kept, which leaves Tag{2} alone.
  a.mergeDeclarations(std::vector<Declaration>{Tag{2}, annotation::RemoveInheritedAnnotations::of<Other>()});
  // ASSERT ends the test here on null, before the next line dereferences the pointer.
  ASSERT_NE(a.getDeclaration<Tag>(), nullptr);
  EXPECT_EQ(a.getDeclaration<Tag>()->n, 2);
  EXPECT_FALSE(a.hasDeclaration<Other>());
  EXPECT_FALSE(a.hasDeclaration<annotation::RemoveInheritedAnnotations>());
  // Two declarations of one kind in a single list also collapse: the later Tag{4} wins and the
  // size stays 1.
  a.mergeDeclarations(std::vector<Declaration>{Tag{3}, Tag{4}});
  EXPECT_EQ(a.getDeclaration<Tag>()->n, 4);
  EXPECT_EQ(a.getDeclarations().size(), 1u);
}

}  // namespace
