// Times the real tarnwick-cli on generated files: per workload one warm-up run, then N timed runs
// (median wall time, peak resident memory from wait4), the same for `wc -l` on the same file as
// the floor, and the SHA-256 of every output so that runs before and after a change can be
// compared. Prints one table.
//
//   run_bench --cli PATH --generator PATH --data DIR [--work DIR] [--runs N] [--only NAME,...]
//
// DIR keeps the generated files (made again only when their parameters change); every workload
// runs in WORK/<name>/ (default DIR/../bench-work), which keeps its last outputs.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// What one child process cost and how it ended. A failed command is a value here, not an
// exception; the callers decide what it means.
struct RunResult {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  long maxRssKiB = 0;
  int exitStatus = 0;  // the exit code, or 128 + signal
};

// Runs argv in dir with stdout and stderr sent to the given files (/dev/null when empty).
// The runner itself stays small: the child's peak RSS may include what it had at fork time.
RunResult runProcess(const std::vector<std::string>& argv, const fs::path& dir, const fs::path& out,
                     const fs::path& err) {
  // Pointers into the caller's strings, with the closing null that execvp needs. The list is built
  // before fork, so the child has nothing to allocate.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  timespec start{}, end{};
  // The monotonic clock is not moved by changes to the system time. The measured span includes
  // fork, exec and the child's setup.
  clock_gettime(CLOCK_MONOTONIC, &start);
  const pid_t pid = fork();
  if (pid < 0) fail(std::string("fork: ") + std::strerror(errno));
  if (pid == 0) {
    // Shared by all three streams. A failure ends the child with 126, which the parent sees as its
    // exit status.
    auto redirect = [](const fs::path& path, int target, int flags) {
      const int fd = ::open(path.empty() ? "/dev/null" : path.c_str(), flags, 0644);
      if (fd < 0 || dup2(fd, target) < 0) _exit(126);
      close(fd);
    };
    // Comes before the files are opened and the program is started, so relative paths among them
    // are resolved in dir.
    if (chdir(dir.c_str()) != 0) _exit(126);
    redirect({}, STDIN_FILENO, O_RDONLY);
    redirect(out, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    redirect(err, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit, unlike exit, does not flush the output buffers copied
    // from the parent, which would print their contents twice.
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 reports the usage of this one child; getrusage for children would mix in the earlier
  // ones.
  if (wait4(pid, &status, 0, &usage) != pid) fail(std::string("wait4: ") + std::strerror(errno));
  clock_gettime(CLOCK_MONOTONIC, &end);
  RunResult result;
  // The nanosecond part may be negative and the sum is still right: from 1.9 s to 3.1 s is 2 - 0.8
  // = 1.2 s.
  result.wallSeconds = static_cast<double>(end.tv_sec - start.tv_sec) + (end.tv_nsec - start.tv_nsec) * 1e-9;
  result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  // Linux reports this in KiB.
  result.maxRssKiB = usage.ru_maxrss;
  // As in a shell: a child ended by signal 9 gives 137.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The SHA-256 of a file, by coreutils' sha256sum; "-" for a file that does not exist.
std::string sha256(const fs::path& file, const fs::path& scratch) {
  // Lets a workload whose output file was never written be reported instead of stopping the
  // benchmark.
  if (!fs::exists(file)) return "-";
  const fs::path out = scratch / ".sha256";
  // The path is made absolute because the child changes to scratch first.
  const RunResult result = runProcess({"sha256sum", "-b", fs::absolute(file).string()}, scratch, out, {});
  const std::string text = readText(out);
  fs::remove(out);
  // The output starts with the 64 hexadecimal digits of the hash; anything shorter is a failure.
  if (result.exitStatus != 0 || text.size() < 64) fail("sha256sum failed on " + file.string());
  return text.substr(0, 64);
}

// Counts newline characters, as wc -l does, so a last line without one is not counted.
int64_t countLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  char buffer[65536];
  int64_t lines = 0;
  // The last, partly filled read sets the stream's fail state but still delivers bytes; gcount
  // lets them be counted before the loop ends.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    lines += std::count(buffer, buffer + in.gcount(), '\n');
    if (!in) break;
  }
  return lines;
}

// Takes a copy because it sorts. The list must not be empty: {3, 1, 2} gives 2 and {4, 1, 3, 2}
// gives 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Dataset {
  std::string file;                // name under the data directory
  // The first one is the generator's command; generate() puts the output path right after it.
  std::vector<std::string> args;   // generator arguments after the output name
};

// One tool invocation to measure. Its two data files are named as in the datasets of main, which
// is how main knows what to generate.
struct Workload {
  std::string name;
  std::string description;
  std::string achFile;             // data file, linked into the work directory as inputName
  std::string inputName;
  std::string database;            // data file, copied to database/tarnwick-db_2_1_210.mv.db
  std::vector<std::string> cliArgs;
  std::string outputFile;          // written by the tool in its work directory; empty: none
  int64_t entries = 0;
  bool timed = true;               // false: one run, for the checksums only
};

// Written as conf.ini into every work directory; of the workloads in main, only w1-b names it on
// its command line.
constexpr const char* kBulkConfig =
    "; Bulk update of the benchmark: a header name, a company name and the check digit.\n"
    "[fileheader]\n"
    "immediateDestinationName = TARNWICK CLEARING BANK\n"
    "[batchheader]\n"
    "copmanyName = TARNWICK HOLDING\n"
    "[transaction]\n"
    "checkDigit = 7\n";

// After parseOptions all paths are absolute and runs is at least 1.
struct Options {
  std::string cli;
  std::string generator;
  std::string schema = std::string(TARNWICK_SOURCE_DIR) + "/database/schema.sql";
  fs::path data;
  fs::path work;
  int runs = 5;
  std::set<std::string> only;
};

Options parseOptions(int argc, char** argv) {
  Options options;
  // Each option takes a value, so the loop moves two arguments at a time.
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) fail("missing value of " + name);
    const std::string value = argv[++i];
    if (name == "--cli") options.cli = value;
    else if (name == "--generator") options.generator = value;
    else if (name == "--schema") options.schema = value;
    else if (name == "--data") options.data = value;
    else if (name == "--work") options.work = value;
    else if (name == "--runs") options.runs = std::atoi(value.c_str());
    else if (name == "--only") {
      // Empty items are dropped, so "w1,,w2" names two workloads. An empty set later means all of
      // them.
      std::stringstream list(value);
      for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) options.only.insert(item);
    } else fail("unknown option " + name);
  }
  if (options.cli.empty() || options.generator.empty() || options.data.empty())
    fail("usage: run_bench --cli PATH --generator PATH --data DIR [--work DIR] [--runs N] [--only NAME,...]");
  if (options.runs < 1) fail("--runs needs a number of at least 1");
  // The children run in other directories, where a relative path would point elsewhere. A bare
  // program name is therefore looked for in the current directory, not in PATH.
  options.cli = fs::absolute(options.cli).string();
  options.generator = fs::absolute(options.generator).string();
  options.schema = fs::absolute(options.schema).string();
  options.data = fs::absolute(options.data);
  // By default a sibling of the data directory: data in /x/data gives /x/bench-work.
  options.work = options.work.empty() ? options.data.parent_path() / "bench-work" : fs::absolute(options.work);
  return options;
}

