#pragma once
// The archives of a rolling log file: "<file>_<yyyy-MM-dd>_<index>" in the same directory,
// the index counting that day's archives from 0.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace util::log {

struct ArchiveName {
  std::chrono::year_month_day day;
  unsigned index;
};

class LogArchives {
 public:
  LogArchives(std::filesystem::path directory, std::string fileName)
      : directory_(std::move(directory)), fileName_(std::move(fileName)) {}

  std::filesystem::path pathFor(std::chrono::year_month_day day, unsigned index) const;
  // The day and index of a file name of this log's archives, or none.
  std::optional<ArchiveName> parse(std::string_view name) const;
  // One past the highest index of that day present (so no archive is ever overwritten), 0 when none.
  unsigned nextIndex(std::chrono::year_month_day day) const;
  // Deletes the archives dated more than maxHistoryDays days before today.
  // Answers the paths that could not be deleted.
  std::vector<std::filesystem::path> removeOlderThan(std::chrono::year_month_day today, int maxHistoryDays) const;

 private:
  std::filesystem::path directory_;
  std::string fileName_;
};

}  // namespace util::log
