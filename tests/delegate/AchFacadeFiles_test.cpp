// Reading documents by file name, the safe write, raw-line replacement and the identity of facades.
#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "../support/LogCapture.hpp"
#include "AchFacadeTestSupport.hpp"
#include "delegate/AchFacade.hpp"
#include "util/Failure.hpp"

using namespace facadetest;
using delegate::AchFacade;
using delegate::FileCalls;

namespace {

const char* const FACADE_LOGGER = "com.Brevantis.Norquill.delegate.AchFacade";

// The write tests look at what is left on disk. A write fills target + ".tmp" and then renames
// that file to the target, so a failure can leave something under either name.
class AchFacadeFiles : public ::testing::Test {
 protected:
  std::string path(const std::string& name) const { return (dir_.path() / name).string(); }
  // The message of the failure write raises, or "" when it succeeds.
  std::string writeFailure(AchFacade& facade, ACHDocument& document, const std::string& target) {
    try {
      facade.write(document, target);
      return "";
    } catch (const util::PlainError& e) {
      return e.messageText();
    }
  }

  TemporaryDirectory dir_;
  AchFacade facade_;
};

TEST_F(AchFacadeFiles, ReadAnswersTheDocumentOfTheFile) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  EXPECT_TRUE(document.isValid());
  EXPECT_EQ(document.getNumberOfLines(), 10);
  EXPECT_EQ(document.getBatches().size(), 1u);

  // Format errors do not make read fail: the document comes back marked invalid, with its errors
  // kept by line number.
  ACHDocument broken = facade_.read(fixture("broken-entry.ach"));
  EXPECT_FALSE(broken.isValid());
  EXPECT_EQ(broken.getErrorListPerLine().count(4), 1u);
}

TEST_F(AchFacadeFiles, ReadOfAFileThatCannotBeOpenedFailsWithTheSystemsReason) {
  fs::create_directory(path("folder"));
  // The message names the path and adds the system's reason in parentheses. POSIX lets a directory
  // be opened for reading and fails only at the read itself, yet the message has the same form.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {path("missing.ach"), path("missing.ach") + " (No such file or directory)"},
      {path("folder"), path("folder") + " (Is a directory)"},
      {path("missing/x.ach"), path("missing/x.ach") + " (No such file or directory)"},
  };
  for (const auto& [name, message] : cases) {
    try {
      facade_.read(name);
      ADD_FAILURE() << name;
    } catch (const util::IoFailure& e) {
      EXPECT_EQ(e.messageText(), message);
    }
  }
}

TEST_F(AchFacadeFiles, WriteReplacesTheTargetWithTheBlockAlignedDocument) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("out.ach");
  // The first round has no target yet; the second has an older file to replace.
  for (const char* previous : {static_cast<const char*>(nullptr), "old content"}) {
    if (previous) std::ofstream(target, std::ios::trunc) << previous;
    util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Debug);
    testsupport::LogCapture log;
    facade_.write(document, target);
    util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Info);
    EXPECT_EQ(contentOf(target), contentOf(fixture("valid-ppd.ach")));
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    EXPECT_EQ(log.lines(), std::vector<std::string>{"DEBUG com.Brevantis.Norquill.delegate.AchFacade -- "
                                                    "AchFacade::write( achFileName " + target + " )"});
  }
}

TEST_F(AchFacadeFiles, WriteIntoAMissingDirectoryCreatesNothing) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("missing/out.ach");
  testsupport::LogCapture log;
  // The message names the .tmp file, since creating it is the step that failed.
  EXPECT_EQ(writeFailure(facade_, document, target),
            "Document write FAILED.\n" + target + ".tmp (No such file or directory)");
  EXPECT_FALSE(fs::exists(path("missing")));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "ERROR com.Brevantis.Norquill.delegate.AchFacade -- Exception caught in "
                             "AchFacade::write() " + target + ".tmp (No such file or directory)",
                             "ERROR com.Brevantis.Norquill.delegate.AchFacade -- Document write FAILED"}));
}

