/*
 * These helpers turn short test descriptions into in-memory objects and give a test a private
 * directory for its files and preferences. An Entry goes through detailOf into a batch, and
 * batchOf results go through documentOf into a document, with ownership moved along at each stage.
 * The batches carry a header but no batch control, and the documents carry no file header or file
 * control, so a test that needs one must set it itself.
 */
#pragma once
// Documents and batches built in memory for the facade's tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "util/prefs/PreferenceStore.hpp"
#include "util/types/BigDecimal.hpp"

namespace facadetest {

namespace fs = std::filesystem;
using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using util::types::BigDecimal;

inline BigDecimal cents(int64_t value) { return BigDecimal(value, 2); }

// The defaults let a test name only the fields it cares about. Designated initializers must follow
// this declaration order, so moving a field can break callers such as {.rdfi = ..., .trace = ...}.
struct Entry {
  std::optional<int32_t> code = 22;
  std::optional<std::string> rdfi = "09100001";
  int64_t amountCents = 0;
  std::optional<std::string> trace = "091000010000001";
  int addenda = 0;
  int32_t lineNumber = 0;
};

inline ACHBatchDetail detailOf(const Entry& e) {
  auto record = std::make_unique<achfile::domain::detail::PPDEntryDetail>();
  record->setTransactionCode(e.code).setReceivingDfiIdentification(e.rdfi).setTraceNumber(e.trace);
  record->setAmount(cents(e.amountCents));
  record->setLineNumber(e.lineNumber);
  // All setters run before this move, because the local pointer is empty afterwards.
  ACHBatchDetail detail(std::move(record));
  for (int i = 0; i < e.addenda; ++i) {
    detail.addAddendaRecord(std::make_unique<achfile::domain::addenda::GeneralAddendaRecord>());
  }
  return detail;
}

inline ACHBatch batchOf(const std::vector<Entry>& entries) {
  auto header = std::make_unique<achfile::domain::GeneralBatchHeader>();
  header->setStandardEntryClassCode("PPD");
  ACHBatch batch(std::move(header));
  for (const Entry& e : entries) batch.addDetail(detailOf(e));
  return batch;
}

// A document of raw lines "L1" .. "Ln" and the given batches.
inline ACHDocument documentOf(std::vector<ACHBatch> batches, int lineCount = 0) {
  ACHDocument document;
  for (int i = 1; i <= lineCount; ++i) document.lineAdd("L" + std::to_string(i));
  // The line count is stored separately from the raw lines, so a test can later set a count that
  // has no lines behind it.
  document.setNumberOfLines(lineCount);
  // The batches are moved out of the by-value parameter, so callers pass a temporary or std::move
  // their vector and then reach the batches through the document.
  for (ACHBatch& b : batches) document.addBatch(std::move(b));
  return document;
}

inline std::string fixture(const std::string& name) {
  return std::string(TARNWICK_SOURCE_DIR) + "/tests/fixtures/delegate/" + name;
}

inline std::string contentOf(const fs::path& file) {
  // Binary mode keeps line endings byte for byte. A file that cannot be opened yields an empty
  // string, not a failure.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A fresh directory, removed at the end; the preference store points into it, holding
// nothing until a test stores a value.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (fs::path(::testing::TempDir()) / "facade-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the path is taken from the pattern only
    // after the call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    util::prefs::PreferenceStore::setUserRootForTesting(path_ / "prefs-root");
  }
  ~TemporaryDirectory() {
    // The root is cleared before the directory it points into disappears.
    util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt);
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters inside a
    // destructor.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  // Replaces the stored preferences with these "key=value" lines.
  void storePreferences(const std::string& lines) const {
    fs::create_directories(path_ / "prefs-root" / "Corvalith");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // method returns.
    std::ofstream(path_ / "prefs-root" / "Corvalith" / "prefs", std::ios::trunc) << lines;
  }

 private:
  fs::path path_;
};

}  // namespace facadetest
