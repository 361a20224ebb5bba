/*
 * Derives the record-level views from the field descriptors once, then uses the class check made
 * there to create records cheaply.
 */
#include "achfile/metadata/ACHBeanMetadata.hpp"

#include <algorithm>

#include "beanmetadata/BeanMetadataException.hpp"

namespace achfile::metadata {

void ACHBeanMetadata::complete() {
  BeanMetadata::complete();
  recordType_ = getDeclaration<annotation::ACHRecordType>();
  // Remembered so that createRecord can use a static cast instead of a dynamic one for each
  // record.
  recordClass_ = domain::ACHRecord::classInfo().isAssignableFrom(getType());
  for (const auto& f : fields()) {
    const auto* field = static_cast<const ACHFieldMetadata*>(f.get());
    if (field->isACHField()) achFields_.push_back(field);
  }
  // Fields with the same start keep the order in which fields() lists them.
  std::stable_sort(achFields_.begin(), achFields_.end(),
                   [](const ACHFieldMetadata* a, const ACHFieldMetadata* b) { return a->compareTo(*b) < 0; });
  // Filtering the sorted list gives the type tags the same ascending order without a second sort.
  for (const auto* field : achFields_)
    if (field->isTypeTag()) typeTags_.push_back(field);
  const ACHFieldMetadata* code = getFieldMetadata("recordTypeCode");
  if (code && code->isACHField() && code->hasConstantValues()) recordTypeCode_ = code->getValues().front();
}

std::unique_ptr<domain::ACHRecord> ACHBeanMetadata::createRecord() const {
  std::unique_ptr<beanmetadata::Bean> bean = createInstance();
  // A class below ACHRecord in the tables creates an ACHRecord (the tables' rule), so no check is needed.
  auto* record = recordClass_ ? static_cast<domain::ACHRecord*>(bean.get()) : dynamic_cast<domain::ACHRecord*>(bean.get());
  if (!record) throw beanmetadata::BeanMetadataException();
  // Released only after the null check, so a bean of another class is destroyed when the exception
  // is raised.
  bean.release();
  return std::unique_ptr<domain::ACHRecord>(record);
}

}  // namespace achfile::metadata
