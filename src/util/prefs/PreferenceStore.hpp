#pragma once
// The per-user preference store: node NAME directly under the user root is the file
// <home>/.config/NAME/prefs, one "key=value" line per preference; blanks and tabs around the
// key and the value are not part of them, and a line whose first character other than those
// is '#' is a comment. The system only reads it; a user or another program writes it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace util::prefs {

// One node of the store. Reads are served from the store's snapshot of the node's file,
// which the store brings up to date with the file at most a second old (like a platform
// preference store's periodic synchronisation): a validation asks for a preference once per
// entry, and opening the file each time would cost more than the whole check.
class PreferenceNode {
 public:
  // A node without a file (no user root): every key is missing.
  PreferenceNode() = default;
  explicit PreferenceNode(std::filesystem::path file)
      : file_(std::make_shared<const std::filesystem::path>(std::move(file))) {}
  explicit PreferenceNode(std::shared_ptr<const std::filesystem::path> file) : file_(std::move(file)) {}

  std::optional<std::filesystem::path> file() const {
    if (!file_) return std::nullopt;
    return *file_;
  }

  // The stored text of key, or none when the node's file or the key is missing.
  // The text is everything after the first '=' of the key's line, without the blanks and
  // tabs around it (and a final CR); when a key occurs on several lines the last one counts.
  std::optional<std::string> get(std::string_view key) const;
  // The same text as a view into the store's snapshot, valid until the store next reads a file.
  std::optional<std::string_view> peek(std::string_view key) const;

 private:
  std::shared_ptr<const std::filesystem::path> file_;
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
  // From then on every read checks the file, so a test sees its own writes at once.
  static void setUserRootForTesting(std::optional<std::filesystem::path> root);
};

}  // namespace util::prefs
