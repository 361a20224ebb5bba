#pragma once
// A command line the option parser cannot accept; the message is the parser's text for the user.
#include "util/Failure.hpp"

namespace cli::options {

using Failure = util::Failure;
TARNWICK_FAILURE_KIND(CommandLineFailure, Failure);

}  // namespace cli::options
