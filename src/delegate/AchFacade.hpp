#pragma once
// The application's document facade over the ACH file library: reads documents from named
// files, writes them safely, replaces raw lines and computes the control figures (entry
// hashes, block count, entry and addenda count, batch and file balances, micro-payment test).
// Each facade owns its own library instance; a facade serves one thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "achfile/ACH.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileControl.hpp"
#include "delegate/FileReplacement.hpp"
#include "delegate/model/Balances.hpp"
#include "util/log/Logger.hpp"

namespace delegate {

class AchFacade {
 public:
  AchFacade();
  // Tests only: the safe write goes through these system calls.
  explicit AchFacade(FileCalls fileCalls);
  // A facade moved from holds no library instance.
  AchFacade(AchFacade&&) noexcept = default;
  AchFacade& operator=(AchFacade&&) noexcept = default;
  AchFacade(const AchFacade&) = delete;
  AchFacade& operator=(const AchFacade&) = delete;
  ~AchFacade();

  achfile::ACH& getAch() { return *ach_; }

  // ---- Files and lines ----

  // The named file read as US-ASCII. A file that cannot be opened (missing, unreadable, a
  // directory) raises util::IoFailure "fileName (reason)" before anything is read; problems
  // in the content become the document's per-line errors and clear its valid flag.
  achfile::document::ACHDocument read(const std::string& fileName);

  // Renders the document with block aligning on (it stays on in this facade's library) into
  // fileName + ".tmp", held locked against other runs until the rename (one that another
  // process holds is refused as "<fileName>.tmp (Being written by another run)" and left
  // alone), flushes that to disk and renames it over fileName. Every failure is
  // logged and raised as util::PlainError "Document write FAILED.\n" + the cause's message;
  // fileName is then untouched and the temporary file stays where it is.
  void write(achfile::document::ACHDocument& document, const std::string& fileName);

  // Replaces raw line lineNumber (1 to the number of raw lines; else
  // util::IndexOutOfRangeFailure and nothing changes).
  void updateLine(achfile::document::ACHDocument& document, int32_t lineNumber, std::string newLine);
  // Renders the entry and puts it in its own raw line; an entry with line number 0 (not read
  // from a file) is left alone.
  void updateTransactionRecordLine(achfile::document::ACHDocument& document,
                                   const achfile::document::ACHBatchDetail& detail);

  // The record rendered as its 94-character line (which also becomes its raw line).
  std::string getFileControlString(achfile::domain::FileControl& fileControl);
  std::string getTransactionString(achfile::domain::EntryDetail& entry);

  // ---- Control figures ----

  // Sum of the entries' receiving DFI identifications, remainder by 10^10 with the sum's sign.
  // An entry without one, or with one that is not a signed number, raises util::PlainError
  // (logged first).
  int64_t calculateBatchHash(const achfile::document::ACHBatch& batch);
  // The batch hash, also stored as the batch control's entry hash (the raw line stays).
  int64_t updateBatchHash(achfile::document::ACHBatch& batch);
  // Sum of the batch hashes, reduced by 10^10 again. With update every batch hash is stored,
  // the total becomes the file control's entry hash totals and the file control's raw line
  // in the document is rendered anew.
  int64_t calculateFileHash(achfile::document::ACHDocument& document, bool update);
  // Blocks of the file header's blocking factor that the document's lines fill. A blocking
  // factor that is absent or not a number raises util::NumberFormatFailure, 0 raises
  // util::ArithmeticFailure.
  int32_t calculateBlockCount(const achfile::document::ACHDocument& document);
  // Entries of the batch plus all their addenda records.
  int32_t calculateTransAndAddendaCount(const achfile::document::ACHBatch& batch);

  // Credit and debit sums of the batch; sets its balanced flag when it holds both kinds.
  // With adjustBalances (and the user's offset preference on) a last entry that is the only
  // one of its kind gets the sum of the others as its amount, in its record and raw line.
  // An unknown transaction code raises util::InvalidArgumentFailure.
  model::Balances calculateBatchBalances(achfile::document::ACHDocument& document,
                                         achfile::document::ACHBatch& batch, bool adjustBalances);
  // Batch balances with adjustment, then the batch control's totals set to them and its
  // raw line put into the document.
  model::Balances adjustBatchBalances(achfile::document::ACHDocument& document,
                                      achfile::document::ACHBatch& batch);
  // Sum of the balances of all batches (adjusted ones with adjust).
  model::Balances calculateFileBalances(achfile::document::ACHDocument& document, bool adjust);
  // Exactly two entries, one debit and one credit, both of 0.01.
  bool isMicroPayment(const achfile::document::ACHBatch& batch);

  // ---- Identity ----

  // Equal when both hold the very same library instance (or both none).
  friend bool operator==(const AchFacade& a, const AchFacade& b) noexcept { return a.ach_ == b.ach_; }
  std::size_t hashCode() const noexcept;
  // "AchFacade(ach=ACH@<address>)".
  std::string toString() const;

 private:
  static const util::log::Logger& log();

  std::unique_ptr<achfile::ACH> ach_;
  FileCalls fileCalls_;
};

inline std::ostream& operator<<(std::ostream& out, const AchFacade& f) { return out << f.toString(); }

}  // namespace delegate

template <>
struct std::hash<delegate::AchFacade> {
  std::size_t operator()(const delegate::AchFacade& f) const noexcept { return f.hashCode(); }
};
