/*
 * Checks how boolean settings are read from a plain key=value file. The fixture points the
 * preference store at a temporary root, store() overwrites the file there, and UserSettings::get()
 * must then answer from the new content or fall back to the caller's default. The root override is
 * shared by the whole process, so TearDown takes it back; the last test relies on that to see the
 * real root.
 */
#include "util/UserSettings.hpp"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/LogCapture.hpp"
#include "util/log/Logger.hpp"

namespace fs = std::filesystem;
using util::UserSettings;
using util::prefs::PreferenceStore;

namespace {

class UserSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::path(::testing::TempDir()) / "prefs-XXXXXX").string();
    // mkdtemp replaces the X characters inside tmpl itself, so root_ may take the name only after
    // this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    PreferenceStore::setUserRootForTesting(root_);
  }
  void TearDown() override {
    PreferenceStore::setUserRootForTesting(std::nullopt);
    fs::remove_all(root_);
  }
  void store(const std::string& content) {
    fs::create_directories(root_ / "Corvalith");
    // The unnamed stream closes at the end of this statement, so the content is written out before
    // the next read.
    std::ofstream(root_ / "Corvalith" / "prefs", std::ios::binary | std::ios::trunc) << content;
  }
  fs::path root_;
};

TEST_F(UserSettingsTest, NothingStoredAnswersTheDefaultAndCreatesNothing) {
  EXPECT_TRUE(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true));
  EXPECT_TRUE(UserSettings::get(UserSettings::PARTIAL_ABA_VALIDATION_FLAG, true));
  EXPECT_TRUE(UserSettings::get("last-transaction-is-OFFSET-flag", true));
  EXPECT_FALSE(UserSettings::get("last-transaction-is-OFFSET-flag", false));
  // Asking for a value must not create the node's directory.
  EXPECT_FALSE(fs::exists(root_ / "Corvalith"));
}

TEST_F(UserSettingsTest, StoredTextsAsBooleans) {
  struct Case { const char* stored; bool defaultValue; bool expected; };
  // Letter case and surrounding white space do not matter, but a text other than true or false,
  // such as no, 0 or nothing, gives the default. The value no is tried with both defaults to tell
  // this from a fixed answer.
  const Case cases[] = {
      {"FALSE", true, false}, {"false", true, false}, {"fAlSe", true, false},
      {"TRUE", false, true},  {"true", false, true},
      {"no", true, true},     {"no", false, false},   {"0", true, true},
      {"", true, true},       {" false", true, false}, {"false\r", true, false},
  };
  for (const auto& c : cases) {
    store(std::string("ABA-validation-flag=") + c.stored + "\n");
    EXPECT_EQ(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, c.defaultValue), c.expected)
        << "stored \"" << c.stored << "\", default " << c.defaultValue;
  }
}

TEST_F(UserSettingsTest, MissingKeyAnswersTheDefaultAndOtherKeysAreKeptApart) {
  // A line without an equals sign is skipped and does not stop the reading of the lines after it.
  store("ABA-partial-validation-flag=false\nunrelated line\nlast-transaction-is-OFFSET-flag=FALSE\n");
  EXPECT_TRUE(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true));
  EXPECT_FALSE(UserSettings::get(UserSettings::PARTIAL_ABA_VALIDATION_FLAG, true));
  EXPECT_FALSE(UserSettings::get("last-transaction-is-OFFSET-flag", true));
}

TEST_F(UserSettingsTest, TheFileReadsAsPeopleWriteIt) {
  struct Case { const char* content; bool expected; };
  // The default is true throughout, so false proves that the line was read. A # starts a comment
  // only as the first visible character of a line: in "false # off" it belongs to the value, which
  // is then no boolean.
  const Case cases[] = {
      {"ABA-validation-flag = false\n", false},
      {"\tABA-validation-flag\t=\tfalse \t\r\n", false},
      {"  ABA-validation-flag=false\n", false},
      {"# ABA-validation-flag=false\n", true},
      {"  # ABA-validation-flag=false\n", true},
      {"ABA-validation-flag=false\n#ABA-validation-flag=true\n", false},
      {"# switched off:\n\nABA-validation-flag = FALSE\n", false},
      {"ABA-validation flag = false\n", true},
      {"ABA-validation-flag = fal se\n", true},
      {"ABA-validation-flag = false # off\n", true},
  };
  for (const auto& c : cases) {
    store(c.content);
    EXPECT_EQ(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true), c.expected)
        << "stored \"" << c.content << "\"";
  }
}

TEST_F(UserSettingsTest, EveryReadGoesToTheStore) {
  store("ABA-validation-flag=false\n");
  EXPECT_FALSE(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true));
  store("ABA-validation-flag=true\n");
  EXPECT_TRUE(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, false));
  fs::remove(root_ / "Corvalith" / "prefs");
  EXPECT_FALSE(UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, false));
}

TEST_F(UserSettingsTest, EveryReadLogsTheNodeOpening) {
  const auto& logger = util::log::getLogger("com.Brevantis.Norquill.util.UserSettings");
  auto previous = logger.level();
  logger.setLevel(util::log::Level::Trace);
  testsupport::LogCapture capture;
  UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true);
  UserSettings::get(UserSettings::ABA_VALIDATION_FLAG, true);
  logger.setLevel(previous);
  EXPECT_EQ(capture.count("TRACE UserSettings:getPref -- invoked..."), 2u);
  EXPECT_EQ(capture.lines().size(), 2u);
}

// A plain TEST, since the fixture would replace the very root examined here.
TEST(PreferenceStore, UserRootIsTheConfigDirectoryOfTheHomeFromThePasswordDatabase) {
  const passwd* entry = getpwuid(getuid());
  auto root = PreferenceStore::userRoot();
  // Without a home directory there is no root, and a lookup answers nothing instead of failing.
  if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0') {
    EXPECT_FALSE(root.has_value());
    EXPECT_FALSE(PreferenceStore::userNode("Corvalith").get("ABA-validation-flag").has_value());
    return;
  }
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(*root, fs::path(entry->pw_dir) / ".config");
  EXPECT_EQ(PreferenceStore::userNode("Corvalith").file(), *root / "Corvalith" / "prefs");
}

}  // namespace
