#pragma once
#include <string>
namespace util { const std::string& lineSeparator(); }
