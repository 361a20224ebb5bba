/*
 * Checks that a bulk update configuration is a plain value: its parts start unset, and equality,
 * hash and text form follow the fields. Parts are changed through the references the configuration
 * returns, so setting a field there changes the whole.
 */
#include "cli/model/BulkUpdateConfig.hpp"

#include <gtest/gtest.h>

using cli::model::BulkUpdateConfig;
using cli::model::BulkUpdateConfigTransaction;

TEST(BulkUpdateConfig, PartsStartEmpty) {
  // Unset fields print as null, which keeps them apart from an empty text.
  const BulkUpdateConfig config;
  EXPECT_EQ(config.getBulkUpdateConfigTransaction().toString(),
            "BulkUpdateConfigTransaction(rdfi=null, checkDigit=null, dfi=null, identification=null, "
            "receivingCompanyName=null)");
  EXPECT_EQ(config.toString(),
            "BulkUpdateConfig(bulkUpdateConfigFileHeader=BulkUpdateConfigFileHeader(immediateOrigin=null, "
            "immediateOriginName=null, immediateDestination=null, immediateDestinationName=null), "
            "bulkUpdateConfigBatchHeader=BulkUpdateConfigBatchHeader(companyName=null, companyId=null, odfi=null), "
            "bulkUpdateConfigBatchControl=BulkUpdateConfigBatchControl(companyId=null, odfi=null), "
            "bulkUpdateConfigTransaction=BulkUpdateConfigTransaction(rdfi=null, checkDigit=null, dfi=null, "
            "identification=null, receivingCompanyName=null))");
}

TEST(BulkUpdateConfig, ValueEqualityOverEveryField) {
  BulkUpdateConfig a;
  BulkUpdateConfig b;
  a.getBulkUpdateConfigTransaction().setCheckDigit("7");
  EXPECT_NE(a, b);
  b.getBulkUpdateConfigTransaction().setCheckDigit("7");
  EXPECT_EQ(a, b);
  // Equal configurations must hash alike, or unordered containers would not find them.
  EXPECT_EQ(std::hash<BulkUpdateConfig>{}(a), std::hash<BulkUpdateConfig>{}(b));
  // The same value in another field is another configuration.
  BulkUpdateConfigTransaction rdfi;
  rdfi.setRdfi("7");
  EXPECT_NE(rdfi, a.getBulkUpdateConfigTransaction());
  // Unequal hashes are not required of unequal values in general; here the hash has to depend on
  // which field holds the "7".
  EXPECT_NE(rdfi.hashCode(), a.getBulkUpdateConfigTransaction().hashCode());
  EXPECT_EQ(a.getBulkUpdateConfigTransaction().toString(),
            "BulkUpdateConfigTransaction(rdfi=null, checkDigit=7, dfi=null, identification=null, "
            "receivingCompanyName=null)");
}
