#include "delegate/FileReplacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "util/Failure.hpp"

namespace delegate {

FileCalls FileCalls::system() { return FileCalls{&::write, &::fsync, &::rename}; }

FileReplacement::FileReplacement(std::string path, FileCalls calls)
    : path_(std::move(path)), calls_(calls) {
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) throw util::fileFailure(path_, errno);
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
}

void FileReplacement::append(std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = calls_.write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw util::fileFailure(path_, errno);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void FileReplacement::close() {
  int fd = fd_;
  fd_ = -1;
  // The descriptor is gone whatever close answers, so it is never closed twice.
  if (::close(fd) != 0) throw util::fileFailure(path_, errno);
}

void FileReplacement::replace(const std::string& target) {
  if (calls_.fsync(fd_) != 0) throw util::fileFailure(path_, errno);
  close();
  // rename would also replace a symbolic link, a pipe or a device; only a regular file
  // may be replaced.
  struct stat existing {};
  if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) throw util::fileFailure(target, EISDIR);
    throw util::IoFailure(target + " (Not a regular file)");
  }
  if (calls_.rename(path_.c_str(), target.c_str()) != 0) throw util::fileFailure(target, errno);
}

}  // namespace delegate
