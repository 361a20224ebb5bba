#pragma once
// The document's raw lines. Lines read from a file view the one buffer that holds the input's
// text; a line added or replaced later is kept as its own string. Line n is element n - 1.
#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace achfile::document {

class LineList {
 public:
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](std::size_t i) const { return lines_[i]; }
  std::string_view back() const { return lines_.back(); }

  // A line inside the input's text, which the list then keeps alive.
  void addView(const std::shared_ptr<const std::string>& text, std::string_view line);
  void add(std::string line);
  void replace(std::size_t i, std::string line);

  std::vector<std::string> toStrings() const { return {lines_.begin(), lines_.end()}; }
  bool operator==(const std::vector<std::string>& other) const {
    return lines_.size() == other.size() && std::equal(lines_.begin(), lines_.end(), other.begin());
  }

 private:
  std::vector<std::string_view> lines_;
  std::vector<std::shared_ptr<const std::string>> texts_;  // the input buffers viewed
  std::deque<std::string> owned_;                          // lines of their own; never move
};

}  // namespace achfile::document
