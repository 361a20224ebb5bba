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

  // Lookups first search the sorted values; once a kind of lookup (exact, or prefix of one
  // length) has been asked often, a hash index of it answers instead, with a memory access or
  // two where the search makes one per step.
  bool containsExactly(std::string_view routingNumber);
  // Whether some value begins with prefix; nullopt when the database must answer instead.
  std::optional<bool> containsPrefix(std::string_view prefix);

  std::size_t size() const { return offsets_.empty() ? 0 : offsets_.size() - 1; }

 private:
  RoutingNumberSnapshot() = default;
  std::string_view at(std::size_t i) const {
    return std::string_view(text_).substr(offsets_[i], offsets_[i + 1] - offsets_[i]);
  }
  void sort();
  // Index of the first value not less than key.
  std::size_t lowerBound(std::string_view key) const;

  // The distinct keys of one kind: the whole values (length 0) or their first `length`
  // characters. A key of up to eight characters is held packed in its slot, so a lookup touches
  // one slot and no text; a longer one as the index of a value that has it.
  struct HashIndex {
    std::size_t length = 0;
    std::vector<std::uint64_t> slots;  // packed key, or value index + 1; 0 is empty; at most half full
    std::size_t uses = 0;              // lookups of this kind so far
  };
  static constexpr std::size_t kLookupsBeforeIndex = 256;
  static constexpr std::size_t kLongestIndexedPrefix = 32;  // routing numbers have nine digits
  static bool packs(std::size_t length) { return length >= 1 && length <= 8; }
  std::string_view keyOf(std::size_t value, std::size_t length) const {
    return length == 0 ? at(value) : at(value).substr(0, length);
  }
  void build(HashIndex& index) const;
  bool indexed(const HashIndex& index, std::string_view key) const;
  // The index of a kind, built once it has been asked for often enough; nullptr until then.
  const HashIndex* indexFor(std::size_t length);

  std::string text_;                 // every value, in sorted order, back to back
  std::vector<std::uint32_t> offsets_;  // value i is text_[offsets_[i], offsets_[i + 1])
  std::vector<HashIndex> indexes_;      // by key length; [0]: whole values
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