TEST_F(AchFacadeFiles, ATargetThatIsADirectoryFailsAndKeepsTheTemporaryFile) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("out.ach");
  fs::create_directory(target);
  // The bytes have already gone out when the target stops the write, so a finished .tmp file
  // remains, and the reason names the target instead.
  EXPECT_EQ(writeFailure(facade_, document, target), "Document write FAILED.\n" + target + " (Is a directory)");
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(contentOf(target + ".tmp"), contentOf(fixture("valid-ppd.ach")));
}

TEST_F(AchFacadeFiles, ASymbolicLinkTargetIsNotReplaced) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  std::ofstream(path("real.ach")) << "old";
  // A rename would replace the link itself and leave real.ach outdated, so write refuses a target
  // that is a link.
  fs::create_symlink(path("real.ach"), path("out.ach"));
  EXPECT_EQ(writeFailure(facade_, document, path("out.ach")),
            "Document write FAILED.\n" + path("out.ach") + " (Not a regular file)");
  EXPECT_TRUE(fs::is_symlink(path("out.ach")));
  EXPECT_EQ(contentOf(path("real.ach")), "old");
}

TEST_F(AchFacadeFiles, ALinkLeftAtTheTemporaryNameIsReplacedNotWrittenThrough) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("out.ach");
  std::ofstream(path("other.ach")) << "other";
  std::ofstream(path("shared.ach")) << "shared";
  // Opening this name for writing would follow the link into other.ach.
  fs::create_symlink(path("other.ach"), target + ".tmp");
  facade_.write(document, target);
  // Removed so that the content check below can pass only on the result of the second write.
  fs::remove(target);
  // A hard link shares its data with shared.ach, so emptying the existing file would empty both.
  // The name has to be freed and a new file created.
  fs::create_hard_link(path("shared.ach"), target + ".tmp");
  facade_.write(document, target);
  EXPECT_EQ(contentOf(target), contentOf(fixture("valid-ppd.ach")));
  EXPECT_EQ(contentOf(path("other.ach")), "other");
  EXPECT_EQ(contentOf(path("shared.ach")), "shared");
}

TEST_F(AchFacadeFiles, AReplacedTargetKeepsItsAccessRights) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("out.ach");
  std::ofstream(target) << "old";
  // The rename puts a new file in the target's place, so the old rights have to be carried over to
  // it. Rights for the owner alone differ from the usual default, which makes a loss visible.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  facade_.write(document, target);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// System calls that fail part-way: the first write stores a few bytes, the next one fails.
ssize_t writeThenFillTheDisk(int fd, const void* data, size_t size) {
  // The counter lives on between calls: even calls store up to 100 bytes, odd ones fail. A short
  // write is not an error, so the caller has to go on with the rest, and that second call meets
  // the full disk.
  static thread_local int calls = 0;
  if (calls++ % 2 == 0) return ::write(fd, data, size < 100 ? size : 100);
  errno = ENOSPC;
  return -1;
}
int fsyncFails(int) {
  errno = EIO;
  return -1;
}
int renameFails(const char*, const char*) {
  errno = EXDEV;
  return -1;
}

TEST_F(AchFacadeFiles, AFailureOnTheWayLeavesTheTargetUntouched) {
  struct Case {
    const char* name;
    FileCalls calls;
    std::string reason;
    size_t temporarySize;
  };
  const size_t fullSize = contentOf(fixture("valid-ppd.ach")).size();
  // Each set starts from the real system calls and then has one of them replaced.
  FileCalls fullDisk = FileCalls::system(), badFlush = FileCalls::system(), badRename = FileCalls::system();
  fullDisk.write = &writeThenFillTheDisk;
  badFlush.fsync = &fsyncFails;
  badRename.rename = &renameFails;
  // The reason names the file the failed step worked on: .tmp for write and flush, the target
  // itself for the rename. The size shows how far the write got: 100 bytes after the short write,
  // the full document otherwise.
  const std::vector<Case> cases = {
      {"disk full part-way", fullDisk, ".tmp (No space left on device)", 100},
      {"flush fails", badFlush, ".tmp (Input/output error)", fullSize},
      {"rename fails", badRename, " (Invalid cross-device link)", fullSize},
  };
  for (const auto& c : cases) {
    const std::string target = path("out.ach");
    std::ofstream(target, std::ios::trunc) << "old content";
    AchFacade facade(c.calls);
    ACHDocument document = facade.read(fixture("valid-ppd.ach"));
    EXPECT_EQ(writeFailure(facade, document, target), "Document write FAILED.\n" + target + c.reason) << c.name;
    EXPECT_EQ(contentOf(target), "old content") << c.name;
    // The .tmp file is left in place, and the next case shows that such a remnant does not block a
    // later write.
    EXPECT_EQ(fs::file_size(target + ".tmp"), c.temporarySize) << c.name;
  }
}

