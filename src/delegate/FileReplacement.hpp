#pragma once
// Replaces a file's content as a whole: the new content is written into a file beside the
// target, flushed to disk and then renamed over the target. A crash or a full disk part-way
// through leaves the target as it was, never half-written.
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace delegate {

// The system calls a replacement goes through; tests swap one to make that step fail or wait.
struct FileCalls {
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);

  // The real system calls.
  static FileCalls system();
};

class FileReplacement {
 public:
  // Creates the file at path anew and holds an exclusive lock (flock) on it until it is
  // renamed or closed: a file or link already there is removed first, unless it is a file
  // another live process holds locked, which is refused as "path (Being written by another
  // run)" without touching it; a directory there is refused. Throws util::IoFailure
  // "path (reason)".
  explicit FileReplacement(std::string path, FileCalls calls = FileCalls::system());
  // Closes the file if it is still open; the file itself stays where it is.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  const std::string& path() const { return path_; }

  // Appends all of bytes. Throws util::IoFailure.
  void append(std::string_view bytes);

  // Flushes the file to disk, renames it over target while it still holds the lock, and
  // closes it. The target is replaced when it is a regular file (the new file takes its access
  // rights); a target that is a directory or any other kind of file is refused, and so is a
  // path that no longer names the file this replacement created ("path (Being written by
  // another run)", or the system's reason when it is gone). Throws util::IoFailure; the file
  // then stays under its own name and target is untouched.
  void replace(const std::string& target);

 private:
  void close();
  // The path still names the open file.
  bool holdsPath() const;

  std::string path_;
  FileCalls calls_;
  int fd_ = -1;
};

}  // namespace delegate
