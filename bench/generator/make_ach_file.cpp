// Writes deterministic, well-formed ACH files (PPD credit batches) and the routing-number
// directories that list their banks, for the end-to-end benchmark. Same parameters, same bytes.
//
//   make_ach_file ach OUT --entries N --banks B --pick skewed|distinct [--seed S] [--batch-size K]
//   make_ach_file db  OUT --banks B --schema schema.sql [--seed S]
//
// The k-th of the B banks is the same for every command with the same seed, so a directory made
// with --banks B lists every bank a file made with --banks B can name. --pick skewed draws the
// k-th bank with weight 1/k^1.1; --pick distinct gives entry i bank i (needs B >= N).
// An output that exists next to a stamp (OUT.params) with the same parameters is kept as it is.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// Bumped whenever the bytes written for the same parameters change.
constexpr int kFormatVersion = 2;

// Characters in a record without its newline; appendLine enforces it.
constexpr int kRecordLength = 94;
// Records in a block: the file is filled up to a multiple of this, and the file control record
// counts the blocks.
constexpr int kBlockingFactor = 10;
// Ten to the tenth power: a remainder by it keeps the low ten digits, which is the width of the
// hash fields.
constexpr int64_t kEntryHashModulus = 10'000'000'000;

// splitmix64: small, fast and the same on every platform.
class Random {
 public:
  // Equal seeds give equal sequences, on which the promise of identical bytes rests.
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, bound).
  uint64_t below(uint64_t bound) { return next() % bound; }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t state_;
};

// Ends the command: main catches the exception, prints the message and returns 1.
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// Zero-padded on the left, so digits(42, 7) is "0000042". A value that is too wide throws instead
// of being cut, because a shortened number would be a wrong one.
std::string digits(uint64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) > width) fail("value " + text + " does not fit " + std::to_string(width) + " digits");
  return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

// Left-justified and blank-padded, cut to width.
std::string alpha(std::string_view text, int width) {
  std::string field(text.substr(0, static_cast<size_t>(width)));
  field.resize(static_cast<size_t>(width), ' ');
  return field;
}

// Weighted sum of the eight digits, filled up to the next multiple of ten. For 09100001 it is 9*7
// + 1*1 + 1*7 = 71, so the check digit is 9. The caller must pass at least eight characters, all
// digits.
int checkDigit(std::string_view dfi) {
  static constexpr int kWeights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += (dfi[static_cast<size_t>(i)] - '0') * kWeights[i];
  // The outer remainder turns the 10 that a sum ending in 0 would give into 0.
  return (10 - sum % 10) % 10;
}

// B distinct 8-digit DFI identifiers; the first two digits are a Federal Reserve district
// (01-12) or its thrift range (21-32), as in real routing numbers.
std::vector<std::string> makeBanks(uint64_t seed, int64_t count) {
  // The constant separates this sequence from the one makeAchFile draws for its entries. Since
  // count only decides where the loop stops, a larger count extends the same list and leaves its
  // beginning unchanged.
  Random random(seed ^ 0xB4A7C0DE5EEDull);
  std::vector<std::string> banks;
  banks.reserve(static_cast<size_t>(count));
  std::unordered_set<std::string> seen;
  seen.reserve(static_cast<size_t>(count) * 2);
  // Repeated identifiers are drawn again. There are 24 possible prefixes with 1,000,000 numbers
  // each, so count has to stay below 24 million for the loop to end.
  while (static_cast<int64_t>(banks.size()) < count) {
    // A draw of 5 gives district 05, or 25 in about a quarter of the cases.
    const uint64_t district = 1 + random.below(12) + (random.below(4) == 0 ? 20 : 0);
    std::string dfi = digits(district, 2) + digits(random.below(1'000'000), 6);
    // The set keeps its own copy, so dfi can be moved into the list afterwards.
    if (seen.insert(dfi).second) banks.push_back(std::move(dfi));
  }
  return banks;
}

