/*
 * Folds the hashes and texts of the four value groups into one hash and one text, leaving the
 * single fields to each group's own methods.
 */
#include "cli/model/BulkUpdateConfig.hpp"

#include "cli/model/ConfigText.hpp"

namespace cli::model {

std::size_t BulkUpdateConfig::hashCode() const {
  std::size_t h = 1;
  // The order counts: each step multiplies what came before by 59, so swapping two groups would
  // generally change the hash.
  for (std::size_t part : {fileHeader_.hashCode(), batchHeader_.hashCode(), batchControl_.hashCode(),
                           transaction_.hashCode()})
    h = configtext::combine(h, part);
  return h;
}

std::string BulkUpdateConfig::toString() const {
  return configtext::describe("BulkUpdateConfig", {{"bulkUpdateConfigFileHeader", fileHeader_.toString()},
                                               {"bulkUpdateConfigBatchHeader", batchHeader_.toString()},
                                               {"bulkUpdateConfigBatchControl", batchControl_.toString()},
                                               {"bulkUpdateConfigTransaction", transaction_.toString()}});
}

}  // namespace cli::model