// Starts from an empty directory, so outputs kept from an earlier benchmark of this workload are
// deleted here.
void prepareWorkDirectory(const Options& options, const Workload& workload, const fs::path& dir) {
  fs::remove_all(dir);
  fs::create_directories(dir / "database");
  // The database is a copy of its own, so whatever the tool does to it stays out of the generated
  // file that other workloads share.
  fs::copy_file(options.data / workload.database, dir / "database" / "tarnwick-db_2_1_210.mv.db");
  // A link saves copying a large file. Its target is absolute, as a relative one would be resolved
  // from dir.
  fs::create_symlink(options.data / workload.achFile, dir / workload.inputName);
  std::ofstream(dir / "conf.ini", std::ios::binary) << kBulkConfig;
}

// Each run starts without the previous run's log and output.
void resetRun(const Workload& workload, const fs::path& dir) {
  fs::remove_all(dir / "logs");
  // With the old file gone, a run that writes no output shows up as "-" and not as the previous
  // run's checksum.
  if (!workload.outputFile.empty()) fs::remove(dir / workload.outputFile);
}

struct Checksums {
  std::string out, err, file;
  // Compares all three checksums; measure() uses it to tell whether the runs agree.
  bool operator==(const Checksums&) const = default;
};

struct Measured {
  // Points into the workload list of main, which has to outlive the results.
  const Workload* workload = nullptr;
  double fileMB = 0;
  double medianSeconds = 0, minSeconds = 0, maxSeconds = 0, medianCpu = 0;
  long peakRssKiB = 0;
  double floorSeconds = 0;
  Checksums checksums;
  bool stable = true;  // every run gave the same outputs
  int exitStatus = 0;
  int64_t stdoutLines = 0;
};

