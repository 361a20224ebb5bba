/*
 * Lets a test decide what the time is and what lies on disk. Instants built from local calendar
 * fields drive the clock given to the logging code and stamp the files written under a temporary
 * directory, which is removed with its owner.
 */
#pragma once
// A settable clock with local calendar times, and a scratch directory, for the logging tests.
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "util/log/Clock.hpp"

namespace logtest {

namespace fs = std::filesystem;

// The instant of that local date and time.
inline util::log::TimePoint local(int year, int month, int day, int hour = 12, int minute = 0, int second = 0,
                                  int millis = 0) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // With -1, mktime works out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm)) + std::chrono::milliseconds(millis);
}

struct FakeClock {
  util::log::TimePoint now = local(2024, 3, 10);
  util::log::Clock clock() {
    // The closure keeps this object's address, so a new value of now shows at the next call, and
    // the FakeClock must outlive the clock's users.
    return [this] { return now; };
  }
};

class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-log-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& path, const std::string& content, util::log::TimePoint modified) {
  fs::create_directories(path.parent_path());
  // The temporary stream closes with this statement, so no later write can disturb the time set
  // next.
  std::ofstream(path, std::ios::binary) << content;
  fs::last_write_time(path, std::chrono::file_clock::from_sys(modified));
}

}  // namespace logtest
