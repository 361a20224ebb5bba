/*
 * Checks how logging settings are read: the built-in values, the level a logger name resolves to,
 * and the sizes written as text. Levels come from keys of the form logging.<prefix>.LEVEL, and
 * sizes from a number with an optional unit.
 */
#include "util/log/LoggingConfiguration.hpp"

#include <gtest/gtest.h>

using util::log::Level;
using util::log::LoggingConfiguration;

TEST(LoggingConfiguration, BuiltInSettings) {
  const LoggingConfiguration& config = LoggingConfiguration::builtIn();
  EXPECT_EQ(config.get("logging.path"), "logs");
  EXPECT_EQ(config.get("logging.file"), "tarnwick.log");
  // The setting is compared as a byte count, 2 * 1024 * 1024, not by its spelling.
  EXPECT_EQ(util::log::parseFileSize(config.get("logging.maxFileSize")), 2097152u);
  EXPECT_EQ(config.get("logging.maxHistory"), "10");
  EXPECT_EQ(config.get("logging.level"), "WARN");
}

// A prefix matches whole dotted parts and is case-sensitive, so com.BrevantisX.Y gets nothing from
// com.Brevantis. A name with no matching prefix is Off.
TEST(LoggingConfiguration, LevelOfTheLongestConfiguredNamePrefix) {
  const LoggingConfiguration& config = LoggingConfiguration::builtIn();
  const struct {
    const char* logger;
    Level level;
  } cases[] = {
      {"com.Brevantis.Norquill.AchCli", Level::Info},
      {"com.Brevantis", Level::Info},
      {"com.velmor.ostrel.logic.ACHErrorMixIn", Level::Warn},
      {"ch.qos.logback.core", Level::Warn},
      {"com.velmor.beanmetadata.BeanMetadata", Level::Off},
      {"com.BrevantisX.Y", Level::Off},
      {"com.brevantis.Norquill", Level::Off},
      {"org.h2", Level::Off},
      {"", Level::Off},
  };
  for (const auto& c : cases) EXPECT_EQ(config.levelFor(c.logger), c.level) << c.logger;

  const auto nested = LoggingConfiguration::parse("logging.a.LEVEL=WARN\nlogging.a.b.LEVEL=TRACE\n");
  // Both a and a.b match a.b.c; the longer one wins, giving Trace.
  EXPECT_EQ(nested.levelFor("a.b.c"), Level::Trace);
  EXPECT_EQ(nested.levelFor("a.c"), Level::Warn);
  EXPECT_EQ(nested.levelPrefixes(), (std::vector<std::pair<std::string, Level>>{{"a", Level::Warn}, {"a.b", Level::Trace}}));
}

TEST(LoggingConfiguration, FileSizes) {
  using util::log::parseFileSize;
  EXPECT_EQ(parseFileSize("2MB"), 2u * 1024 * 1024);
  EXPECT_EQ(parseFileSize("512 kb"), 512u * 1024);
  EXPECT_EQ(parseFileSize("1GB"), 1024u * 1024 * 1024);
  EXPECT_EQ(parseFileSize("100"), 100u);
  EXPECT_EQ(parseFileSize("MB"), std::nullopt);
  EXPECT_EQ(parseFileSize("2TB"), std::nullopt);
  // Twenty nines exceed 64 bits, so the result is empty and not a wrapped number.
  EXPECT_EQ(parseFileSize("99999999999999999999"), std::nullopt);
}
