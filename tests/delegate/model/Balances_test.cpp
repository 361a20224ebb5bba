/*
 * Checks that Balances compares and hashes its two sums by numeric value and prints them with two
 * decimals.
 */
#include "delegate/model/Balances.hpp"

#include <gtest/gtest.h>

using delegate::model::Balances;
using util::types::BigDecimal;

TEST(Balances, ComparesAndHashesByValue) {
  // Each BigDecimal is an unscaled number and a scale: 10000 with scale 2 and 100 with scale 0 are
  // both 100.
  Balances a(BigDecimal(10000, 2), BigDecimal(40, 0));
  Balances b(BigDecimal(100, 0), BigDecimal(400, 1));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_NE(a, Balances(BigDecimal(100, 0), BigDecimal(4001, 2)));
  EXPECT_NE(a, Balances(BigDecimal(40, 0), BigDecimal(100, 0)));
}

TEST(Balances, TextShowsBothSumsWithTwoPlaces) {
  EXPECT_EQ(Balances(BigDecimal(12550, 2), BigDecimal(0, 0)).toString(),
            "Balances(credits=125.50, debits=0.00)");
  EXPECT_EQ(Balances(BigDecimal(-5, 1), BigDecimal(7, 0)).toString(),
            "Balances(credits=-0.50, debits=7.00)");
}
