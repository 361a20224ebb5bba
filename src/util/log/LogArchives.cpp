/*
 * Builds archive file names and reads them back, with parse as the exact counterpart of pathFor.
 * Both the search for the next index and the clean-up scan the directory through forEachArchive,
 * which passes on just the names parse accepts, so other files there are neither counted nor
 * deleted. No state is kept between calls: each scan sees the directory as it is.
 */
#include "util/log/LogArchives.hpp"

#include <algorithm>
#include <system_error>

#include "util/log/Clock.hpp"

namespace util::log {
namespace {

// The check for empty text is needed because all_of is true for an empty range.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, and at most nine of them, so that the largest value, 999999999, fits in 32
// bits.
unsigned toNumber(std::string_view digits) {
  unsigned n = 0;
  for (char c : digits) n = n * 10 + static_cast<unsigned>(c - '0');
  return n;
}

// Every entry of the directory whose name is one of this log's archives.
template <typename Visit>
void forEachArchive(const std::filesystem::path& directory, const LogArchives& archives, Visit visit) {
  // With an error code, a directory that can't be read ends the scan quietly instead of throwing.
  std::error_code ec;
  std::filesystem::directory_iterator it(directory, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    auto parsed = archives.parse(it->path().filename().string());
    if (parsed) visit(it->path(), *parsed);
  }
}

}  // namespace

std::filesystem::path LogArchives::pathFor(std::chrono::year_month_day day, unsigned index) const {
  return directory_ / (fileName_ + "_" + formatDay(day) + "_" + std::to_string(index));
}

std::optional<ArchiveName> LogArchives::parse(std::string_view name) const {
  // fileName_ "_" yyyy-MM-dd "_" digits
  if (name.size() <= fileName_.size() + 12 || name.substr(0, fileName_.size()) != fileName_) return std::nullopt;
  // The 12 above is the length of "_yyyy-MM-dd_"; requiring more than that guarantees rest[0] to
  // rest[11] and at least one index digit.
  std::string_view rest = name.substr(fileName_.size());
  if (rest[0] != '_' || rest[5] != '-' || rest[8] != '-' || rest[11] != '_') return std::nullopt;
  std::string_view year = rest.substr(1, 4), month = rest.substr(6, 2), day = rest.substr(9, 2);
  std::string_view index = rest.substr(12);
  if (!allDigits(year) || !allDigits(month) || !allDigits(day) || !allDigits(index) || index.size() > 9)
    return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{static_cast<int>(toNumber(year))},
                                   std::chrono::month{toNumber(month)}, std::chrono::day{toNumber(day)}};
  // Digits in the right places can still be no date: 2024-02-30 is refused here.
  if (!date.ok()) return std::nullopt;
  return ArchiveName{date, toNumber(index)};
}

unsigned LogArchives::nextIndex(std::chrono::year_month_day day) const {
  unsigned next = 0;
  forEachArchive(directory_, *this, [&](const std::filesystem::path&, const ArchiveName& archive) {
    // Gaps are not filled: with indexes 0 and 3 present the answer is 4.
    if (archive.day == day) next = std::max(next, archive.index + 1);
  });
  return next;
}

std::vector<std::filesystem::path> LogArchives::removeOlderThan(std::chrono::year_month_day today,
                                                                int maxHistoryDays) const {
  // Counting in sys_days crosses month ends correctly: 2024-03-05 less 10 days is 2024-02-24,
  // which is kept, while 2024-02-23 goes.
  const std::chrono::sys_days oldestKept = std::chrono::sys_days{today} - std::chrono::days{maxHistoryDays};
  // Paths are collected first, since it is unspecified whether a running directory iterator
  // notices removals.
  std::vector<std::filesystem::path> expired;
  forEachArchive(directory_, *this, [&](const std::filesystem::path& path, const ArchiveName& archive) {
    if (std::chrono::sys_days{archive.day} < oldestKept) expired.push_back(path);
  });
  std::vector<std::filesystem::path> failed;
  for (const auto& path : expired) {
    std::error_code ec;
    // remove also answers false when the file is already gone; only a set error code counts as a
    // failure.
    if (!std::filesystem::remove(path, ec) && ec) failed.push_back(path);
  }
  return failed;
}

}  // namespace util::log
