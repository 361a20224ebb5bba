/*
 * Keeps string views valid by holding on to whatever text they point into.
 */
#include "achfile/document/LineList.hpp"

namespace achfile::document {

void LineList::addView(const std::shared_ptr<const std::string>& text, std::string_view line) {
  // Successive lines of one buffer register it just once.
  if (texts_.empty() || texts_.back() != text) texts_.push_back(text);
  lines_.push_back(line);
}

void LineList::add(std::string line) {
  // Appending to a deque leaves its existing strings in place, so earlier views hold.
  owned_.push_back(std::move(line));
  lines_.push_back(owned_.back());
}

void LineList::replace(std::size_t i, std::string line) {
  owned_.push_back(std::move(line));
  lines_[i] = owned_.back();
}

}  // namespace achfile::document
