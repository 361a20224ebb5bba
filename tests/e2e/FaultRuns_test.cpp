// Runs of the real executable against faults of its surroundings: an output write that the
// file-size limit cuts short, a "logs" path that is a file, a working directory the tool may
// not write. Each must end with the documented message and status, and lose nothing.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <regex>

#include "CliRun.hpp"

namespace e2e {
namespace {

const fs::path SOURCE_DIR = TARNWICK_SOURCE_DIR;

// The contents are read once and kept in memory, so the copy put into a working directory and the
// later check for changes use the same bytes.
struct BulkFiles {
  std::string input = readFile(SOURCE_DIR / "tests/fixtures/achfile/well_formed_multi_batch.ach");
  std::string config = readFile(SOURCE_DIR / "samples/bulk-update.ini");

  void putInto(const fs::path& dir) const {
    writeFile(dir / "in.ach", input);
    writeFile(dir / "update.ini", config);
  }
  void expectUnchangedIn(const fs::path& dir) const {
    EXPECT_EQ(readFile(dir / "in.ach"), input);
    EXPECT_EQ(readFile(dir / "update.ini"), config);
  }
};

// The names are relative, which works because runCli changes into the working directory before it
// starts the executable.
const std::vector<std::string> BULK_ARGS = {"-b", "-c", "update.ini", "-i", "in.ach", "-o", "out.ach"};

// The output the bulk update writes when nothing gets in its way.
std::string updatedOutput(const BulkFiles& files) {
  // A directory of its own keeps this run's log and output apart from those of the calling test.
  // The output is read before the directory is removed on return.
  TempDir work;
  files.putInto(work.path());
  const RunResult run = runCli(work.path(), BULK_ARGS);
  EXPECT_EQ(run.status, 0) << run.err;
  return readFile(work.path() / "out.ach");
}

// Writes past `bytes` fail with EFBIG instead of killing the process.
std::function<void()> fileSizeLimit(rlim_t bytes) {
  // Meant for runCli's inChild: an ignored signal and a resource limit both survive execv, so they
  // bind the executable and leave the test process alone. The limit is captured by value because
  // the returned function outlives the parameter.
  return [bytes] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
  };
}

TEST(FaultRuns, ABulkUpdateWriteCutShortKeepsTheOldOutputAndReportsTheFailure) {
  const BulkFiles files;
  const std::string complete = updatedOutput(files);
  // Larger than the log of the run, smaller than the output.
  constexpr rlim_t LIMIT = 2048;
  // With an output of 2048 bytes or fewer the write would succeed and the rest of the test would
  // check nothing.
  ASSERT_GT(complete.size(), LIMIT);

  // An output that exists must survive the failed write, and one that does not exist must not
  // appear half written.
  for (const bool outputExists : {true, false}) {
    SCOPED_TRACE(outputExists ? "existing output" : "no output yet");
    TempDir work;
    files.putInto(work.path());
    if (outputExists) writeFile(work.path() / "out.ach", "the previous output\n");

    // The limit counts for each file separately, so the log and the captured standard output and
    // error stay usable as long as each is below 2048 bytes.
    const RunResult run = runCli(work.path(), BULK_ARGS, std::nullopt, fileSizeLimit(LIMIT));
    EXPECT_EQ(run.status, 255);
    EXPECT_EQ(run.out, "Tarnwick CLI\n");
    // The message names the temporary file, because that is where the write fails; out.ach itself
    // has not been touched by then.
    EXPECT_EQ(run.err, "Exception occured: Document write FAILED.\nout.ach.tmp (File too large)\n");
    if (outputExists)
      EXPECT_EQ(readFile(work.path() / "out.ach"), "the previous output\n");
    else
      EXPECT_FALSE(fs::exists(work.path() / "out.ach"));
    // The temporary file stays with what was written before the write failed.
    EXPECT_EQ(readFile(work.path() / "out.ach.tmp"), complete.substr(0, LIMIT));
    files.expectUnchangedIn(work.path());
    const std::string log = readFile(work.path() / "logs" / "tarnwick.log");
    EXPECT_NE(log.find(" ERROR -- Exception caught in AchFacade::write() out.ach.tmp (File too large)\n"),
              std::string::npos)
        << log;
  }
}

TEST(FaultRuns, ALogsPathThatIsAFileLeavesTheFileAloneAndTheCommandsRun) {
  const BulkFiles files;
  // This reference comes from a directory where nothing blocks the log, so equality later shows
  // that losing the log changes no byte of the output.
  const std::string complete = updatedOutput(files);
  const std::string logsFile = "not a directory\n";

  TempDir work;
  files.putInto(work.path());
  writeFile(work.path() / "logs", logsFile);

  const RunResult bulk = runCli(work.path(), BULK_ARGS);
  EXPECT_EQ(bulk.status, 0) << bulk.err;
  // regex_match has to cover the whole output, so anything printed besides the status lines and
  // the title fails the test.
  EXPECT_TRUE(std::regex_match(bulk.out, std::regex(STATUS_LINES + "Tarnwick CLI\n"))) << bulk.out;
  EXPECT_NE(bulk.out.find("|-ERROR in util.log.RollingFileSink[FILE] - Failed to create log directory [logs]"),
            std::string::npos)
      << bulk.out;
  EXPECT_EQ(bulk.err, "");
  EXPECT_EQ(readFile(work.path() / "out.ach"), complete);

  // Takes the bulk update's output as its input, so it depends on the run above. With -q the title
  // is left out and only the status lines remain on standard output.
  const RunResult validate = runCli(work.path(), {"-v", "-q", "-i", "out.ach", "-o", "findings.txt"});
  EXPECT_EQ(validate.status, 0) << validate.err;
  EXPECT_TRUE(std::regex_match(validate.out, std::regex(STATUS_LINES))) << validate.out;
  EXPECT_FALSE(readFile(work.path() / "findings.txt").empty());

  EXPECT_EQ(readFile(work.path() / "logs"), logsFile);
  files.expectUnchangedIn(work.path());
}

// The permissions of the working directory do not bind root: as root, the child runs as the
// user nobody.
constexpr uid_t NOBODY = 65534;

std::function<void()> unprivileged() {
  return [] {
    // The group has to change first: once the user id is no longer root, setgid would be refused.
    // Status 126 tells the test that the switch failed. A user other than root is already bound by
    // the directory's permissions and stays as it is.
    if (geteuid() == 0 && (setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(126);
  };
}

TEST(FaultRuns, AnUnwritableWorkingDirectoryRunsWithoutALogAndWritesNothing) {
  const BulkFiles files;
  TempDir work;
  files.putInto(work.path());
  writeFile(work.path() / "with-findings.ach", readFile(SOURCE_DIR / "samples/with-findings.ach"));
  // Read and search permission stay for everyone, so the child can still enter the directory and
  // list it, but cannot create entries. The input files have to be written before this.
  ASSERT_EQ(chmod(work.path().c_str(), 0555), 0);

  const RunResult console = runCli(work.path(), {"-v", "-i", "with-findings.ach"}, std::nullopt, unprivileged());
  // 126 means the change of user failed; 127 means the child could not open its captures, enter
  // the directory or start the executable, for instance because nobody has no access to its path.
  if (console.status == 126 || console.status == 127)
    GTEST_SKIP() << "cannot run the executable as user nobody (status " << console.status << ")";
  // Findings do not count as a failed run: three errors are listed and the status is still 0.
  EXPECT_EQ(console.status, 0);
  // The expected text is a regular expression, hence the escaped asterisk in the File ID Modifier
  // line.
  EXPECT_TRUE(std::regex_match(
      console.out, std::regex(STATUS_LINES + "Tarnwick CLI\n"
                                             "1 : FileHeader -- Immediate Destination -- ABA lookup failed\n"
                                             "1 : FileHeader -- File ID Modifier -- Bad format: \\*\n"
                                             "1 : FileHeader -- Immediate Origin Name -- empty value\n"
                                             "Process complete, total errors: 3\n")))
      << console.out;
  EXPECT_NE(console.out.find("|-ERROR in util.log.RollingFileSink[FILE] - Failed to create log directory [logs] "
                             "(Permission denied)\n"),
            std::string::npos)
      << console.out;

  // When the findings file cannot be created, the status alone tells of it and standard error
  // stays empty, unlike the bulk update below, which prints a message.
  const RunResult findingsFile =
      runCli(work.path(), {"-v", "-i", "with-findings.ach", "-o", "findings.txt"}, std::nullopt, unprivileged());
  EXPECT_EQ(findingsFile.status, 255);
  EXPECT_TRUE(std::regex_match(findingsFile.out, std::regex(STATUS_LINES + "Tarnwick CLI\n"))) << findingsFile.out;
  EXPECT_EQ(findingsFile.err, "");

  const RunResult bulk = runCli(work.path(), BULK_ARGS, std::nullopt, unprivileged());
  EXPECT_EQ(bulk.status, 255);
  EXPECT_TRUE(std::regex_match(bulk.out, std::regex(STATUS_LINES + "Tarnwick CLI\n"))) << bulk.out;
  EXPECT_EQ(bulk.err, "Exception occured: Document write FAILED.\nout.ach.tmp (Permission denied)\n");

  // Gives back write permission, without which a user other than root could not remove the
  // directory's entries at the end.
  ASSERT_EQ(chmod(work.path().c_str(), 0700), 0);
  files.expectUnchangedIn(work.path());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(work.path())) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before the comparison. The
  // exact list also proves that no logs directory, temporary file or findings file was left
  // behind.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"in.ach", "update.ini", "with-findings.ach"}));
}

}  // namespace
}  // namespace e2e
