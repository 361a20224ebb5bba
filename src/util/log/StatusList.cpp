/*
 * Collects status messages in order of arrival, each stamped with the clock's time when it is
 * added, and turns them into text on request. Nothing is removed, so one warning keeps
 * hasWarningsOrErrors true from then on.
 */
#include "util/log/StatusList.hpp"

#include "util/Ascii.hpp"
#include "util/LineSeparator.hpp"

namespace util::log {

void StatusList::add(Level level, std::string origin, std::string text) {
  messages_.push_back({clock_(), level, std::move(origin), std::move(text)});
}

bool StatusList::hasWarningsOrErrors() const {
  // Relies on the numeric order of Level, in which Warn is 3 and Error 4.
  for (const auto& m : messages_)
    if (m.level >= Level::Warn) return true;
  return false;
}

std::string StatusList::render() const {
  std::string out;
  for (const auto& m : messages_) {
    out += formatStatusTime(m.time);
    out += " |-";
    out += levelName(m.level);
    out += " in ";
    out += m.origin;
    out += " - ";
    out += util::ascii::toUtf8(m.text);
    out += lineSeparator();
  }
  return out;
}

}  // namespace util::log
