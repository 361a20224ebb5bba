#pragma once
// Whether two names refer to one file, however they are spelled or linked.
#include <string>

namespace util {

// Both names exist and lead to the same device and inode (links followed).
bool sameFile(const std::string& a, const std::string& b);

}  // namespace util
