/*
 * Checks the trace output of readArguments and the value behaviour of CommandLineArguments: its
 * text form, equality and hash code.
 */
#include "CommandLineArguments.hpp"

#include <gtest/gtest.h>

#include "support/LogCapture.hpp"
#include "util/log/Logger.hpp"

namespace {

TEST(CommandLineArguments, LogsWhatWasAskedForAtTraceLevel) {
  // The logger is shared beyond this test, so its level is remembered here and put back after the
  // call.
  const auto& logger = util::log::getLogger("com.Brevantis.Norquill.CommandLineArguments");
  const util::log::Level level = logger.level();
  logger.setLevel(util::log::Level::Trace);
  testsupport::LogCapture log;
  CommandLineArguments arguments;
  EXPECT_EQ(arguments.readArguments({"-j", "-b", "-v", "-c", "c.ini", "-i", "in.ach", "-o", "out.ach"}), std::nullopt);
  logger.setLevel(level);
  const std::string name = " com.Brevantis.Norquill.CommandLineArguments -- ";
  // The order is not that of the arguments: -v comes third, yet its line follows the output
  // file's, and the input file name is then logged a second time.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "TRACE" + name + "JSON output enabled",
                             "TRACE" + name + "Bulk update is set to 'true'.",
                             "TRACE" + name + "Config file name 'c.ini'.",
                             "TRACE" + name + "Input file name 'in.ach'.",
                             "TRACE" + name + "Output file name 'out.ach'.",
                             "TRACE" + name + "File validation is set to 'true'.",
                             "TRACE" + name + "Input file name 'in.ach'.",
                         }));
}

TEST(CommandLineArguments, ValueSemantics) {
  CommandLineArguments a, b;
  EXPECT_EQ(a.toString(),
            "CommandLineArguments(help=false, devMode=false, bulkUpdate=false, inputFilename=null, "
            "outputFilename=null, configDataFilename=null, validateFile=false, jsonOutput=false, quietMode=false, "
            "versionInfo=false)");
  b.setInputFilename("in.ach");
  EXPECT_NE(a, b);
  // Equal hash codes would be legal for unequal objects in general; this pair is expected to
  // differ. After both hold the same input file name, equal hash codes are required.
  EXPECT_NE(a.hashCode(), b.hashCode());
  a.setInputFilename("in.ach");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
}

}  // namespace
