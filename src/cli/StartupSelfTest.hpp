#pragma once
// What a run without a command does: a self-test of the reference database and a report of
// the line separator, both logged at trace level. A database failure is printed on err,
// logged at error level and turns the routing-number lookup off; nothing here fails.
#include <ostream>

namespace cli {

void runStartupSelfTest(std::ostream& err);

}  // namespace cli
