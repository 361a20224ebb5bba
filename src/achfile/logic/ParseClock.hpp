#pragma once
// The moment a date is parsed at, in local time. Two-digit years are placed relative to it, so
// tests install a fixed moment instead of the system clock.
#include <cstdint>
#include <functional>

#include "util/types/Date.hpp"

namespace achfile::logic {

struct LocalDateTime {
  util::types::Date date;
  int32_t millisOfDay = 0;
};

class ParseClock {
 public:
  using Source = std::function<LocalDateTime()>;

  // The installed source's moment, or the system's local date and time.
  static LocalDateTime now();
  // Installs a source (an empty one means the system clock); answers the previous one.
  static Source install(Source source);

  // Installs a fixed moment for its lifetime.
  class Fixed {
   public:
    explicit Fixed(LocalDateTime moment) : previous_(install([moment] { return moment; })) {}
    ~Fixed() { install(std::move(previous_)); }
    Fixed(const Fixed&) = delete;
    Fixed& operator=(const Fixed&) = delete;

   private:
    Source previous_;
  };
};

}  // namespace achfile::logic
