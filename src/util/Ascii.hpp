#pragma once
// Text inside the program is one byte per character. A character outside US-ASCII
// is held as the single byte NON_ASCII, which every ASCII test treats as non-ASCII.
#include <cstddef>
#include <string>
#include <string_view>

namespace util::ascii {

inline constexpr char NON_ASCII = '\xFF';

inline bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
// Whether every character is ASCII; eight at a time.
bool allAscii(std::string_view text);

// Bytes read as US-ASCII: every byte 0x80 or above becomes NON_ASCII.
std::string fromAsciiBytes(std::string_view bytes);
// UTF-8 text (command line, INI values): each non-ASCII character becomes one NON_ASCII.
std::string fromUtf8(std::string_view utf8);
// For the console, findings files and the log: NON_ASCII (and any byte that is not part of
// well-formed UTF-8) becomes U+FFFD; well-formed UTF-8, such as a file name, passes unchanged.
std::string toUtf8(std::string_view text);
// toUtf8(text) appended to out.
void appendUtf8(std::string& out, std::string_view text);
// The bytes of the character that starts at text[i], as toUtf8 sees it: a well-formed UTF-8
// sequence is one character; any other byte (NON_ASCII included) is one character of its own.
std::size_t characterLength(std::string_view text, std::size_t i);
// True when UTF-8 text holds nothing but white space (none at all included): blank, tab, LF,
// VT, FF, CR, the separators 0x1C to 0x1F, and the Unicode spaces and line and paragraph
// separators that do not forbid a line break. Used for user-given texts before any
// non-ASCII character becomes a placeholder.
bool isBlankUtf8(std::string_view utf8);
// For ACH files (US-ASCII): NON_ASCII, and any other byte 0x80 or above, becomes '?'.
std::string toAsciiBytes(std::string_view text);

}  // namespace util::ascii
