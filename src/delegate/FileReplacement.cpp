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
  // A file left at the temporary name, or a link there, is removed rather than written
  // through: truncating it would empty whatever other file it shares its content with.
  struct stat left {};
  if (::lstat(path_.c_str(), &left) == 0) {
    if (S_ISDIR(left.st_mode)) throw util::fileFailure(path_, EISDIR);
    ::unlink(path_.c_str());
  }
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
  // The replacement keeps the access rights of the file it replaces.
  struct stat existing {};
  const bool targetExists = ::lstat(target.c_str(), &existing) == 0;
  if (targetExists && S_ISREG(existing.st_mode) && ::fchmod(fd_, existing.st_mode & 07777) != 0)
    throw util::fileFailure(path_, errno);
  if (calls_.fsync(fd_) != 0) throw util::fileFailure(path_, errno);
  close();
  // rename would also replace a symbolic link, a pipe or a device; only a regular file
  // may be replaced.
  if (targetExists && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) throw util::fileFailure(target, EISDIR);
    throw util::IoFailure(target + " (Not a regular file)");
  }
  if (calls_.rename(path_.c_str(), target.c_str()) != 0) throw util::fileFailure(target, errno);
}

}  // namespace delegate
