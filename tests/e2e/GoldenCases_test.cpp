// Every directory tests/golden/<suite>/<case>/ is one run of the executable compared byte for
// byte with its expected outputs (the case format is described in tests/e2e/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "CliRun.hpp"
#include "TextDiff.hpp"

namespace e2e {
namespace {

const fs::path GOLDEN_ROOT = fs::path(TARNWICK_SOURCE_DIR) / "tests" / "golden";
const fs::path REFERENCE_DB = fs::path(TARNWICK_SOURCE_DIR) / "database" / "tarnwick-db_2_1_210.mv.db";

struct GoldenCase {
  std::string suite;
  std::string name;
  fs::path dir;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case as suite/name
// instead of as raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.suite << "/" << c.name; }

// Called while the tests are being registered, before one of them runs. The error code keeps a
// missing golden directory from throwing; the list is then empty. Plain files on either level are
// ignored.
std::vector<GoldenCase> discoverCases() {
  std::vector<GoldenCase> cases;
  std::error_code ec;
  for (const auto& suite : fs::directory_iterator(GOLDEN_ROOT, ec)) {
    if (!suite.is_directory()) continue;
    for (const auto& c : fs::directory_iterator(suite.path()))
      if (c.is_directory())
        cases.push_back({suite.path().filename().string(), c.path().filename().string(), c.path()});
  }
  // Directory iteration has no fixed order; sorting by suite and then name keeps the order of the
  // tests the same on every machine.
  std::sort(cases.begin(), cases.end(), [](const GoldenCase& a, const GoldenCase& b) {
    return std::tie(a.suite, a.name) < std::tie(b.suite, b.name);
  });
  return cases;
}

// GoogleTest allows only letters, digits and underscores here. Two cases whose names differ just
// in other characters, such as a-b and a.b in one suite, would get the same test name, which
// GoogleTest refuses.
std::string testName(const GoldenCase& c) {
  std::string name = c.suite + "_" + c.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// The value must be exactly 1; anything else, "true" included, leaves the tests comparing.
bool updating() {
  const char* v = std::getenv("TARNWICK_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

// One argument per line; an empty line is an empty argument; no file, no arguments.
std::vector<std::string> readArgs(const fs::path& file) {
  std::vector<std::string> args;
  if (!fs::exists(file)) return args;
  const std::string text = readFile(file);
  size_t start = 0;
  // A final line feed adds no argument: "a\n\nb\n" gives a, an empty argument and b, and so does
  // the same text without the last line feed.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    args.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return args;
}

bool startsWithTimestamp(std::string_view line) {
  // A d stands for any digit; every other character has to match itself, the closing blank
  // included.
  constexpr std::string_view shape = "dddd-dd-dd dd:dd:dd,ddd ";
  if (line.size() < shape.size()) return false;
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = line[i] >= '0' && line[i] <= '9';
    if (shape[i] == 'd' ? !digit : line[i] != shape[i]) return false;
  }
  return true;
}

// The log with the timestamp of each entry removed; continuation lines of a message stay whole.
std::string withoutTimestamps(const std::string& log) {
  std::string out;
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    // The end lies past the line feed, so line feeds are copied with their lines and a last line
    // without one stays without.
    end = end == std::string::npos ? log.size() : end + 1;
    std::string_view line(log.data() + start, end - start);
    // 24 is the length of the shape in startsWithTimestamp; the two have to change together.
    if (startsWithTimestamp(line)) line.remove_prefix(24);
    out += line;
    start = end;
  }
  return out;
}

// Compares one output with its expected file, or rewrites the file when updating.
void expectSame(const fs::path& expectedFile, const std::string& actual, const std::string& what) {
  // Comes before the check for a missing file, so an update also creates expected files that are
  // not there yet. Nothing is compared in this mode.
  if (updating()) {
    writeFile(expectedFile, actual);
    return;
  }
  if (!fs::exists(expectedFile)) {
    ADD_FAILURE() << what << ": missing " << expectedFile;
    return;
  }
  const std::string expected = readFile(expectedFile);
  if (expected != actual) ADD_FAILURE() << what << " differs\n" << describeDifference(expected, actual);
}

class GoldenCaseTest : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenCaseTest, MatchesExpectedOutputs) {
  const GoldenCase& c = GetParam();
  TempDir work;
  if (fs::exists(c.dir / "files")) fs::copy(c.dir / "files", work.path(), fs::copy_options::recursive);
  // The mere presence of this file asks for the database; its content is not read.
  if (fs::exists(c.dir / "needs_database")) {
    if (!fs::exists(REFERENCE_DB)) GTEST_SKIP() << "the reference database is not built: " << REFERENCE_DB;
    fs::create_directories(work.path() / "database");
    fs::copy_file(REFERENCE_DB, work.path() / "database" / REFERENCE_DB.filename());
  }

  // The home lies outside the working directory, so its files are no files of the run.
  TempDir home;
  // Decided by the case's directory alone; without one the run keeps the real home of the user.
  const bool ownHome = fs::exists(c.dir / "home");
  if (ownHome) {
    if (!privateHomeAvailable()) GTEST_SKIP() << "no user and mount namespaces here for a home of the case's own";
    fs::copy(c.dir / "home", home.path(), fs::copy_options::recursive);
  }

  const RunResult run = runCli(work.path(), readArgs(c.dir / "args"),
                               ownHome ? std::optional<fs::path>(home.path()) : std::nullopt);

  expectSame(c.dir / "expected_stdout", run.out, "standard output");
  expectSame(c.dir / "expected_stderr", run.err, "standard error");
  // Stored as text with a line feed, for example "255\n", like a file written by hand.
  expectSame(c.dir / "expected_status", std::to_string(run.status) + "\n", "exit status");

  if (fs::exists(c.dir / "expected_files")) {
    // The walk follows the expected tree, so an extra file written by the run goes unnoticed
    // unless absent_files names it, and an update adds no new entries here. An expected file that
    // the run did not write fails even when updating.
    for (const auto& entry : fs::recursive_directory_iterator(c.dir / "expected_files")) {
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), c.dir / "expected_files");
      if (!fs::exists(work.path() / relative)) {
        ADD_FAILURE() << "file not written: " << relative;
        continue;
      }
      expectSame(entry.path(), readFile(work.path() / relative), "file " + relative.string());
    }
  }
  if (fs::exists(c.dir / "absent_files")) {
    // Read like the arguments, one path per line. Empty lines are skipped because an empty path
    // would name the working directory itself, which exists.
    for (const std::string& relative : readArgs(c.dir / "absent_files"))
      if (!relative.empty()) {
        EXPECT_FALSE(fs::exists(work.path() / relative)) << "file should not exist: " << relative;
      }
  }
  // A case without this file has its log ignored, also when updating; to start checking a log,
  // create the file first and then update.
  if (fs::exists(c.dir / "expected_log")) {
    const fs::path log = work.path() / "logs" / "tarnwick.log";
    if (!fs::exists(log)) ADD_FAILURE() << "no log file written";
    else expectSame(c.dir / "expected_log", withoutTimestamps(readFile(log)), "log");
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenCaseTest, testing::ValuesIn(discoverCases()),
                         [](const testing::TestParamInfo<GoldenCase>& info) { return testName(info.param); });
// Without this, GoogleTest reports a failure when no case directories are found and the
// parameterized test has no instances.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(GoldenCaseTest);

}  // namespace
}  // namespace e2e
