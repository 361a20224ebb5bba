#pragma once
// Routing-number lookups in the reference database through a shared cache of positive answers,
// and the process-wide switch that turns them off.
#include <cstddef>
#include <string_view>

#include "delegate/aba/LruCache.hpp"

namespace delegate::aba {

class ABALookup {
 public:
  static constexpr std::size_t kCacheSize = 5000;

  // On at start; off for the rest of the run once a lookup meets a database failure or the
  // start-up self-test cannot use the database. Read and written directly; never turned on again.
  static inline bool abaValidationActive = true;

  // Whether the directory lists exactly this routing number. A database failure is logged,
  // turns abaValidationActive off and answers false.
  static bool abaFound(std::string_view routingNumber);
  // Whether some listed routing number begins with the prefix; failures as abaFound.
  static bool abaFoundLike(std::string_view prefix);

  // The cache shared by both lookups (one key space), created on first use.
  static LruCache<bool>& getCache();

  // Tests only: empties the cache and turns the switch back on.
  static void resetForTesting();
};

}  // namespace delegate::aba
