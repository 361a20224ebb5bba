#include "util/prefs/PreferenceStore.hpp"

#include <pwd.h>
#include <unistd.h>

#include <fstream>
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

}  // namespace

std::optional<std::string> PreferenceNode::get(std::string_view key) const {
  if (!file_) return std::nullopt;
  std::ifstream in(*file_, std::ios::binary);
  if (!in) return std::nullopt;
  std::optional<std::string> value;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    if (std::string_view(line).substr(0, eq) == key) value = line.substr(eq + 1);
  }
  return value;
}

std::optional<std::filesystem::path> PreferenceStore::userRoot() {
  if (testRoot()) return testRoot();
  auto home = homeFromPasswordDatabase();
  if (!home) return std::nullopt;
  return *home / ".config";
}

PreferenceNode PreferenceStore::userNode(std::string_view name) {
  auto root = userRoot();
  if (!root) return PreferenceNode();
  return PreferenceNode(*root / std::string(name) / "prefs");
}

void PreferenceStore::setUserRootForTesting(std::optional<std::filesystem::path> root) {
  testRoot() = std::move(root);
}

}  // namespace util::prefs