// flock locks of two open files conflict within one process as between two.
TEST_F(AchFacadeFiles, ATemporaryFileHeldLockedIsLeftAloneAndOneNobodyHoldsIsReplaced) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::string target = path("out.ach");
  std::ofstream(target) << "old content";
  std::ofstream(target + ".tmp") << "being written";
  // The descriptor has to stay open, since closing it gives up the lock. flock grants an exclusive
  // lock on a read-only descriptor too.
  const int held = ::open((target + ".tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(writeFailure(facade_, document, target),
            "Document write FAILED.\n" + target + ".tmp (Being written by another run)");
  EXPECT_EQ(contentOf(target), "old content");
  EXPECT_EQ(contentOf(target + ".tmp"), "being written");

  ::close(held);
  // The file is still there but no longer locked, so it counts as left over and is replaced.
  EXPECT_EQ(writeFailure(facade_, document, target), "");
  EXPECT_EQ(contentOf(target), contentOf(fixture("valid-ppd.ach")));
  EXPECT_FALSE(fs::exists(target + ".tmp"));
}

// What the temporary name holds when the write's bytes go out, done by the write itself.
std::string temporaryName;
// FileCalls takes plain function pointers, which cannot capture anything, so the change and the
// name it acts on are passed through globals.
void (*changeTemporaryName)() = nullptr;
ssize_t writeAfterChangingTheName(int fd, const void* data, size_t size) {
  // The pointer is cleared before the change runs, so it happens once even if the document goes
  // out in several writes.
  if (changeTemporaryName) std::exchange(changeTemporaryName, nullptr)();
  return ::write(fd, data, size);
}

TEST_F(AchFacadeFiles, OnlyTheFileTheWriteCreatedAndHoldsIsRenamed) {
  struct Case {
    const char* name;
    void (*change)();
    std::string reason;
  };
  // Each change comes while the write has its own file open. Before the rename the name must still
  // lead to that file; otherwise another run's data would be moved onto the target.
  const std::vector<Case> cases = {
      {"another file put in its place",
       [] {
         fs::remove(temporaryName);
         std::ofstream(temporaryName) << "another run";
       },
       ".tmp (Being written by another run)"},
      {"removed", [] { fs::remove(temporaryName); }, ".tmp (No such file or directory)"},
  };
  FileCalls calls = FileCalls::system();
  calls.write = &writeAfterChangingTheName;
  for (const Case& c : cases) {
    const std::string target = path("out.ach");
    std::ofstream(target, std::ios::trunc) << "old content";
    temporaryName = target + ".tmp";
    changeTemporaryName = c.change;
    AchFacade facade(calls);
    ACHDocument document = facade.read(fixture("valid-ppd.ach"));
    EXPECT_EQ(writeFailure(facade, document, target), "Document write FAILED.\n" + target + c.reason) << c.name;
    EXPECT_EQ(contentOf(target), "old content") << c.name;
    // The other run's file must be neither renamed nor altered. When the name was just removed,
    // nothing is there to compare.
    if (fs::exists(temporaryName)) {
      EXPECT_EQ(contentOf(temporaryName), "another run") << c.name;
    }
  }
}

TEST_F(AchFacadeFiles, ARenderingFailureBecomesTheWriteFailure) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  // Rendering needs a batch and fails without one. Its message is passed on with no file name, and
  // the old target stays.
  document.getBatches().clear();
  std::ofstream(path("out.ach")) << "old content";
  EXPECT_EQ(writeFailure(facade_, document, path("out.ach")), "Document write FAILED.\nAt least one batch is required");
  EXPECT_EQ(contentOf(path("out.ach")), "old content");
}

