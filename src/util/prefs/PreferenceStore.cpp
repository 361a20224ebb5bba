#include "util/prefs/PreferenceStore.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

namespace util::prefs {

namespace {

std::optional<std::filesystem::path>& testRoot() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::optional<std::filesystem::path> homeFromPasswordDatabase() {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  for (;;) {
    int rc = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0')
      return std::nullopt;
    return std::filesystem::path(found->pw_dir);
  }
}

// The user's home does not change while the process runs.
const std::optional<std::filesystem::path>& home() {
  static const std::optional<std::filesystem::path> dir = homeFromPasswordDatabase();
  return dir;
}

// What the store last read of one node file, and how that file looked then.
struct Snapshot {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  std::chrono::steady_clock::time_point checkedAt{};
  std::map<std::string, std::string, std::less<>> values;  // a key's last line counts
};

// Not synchronised: the system reads preferences on one thread only.
struct SnapshotCache {
  std::chrono::steady_clock::duration syncInterval = std::chrono::seconds(1);
  std::map<std::string, Snapshot, std::less<>> byFile;  // by the file's path text
  std::map<std::string, std::shared_ptr<const std::filesystem::path>, std::less<>> nodeFiles;  // name -> file
};

SnapshotCache& cache() {
  static SnapshotCache instance;
  return instance;
}

// Blanks and tabs around a key or a value are not part of it.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A monotonic time good to a few milliseconds, which a once-a-second check needs, at a fraction of
// the cost of the precise clock (a validation asks once per entry).
std::chrono::steady_clock::time_point coarseNow() {
  timespec t{};
  if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &t) != 0) return std::chrono::steady_clock::now();
  return std::chrono::steady_clock::time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
}

bool sameFile(const Snapshot& snapshot, bool exists, const struct stat& st) {
  if (snapshot.exists != exists) return false;
  if (!exists) return true;
  return snapshot.device == st.st_dev && snapshot.inode == st.st_ino && snapshot.size == st.st_size &&
         snapshot.modified.tv_sec == st.st_mtim.tv_sec && snapshot.modified.tv_nsec == st.st_mtim.tv_nsec;
}

void load(Snapshot& snapshot, const std::filesystem::path& file, bool exists, const struct stat& st) {
  snapshot = Snapshot{};
  snapshot.exists = exists;
  if (!exists) return;
  snapshot.device = st.st_dev;
  snapshot.inode = st.st_ino;
  snapshot.size = st.st_size;
  snapshot.modified = st.st_mtim;
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view text = trimmed(line);
    if (text.empty() || text.front() == '#') continue;
    auto eq = text.find('=');
    if (eq == std::string_view::npos) continue;
    snapshot.values.insert_or_assign(std::string(trimmed(text.substr(0, eq))),
                                     std::string(trimmed(text.substr(eq + 1))));
  }
}

}  // namespace

std::optional<std::string> PreferenceNode::get(std::string_view key) const {
  const std::optional<std::string_view> text = peek(key);
  if (!text) return std::nullopt;
  return std::string(*text);
}

std::optional<std::string_view> PreferenceNode::peek(std::string_view key) const {
  if (!file_) return std::nullopt;
  SnapshotCache& store = cache();
  const auto now = coarseNow();
  auto it = store.byFile.find(file_->native());
  const bool created = it == store.byFile.end();
  if (created) it = store.byFile.try_emplace(file_->native()).first;
  Snapshot& snapshot = it->second;
  if (created || now - snapshot.checkedAt >= store.syncInterval) {
    struct stat st{};
    const bool exists = ::stat(file_->c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // Without a sync interval (tests) the file is read every time: a rewrite within the
    // file system's timestamp granularity keeps size and time.
    const bool always = store.syncInterval == std::chrono::steady_clock::duration::zero();
    if (created || always || !sameFile(snapshot, exists, st)) load(snapshot, *file_, exists, st);
    snapshot.checkedAt = now;
  }
  auto value = snapshot.values.find(key);
  if (value == snapshot.values.end()) return std::nullopt;
  return std::string_view(value->second);
}

std::optional<std::filesystem::path> PreferenceStore::userRoot() {
  if (testRoot()) return testRoot();
  if (!home()) return std::nullopt;
  return *home() / ".config";
}

PreferenceNode PreferenceStore::userNode(std::string_view name) {
  SnapshotCache& store = cache();
  auto known = store.nodeFiles.find(name);
  if (known != store.nodeFiles.end()) return PreferenceNode(known->second);
  auto root = userRoot();
  if (!root) return PreferenceNode();
  auto file = std::make_shared<const std::filesystem::path>(*root / std::string(name) / "prefs");
  store.nodeFiles.emplace(std::string(name), file);
  return PreferenceNode(std::move(file));
}

void PreferenceStore::setUserRootForTesting(std::optional<std::filesystem::path> root) {
  testRoot() = std::move(root);
  SnapshotCache& store = cache();
  store.byFile.clear();
  store.nodeFiles.clear();
  store.syncInterval = std::chrono::steady_clock::duration::zero();
}

}  // namespace util::prefs
