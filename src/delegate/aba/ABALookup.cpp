/*
 * Answers whether a routing number, or the beginning of one, is in the reference database, asking
 * the shared cache before the database client. Both public lookups run through lookUp and differ
 * only in the client call and one trace line. A database exception is turned into false and
 * switches abaValidationActive off for the whole process.
 */
#include "delegate/aba/ABALookup.hpp"

#include <memory>
#include <optional>

#include "util/db/DatabaseClientFactory.hpp"
#include "util/db/DatabaseException.hpp"
#include "util/log/Logger.hpp"

namespace delegate::aba {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.Brevantis.Norquill.delegate.aba.ABALookup");
  return l;
}

enum class Match { Exact, Prefix };

bool lookUp(std::string_view key, Match match) {
  LruCache<bool>& cache = ABALookup::getCache();
  const std::optional<bool> cached = cache.getIfPresent(key);
  if (match == Match::Prefix) logger().trace(" >>>>>>>>>>> Estimated entries in cache: {}", cache.estimatedSize());
  // Presence is enough to answer true, because lookUp stores no other value.
  if (cached) {
    logger().trace(" >>>>>>>>>>> cache HIT {} ", key);
    return true;
  }
  logger().trace(" >>>>>>>>>>> cache MISS {} ", key);
  try {
    const std::shared_ptr<util::db::DatabaseClient> client = util::db::DatabaseClientFactory::getInstance();
    // Without a client the answer is false and the switch keeps its state.
    if (!client) return false;
    const bool found = match == Match::Exact ? client->abaFound(key) : client->abaFoundLike(key);
    // A negative answer is not stored, so the same unknown key queries the database again next
    // time.
    if (found) cache.put(key, true);
    return found;
  } catch (const util::db::DatabaseException& e) {
    logger().log(util::log::Level::Error, e.messageText());
    ABALookup::abaValidationActive = false;
    return false;
  }
}

}  // namespace

bool ABALookup::abaFound(std::string_view routingNumber) { return lookUp(routingNumber, Match::Exact); }

bool ABALookup::abaFoundLike(std::string_view prefix) { return lookUp(prefix, Match::Prefix); }

LruCache<bool>& ABALookup::getCache() {
  // A function-local static is created once, under the lock the language provides for it.
  static LruCache<bool> cache(kCacheSize);
  return cache;
}

void ABALookup::resetForTesting() {
  getCache().invalidateAll();
  abaValidationActive = true;
}

}  // namespace delegate::aba
