#pragma once
// A bounded map from text keys to values that drops the least recently used entry when full.
// Entries live in one pool that grows to the bound and is then reused, and the index is an
// open-addressing table sized once, so a put allocates nothing once the pool is full (a key
// longer than the short-string buffer aside).
// Not synchronised: the system looks routing numbers up on one thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace delegate::aba {

template <typename Value>
class LruCache {
 public:
  explicit LruCache(std::size_t maximumSize) : maximumSize_(maximumSize) {
    std::size_t slots = 8;
    while (slots < 2 * maximumSize_) slots *= 2;
    slots_.assign(slots, kEmpty);
  }
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The value, when present; marks the entry as the most recently used.
  std::optional<Value> getIfPresent(std::string_view key) {
    const std::size_t slot = find(key);
    if (slots_[slot] == kEmpty) return std::nullopt;
    const Index node = slots_[slot];
    moveToFront(node);
    return nodes_[node].value;
  }

  // Stores or replaces the value, then drops the least recently used entry beyond the bound.
  void put(std::string_view key, Value value) {
    if (maximumSize_ == 0) return;
    std::size_t slot = find(key);
    if (slots_[slot] != kEmpty) {
      nodes_[slots_[slot]].value = std::move(value);
      moveToFront(slots_[slot]);
      return;
    }
    Index node;
    if (size_ < maximumSize_) {
      if (nodes_.size() <= size_) nodes_.emplace_back();
      node = static_cast<Index>(size_);
      ++size_;
    } else {
      node = tail_;  // reuse the oldest entry's node
      unlink(node);
      erase(find(nodes_[node].key));
      slot = find(key);
    }
    nodes_[node].key.assign(key);
    nodes_[node].value = std::move(value);
    slots_[slot] = node;
    pushFront(node);
  }

  std::size_t estimatedSize() const { return size_; }
  std::size_t maximumSize() const { return maximumSize_; }

  void invalidateAll() {
    slots_.assign(slots_.size(), kEmpty);
    size_ = 0;
    head_ = tail_ = kEmpty;
  }

 private:
  using Index = std::uint32_t;
  static constexpr Index kEmpty = ~Index{0};

  struct Node {
    std::string key;
    Value value{};
    Index previous = kEmpty;  // towards the most recently used
    Index next = kEmpty;
  };

  std::size_t home(std::string_view key) const { return std::hash<std::string_view>{}(key) & (slots_.size() - 1); }

  // The slot holding key, or the empty slot where it would go.
  std::size_t find(std::string_view key) const {
    std::size_t slot = home(key);
    while (slots_[slot] != kEmpty && nodes_[slots_[slot]].key != key) slot = (slot + 1) & (slots_.size() - 1);
    return slot;
  }

  // Empties a slot and moves later entries of its probe run back, so no search stops early.
  void erase(std::size_t slot) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = slot;
    for (std::size_t next = (hole + 1) & mask; slots_[next] != kEmpty; next = (next + 1) & mask) {
      const std::size_t wanted = home(nodes_[slots_[next]].key);
      // The entry may fill the hole when its home does not lie in (hole, next].
      if (((next - wanted) & mask) >= ((next - hole) & mask)) {
        slots_[hole] = slots_[next];
        hole = next;
      }
    }
    slots_[hole] = kEmpty;
  }

  void unlink(Index node) {
    Node& n = nodes_[node];
    (n.previous == kEmpty ? head_ : nodes_[n.previous].next) = n.next;
    (n.next == kEmpty ? tail_ : nodes_[n.next].previous) = n.previous;
    n.previous = n.next = kEmpty;
  }
  void pushFront(Index node) {
    nodes_[node].previous = kEmpty;
    nodes_[node].next = head_;
    if (head_ != kEmpty) nodes_[head_].previous = node;
    head_ = node;
    if (tail_ == kEmpty) tail_ = node;
  }
  void moveToFront(Index node) {
    if (head_ == node) return;
    unlink(node);
    pushFront(node);
  }

  std::size_t maximumSize_;
  std::size_t size_ = 0;
  std::vector<Node> nodes_;   // the first size_ nodes are in use
  std::vector<Index> slots_;  // node indices; a power of two, at most half full
  Index head_ = kEmpty;       // most recently used
  Index tail_ = kEmpty;
};

}  // namespace delegate::aba
