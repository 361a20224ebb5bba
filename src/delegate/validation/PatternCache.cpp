#include "delegate/validation/PatternCache.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "delegate/validation/KnownPatterns.hpp"
#include "util/Failure.hpp"

namespace delegate::validation {

namespace {

class CompiledPattern {
 public:
  explicit CompiledPattern(std::string_view pattern) : known_(knownMatcher(pattern)) {
    std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        pcre2_compile_context_create(nullptr), &pcre2_compile_context_free);
    // CR and LF (alone or as a pair) end a line, so "." matches neither.
    if (context) pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    // Anchoring at compile time keeps JIT matching available (it ignores these as match options).
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                          PCRE2_ANCHORED | PCRE2_ENDANCHORED, &errorCode, &errorOffset, context.get());
    if (code_ == nullptr) {
      PCRE2_UCHAR reason[256];
      pcre2_get_error_message(errorCode, reason, sizeof reason);
      throw util::InvalidArgumentFailure("Bad pattern " + std::string(pattern) + " at offset " +
                                         std::to_string(errorOffset) + ": " +
                                         reinterpret_cast<const char*>(reason));
    }
    jit_ = pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE) == 0;  // without JIT the interpreter serves
    matchData_ = pcre2_match_data_create_from_pattern(code_, nullptr);
    if (matchData_ == nullptr) {
      pcre2_code_free(code_);
      throw std::bad_alloc();
    }
  }
  ~CompiledPattern() {
    pcre2_match_data_free(matchData_);
    pcre2_code_free(code_);
  }
  CompiledPattern(const CompiledPattern&) = delete;
  CompiledPattern& operator=(const CompiledPattern&) = delete;

  bool matches(std::string_view text) const {
    if (known_) return known_(text);
    static constexpr char empty[] = "";
    const char* subject = text.data() != nullptr ? text.data() : empty;
    // The JIT entry point skips the option checks of pcre2_match; both give the same answer.
    const auto match = jit_ ? pcre2_jit_match : pcre2_match;
    int rc = match(code_, reinterpret_cast<PCRE2_SPTR>(subject), text.size(), 0, 0, matchData_, nullptr);
    // Any negative answer (no match, or a resource limit hit) counts as not matched.
    return rc >= 0;
  }

 private:
  pcre2_code* code_ = nullptr;
  pcre2_match_data* matchData_ = nullptr;
  bool jit_ = false;
  WholeValueMatcher known_;  // answers in place of the engine where it can
};

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Not synchronised: the validators run on one thread, and each pattern's match data is shared.
struct Cache {
  std::unordered_map<std::string, std::unique_ptr<CompiledPattern>, TextHash, std::equal_to<>> patterns;

  // The validators pass the same few constant texts for every record: a small table by the
  // text's address finds them without hashing the text. A hit is confirmed by the text itself.
  struct Recent {
    std::string_view pattern;  // the map's own copy of the text
    const CompiledPattern* compiled = nullptr;
  };
  std::array<Recent, 64> recent{};

  static std::size_t slotOf(std::string_view pattern) {
    return ((reinterpret_cast<std::uintptr_t>(pattern.data()) >> 3) ^ pattern.size()) % 64;
  }
};

Cache& cache() {
  static Cache instance;
  return instance;
}

}  // namespace

bool PatternCache::matchesEntirely(std::string_view pattern, std::string_view text) {
  Cache& c = cache();
  Cache::Recent& recent = c.recent[Cache::slotOf(pattern)];
  if (recent.compiled && recent.pattern == pattern) return recent.compiled->matches(text);
  auto it = c.patterns.find(pattern);
  if (it == c.patterns.end())
    it = c.patterns.emplace(std::string(pattern), std::make_unique<CompiledPattern>(pattern)).first;
  recent = {it->first, it->second.get()};
  return it->second->matches(text);
}

}  // namespace delegate::validation
