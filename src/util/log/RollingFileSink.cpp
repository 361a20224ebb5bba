/*
 * Appends formatted log lines to a buffered file and moves that file aside when its day or size
 * calls for it. Each write compares the line's local day and the bytes counted so far with
 * fileDay_ and sizeLimit_, and calls rollOver before adding the line if either is passed.
 * openActiveFile sets both for every file it opens, taking them from what is already on disk. A
 * null file_ means there is nowhere to write, and write and flush then do nothing.
 */
#include "util/log/RollingFileSink.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "util/Ascii.hpp"
#include "util/LineSeparator.hpp"

namespace util::log {
namespace {

// Lines gather here until the buffer fills, flush is called or the file is closed.
constexpr std::size_t BUFFER_SIZE = 64 * 1024;

}  // namespace

// archives_ reads policy_, so policy_ must stay declared before it in the class.
RollingFileSink::RollingFileSink(RollingFilePolicy policy, Clock clock, std::shared_ptr<StatusList> status)
    : policy_(std::move(policy)),
      archives_(policy_.directory, policy_.fileName),
      clock_(std::move(clock)),
      status_(std::move(status)) {}

std::shared_ptr<RollingFileSink> RollingFileSink::open(RollingFilePolicy policy, Clock clock,
                                                       std::shared_ptr<StatusList> status) {
  // make_shared can't reach the private constructor, hence the plain new.
  std::shared_ptr<RollingFileSink> sink(new RollingFileSink(std::move(policy), std::move(clock), std::move(status)));
  const RollingFilePolicy& p = sink->policy_;
  std::error_code ec;
  std::filesystem::create_directories(p.directory, ec);
  if (ec) {
    sink->status_->add(Level::Error, ORIGIN,
                       "Failed to create log directory [" + p.directory.string() + "] (" + ec.message() + ")");
    return nullptr;
  }
  if (!sink->openActiveFile(localDay(sink->clock_()))) return nullptr;
  sink->status_->add(Level::Info, ORIGIN, "Active log file name: " + p.activeFile().string());
  sink->status_->add(Level::Info, ORIGIN,
                     fmt::format("Archive file name pattern: {}_%d{{yyyy-MM-dd}}_%i, max file size {} bytes, "
                                 "max history {} days",
                                 p.activeFile().string(), p.maxFileSize, p.maxHistoryDays));
  return sink;
}

RollingFileSink::~RollingFileSink() {
  // fclose also writes out whatever is still buffered.
  if (file_) std::fclose(file_);
}

bool RollingFileSink::openActiveFile(std::chrono::year_month_day dayIfEmpty) {
  const std::filesystem::path path = policy_.activeFile();
  // Append mode creates a missing file and keeps the content of an existing one.
  file_ = std::fopen(path.c_str(), "ab");
  if (!file_) {
    status_->add(Level::Error, ORIGIN,
                 "Failed to open log file [" + path.string() + "] for appending (" + std::strerror(errno) + ")");
    return false;
  }
  // setvbuf has to come before any other operation on the stream.
  std::setvbuf(file_, nullptr, _IOFBF, BUFFER_SIZE);
  struct stat info {};
  size_ = 0;
  fileDay_ = dayIfEmpty;
  if (fstat(fileno(file_), &info) == 0 && info.st_size > 0) {
    // The lines already there are of the day the file was last written.
    size_ = static_cast<std::uint64_t>(info.st_size);
    // A file left from yesterday is thus archived under yesterday's date by today's first write.
    fileDay_ = localDay(std::chrono::system_clock::from_time_t(info.st_mtime));
  }
  // Also undoes a limit that an earlier failed rename had raised.
  sizeLimit_ = policy_.maxFileSize;
  return true;
}

void RollingFileSink::rollOver(std::chrono::year_month_day today) {
  // Closing first puts the buffered lines into the file before it is renamed.
  std::fclose(file_);
  file_ = nullptr;
  const std::filesystem::path active = policy_.activeFile();
  // fileDay_ must still be the old day here. The index has to be unused, because rename replaces
  // an existing target on POSIX systems.
  const std::filesystem::path archive = archives_.pathFor(fileDay_, archives_.nextIndex(fileDay_));
  std::error_code ec;
  std::filesystem::rename(active, archive, ec);
  if (ec)
    status_->add(Level::Error, ORIGIN,
                 "Failed to rename [" + active.string() + "] to [" + archive.string() + "] (" + ec.message() + ")");
  if (!openActiveFile(today)) return;
  // After a failed rename the old file is reopened with the day of its last change; without this
  // line, a change of day would set off another roll-over on the next write.
  fileDay_ = today;
  // Not archived: keep appending, and try again only after another full file.
  if (ec) sizeLimit_ = size_ + policy_.maxFileSize;
  for (const auto& failed : archives_.removeOlderThan(today, policy_.maxHistoryDays))
    status_->add(Level::Warn, ORIGIN, "Failed to delete old archive [" + failed.string() + "]");
}

const LocalSecond& RollingFileSink::stampOf(std::chrono::sys_seconds second) {
  // Lines within the same second share one local-time conversion and one formatted text.
  if (!hasCachedStamp_ || second != cachedSecond_) {
    cachedStamp_ = localSecond(second);
    cachedSecond_ = second;
    hasCachedStamp_ = true;
  }
  return cachedStamp_;
}

void RollingFileSink::write(Level level, std::string_view, std::string_view message) {
  if (!file_) return;
  const TimePoint now = clock_();
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now - second).count();
  // The reference points into cachedStamp_, which rollOver leaves alone, so it stays valid below.
  const LocalSecond& stamp = stampOf(second);
  if (size_ == 0) fileDay_ = stamp.day;  // nothing to archive yet
  // The size is tested before the new line is added, so a file can pass the limit by its last
  // line: with a limit of 100, a file at 90 takes 20 more bytes, and the write after that archives
  // it.
  if (stamp.day != fileDay_ || size_ > sizeLimit_) {
    std::fflush(file_);
    rollOver(stamp.day);
    // rollOver may have failed to open a new file.
    if (!file_) return;
  }
  // One buffer serves every line: a validation of a large file logs a line per finding.
  std::string& line = lineBuffer_;
  line.assign(stamp.text);
  // Digits are padded by hand: 45 ms gives ",045 ".
  const char milliDigits[] = {',', static_cast<char>('0' + millis / 100), static_cast<char>('0' + millis / 10 % 10),
                              static_cast<char>('0' + millis % 10), ' '};
  line.append(milliDigits, sizeof milliDigits);
  line += levelName(level);
  line += " -- ";
  util::ascii::appendUtf8(line, message);
  line += lineSeparator();
  std::fwrite(line.data(), 1, line.size(), file_);
  size_ += line.size();
}

void RollingFileSink::flush() {
  if (file_) std::fflush(file_);
}

}  // namespace util::log
