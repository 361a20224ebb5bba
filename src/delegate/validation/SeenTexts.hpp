#pragma once
// The set of texts met so far in one pass (a batch's trace numbers): views of texts that outlive
// the pass, in one open-addressing table that is reused, so an insert allocates nothing once the
// table has grown to the pass's size. "None" is a member of its own.
#include <cstddef>
#include <functional>
#include <utility>
#include <optional>
#include <string_view>
#include <vector>

namespace delegate::validation {

class SeenTexts {
 public:
  // Empties the set, keeping room for about expected texts.
  void clear(std::size_t expected) {
    std::size_t slots = 16;
    while (slots < 2 * expected) slots *= 2;
    slots_.assign(slots, Slot{});
    size_ = 0;
    seenNone_ = false;
  }

  // True when the text was not in the set (it is now).
  bool insert(const std::optional<std::string_view>& text) {
    if (!text) return !std::exchange(seenNone_, true);
    if (2 * (size_ + 1) > slots_.size()) grow();
    const bool added = place(*text);
    size_ += added;
    return added;
  }

 private:
  struct Slot {
    const char* data = nullptr;  // null: empty
    std::size_t size = 0;
  };

  bool place(std::string_view text) {
    const std::size_t mask = slots_.size() - 1;
    // An empty text still needs a non-null address to mark its slot used.
    const char* data = text.data() ? text.data() : "";
    for (std::size_t i = std::hash<std::string_view>{}(text) & mask;; i = (i + 1) & mask) {
      Slot& slot = slots_[i];
      if (!slot.data) {
        slot = {data, text.size()};
        return true;
      }
      if (std::string_view(slot.data, slot.size) == text) return false;
    }
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    for (const Slot& slot : old)
      if (slot.data) place(std::string_view(slot.data, slot.size));
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  bool seenNone_ = false;
};

}  // namespace delegate::validation
