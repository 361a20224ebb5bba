#include "delegate/FileReplacement.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "util/Failure.hpp"

namespace delegate {

FileCalls FileCalls::system() { return FileCalls{&::write, &::fsync, &::rename}; }

namespace {

constexpr const char* HELD_BY_ANOTHER_RUN = " (Being written by another run)";

bool sameInode(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A regular file at path that nobody holds locked was left by a run that ended. Answers a
// descriptor holding the file's lock, or -1 with errno when it cannot be opened; throws when
// another run holds the lock.
int lockLeftFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(fd);
    if (reason == EWOULDBLOCK) throw util::IoFailure(path + HELD_BY_ANOTHER_RUN);
    throw util::fileFailure(path, reason);
  }
  return fd;
}

}  // namespace

FileReplacement::FileReplacement(std::string path, FileCalls calls)
    : path_(std::move(path)), calls_(calls) {
  // The run that holds the lock of the file at the temporary name owns that name. A file left
  // there, or a link, is removed rather than written through: truncating it would empty
  // whatever other file it shares its content with.
  for (int attempt = 0;; ++attempt) {
    struct stat left {};
    if (::lstat(path_.c_str(), &left) == 0) {
      if (S_ISDIR(left.st_mode)) throw util::fileFailure(path_, EISDIR);
      int held = -1;
      if (S_ISREG(left.st_mode)) {
        held = lockLeftFile(path_);
        // Gone meanwhile: another run may be creating its own file there.
        if (held < 0 && errno == ENOENT && attempt < 2) continue;
        // Under the lock the name must still be that file; it is then nobody else's.
        struct stat locked {}, named {};
        if (held >= 0 && (::fstat(held, &locked) != 0 || ::lstat(path_.c_str(), &named) != 0 ||
                          !sameInode(locked, named))) {
          ::close(held);
          held = -1;
          if (attempt < 2) continue;
          throw util::IoFailure(path_ + HELD_BY_ANOTHER_RUN);
        }
      }
      ::unlink(path_.c_str());
      if (held >= 0) ::close(held);
    }
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      // Another run created the file since: the next round finds out whether it holds it.
      if (errno == EEXIST && attempt < 2) continue;
      throw util::fileFailure(path_, errno);
    }
    // Between the creation and the lock another run may have taken the new file for one left
    // behind; it then owns the name.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || !holdsPath()) {
      close();
      throw util::IoFailure(path_ + HELD_BY_ANOTHER_RUN);
    }
    return;
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileReplacement::holdsPath() const {
  struct stat own {}, named {};
  return ::fstat(fd_, &own) == 0 && ::lstat(path_.c_str(), &named) == 0 && sameInode(own, named);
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
  // rename would also replace a symbolic link, a pipe or a device; only a regular file
  // may be replaced.
  if (targetExists && !S_ISREG(existing.st_mode)) {
    close();
    if (S_ISDIR(existing.st_mode)) throw util::fileFailure(target, EISDIR);
    throw util::IoFailure(target + " (Not a regular file)");
  }
  // The rename goes by name: it must still be the file this run wrote and holds.
  if (!holdsPath()) {
    const int reason = ::access(path_.c_str(), F_OK) == 0 ? 0 : errno;
    close();
    if (reason != 0) throw util::fileFailure(path_, reason);
    throw util::IoFailure(path_ + HELD_BY_ANOTHER_RUN);
  }
  if (calls_.rename(path_.c_str(), target.c_str()) != 0) {
    const int reason = errno;
    close();
    throw util::fileFailure(target, reason);
  }
  // The lock goes with the descriptor, after the rename. The content is on disk already, so
  // whatever close answers now, the target is replaced.
  ::close(fd_);
  fd_ = -1;
}

}  // namespace delegate
