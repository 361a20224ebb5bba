#pragma once
// A bounded map from text keys to values that drops the least recently used entry when full.
// Not synchronised: the system looks routing numbers up on one thread only.
#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace delegate::aba {

template <typename Value>
class LruCache {
 public:
  explicit LruCache(std::size_t maximumSize) : maximumSize_(maximumSize) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  // The value, when present; marks the entry as the most recently used.
  std::optional<Value> getIfPresent(std::string_view key) {
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->second;
  }

  // Stores or replaces the value, then drops least recently used entries beyond the bound.
  void put(std::string_view key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      it->second->second = std::move(value);
      entries_.splice(entries_.begin(), entries_, it->second);
      return;
    }
    entries_.emplace_front(std::string(key), std::move(value));
    // The index views the key inside its list node, which never moves.
    index_.emplace(std::string_view(entries_.front().first), entries_.begin());
    while (entries_.size() > maximumSize_) {
      index_.erase(std::string_view(entries_.back().first));
      entries_.pop_back();
    }
  }

  std::size_t estimatedSize() const { return entries_.size(); }
  std::size_t maximumSize() const { return maximumSize_; }

  void invalidateAll() {
    index_.clear();
    entries_.clear();
  }

 private:
  using Entries = std::list<std::pair<std::string, Value>>;
  std::size_t maximumSize_;
  Entries entries_;  // most recently used first
  std::unordered_map<std::string_view, typename Entries::iterator> index_;
};

}  // namespace delegate::aba
