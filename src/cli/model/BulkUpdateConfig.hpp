/*
 * Holds the four value groups of a bulk update by value and hands them out by reference, so the
 * fields are written straight into this object through the non-const getters. Equality, hash and
 * text are built from the same four members, and the std::hash specialization lets a configuration
 * serve as a key in unordered containers.
 */
#pragma once
// The replacement values of one bulk update, read from its INI file: four groups, created
// empty with the configuration and never replaced; their fields are filled in place.
#include <cstddef>
#include <functional>
#include <string>

#include "cli/model/BulkUpdateConfigParts.hpp"

namespace cli::model {

class BulkUpdateConfig {
 public:
  const BulkUpdateConfigFileHeader& getBulkUpdateConfigFileHeader() const noexcept { return fileHeader_; }
  // The reference points into this object, so it must not outlive the configuration; a copy has
  // groups of its own.
  BulkUpdateConfigFileHeader& getBulkUpdateConfigFileHeader() noexcept { return fileHeader_; }
  const BulkUpdateConfigBatchHeader& getBulkUpdateConfigBatchHeader() const noexcept { return batchHeader_; }
  BulkUpdateConfigBatchHeader& getBulkUpdateConfigBatchHeader() noexcept { return batchHeader_; }
  const BulkUpdateConfigBatchControl& getBulkUpdateConfigBatchControl() const noexcept { return batchControl_; }
  BulkUpdateConfigBatchControl& getBulkUpdateConfigBatchControl() noexcept { return batchControl_; }
  const BulkUpdateConfigTransaction& getBulkUpdateConfigTransaction() const noexcept { return transaction_; }
  BulkUpdateConfigTransaction& getBulkUpdateConfigTransaction() noexcept { return transaction_; }

  bool operator==(const BulkUpdateConfig&) const = default;
  std::size_t hashCode() const;
  // "BulkUpdateConfig(bulkUpdateConfigFileHeader=BulkUpdateConfigFileHeader(...), ...)".
  std::string toString() const;

 private:
  BulkUpdateConfigFileHeader fileHeader_;
  BulkUpdateConfigBatchHeader batchHeader_;
  BulkUpdateConfigBatchControl batchControl_;
  BulkUpdateConfigTransaction transaction_;
};

}  // namespace cli::model

// A configuration used as a key must not change while the container holds it, because its new hash
// would no longer lead to its bucket.
template <>
struct std::hash<cli::model::BulkUpdateConfig> {
  std::size_t operator()(const cli::model::BulkUpdateConfig& c) const { return c.hashCode(); }
};
