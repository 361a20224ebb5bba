#pragma once
// Runs the real executable in a working directory of its own and captures what it does.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& path, const std::string& content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

// A fresh directory under the system's temporary directory, removed with its content at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tarnwick-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;  // the exit status, or 128 + signal number
};

// The password database of the current user with home as the user's home directory.
inline std::string passwdWithHome(const fs::path& home) {
  const std::string uid = std::to_string(getuid());
  std::string text;
  bool found = false;
  std::ifstream in("/etc/passwd");
  for (std::string line; std::getline(in, line);) {
    // name:password:uid:gid:gecos:home:shell
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
      const size_t colon = line.find(':', start);
      parts.push_back(line.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
    if (parts.size() == 7 && parts[2] == uid) {
      parts[5] = home.string();
      line = parts[0];
      for (size_t i = 1; i < parts.size(); ++i) line += ":" + parts[i];
      found = true;
    }
    text += line + "\n";
  }
  if (!found) text += "tester:x:" + uid + ":" + std::to_string(getgid()) + "::" + home.string() + ":/bin/sh\n";
  return text;
}

// In a child about to run the executable: a user and mount namespace of its own, in which
// passwdFile stands in for /etc/passwd (the system reads its home from there, not from the
// environment). The user keeps its ids.
inline bool enterPrivatePasswd(const std::string& passwdFile) {
  const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
  auto put = [](const char* file, const std::string& text) {
    const int fd = open(file, O_WRONLY);
    const bool ok = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) close(fd);
    return ok;
  };
  return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && put("/proc/self/setgroups", "deny") &&
         put("/proc/self/uid_map", uid + " " + uid + " 1") && put("/proc/self/gid_map", gid + " " + gid + " 1") &&
         mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(passwdFile.c_str(), "/etc/passwd", nullptr, MS_BIND, nullptr) == 0;
}

// Whether runs with a home of their own can be made on this machine.
inline bool privateHomeAvailable() {
  static const bool available = [] {
    const pid_t pid = fork();
    if (pid == 0) _exit(enterPrivatePasswd("/etc/passwd") ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  return available;
}

// The logging status lines printed at start-up when the log file cannot be used (a regex).
inline const std::string STATUS_LINES = R"((\d\d:\d\d:\d\d,\d{3} \|-(INFO|WARN|ERROR) in [^ ]+ - [^\n]+\n)+)";

// Runs the executable with the arguments, in workDir, standard input from /dev/null; with a
// home, the user's home directory is that one for the run (see privateHomeAvailable). inChild,
// when given, runs in the child just before the executable starts (limits, another user).
inline RunResult runCli(const fs::path& workDir, const std::vector<std::string>& args,
                        const std::optional<fs::path>& home = std::nullopt,
                        const std::function<void()>& inChild = {}) {
  TempDir capture;  // outside workDir, so the captures are not files of the run
  const std::string passwdPath = (capture.path() / "passwd").string();
  if (home) writeFile(passwdPath, passwdWithHome(*home));
  const std::string outPath = (capture.path() / "stdout").string();
  const std::string errPath = (capture.path() / "stderr").string();
  const std::string exe = TARNWICK_CLI_PATH;
  const std::string dir = workDir.string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(exe.c_str()));
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
    if (home && !enterPrivatePasswd(passwdPath)) _exit(126);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    if (inChild) inChild();
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  RunResult result;
  int status = 0;
  if (pid > 0 && waitpid(pid, &status, 0) == pid)
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

}  // namespace e2e
