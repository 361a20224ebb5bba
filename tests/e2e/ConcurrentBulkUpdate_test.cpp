// Two runs writing the same output at the same time: a child process writes through the safe
// write and pauses inside it, holding the temporary file, while the real executable runs a
// bulk update into the same output.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "CliRun.hpp"
#include "delegate/AchFacade.hpp"

namespace e2e {
namespace {

const fs::path INPUT = fs::path(TARNWICK_SOURCE_DIR) / "tests" / "golden" / "bulk" / "write_fails" / "files" / "in.ach";
const std::vector<std::string> BULK_UPDATE = {"-b", "-c", "update.ini", "-i", "in.ach", "-o", "out.ach"};

// The child's write: tells the parent it holds the temporary file, then waits for its word.
int pausedToParent = -1;
int parentToPaused = -1;
ssize_t pausingWrite(int fd, const void* data, size_t size) {
  char signal = 'w';
  if (::write(pausedToParent, &signal, 1) != 1 || ::read(parentToPaused, &signal, 1) != 1) _exit(3);
  return ::write(fd, data, size);
}

// A run of the facade's write in a child process, paused before its first byte.
class PausedWrite {
 public:
  explicit PausedWrite(const fs::path& dir) {
    int toParent[2], toChild[2];
    if (::pipe(toParent) != 0 || ::pipe(toChild) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(toParent[0]);
      ::close(toChild[1]);
      pausedToParent = toParent[1];
      parentToPaused = toChild[0];
      delegate::FileCalls calls = delegate::FileCalls::system();
      calls.write = &pausingWrite;
      int status = 0;
      try {
        delegate::AchFacade facade(calls);
        auto document = facade.read((dir / "in.ach").string());
        document.getFileHeader()->setImmediateOriginName("FIRST RUN");
        facade.write(document, (dir / "out.ach").string());
      } catch (...) {
        status = 1;
      }
      _exit(status);
    }
    ::close(toParent[1]);
    ::close(toChild[0]);
    fromChild_ = toParent[0];
    toChild_ = toChild[1];
  }
  ~PausedWrite() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(fromChild_);
    ::close(toChild_);
  }

  // True once the child holds the temporary file and waits.
  bool paused() {
    pollfd ready{fromChild_, POLLIN, 0};
    char signal;
    return ::poll(&ready, 1, 20000) == 1 && ::read(fromChild_, &signal, 1) == 1;
  }
  // Lets the child finish; answers its exit status.
  int resume() {
    char go = 'g';
    if (::write(toChild_, &go, 1) != 1) return -1;
    return wait();
  }
  // Ends the child as a crash would, inside the write.
  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }

 private:
  int wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  pid_t pid_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
};

class ConcurrentBulkUpdate : public testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(INPUT, work_.path() / "in.ach");
    writeFile(work_.path() / "update.ini", "[fileheader]\nimmediateOriginName = SECOND RUN\n");
    writeFile(work_.path() / "out.ach", "previous output\n");
  }
  fs::path file(const std::string& name) const { return work_.path() / name; }
  static ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  TempDir work_;
};

TEST_F(ConcurrentBulkUpdate, ARunFindingTheTemporaryFileHeldFailsAndTouchesNeitherFile) {
  PausedWrite first(work_.path());
  ASSERT_TRUE(first.paused());
  const ino_t temporary = inodeOf(file("out.ach.tmp"));
  ASSERT_NE(temporary, 0u);

  const RunResult second = runCli(work_.path(), BULK_UPDATE);
  EXPECT_EQ(second.status, 255);
  EXPECT_EQ(second.out, "Tarnwick CLI\n");
  EXPECT_EQ(second.err, "Exception occured: Document write FAILED.\nout.ach.tmp (Being written by another run)\n");
  EXPECT_EQ(readFile(file("out.ach")), "previous output\n");
  EXPECT_EQ(inodeOf(file("out.ach.tmp")), temporary);
  EXPECT_EQ(fs::file_size(file("out.ach.tmp")), 0u);

  EXPECT_EQ(first.resume(), 0);
  const std::string output = readFile(file("out.ach"));
  EXPECT_NE(output.find("FIRST RUN"), std::string::npos);
  EXPECT_EQ(output.find("SECOND RUN"), std::string::npos);
  EXPECT_FALSE(fs::exists(file("out.ach.tmp")));
}

TEST_F(ConcurrentBulkUpdate, ATemporaryFileLeftByAKilledRunIsReplaced) {
  PausedWrite first(work_.path());
  ASSERT_TRUE(first.paused());
  first.kill();
  ASSERT_TRUE(fs::exists(file("out.ach.tmp")));

  const RunResult second = runCli(work_.path(), BULK_UPDATE);
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.err, "");
  const std::string output = readFile(file("out.ach"));
  EXPECT_NE(output.find("SECOND RUN"), std::string::npos);
  EXPECT_EQ(output.size(), 10u * 95 - 1);
  EXPECT_FALSE(fs::exists(file("out.ach.tmp")));
}

}  // namespace
}  // namespace e2e
