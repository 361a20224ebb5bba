/*
 * Exercises the rolling log file through its files on disk: line format, appending, archiving by
 * size and by day, deletion of old archives, and failures to open. The tests move the fake clock
 * or prepare files with chosen modification times, write through the sink, and read the results
 * back. Output is buffered, so a test closes or flushes the sink, or logs an error, before it
 * compares the active file's content.
 */
#include "util/log/RollingFileSink.hpp"

#include <gtest/gtest.h>

#include "LogTestSupport.hpp"

using namespace logtest;
using util::log::Level;
using util::log::RollingFilePolicy;
using util::log::RollingFileSink;
using util::log::StatusList;

namespace {

class RollingFileSinkTest : public testing::Test {
 protected:
  // The policy keeps ten days of history. The sink reads the fixture's clock by reference and
  // reports to the shared status list, so a test can change the time after opening.
  std::shared_ptr<RollingFileSink> open(std::uint64_t maxFileSize = 2 * 1024 * 1024) {
    RollingFilePolicy policy{dir.path() / "logs", "tarnwick.log", maxFileSize, 10};
    return RollingFileSink::open(policy, clock.clock(), status);
  }
  fs::path logs() const { return dir.path() / "logs"; }
  std::string active() const { return readFile(logs() / "tarnwick.log"); }
  // A missing archive reads as an empty string, so comparing with expected text also proves that
  // the file exists.
  std::string archive(const std::string& suffix) const { return readFile(logs() / ("tarnwick.log_" + suffix)); }