// The nine-digit form, identifier plus check digit: 09100001 becomes 091000019. The directory
// stores this form, while the hash totals and trace numbers use the eight digits alone.
std::string routingNumber(const std::string& dfi) { return dfi + static_cast<char>('0' + checkDigit(dfi)); }

// The array sizes are bounds of the random draws, so adding, removing or reordering a name changes
// the files written and calls for a new kFormatVersion.
constexpr std::string_view kFirstNames[] = {
    "JAMES",   "MARY",    "ROBERT", "PATRICIA", "JOHN",     "JENNIFER", "MICHAEL", "LINDA",   "DAVID",
    "ELIZABETH", "WILLIAM", "BARBARA", "RICHARD", "SUSAN",  "JOSEPH",   "JESSICA", "THOMAS",  "SARAH",
    "CHARLES", "KAREN",   "CHRISTOPHER", "LISA", "DANIEL",  "NANCY",    "MATTHEW", "BETTY",   "ANTHONY",
    "MARGARET", "MARK",   "SANDRA", "DONALD",   "ASHLEY",   "STEVEN",   "KIMBERLY", "PAUL",   "EMILY",
    "ANDREW",  "DONNA",   "JOSHUA", "MICHELLE", "KENNETH",  "CAROL",    "KEVIN",   "AMANDA",  "BRIAN",
    "MELISSA", "GEORGE",  "DEBORAH", "TIMOTHY", "STEPHANIE", "JOSE",    "MARIA",   "LUIS",    "ANA",
    "WEI",     "MEI",     "PRIYA",  "RAJ",      "FATIMA",   "OMAR",     "AISHA",   "KWAME",   "INGRID",
    "SVEN"};
// Long names are wanted as well: CHRISTOPHER ABERNATHY-WHITCOMBE has 31 characters and is cut to
// "CHRISTOPHER ABERNATHY-" in the 22-character name field.
constexpr std::string_view kLastNames[] = {
    "SMITH",    "JOHNSON",  "WILLIAMS", "BROWN",     "JONES",     "GARCIA",  "MILLER",   "DAVIS",
    "RODRIGUEZ", "MARTINEZ", "HERNANDEZ", "LOPEZ",   "GONZALEZ",  "WILSON",  "ANDERSON", "THOMAS",
    "TAYLOR",   "MOORE",    "JACKSON",  "MARTIN",    "LEE",       "PEREZ",   "THOMPSON", "WHITE",
    "HARRIS",   "SANCHEZ",  "CLARK",    "RAMIREZ",   "LEWIS",     "ROBINSON", "WALKER",  "YOUNG",
    "ALLEN",    "KING",     "WRIGHT",   "SCOTT",     "TORRES",    "NGUYEN",  "HILL",     "FLORES",
    "GREEN",    "ADAMS",    "NELSON",   "BAKER",     "HALL",      "RIVERA",  "CAMPBELL", "MITCHELL",
    "CARTER",   "ROBERTS",  "O'BRIEN",  "MCALLISTER-GRANT", "VAN DER BERG", "ST. JAMES", "KOWALSKI",
    "CHEN",     "PATEL",    "OKAFOR",   "LINDQVIST", "YAMAMOTO",  "SCHMIDT", "DUBOIS",   "ROSSI",
    "ABERNATHY-WHITCOMBE"};

struct Company {
  std::string_view name;         // letters, digits, blanks only: the rule's default pattern
  // Written without padding, so an id of another length gives a record that appendLine rejects.
  std::string_view id;           // ten characters
  std::string_view description;  // ten characters at most
};
constexpr Company kCompanies[] = {
    {"TARNWICK PAYROLL", "1234567890", "PAYROLL"},   {"NORTHWIND FOODS", "1470258369", "PAYROLL"},
    {"BLUE HERON MFG", "1369258147", "PAYROLL"},     {"CASCADE LOGISTIC", "1951753852", "EXP REIMB"},
    {"PINEWOOD CLINICS", "1802468135", "PAYROLL"},   {"HARBOR STEEL CO", "1314159265", "BONUS"},
    {"MERIDIAN SCHOOLS", "1271828182", "PAYROLL"},   {"SUMMIT RETAIL", "1161803398", "COMMISSION"}};

