#pragma once
// The log file: "yyyy-MM-dd HH:mm:ss,SSS LEVEL -- message" lines appended to one active file,
// which is archived at the change of day and once it has passed the size limit.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "util/log/Clock.hpp"
#include "util/log/LogArchives.hpp"
#include "util/log/Logger.hpp"
#include "util/log/StatusList.hpp"

namespace util::log {

struct RollingFilePolicy {
  std::filesystem::path directory;     // created when missing
  std::string fileName;                // the active file inside it
  std::uint64_t maxFileSize = 0;       // archived once it is larger than this
  int maxHistoryDays = 0;              // archives dated more days back are deleted

  std::filesystem::path activeFile() const { return directory / fileName; }
};

// Not synchronised: the system logs from one thread only.
class RollingFileSink : public Sink {
 public:
  // Creates the directory and opens the active file for appending. Problems are recorded in status;
  // the answer is then null.
  static std::shared_ptr<RollingFileSink> open(RollingFilePolicy policy, Clock clock,
                                               std::shared_ptr<StatusList> status);
  ~RollingFileSink() override;
  RollingFileSink(const RollingFileSink&) = delete;
  RollingFileSink& operator=(const RollingFileSink&) = delete;

  void write(Level level, std::string_view loggerName, std::string_view message) override;
  void flush() override;

  static constexpr const char* ORIGIN = "util.log.RollingFileSink[FILE]";

 private:
  RollingFileSink(RollingFilePolicy policy, Clock clock, std::shared_ptr<StatusList> status);

  bool openActiveFile(std::chrono::year_month_day dayIfEmpty);
  // Archives the active file under its day and starts a new one.
  void rollOver(std::chrono::year_month_day today);
  const LocalSecond& stampOf(std::chrono::sys_seconds second);

  RollingFilePolicy policy_;
  LogArchives archives_;
  Clock clock_;
  std::shared_ptr<StatusList> status_;
  std::string lineBuffer_;
  std::FILE* file_ = nullptr;
  std::uint64_t size_ = 0;            // bytes in the active file, buffered ones included
  std::uint64_t sizeLimit_ = 0;       // archive once size_ passes this
  std::chrono::year_month_day fileDay_{};  // day of the lines in the active file
  std::chrono::sys_seconds cachedSecond_{};
  LocalSecond cachedStamp_;
  bool hasCachedStamp_ = false;
};

}  // namespace util::log