// Runs one workload in its own directory and gathers times, memory and checksums. Timing happens
// inside runProcess, so the cleaning and hashing between runs are not part of it.
Measured measure(const Options& options, const Workload& workload) {
  const fs::path dir = options.work / workload.name;
  prepareWorkDirectory(options, workload, dir);
  std::vector<std::string> argv{options.cli};
  argv.insert(argv.end(), workload.cliArgs.begin(), workload.cliArgs.end());
  const fs::path out = dir / "stdout.txt", err = dir / "stderr.txt";

  Measured m;
  m.workload = &workload;
  m.fileMB = static_cast<double>(fs::file_size(options.data / workload.achFile)) / 1e6;
  std::vector<double> wall, cpu;
  std::optional<Checksums> first;
  // One run more than asked for serves as the warm-up; an untimed workload runs once.
  const int runs = workload.timed ? options.runs + 1 : 1;
  for (int run = 0; run < runs; ++run) {
    resetRun(workload, dir);
    const RunResult result = runProcess(argv, dir, out, err);
    const Checksums sums{sha256(out, dir), sha256(err, dir),
                         workload.outputFile.empty() ? "" : sha256(dir / workload.outputFile, dir)};
    // The first run, warm-up included, is the reference for all later ones.
    if (!first) first = sums;
    if (!(sums == *first)) m.stable = false;
    // A failing run does not stop the benchmark; the last non-zero status is kept for the report.
    if (result.exitStatus != 0) m.exitStatus = result.exitStatus;
    // Stands after the checks above, so the warm-up's outputs and exit status still count. An
    // untimed workload keeps its single run, because median and min_element below need at least
    // one value.
    if (run == 0 && workload.timed) continue;  // the warm-up
    wall.push_back(result.wallSeconds);
    cpu.push_back(result.cpuSeconds);
    m.peakRssKiB = std::max(m.peakRssKiB, result.maxRssKiB);
  }
  m.checksums = *first;
  // Counts the output of the last run, the one still on disk.
  m.stdoutLines = countLines(out);
  m.medianSeconds = median(wall);
  m.minSeconds = *std::min_element(wall.begin(), wall.end());
  m.maxSeconds = *std::max_element(wall.begin(), wall.end());
  m.medianCpu = median(cpu);

  if (workload.timed) {
    std::vector<double> floor;
    // Also one warm-up and then the same number of runs. wc reads the file through the same link
    // as the tool does, which makes the two times comparable.
    for (int run = 0; run <= options.runs; ++run) {
      const RunResult result = runProcess({"wc", "-l", workload.inputName}, dir, {}, {});
      if (result.exitStatus != 0) fail("wc -l failed in " + dir.string());
      if (run > 0) floor.push_back(result.wallSeconds);
    }
    m.floorSeconds = median(floor);
  }
  return m;
}

// Called on every start of the benchmark: the generator itself compares its stamp and leaves an
// up-to-date file alone.
void generate(const Options& options, const Dataset& dataset) {
  std::vector<std::string> argv{options.generator, dataset.args[0], (options.data / dataset.file).string()};
  argv.insert(argv.end(), dataset.args.begin() + 1, dataset.args.end());
  const RunResult result = runProcess(argv, options.data, {}, options.data / ".generator.log");
  // Printed before the status is checked, so the generator's own message appears when it fails.
  std::cerr << readText(options.data / ".generator.log");
  if (result.exitStatus != 0) fail("generating " + dataset.file + " failed");
}

std::string fixed(double value, int places) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", places, value);
  return text;
}