// Fixed instead of taken from the clock, because the same parameters must give the same bytes on
// any day.
constexpr std::string_view kFileDate = "260302";
constexpr std::string_view kFileTime = "0815";
constexpr std::string_view kDescriptiveDate = "MAR 02";
constexpr std::string_view kEffectiveDate = "260303";

// What decides the content of an ACH file. main fills it by position, so the order of the fields
// matters; a new field also has to go into the stamp, or an outdated file would be kept.
struct AchParameters {
  int64_t entries = 0;
  int64_t banks = 0;
  std::string pick;
  uint64_t seed = 0;
  int64_t batchSize = 1000;
};

// Picks a receiving bank for each entry.
class BankPicker {
 public:
  // For a skewed pick this builds the running totals of the weights, which pick() searches. The
  // generator is held by reference and shared with the caller, so bank picks and the other draws
  // of an entry come from one sequence.
  BankPicker(const AchParameters& parameters, Random& random) : distinct_(parameters.pick == "distinct"), random_(random) {
    if (distinct_) return;
    cumulative_.reserve(static_cast<size_t>(parameters.banks));
    double total = 0;
    // k starts at 1, the heaviest bank. The first three weights are about 1, 0.467 and 0.299, so
    // the table begins 1, 1.467, 1.765.
    for (int64_t k = 1; k <= parameters.banks; ++k) {
      total += 1.0 / std::pow(static_cast<double>(k), 1.1);
      cumulative_.push_back(total);
    }
  }
  size_t pick(int64_t entryIndex) {
    // Uses the entry's index as the bank's index, which stays in range because makeAchFile demands
    // at least as many banks as entries.
    if (distinct_) return static_cast<size_t>(entryIndex);
    const double target = random_.unit() * cumulative_.back();
    // The first running total above the target marks the bank. With three banks, a draw of 0.5
    // gives the target 0.88 and bank 0; a draw of 0.6 gives 1.06 and bank 1.
    const auto at = std::upper_bound(cumulative_.begin(), cumulative_.end(), target) - cumulative_.begin();
    // Rounding may bring the target up to the last total, where upper_bound returns the end; this
    // keeps the index on the last bank.
    return std::min(static_cast<size_t>(at), cumulative_.size() - 1);
  }

 private:
  bool distinct_;
  Random& random_;
  std::vector<double> cumulative_;
};

// Weekly net pay in cents: mostly several hundred dollars, some small, a few large. The mean
// (about $800) keeps the credit total of a 1,000,000-entry file under $1,000,000,000.
uint64_t amountCents(Random& random) {
  // Of 100 rolls, 8 give 25 to 299 dollars, 89 give 250 to 1,297 with the middle most likely (a
  // sum of three draws), and 3 give 2,000 to 4,999.
  const uint64_t roll = random.below(100);
  uint64_t dollars;
  if (roll < 8)
    dollars = 25 + random.below(275);
  else if (roll < 97)
    dollars = 250 + random.below(350) + random.below(350) + random.below(350);
  else
    dollars = 2000 + random.below(3000);
  const uint64_t cents = random.below(4) == 0 ? 0 : random.below(100);
  return dollars * 100 + cents;
}

// Every record passes through here, so a field of the wrong width stops the run at once instead of
// shifting the columns after it.
void appendLine(std::string& out, const std::string& line) {
  if (line.size() != kRecordLength) fail("internal: record of " + std::to_string(line.size()) + " characters: " + line);
  out += line;
  out += '\n';
}

