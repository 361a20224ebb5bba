/*
 * Computes the hash and the text form of the four groups of replacement values. Each hash starts
 * at 1 and folds in the fields one after another; each text names the fields in the same order,
 * with "null" for an empty one. Both work from lists written out by hand, so a field added to a
 * group has to be added to its two lists here as well, while the defaulted equality picks it up by
 * itself.
 */
#include "cli/model/BulkUpdateConfigParts.hpp"

#include "cli/model/ConfigText.hpp"

namespace cli::model {

using configtext::combine;
using configtext::describe;
using configtext::hashOf;
using configtext::valueText;

std::size_t BulkUpdateConfigFileHeader::hashCode() const {
  std::size_t h = 1;
  // Pointers to the members keep the list from copying the optional strings.
  for (const auto* field : {&immediateOrigin_, &immediateOriginName_, &immediateDestination_, &immediateDestinationName_})
    h = combine(h, hashOf(*field));
  return h;
}

std::string BulkUpdateConfigFileHeader::toString() const {
  return describe("BulkUpdateConfigFileHeader", {{"immediateOrigin", valueText(immediateOrigin_)},
                                                 {"immediateOriginName", valueText(immediateOriginName_)},
                                                 {"immediateDestination", valueText(immediateDestination_)},
                                                 {"immediateDestinationName", valueText(immediateDestinationName_)}});
}

std::size_t BulkUpdateConfigBatchHeader::hashCode() const {
  std::size_t h = 1;
  for (const auto* field : {&companyName_, &companyId_, &odfi_}) h = combine(h, hashOf(*field));
  return h;
}

std::string BulkUpdateConfigBatchHeader::toString() const {
  return describe("BulkUpdateConfigBatchHeader", {{"companyName", valueText(companyName_)},
                                                  {"companyId", valueText(companyId_)},
                                                  {"odfi", valueText(odfi_)}});
}

// With both fields empty the hash is 6061: 1 * 59 + 43 = 102, then 102 * 59 + 43 = 6061.
std::size_t BulkUpdateConfigBatchControl::hashCode() const {
  std::size_t h = 1;
  for (const auto* field : {&companyId_, &odfi_}) h = combine(h, hashOf(*field));
  return h;
}

std::string BulkUpdateConfigBatchControl::toString() const {
  return describe("BulkUpdateConfigBatchControl", {{"companyId", valueText(companyId_)}, {"odfi", valueText(odfi_)}});
}

std::size_t BulkUpdateConfigTransaction::hashCode() const {
  std::size_t h = 1;
  // Leaving a field out of this list would still give equal groups equal hashes, but groups that
  // differ only there would collide.
  for (const auto* field : {&rdfi_, &checkDigit_, &dfi_, &identification_, &receivingCompanyName_})
    h = combine(h, hashOf(*field));
  return h;
}

std::string BulkUpdateConfigTransaction::toString() const {
  return describe("BulkUpdateConfigTransaction", {{"rdfi", valueText(rdfi_)},
                                                  {"checkDigit", valueText(checkDigit_)},
                                                  {"dfi", valueText(dfi_)},
                                                  {"identification", valueText(identification_)},
                                                  {"receivingCompanyName", valueText(receivingCompanyName_)}});
}

}  // namespace cli::model