  ScratchDir dir;
  FakeClock clock;
  std::shared_ptr<StatusList> status = std::make_shared<StatusList>();
};

TEST_F(RollingFileSinkTest, WritesTimestampLevelAndMessage) {
  auto sink = open();
  ASSERT_TRUE(sink);
  // The sink writes the message as it stands: braces are not filled in and the logger name is left
  // out. The byte FF is not valid UTF-8 and comes out as the replacement character, EF BF BD.
  const struct {
    Level level;
    const char* message;
    const char* line;
  } cases[] = {
      {Level::Trace, "t", "2024-03-10 09:05:01,007 TRACE -- t\n"},
      {Level::Debug, "d {}", "2024-03-10 09:05:01,007 DEBUG -- d {}\n"},
      {Level::Info, ">>> Loading", "2024-03-10 09:05:01,007 INFO -- >>> Loading\n"},
      {Level::Warn, "w", "2024-03-10 09:05:01,007 WARN -- w\n"},
      {Level::Error, "caf\xFF", "2024-03-10 09:05:01,007 ERROR -- caf\xEF\xBF\xBD\n"},
  };
  clock.now = local(2024, 3, 10, 9, 5, 1, 7);
  std::string expected;
  for (const auto& c : cases) {
    sink->write(c.level, "com.Brevantis.X", c.message);
    expected += c.line;
  }
  sink.reset();  // closing flushes
  EXPECT_EQ(active(), expected);
}

TEST_F(RollingFileSinkTest, CreatesTheDirectoryAndAppendsToAnExistingFile) {
  writeFile(logs() / "tarnwick.log", "earlier\n", clock.now);
  auto sink = open();
  ASSERT_TRUE(sink);
  sink->write(Level::Info, "n", "later");
  // The sink is still open here, so without the flush the line might not have reached the disk.
  sink->flush();
  EXPECT_EQ(active(), "earlier\n2024-03-10 12:00:00,000 INFO -- later\n");
}

TEST_F(RollingFileSinkTest, ArchivesOnceTheFileHasPassedTheSizeLimit) {
  auto sink = open(100);
  // Lines of 61 bytes: two fit under the limit, the third finds the file past it.
  const std::string text(27, 'x');
  // The size is looked at before a line is written: after one line it is 61, not past 100; after
  // two it is 122, so the third line starts a new file. Five lines therefore give two archives of
  // two lines and an active file with one.
  for (int i = 1; i <= 5; ++i) sink->write(Level::Info, "n", text + std::to_string(i));
  sink.reset();
  const std::string prefix = "2024-03-10 12:00:00,000 INFO -- " + text;
  EXPECT_EQ(archive("2024-03-10_0"), prefix + "1\n" + prefix + "2\n");
  EXPECT_EQ(archive("2024-03-10_1"), prefix + "3\n" + prefix + "4\n");
  EXPECT_EQ(active(), prefix + "5\n");
}

TEST_F(RollingFileSinkTest, ArchivesAtTheChangeOfDayAndCountsEachDayFromZero) {
  auto sink = open(100);
  clock.now = local(2024, 3, 10, 23, 59, 59, 999);
  sink->write(Level::Info, "n", "last of the day");
  // The first line is only 48 bytes, so the date alone causes this rollover. The archive takes the
  // day of its content, the 10th, and the later size rollover starts again at index 0 for the
  // 11th.
  clock.now = local(2024, 3, 11, 0, 0, 0, 0);
  const std::string text(28, 'y');  // 61-byte lines
  for (int i = 0; i < 3; ++i) sink->write(Level::Info, "n", text);
  sink.reset();
  EXPECT_EQ(archive("2024-03-10_0"), "2024-03-10 23:59:59,999 INFO -- last of the day\n");
  const std::string line = "2024-03-11 00:00:00,000 INFO -- " + text + "\n";
  EXPECT_EQ(archive("2024-03-11_0"), line + line);
  EXPECT_EQ(active(), line);
}

TEST_F(RollingFileSinkTest, ContinuesTheIndexOfTheArchivesAlreadyThere) {
  writeFile(logs() / "tarnwick.log_2024-03-10_0", "a\n", clock.now);
  writeFile(logs() / "tarnwick.log_2024-03-10_1", "b\n", clock.now);
  writeFile(logs() / "tarnwick.log_2024-03-09_7", "c\n", clock.now);
  // At 121 bytes the existing file is already past the limit of 100, so the first new line must go
  // to a fresh one. The highest index for the 10th is 1, which makes this archive 2; index 7
  // belongs to another day and does not count.
  writeFile(logs() / "tarnwick.log", std::string(120, 'z') + "\n", clock.now);
  auto sink = open(100);
  sink->write(Level::Info, "n", "new");
  sink.reset();
  EXPECT_EQ(archive("2024-03-10_2"), std::string(120, 'z') + "\n");
  EXPECT_EQ(archive("2024-03-10_0"), "a\n");
  EXPECT_EQ(active(), "2024-03-10 12:00:00,000 INFO -- new\n");
}

TEST_F(RollingFileSinkTest, ArchivesAnOldFileUnderTheDayItWasWritten) {
  // Fourteen bytes are far below the default limit, so only the modification date can cause the
  // archiving and supply the day in its name.
  writeFile(logs() / "tarnwick.log", "from saturday\n", local(2024, 3, 8, 18));
  auto sink = open();
  sink->write(Level::Info, "n", "monday");
  sink.reset();
  EXPECT_EQ(archive("2024-03-08_0"), "from saturday\n");
  EXPECT_EQ(active(), "2024-03-10 12:00:00,000 INFO -- monday\n");
}

TEST_F(RollingFileSinkTest, DeletesArchivesOlderThanTheHistoryAtRollover) {
  // Age is judged by the date in the name. Names without a real date or a numeric index, such as
  // 2024-02-30_0 or 2024-02-29_x, are left alone, as are files of another log. An archive exactly
  // ten days old stays.
  const char* kept[] = {"tarnwick.log_2024-03-01_0", "tarnwick.log_2024-03-09_3", "tarnwick.log_old",
                        "tarnwick.log_2024-02-30_0", "other.log_2024-01-01_0", "tarnwick.log_2024-02-29_x"};
  const char* deleted[] = {"tarnwick.log_2024-02-29_0", "tarnwick.log_2023-12-31_12"};
  for (const char* name : kept) writeFile(logs() / name, "k\n", clock.now);
  for (const char* name : deleted) writeFile(logs() / name, "d\n", clock.now);
  clock.now = local(2024, 3, 10, 23);
  auto sink = open();
  sink->write(Level::Info, "n", "sunday");
  EXPECT_TRUE(fs::exists(logs() / "tarnwick.log_2024-02-29_0")) << "nothing is deleted before a rollover";
  clock.now = local(2024, 3, 11, 1);  // ten days after 2024-03-01, eleven after 2024-02-29
  sink->write(Level::Info, "n", "monday");
  for (const char* name : kept) EXPECT_TRUE(fs::exists(logs() / name)) << name;
  for (const char* name : deleted) EXPECT_FALSE(fs::exists(logs() / name)) << name;
  EXPECT_TRUE(fs::exists(logs() / "tarnwick.log_2024-03-10_0"));
}

TEST_F(RollingFileSinkTest, ReportsADirectoryThatCannotBeCreated) {
  writeFile(dir.path() / "logs", "a file, not a directory\n", clock.now);
  EXPECT_FALSE(open());
  ASSERT_EQ(status->messages().size(), 1u);
  EXPECT_EQ(status->messages()[0].level, Level::Error);
  // A result of 0 from rfind with start 0 means the text begins with this prefix; the system's
  // reason after the bracket is left open.
  EXPECT_EQ(status->messages()[0].text.rfind("Failed to create log directory [" + logs().string() + "] (", 0), 0u)
      << status->messages()[0].text;
}

TEST_F(RollingFileSinkTest, ReportsAFileThatCannotBeOpened) {
  // A directory bearing the log file's name lets the parent be created but makes opening fail,
  // which separates this case from the previous one.
  fs::create_directories(logs() / "tarnwick.log");
  EXPECT_FALSE(open());
  ASSERT_EQ(status->messages().size(), 1u);
  EXPECT_EQ(status->messages()[0].text,
            "Failed to open log file [" + (logs() / "tarnwick.log").string() + "] for appending (Is a directory)");
}

TEST_F(RollingFileSinkTest, LoggersFlushItAtEveryError) {
  std::shared_ptr<util::log::Sink> sink = open();
  auto previous = util::log::setSink(sink);
  const auto& logger = util::log::getLogger("com.Brevantis.Norquill.SinkTest");
  logger.info("kept in the buffer {}", 1);
  logger.error("then written with this {}", 2);
  // Read while the sink is still open: the info line is on disk only because the error after it
  // flushed both.
  EXPECT_EQ(active(),
            "2024-03-10 12:00:00,000 INFO -- kept in the buffer 1\n"
            "2024-03-10 12:00:00,000 ERROR -- then written with this 2\n");
  // The installed sink uses this fixture's clock, so it must be replaced before the fixture goes.
  // A failed EXPECT does not leave the test early, so this line is still reached.
  util::log::setSink(previous);
}

}  // namespace
