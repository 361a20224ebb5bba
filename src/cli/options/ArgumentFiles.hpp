#pragma once
// "@file" arguments: each is replaced by the lines of the file it names.
#include <string>
#include <vector>

namespace cli::options {

// Expands every argument that begins with "@" into the lines of the file named by the rest
// (not again inside the file). Lines end at "\n", "\r\n" or "\r"; a line break at the end of the
// file ends the last line. Arguments and lines stay as the process received them (UTF-8).
// Throws CommandLineFailure "No such file: <name>" for a missing file, and another
// CommandLineFailure for a file that cannot be read.
std::vector<std::string> expandArgumentFiles(const std::vector<std::string>& args);

}  // namespace cli::options
