#pragma once
// The per-user preference store: node NAME directly under the user root is the file
// <home>/.config/NAME/prefs, one "key=value" line per preference. The system only reads
// it; a user or another program writes it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace util::prefs {

// One node of the store. Holds only where the node lives: every read opens the file anew,
// so a value changed between two reads is seen by the second.
class PreferenceNode {
 public:
  // A node without a file (no user root): every key is missing.
  PreferenceNode() = default;
  explicit PreferenceNode(std::filesystem::path file) : file_(std::move(file)) {}

  const std::optional<std::filesystem::path>& file() const { return file_; }

  // The stored text of key, or none when the node's file or the key is missing.
  // The text is everything after the first '=' of the key's line (a final CR dropped);
  // when a key occurs on several lines the last one counts.
  std::optional<std::string> get(std::string_view key) const;

 private:
  std::optional<std::filesystem::path> file_;
};

class PreferenceStore {
 public:
  PreferenceStore() = delete;

  // <home>/.config, home from the password database entry of the current user
  // (no environment variable is read); none when the user has no entry.
  static std::optional<std::filesystem::path> userRoot();

  // The child node of that name directly under the user root. Opening a node creates
  // nothing on disk.
  static PreferenceNode userNode(std::string_view name);

  // Tests only: puts the user root at another directory; none goes back to the real one.
  static void setUserRootForTesting(std::optional<std::filesystem::path> root);
};

}  // namespace util::prefs
