#include <string>
#include <vector>

#include "AchCli.hpp"

// Exit status -1 is process status 255.
int main(int argc, char** argv) { return AchCli::main(std::vector<std::string>(argv + 1, argv + argc)); }