// Builds the whole file in memory: file header, then per batch a header, its entries and a control
// record, then the file control and the filler lines. Hash and credit totals are gathered on the
// way, since each control record sums up what stands before it.
std::string makeAchFile(const AchParameters& p) {
  // Two banks are the minimum because the header names the first as destination and the second as
  // origin.
  if (p.entries < 1 || p.banks < 2 || p.batchSize < 1) fail("need --entries >= 1, --banks >= 2, --batch-size >= 1");
  if (p.pick != "skewed" && p.pick != "distinct") fail("--pick is skewed or distinct");
  if (p.pick == "distinct" && p.banks < p.entries) fail("--pick distinct needs --banks >= --entries");
  if (p.entries > 9'999'999) fail("trace sequence numbers have seven digits");

  const std::vector<std::string> banks = makeBanks(p.seed, p.banks);
  // A second sequence from the same seed. The order of the draws below is part of the file format:
  // moving one changes every entry after it.
  Random random(p.seed ^ 0xE27A1E5ull);
  BankPicker picker(p, random);

  // The originating bank sends the file to the first bank and is itself the second.
  const std::string& destination = banks[0];
  const std::string& odfi = banks[1];

  std::string out;
  // Rounded up: 2,500 entries in batches of 1,000 make 3 batches, so 2 + 2 * 3 + 2,500 = 2,508
  // records, filled up to 2,510 lines or 251 blocks.
  const int64_t batches = (p.entries + p.batchSize - 1) / p.batchSize;
  const int64_t records = 2 + 2 * batches + p.entries;
  const int64_t paddedLines = (records + kBlockingFactor - 1) / kBlockingFactor * kBlockingFactor;
  // The exact final size, newlines included, so the string does not have to grow while records are
  // added.
  out.reserve(static_cast<size_t>(paddedLines) * (kRecordLength + 1));

  appendLine(out, "101 " + routingNumber(destination) + " " + routingNumber(odfi) + std::string(kFileDate) +
                      std::string(kFileTime) + "A094" + digits(kBlockingFactor, 2) + "1" +
                      alpha("FIRST TARNWICK BANK", 23) + alpha("TARNWICK PAYROLL SVCS", 23) + alpha("BENCH001", 8));

  int64_t fileHash = 0;
  uint64_t fileCredits = 0;
  int64_t written = 0;
  for (int64_t batch = 1; batch <= batches; ++batch) {
    // The companies take turns: with eight of them, batch 9 has the company of batch 1 again.
    const Company& company = kCompanies[static_cast<size_t>(batch - 1) % std::size(kCompanies)];
    // The last batch takes what is left, 500 of 2,500 entries in batches of 1,000.
    const int64_t inBatch = std::min(p.batchSize, p.entries - written);
    appendLine(out, "5220" + alpha(company.name, 16) + alpha("", 20) + std::string(company.id) + "PPD" +
                        alpha(company.description, 10) + std::string(kDescriptiveDate) + std::string(kEffectiveDate) +
                        "   1" + odfi + digits(static_cast<uint64_t>(batch), 7));
    int64_t batchHash = 0;
    uint64_t batchCredits = 0;
    for (int64_t i = 0; i < inBatch; ++i, ++written) {
      const std::string& rdfi = banks[picker.pick(written)];
      const bool savings = random.below(100) < 15;
      // Eight digits without a leading zero; about one account in three gets four more.
      const std::string account = std::to_string(10'000'000 + random.below(90'000'000)) +
                                  (random.below(3) == 0 ? digits(random.below(10'000), 4) : "");
      const uint64_t cents = amountCents(random);
      const std::string name = std::string(kFirstNames[random.below(std::size(kFirstNames))]) + " " +
                               std::string(kLastNames[random.below(std::size(kLastNames))]);
      // The running number of the entry, counted from 1 across all batches, as in the trace
      // number.
      const std::string employee = "EMP" + digits(static_cast<uint64_t>(written + 1), 7);
      // Code 32 credits a savings account and 22 a checking account. The 0 before the trace number
      // says that no addenda record follows, which is why the control records can count entries
      // alone.
      appendLine(out, std::string("6") + (savings ? "32" : "22") + rdfi +
                          static_cast<char>('0' + checkDigit(rdfi)) + alpha(account, 17) + digits(cents, 10) +
                          alpha(employee, 15) + alpha(name, 22) + "  " + "0" + odfi +
                          digits(static_cast<uint64_t>(written + 1), 7));
      // Adds the eight-digit identifier without its check digit. Even 9,999,999 entries stay far
      // below the range of int64_t.
      batchHash += std::stoll(rdfi);
      batchCredits += cents;
    }
    // Has to come before digits(), which would throw on a sum of more than ten digits.
    batchHash %= kEntryHashModulus;
    appendLine(out, "8220" + digits(static_cast<uint64_t>(inBatch), 6) + digits(static_cast<uint64_t>(batchHash), 10) +
                        digits(0, 12) + digits(batchCredits, 12) + std::string(company.id) + alpha("", 19) +
                        alpha("", 6) + odfi + digits(static_cast<uint64_t>(batch), 7));
    // Adding sums that are already reduced gives the same low ten digits as adding all identifiers
    // and reducing once.
    fileHash += batchHash;
    fileCredits += batchCredits;
  }
  fileHash %= kEntryHashModulus;
  // The validator takes a control total as text ("123.45") of at most twelve characters.
  if (fileCredits > 99'999'999'999ull) fail("credit total of the file above $999,999,999.99: use fewer entries");
  appendLine(out, "9" + digits(static_cast<uint64_t>(batches), 6) +
                      digits(static_cast<uint64_t>(paddedLines / kBlockingFactor), 6) +
                      digits(static_cast<uint64_t>(p.entries), 8) + digits(static_cast<uint64_t>(fileHash), 10) +
                      digits(0, 12) + digits(fileCredits, 12) + alpha("", 39));
  // Lines of nines up to the full block; none when the record count is already a multiple of ten.
  // The block count above includes them.
  for (int64_t line = records; line < paddedLines; ++line) appendLine(out, std::string(kRecordLength, '9'));
  return out;
}

// SQLITE_DONE counts as success because sqlite3_step returns it for a finished insert.
void check(int status, sqlite3* db, const char* what) {
  if (status != SQLITE_OK && status != SQLITE_DONE) fail(std::string(what) + ": " + sqlite3_errmsg(db));
}

// Writes the directory for makeBanks(seed, bankCount). A count of 0 gives the schema with no rows
// added.
void makeDatabase(const std::string& path, const std::string& schemaPath, uint64_t seed, int64_t bankCount) {
  std::ifstream schemaFile(schemaPath, std::ios::binary);
  if (!schemaFile) fail("cannot read " + schemaPath);
  std::stringstream schema;
  schema << schemaFile.rdbuf();

  std::vector<std::string> numbers;
  for (const std::string& dfi : makeBanks(seed, bankCount)) numbers.push_back(routingNumber(dfi));
  std::sort(numbers.begin(), numbers.end());

  // sqlite3_open would open a file left by an interrupted run and keep its contents.
  std::remove(path.c_str());
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) fail("cannot create " + path);
  try {
    // Without a journal a failed build cannot be rolled back. That is acceptable here, as path is
    // a temporary name that main renames only after success.
    check(sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", nullptr, nullptr, nullptr), db, "pragma");
    check(sqlite3_exec(db, schema.str().c_str(), nullptr, nullptr, nullptr), db, "schema");
    // One transaction for all rows, instead of one commit for each insert.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO aba_table (RoutingNumber) VALUES (?1)", -1, &insert, nullptr), db,
          "prepare");
    for (const std::string& number : numbers) {
      // SQLITE_STATIC makes SQLite use the string without copying it; numbers stays unchanged
      // until the statement has run.
      sqlite3_bind_text(insert, 1, number.data(), static_cast<int>(number.size()), SQLITE_STATIC);
      check(sqlite3_step(insert), db, "insert");
      // A statement must be reset before it can be bound and run again.
      sqlite3_reset(insert);
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
  } catch (...) {
    sqlite3_close(db);
    throw;
  }
  if (sqlite3_close(db) != SQLITE_OK) fail("cannot close " + path);
}

// A file that cannot be read gives an empty string, so a missing stamp never equals the expected
// one and the output is made again.
std::string readSmallFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

// The whole text must be a number of at least 0: "12x", "-1" and an empty value are refused.
int64_t toNumber(const std::string& option, const std::string& text) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 0) fail(option + " needs a number, not '" + text + "'");
  return value;
}

// Exit code 2 marks a wrong command line; a command that fails while running returns 1.
int usage() {
  std::cerr << "usage: make_ach_file ach OUT --entries N --banks B --pick skewed|distinct [--seed S] [--batch-size K]\n"
               "       make_ach_file db  OUT --banks B --schema schema.sql [--seed S]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string command = argv[1];
  const std::string out = argv[2];
  std::map<std::string, std::string> options;
  // Options come in pairs of name and value, and a repeated one keeps its last value. A name left
  // without a value is caught by the odd count below.
  for (int i = 3; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if ((argc - 3) % 2 != 0 || (command != "ach" && command != "db")) return usage();
  try {
    // An empty fallback marks an option that must be given.
    auto option = [&](const std::string& name, const std::string& fallback) {
      auto it = options.find(name);
      if (it != options.end()) return it->second;
      if (fallback.empty()) fail("missing " + name);
      return fallback;
    };
    const uint64_t seed = static_cast<uint64_t>(toNumber("--seed", option("--seed", "20260302")));
    const int64_t banks = toNumber("--banks", option("--banks", ""));

    // Has to name everything that decides the bytes of the output, as a matching stamp is the only
    // reason to skip the work.
    std::string stamp = "version=" + std::to_string(kFormatVersion) + " " + command + " seed=" + std::to_string(seed) +
                        " banks=" + std::to_string(banks);
    AchParameters parameters;
    std::string schemaPath;
    if (command == "ach") {
      parameters = {toNumber("--entries", option("--entries", "")), banks, option("--pick", ""), seed,
                    toNumber("--batch-size", option("--batch-size", "1000"))};
      stamp += " entries=" + std::to_string(parameters.entries) + " pick=" + parameters.pick +
               " batch-size=" + std::to_string(parameters.batchSize);
    } else {
      schemaPath = option("--schema", "");
      // The full text of the schema, not its path, so that editing the schema makes the database
      // again.
      stamp += " schema=" + readSmallFile(schemaPath);
    }
    stamp += "\n";

    const std::string stampPath = out + ".params";
    if (fileExists(out) && readSmallFile(stampPath) == stamp) {
      std::cerr << "make_ach_file: " << out << " is up to date\n";
      return 0;
    }
    // Goes before the output is replaced: an interruption from here on leaves no stamp, and the
    // next run starts afresh.
    std::remove(stampPath.c_str());
    // Written under another name and renamed when complete, so OUT is never half a file.
    const std::string temporary = out + ".tmp";
    if (command == "ach") {
      const std::string text = makeAchFile(parameters);
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file.write(text.data(), static_cast<std::streamsize>(text.size()));
      // Closing flushes the last buffered bytes, so the check for errors has to come after it.
      file.close();
      if (!file) fail("cannot write " + temporary);
    } else {
      makeDatabase(temporary, schemaPath, seed, banks);
    }
    if (std::rename(temporary.c_str(), out.c_str()) != 0) fail("cannot rename " + temporary + " to " + out);
    // Written last, so a stamp exists only beside a finished output.
    std::ofstream(stampPath, std::ios::binary | std::ios::trunc) << stamp;
    std::cerr << "make_ach_file: wrote " << out << "\n";
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "make_ach_file: " << failure.what() << "\n";
    return 1;
  }
}
