// Reads and writes generated, valid ACH files of growing size: the cost must grow linearly.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "achfile/ACH.hpp"

namespace {

// The record constants carry no newline; generateFile adds it.
const std::string FILE_HEADER =
    "101 091000019 1234567802401151230A094101FEDERAL RESERVE BANK   TARNWICK TEST CO       REF00001";
const std::string BATCH_HEADER =
    "5200TARNWICK PAYROLL                    1234567890PPDPAYROLL   JAN 24240116   1123456780000001";
const std::string ENTRY =
    "622091000019123456789        0000012345ID0001         JANE DOE                1123456780000001";
const std::string ADDENDA =
    "705PAYROLL NOTE                                                                    00010000001";
const std::string BATCH_CONTROL =
    "820000000300182000020000000025000000000123451234567890                         123456780000001";
const std::string FILE_CONTROL =
    "9000004000003000000160045500005000000002500000000137345                                       ";

// Batches of 1,000 entries, each entry with one addenda record.
std::string generateFile(int64_t entries) {
  std::string text;
  // Two lines per entry, each 94 characters plus a newline; the extra 4,096 bytes are for header
  // and control lines.
  text.reserve(static_cast<size_t>(entries) * 2 * 95 + 4096);
  text += FILE_HEADER + "\n";
  // The outer loop opens batches and the inner one fills them, both advancing written: 2,500
  // entries give batches of 1,000, 1,000 and 500. With 0 entries no batch is written.
  for (int64_t written = 0; written < entries;) {
    text += BATCH_HEADER + "\n";
    for (int i = 0; i < 1000 && written < entries; ++i, ++written) text += ENTRY + "\n" + ADDENDA + "\n";
    text += BATCH_CONTROL + "\n";
  }
  text += FILE_CONTROL + "\n";
  return text;
}

void BM_ReadDocument(benchmark::State& state) {
  const std::string text = generateFile(state.range(0));
  achfile::ACH ach;
  for (auto _ : state) {
    // Reading uses up the stream, so each iteration needs a fresh one; copying the text into it is
    // part of the measured time.
    std::istringstream in(text);
    achfile::document::ACHDocument document = ach.read(in);
    if (!document.isValid()) state.SkipWithError("generated file did not read cleanly");
    benchmark::DoNotOptimize(document.getBatchCount());
  }
  // One item is one entry, not one line, so the rate is in entries per second.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  // The entry count is the N against which the linear fit is made.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadDocument)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_WriteDocument(benchmark::State& state) {
  const std::string text = generateFile(state.range(0));
  achfile::ACH ach;
  std::istringstream in(text);
  // Parsed once outside the loop, so that only writing is timed; each iteration writes the same
  // document to an empty stream.
  achfile::document::ACHDocument document = ach.read(in);
  for (auto _ : state) {
    std::ostringstream out;
    ach.write(document, out);
    benchmark::DoNotOptimize(out.tellp());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WriteDocument)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