TEST_F(AchFacadeFiles, UpdateLineReplacesOneLineWithinRange) {
  ACHDocument document = documentOf({}, 3);
  facade_.updateLine(document, 1, "new first");
  facade_.updateLine(document, 3, "new last");
  EXPECT_EQ(document.getLines(), (std::vector<std::string>{"new first", "L2", "new last"}));
  // Valid lines run from 1 to the number of lines. INT32_MIN is included because subtracting 1
  // from it before a range check would overflow.
  EXPECT_THROW(facade_.updateLine(document, 0, "x"), util::IndexOutOfRangeFailure);
  EXPECT_THROW(facade_.updateLine(document, 4, "x"), util::IndexOutOfRangeFailure);
  EXPECT_THROW(facade_.updateLine(document, INT32_MIN, "x"), util::IndexOutOfRangeFailure);
  EXPECT_EQ(document.getLines(), (std::vector<std::string>{"new first", "L2", "new last"}));
}

TEST_F(AchFacadeFiles, UpdateTransactionRecordLinePutsTheRenderedEntryInItsOwnLine) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  const std::vector<std::string> before = document.getLines().toStrings();
  ACHBatchDetail& detail = document.getBatches()[0].getDetails()[1];
  ASSERT_EQ(detail.getDetailRecord()->getLineNumber(), 4);
  detail.getDetailRecord()->setTraceNumber("091000010000099");
  facade_.updateTransactionRecordLine(document, detail);
  std::vector<std::string> expected = before;
  // The trace number takes the last 15 of the 94 characters, so the first 79 stay.
  expected[3] = before[3].substr(0, 79) + "091000010000099";
  EXPECT_EQ(document.getLines(), expected);

  detail.getDetailRecord()->setTraceNumber("091000010000077");
  // With line number 0 the call does nothing, where updateLine would raise a failure: the trace
  // number ending in 77 does not reach the lines.
  detail.getDetailRecord()->setLineNumber(0);
  facade_.updateTransactionRecordLine(document, detail);
  EXPECT_EQ(document.getLines(), expected);
}

TEST_F(AchFacadeFiles, SingleRecordsRenderAsTheirLine) {
  ACHDocument document = facade_.read(fixture("valid-ppd.ach"));
  achfile::domain::FileControl& control = *document.getFileControl();
  control.setEntryHashTotals(int64_t{42});
  const std::string line = facade_.getFileControlString(control);
  const std::string sixth(document.getLines()[5]);
  // The entry hash fills characters 22 to 31 of the file control, with zeros in front: 42 becomes
  // 0000000042.
  EXPECT_EQ(line, sixth.substr(0, 21) + "0000000042" + sixth.substr(31));
  EXPECT_EQ(control.getRecord(), line);
  EXPECT_EQ(facade_.getTransactionString(*document.getBatches()[0].getDetails()[0].getDetailRecord()),
            document.getLines()[2]);
}

TEST(AchFacadeIdentity, FacadesAreEqualOnlyWithTheSameLibraryInstance) {
  // Two facades built alike still differ, because equality and hash go by the library instance
  // each one holds. Moving a facade takes its instance along.
  AchFacade a, b;
  EXPECT_EQ(a, a);
  EXPECT_NE(a, b);
  EXPECT_NE(a.hashCode(), b.hashCode());
  EXPECT_EQ(a.toString().rfind("AchFacade(ach=ACH@", 0), 0u);
  EXPECT_EQ(a.toString().back(), ')');

  AchFacade movedTo(std::move(a));
  AchFacade other(std::move(b));
  EXPECT_EQ(a, b);  // both hold none now
  // The one field is folded in as 1 * 59 + 43 = 102, where 43 stands for an absent instance.
  EXPECT_EQ(a.hashCode(), 59u + 43u);
  EXPECT_EQ(a.toString(), "AchFacade(ach=null)");
  EXPECT_NE(movedTo, other);
}

}  // namespace
