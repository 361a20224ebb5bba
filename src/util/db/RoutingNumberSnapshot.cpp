#include "util/db/RoutingNumberSnapshot.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

namespace util::db {
namespace {

constexpr const char* kTable = "aba_table";
constexpr const char* kColumn = "RoutingNumber";

// Binary collation: the exact query compares bytes, and case-sensitive LIKE over ASCII is a byte
// prefix test. Other collations (NOCASE, RTRIM, user ones) are left to the database.
bool comparesAsBinaryText(sqlite3* connection) {
  const char* declaredType = nullptr;
  const char* collation = nullptr;
  int notNull = 0, primaryKey = 0, autoIncrement = 0;
  if (sqlite3_table_column_metadata(connection, nullptr, kTable, kColumn, &declaredType, &collation, &notNull,
                                    &primaryKey, &autoIncrement) != SQLITE_OK)
    return false;
  return collation && sqlite3_stricmp(collation, "BINARY") == 0;
}

}  // namespace

RoutingNumberSnapshotLoad RoutingNumberSnapshot::load(sqlite3* connection) {
  LoadResult result;
  auto engineError = [&](int rc) {
    result.error = LoadResult::EngineError{rc, sqlite3_errmsg(connection)};
    return std::move(result);
  };

  // The same table and column the lookups name: a database they would fail on fails here with
  // the same engine error.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(connection, "SELECT RoutingNumber FROM aba_table", -1, &statement, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement);
    return engineError(rc);
  }
  if (!comparesAsBinaryText(connection)) {
    sqlite3_finalize(statement);
    return result;
  }

  // Values are kept back to back as they come; the index the scan follows usually gives them in
  // order already, so they are sorted only when they are not.
  RoutingNumberSnapshot snapshot;
  snapshot.offsets_.push_back(0);
  bool onlyText = true;
  bool sorted = true;
  std::string_view previous;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const int type = sqlite3_column_type(statement, 0);
    if (type == SQLITE_NULL) continue;  // matches neither query
    if (type != SQLITE_TEXT) {
      onlyText = false;
      break;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    const std::string_view value(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
    if (snapshot.text_.size() + value.size() > std::numeric_limits<std::uint32_t>::max()) {
      onlyText = false;  // too large to copy: the database answers
      break;
    }
    if (sorted && snapshot.offsets_.size() > 1) {
      previous = snapshot.at(snapshot.offsets_.size() - 2);
      sorted = !(value < previous);
    }
    snapshot.text_ += value;
    snapshot.offsets_.push_back(static_cast<std::uint32_t>(snapshot.text_.size()));
  }
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    sqlite3_finalize(statement);
    return engineError(rc);
  }
  sqlite3_finalize(statement);
  // The page cache served the one scan; the lookups no longer need it.
  sqlite3_db_release_memory(connection);
  if (!onlyText) return result;
  if (!sorted) snapshot.sort();
  snapshot.text_.shrink_to_fit();
  snapshot.offsets_.shrink_to_fit();
  result.snapshot = std::move(snapshot);
  return result;
}

void RoutingNumberSnapshot::sort() {
  std::vector<std::uint32_t> order(size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) { return at(a) < at(b); });
  std::string text;
  text.reserve(text_.size());
  std::vector<std::uint32_t> offsets{0};
  offsets.reserve(offsets_.size());
  for (std::uint32_t i : order) {
    text += at(i);
    offsets.push_back(static_cast<std::uint32_t>(text.size()));
  }
  text_ = std::move(text);
  offsets_ = std::move(offsets);
}

std::size_t RoutingNumberSnapshot::lowerBound(std::string_view key) const {
  std::size_t low = 0, high = size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (at(middle) < key)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

namespace {

// Up to eight characters as one number (never 0 for a key a lookup can ask: those hold no NUL).
std::uint64_t packed(std::string_view key) {
  std::uint64_t value = 0;
  std::memcpy(&value, key.data(), key.size());
  return value;
}

std::size_t hashOf(std::uint64_t packedKey) { return static_cast<std::size_t>((packedKey * 0x9E3779B97F4A7C15ULL) >> 20); }

}  // namespace

void RoutingNumberSnapshot::build(HashIndex& index) const {
  std::size_t keys = 0;
  for (std::size_t i = 0; i < size(); ++i)
    if (index.length == 0 || at(i).size() >= index.length) ++keys;
  std::size_t slots = 16;
  while (slots < 2 * keys) slots *= 2;
  index.slots.assign(slots, 0);
  const std::size_t mask = slots - 1;
  const bool packs = RoutingNumberSnapshot::packs(index.length);
  std::string_view previous;
  bool any = false;
  for (std::size_t i = 0; i < size(); ++i) {
    if (index.length != 0 && at(i).size() < index.length) continue;
    const std::string_view key = keyOf(i, index.length);
    // Sorted values give equal keys one after another: each distinct key goes in once.
    if (any && key == previous) continue;
    previous = key;
    any = true;
    const std::uint64_t entry = packs ? packed(key) : i + 1;
    std::size_t slot = (packs ? hashOf(entry) : std::hash<std::string_view>{}(key)) & mask;
    while (index.slots[slot] != 0) slot = (slot + 1) & mask;
    index.slots[slot] = entry;
  }
}

bool RoutingNumberSnapshot::indexed(const HashIndex& index, std::string_view key) const {
  const std::size_t mask = index.slots.size() - 1;
  if (packs(index.length)) {
    const std::uint64_t wanted = packed(key);
    for (std::size_t slot = hashOf(wanted) & mask; index.slots[slot] != 0; slot = (slot + 1) & mask)
      if (index.slots[slot] == wanted) return true;
    return false;
  }
  for (std::size_t slot = std::hash<std::string_view>{}(key) & mask; index.slots[slot] != 0; slot = (slot + 1) & mask)
    if (keyOf(index.slots[slot] - 1, index.length) == key) return true;
  return false;
}

const RoutingNumberSnapshot::HashIndex* RoutingNumberSnapshot::indexFor(std::size_t length) {
  if (size() > std::numeric_limits<std::uint32_t>::max() - 1) return nullptr;
  if (indexes_.size() <= length) {
    indexes_.resize(length + 1);
    for (std::size_t l = 0; l < indexes_.size(); ++l) indexes_[l].length = l;
  }
  HashIndex& index = indexes_[length];
  if (!index.slots.empty()) return &index;
  if (++index.uses < kLookupsBeforeIndex) return nullptr;
  build(index);
  return &index;
}

bool RoutingNumberSnapshot::containsExactly(std::string_view routingNumber) {
  if (const HashIndex* index = indexFor(0)) return indexed(*index, routingNumber);
  const std::size_t i = lowerBound(routingNumber);
  return i < size() && at(i) == routingNumber;
}

std::optional<bool> RoutingNumberSnapshot::containsPrefix(std::string_view prefix) {
  for (char c : prefix)
    if (c == '%' || c == '_' || c == '\0' || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  // Beyond the longest value no prefix can match; the empty prefix matches any value.
  if (!prefix.empty() && prefix.size() <= kLongestIndexedPrefix)
    if (const HashIndex* index = indexFor(prefix.size())) return indexed(*index, prefix);
  const std::size_t i = lowerBound(prefix);
  return i < size() && at(i).starts_with(prefix);
}

}  // namespace util::db