std::string withCommas(int64_t value) {
  std::string digits = std::to_string(value), text;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where the digits still to come are a multiple of three: 1234567 gets one before
    // the 2 and one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

std::string pad(const std::string& text, size_t width, bool right = true) {
  // Longer text is not cut; it pushes the rest of its row to the right.
  if (text.size() >= width) return text;
  return right ? std::string(width - text.size(), ' ') + text : text + std::string(width - text.size(), ' ');
}

void printTable(const Options& options, const std::vector<Measured>& results) {
  std::cout << "\nEnd-to-end benchmark: median of " << options.runs << " runs after one warm-up\n\n";
  // The widths are repeated in the row code below, so a changed column has to be changed in both
  // places.
  const std::vector<std::pair<std::string, size_t>> columns = {
      {"workload", 7},    {"entries", 10},   {"file MB", 8},  {"median s", 9}, {"min s", 7},
      {"max s", 7},       {"cpu s", 7},      {"entries/s", 11}, {"peak RSS MB", 12}, {"RSS/file", 9},
      {"floor s (wc -l)", 15}};
  std::string header, rule;
  for (size_t i = 0; i < columns.size(); ++i) {
    header += pad(columns[i].first, columns[i].second, i != 0) + "  ";
    rule += std::string(columns[i].second, '-') + "  ";
  }
  // Removes the blanks that padding leaves at the end of a line.
  auto trimmed = [](std::string line) { return line.erase(line.find_last_not_of(' ') + 1); };
  std::cout << trimmed(header) << "\n" << trimmed(rule) << "\n";
  for (const Measured& m : results) {
    if (!m.workload->timed) continue;
    // From KiB to megabytes of 1,000,000 bytes, the unit of fileMB, so that their ratio is valid.
    const double rssMB = static_cast<double>(m.peakRssKiB) * 1024 / 1e6;
    std::cout << pad(m.workload->name, 7, false) << "  " << pad(withCommas(m.workload->entries), 10) << "  "
              << pad(fixed(m.fileMB, 2), 8) << "  " << pad(fixed(m.medianSeconds, 3), 9) << "  "
              << pad(fixed(m.minSeconds, 3), 7) << "  " << pad(fixed(m.maxSeconds, 3), 7) << "  "
              << pad(fixed(m.medianCpu, 3), 7) << "  "
              << pad(withCommas(static_cast<int64_t>(m.workload->entries / m.medianSeconds)), 11) << "  "
              << pad(fixed(rssMB, 1), 12) << "  " << pad(fixed(rssMB / m.fileMB, 2) + "x", 9) << "  "
              << pad(fixed(m.floorSeconds, 3), 15) << "\n";
  }

  // Gives null for a workload left out by --only; the ratios below are printed only when both
  // sides were measured.
  auto find = [&](const std::string& name) -> const Measured* {
    for (const Measured& m : results)
      if (m.workload->name == name) return &m;
    return nullptr;
  };
  std::cout << "\n";
  if (const Measured *w1 = find("w1"), *big = find("w1-1M"); w1 && big)
    std::cout << "w1-1M / w1 time: " << fixed(big->medianSeconds / w1->medianSeconds, 2) << "x\n";
  if (const Measured *w1 = find("w1"), *bulk = find("w1-b"); w1 && bulk)
    std::cout << "w1-b / w1 time:  " << fixed(bulk->medianSeconds / w1->medianSeconds, 2) << "x\n";

  // A child's peak may include the memory it had at fork, so this figure shows how far small
  // values above can be trusted.
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  std::cout << "runner's own peak RSS: " << fixed(static_cast<double>(self.ru_maxrss) * 1024 / 1e6, 1)
            << " MB (a child's peak may include it)\n";

  std::cout << "\nWorkloads (run in " << options.work.string() << "/<workload>/):\n";
  for (const Measured& m : results) {
    std::cout << "  " << pad(m.workload->name, 7, false) << "  " << m.workload->description << "\n"
              << "           tarnwick-cli";
    for (const std::string& arg : m.workload->cliArgs) std::cout << " " << arg;
    std::cout << "   (database: " << m.workload->database << ")\n";
  }

  std::cout << "\nOutput checksums (SHA-256; stdout lines = findings under -q):\n";
  // Unlike the table, this list includes the untimed workloads, which exist for their checksums.
  for (const Measured& m : results) {
    std::cout << "  " << pad(m.workload->name, 7, false) << "  exit " << m.exitStatus << ", stdout lines "
              << m.stdoutLines << (m.stable ? "" : ", OUTPUTS DIFFER BETWEEN RUNS") << "\n"
              << "           stdout " << m.checksums.out << "\n"
              << "           stderr " << m.checksums.err << "\n";
    if (!m.workload->outputFile.empty())
      std::cout << "           " << m.workload->outputFile << " " << m.checksums.file << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parseOptions(argc, argv);
    fs::create_directories(options.data);
    fs::create_directories(options.work);

    const std::string skewed = "skewed", distinct = "distinct";
    // The options here are the generator's stamp parameters; changing one makes that file again on
    // the next run.
    const std::vector<Dataset> datasets = {
        {"banks-20000.db", {"db", "--banks", "20000", "--schema", options.schema}},
        {"banks-200000.db", {"db", "--banks", "200000", "--schema", options.schema}},
        {"banks-none.db", {"db", "--banks", "0", "--schema", options.schema}},
        {"w1-200000.ach", {"ach", "--entries", "200000", "--banks", "20000", "--pick", skewed}},
        {"w1-1000000.ach", {"ach", "--entries", "1000000", "--banks", "20000", "--pick", skewed}},
        {"w2-200000.ach", {"ach", "--entries", "200000", "--banks", "200000", "--pick", distinct}},
    };
    const std::vector<std::string> validate = {"-v", "-q", "-i", "w1.ach"};
    // Stays unchanged until the end of main, since chosen and the results hold pointers to its
    // elements.
    const std::vector<Workload> all = {
        {"w1", "200,000 entries, banks drawn from 20,000 with weight 1/k^1.1, all listed", "w1-200000.ach", "w1.ach",
         "banks-20000.db", validate, "", 200000, true},
        {"w2", "200,000 entries, every one a different listed bank", "w2-200000.ach", "w2.ach", "banks-200000.db",
         {"-v", "-q", "-i", "w2.ach"}, "", 200000, true},
        {"w3", "the w1 file against an empty directory", "w1-200000.ach", "w1.ach", "banks-none.db", validate, "",
         200000, true},
        {"w1-1M", "w1 at 1,000,000 entries", "w1-1000000.ach", "w1.ach", "banks-20000.db", validate, "", 1000000,
         true},
        {"w1-b", "bulk update of the w1 file", "w1-200000.ach", "w1.ach", "banks-20000.db",
         {"-b", "-c", "conf.ini", "-i", "w1.ach", "-o", "out.ach", "-q"}, "out.ach", 200000, true},
        {"w3-txt", "checksums only: w3 with a findings file and the count line", "w1-200000.ach", "w1.ach",
         "banks-none.db", {"-v", "-i", "w1.ach", "-o", "findings.txt"}, "findings.txt", 200000, false},
        {"w3-json", "checksums only: w3 with a JSON findings file", "w1-200000.ach", "w1.ach", "banks-none.db",
         {"-v", "-j", "-i", "w1.ach", "-o", "findings.json"}, "findings.json", 200000, false},
    };

    std::vector<const Workload*> chosen;
    // A set, because workloads share files: w1-200000.ach serves five of them and is generated
    // once.
    std::set<std::string> needed;
    for (const Workload& workload : all) {
      if (!options.only.empty() && !options.only.count(workload.name)) continue;
      chosen.push_back(&workload);
      needed.insert(workload.achFile);
      needed.insert(workload.database);
    }
    // A name in --only that matches nothing is passed over; it is an error only when no workload
    // is left.
    if (chosen.empty()) fail("--only names no workload");
    for (const Dataset& dataset : datasets)
      if (needed.count(dataset.file)) generate(options, dataset);

    std::vector<Measured> results;
    for (const Workload* workload : chosen) {
      // endl flushes, so the name is visible while the workload is still running.
      std::cerr << "run_bench: " << workload->name << " ..." << std::endl;
      results.push_back(measure(options, *workload));
    }
    printTable(options, results);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "run_bench: " << failure.what() << "\n";
    return 1;
  }
}
