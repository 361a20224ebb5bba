/*
 * Moves ACH documents between disk and memory and keeps a document's raw lines in step with its
 * records. Reading hands an open descriptor to the library's parser as a stream; writing renders
 * the whole document to bytes and passes them to a FileReplacement, which swaps them in by rename.
 * An edited record is rendered by the library's writer and then goes through updateLine, which
 * checks the line number. All of this runs on the one library instance the facade owns, so a
 * setting made by one call stays for later ones.
 */
#include "delegate/AchFacade.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ext/stdio_filebuf.h>

#include <cerrno>
#include <exception>
#include <functional>
#include <istream>

#include <fmt/format.h>

#include "util/Failure.hpp"

namespace delegate {

using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;

const util::log::Logger& AchFacade::log() {
  static const util::log::Logger& logger = util::log::getLogger("com.Brevantis.Norquill.delegate.AchFacade");
  return logger;
}

AchFacade::AchFacade() : AchFacade(FileCalls::system()) {}

AchFacade::AchFacade(FileCalls fileCalls)
    : ach_(std::make_unique<achfile::ACH>()), fileCalls_(fileCalls) {}

AchFacade::~AchFacade() = default;

ACHDocument AchFacade::read(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw util::fileFailure(fileName, errno);
  // A directory opens fine for reading; it is refused here, before anything is read.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    // The reason is saved before close, which may overwrite errno. When fstat fails, the zeroed
    // info is no directory, so errno is the one reported.
    int reason = S_ISDIR(info.st_mode) ? EISDIR : errno;
    ::close(fd);
    throw util::fileFailure(fileName, reason);
  }
  // The buffer owns the descriptor and closes it when it goes.
  __gnu_cxx::stdio_filebuf<char> buffer(fd, std::ios_base::in);
  std::istream in(&buffer);
  return ach_->read(in);
}

void AchFacade::write(ACHDocument& document, const std::string& fileName) {
  log().debug("AchFacade::write( achFileName {} )", fileName);
  std::string failureMessage;
  try {
    // The temporary name is claimed before rendering starts, so a name held by another run fails
    // early. Leaving the try block closes the descriptor and with it the lock.
    FileReplacement temporary(fileName + ".tmp", fileCalls_);
    ach_->withBlockAligning(true);
    // The same rendering the library's stream write makes; writing the bytes here keeps the
    // file's own error (such as a full disk) as the cause.
    temporary.append(ach_->getWriter().write(document));
    temporary.replace(fileName);
    return;
  } catch (const util::Failure& failure) {
    failureMessage = failure.messageText();
  } catch (const std::exception& failure) {
    failureMessage = failure.what();
  }
  log().error("Exception caught in AchFacade::write() {}", failureMessage);
  log().error("Document write FAILED");
  throw util::PlainError("Document write FAILED.\n" + failureMessage);
}

void AchFacade::updateLine(ACHDocument& document, int32_t lineNumber, std::string newLine) {
  achfile::document::LineList& lines = document.getLines();
  if (lineNumber < 1 || static_cast<size_t>(lineNumber) > lines.size()) {
    throw util::IndexOutOfRangeFailure(
        fmt::format("Index {} out of bounds for length {}", static_cast<int64_t>(lineNumber) - 1, lines.size()));
  }
  lines.replace(static_cast<size_t>(lineNumber) - 1, std::move(newLine));
}

void AchFacade::updateTransactionRecordLine(ACHDocument& document, const ACHBatchDetail& detail) {
  achfile::domain::EntryDetail* entry = detail.getDetailRecord();
  if (entry == nullptr) throw util::MissingValueFailure();
  if (entry->getLineNumber() != 0) updateLine(document, entry->getLineNumber(), getTransactionString(*entry));
}

std::string AchFacade::getFileControlString(achfile::domain::FileControl& fileControl) {
  return ach_->getWriter().writeRecord(fileControl);
}

std::string AchFacade::getTransactionString(achfile::domain::EntryDetail& entry) {
  return ach_->getWriter().writeRecord(entry);
}

std::size_t AchFacade::hashCode() const noexcept {
  // Depends on the instance's address alone, as operator== does, so equal facades hash alike; a
  // moved-from facade gives 59 + 43 = 102.
  return 59 + (ach_ ? std::hash<const void*>{}(ach_.get()) : 43);
}

std::string AchFacade::toString() const {
  return "AchFacade(ach=" + (ach_ ? fmt::format("ACH@{}", static_cast<const void*>(ach_.get())) : "null") + ")";
}

}  // namespace delegate
