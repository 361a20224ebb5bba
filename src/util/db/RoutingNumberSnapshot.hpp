#pragma once
// A sorted in-memory copy of the routing-number column, read once from the reference database,
// so the two lookups cost a binary search instead of a query. It answers exactly as the
// database's exact and LIKE-prefix queries would; where that is not certain (a column that does
// not compare as binary text, a value that is not text, a prefix holding a LIKE wildcard, a NUL or
// a non-ASCII character) it declines and the caller asks the database.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace util::db {

struct RoutingNumberSnapshotLoad;

class RoutingNumberSnapshot {
 public:
  using LoadResult = RoutingNumberSnapshotLoad;
  static LoadResult load(sqlite3* connection);

  bool containsExactly(std::string_view routingNumber) const;
  // Whether some value begins with prefix; nullopt when the database must answer instead.
  std::optional<bool> containsPrefix(std::string_view prefix) const;

  std::size_t size() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }

 private:
  RoutingNumberSnapshot() = default;
  std::string_view at(std::size_t i) const {
    return std::string_view(text_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
  }
  void sort();
  // Index of the first value not less than key.
  std::size_t lowerBound(std::string_view key) const;

  std::string text_;                 // every value, in sorted order, back to back
  std::vector<std::uint32_t> offsets_;  // value i is text_[offsets_[i], offsets_[i + 1])
};

// What reading the table met: a snapshot, no snapshot (the database must be asked), or an
// engine error (result code and text) that every lookup must report.
struct RoutingNumberSnapshotLoad {
  struct EngineError {
    int resultCode;
    std::string message;
  };
  std::optional<RoutingNumberSnapshot> snapshot;
  std::optional<EngineError> error;
};

}  // namespace util::db
