/*
 * Gives the four groups of replacement values one shape: optional texts with a getter and a
 * setter, plus equality, hash and text over all of them. A macro generates the fields and is
 * undefined again near the end of the header, so it does not leak into including files. The
 * std::hash specializations forward to hashCode, so equal groups land in the same bucket.
 */
#pragma once
// The four groups of replacement values of the bulk update, one optional text per replaced
// field. A present value is never blank; it holds the configured text as read, unchecked.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Declares one field with its accessors; odfi and Odfi yield odfi_, getOdfi and setOdfi. The
// expansion ends in a private section, which is why each class opens "public:" again before its
// other members. The setter stores its argument unchecked, so keeping blank texts out is up to the
// caller, and std::nullopt empties the field.
#define BULKUPDATE_CONFIG_FIELD(member, Name)                                       \
 public:                                                                            \
  const std::optional<std::string>& get##Name() const noexcept { return member##_; } \
  void set##Name(std::optional<std::string> value) { member##_ = std::move(value); } \
                                                                                    \
 private:                                                                           \
  std::optional<std::string> member##_;

namespace cli::model {

class BulkUpdateConfigFileHeader {
  BULKUPDATE_CONFIG_FIELD(immediateOrigin, ImmediateOrigin)
  BULKUPDATE_CONFIG_FIELD(immediateOriginName, ImmediateOriginName)
  BULKUPDATE_CONFIG_FIELD(immediateDestination, ImmediateDestination)
  BULKUPDATE_CONFIG_FIELD(immediateDestinationName, ImmediateDestinationName)

 public:
  bool operator==(const BulkUpdateConfigFileHeader&) const = default;
  std::size_t hashCode() const;
  // "BulkUpdateConfigFileHeader(immediateOrigin=..., ...)", an empty field as "null".
  std::string toString() const;
};

class BulkUpdateConfigBatchHeader {
  BULKUPDATE_CONFIG_FIELD(companyName, CompanyName)
  BULKUPDATE_CONFIG_FIELD(companyId, CompanyId)
  BULKUPDATE_CONFIG_FIELD(odfi, Odfi)

 public:
  bool operator==(const BulkUpdateConfigBatchHeader&) const = default;
  std::size_t hashCode() const;
  std::string toString() const;
};

// These two fields are separate from those of the same name in the batch header group; setting one
// side leaves the other as it was.
class BulkUpdateConfigBatchControl {
  BULKUPDATE_CONFIG_FIELD(companyId, CompanyId)
  BULKUPDATE_CONFIG_FIELD(odfi, Odfi)

 public:
  bool operator==(const BulkUpdateConfigBatchControl&) const = default;
  std::size_t hashCode() const;
  std::string toString() const;
};

class BulkUpdateConfigTransaction {
  BULKUPDATE_CONFIG_FIELD(rdfi, Rdfi)
  BULKUPDATE_CONFIG_FIELD(checkDigit, CheckDigit)
  BULKUPDATE_CONFIG_FIELD(dfi, Dfi)
  BULKUPDATE_CONFIG_FIELD(identification, Identification)
  BULKUPDATE_CONFIG_FIELD(receivingCompanyName, ReceivingCompanyName)

 public:
  bool operator==(const BulkUpdateConfigTransaction&) const = default;
  std::size_t hashCode() const;
  std::string toString() const;
};

}  // namespace cli::model

#undef BULKUPDATE_CONFIG_FIELD

template <>
struct std::hash<cli::model::BulkUpdateConfigFileHeader> {
  std::size_t operator()(const cli::model::BulkUpdateConfigFileHeader& c) const { return c.hashCode(); }
};
template <>
struct std::hash<cli::model::BulkUpdateConfigBatchHeader> {
  std::size_t operator()(const cli::model::BulkUpdateConfigBatchHeader& c) const { return c.hashCode(); }
};
template <>
struct std::hash<cli::model::BulkUpdateConfigBatchControl> {
  std::size_t operator()(const cli::model::BulkUpdateConfigBatchControl& c) const { return c.hashCode(); }
};
template <>
struct std::hash<cli::model::BulkUpdateConfigTransaction> {
  std::size_t operator()(const cli::model::BulkUpdateConfigTransaction& c) const { return c.hashCode(); }
};
