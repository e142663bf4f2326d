/*
 * Checks that the settings file gives typed values and that each fault is reported with the file's
 * path and its cause. Most tests write a small JSON text into a folder of their own, read it and
 * ask for a key; one reads the settings file in the source tree instead. The last test points the
 * global content folder at its own files and has to put the old one back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentError.h"
#include "platform/core/Paths.h"
#include "state/ContentSettings.h"

class ContentSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("tapway_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path Write(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the path is returned.
    std::ofstream(dir_ / ContentSettings::fileName) << text;
    return dir_ / ContentSettings::fileName;
  }
  // The message of the ContentError `f` throws, or "" when it throws none.
  template <class F>
  static std::string ErrorOf(F f) {
    // Any other exception type passes through and fails the test, so "" means that nothing was
    // thrown.
    try {
      f();
    } catch (const ContentError& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path dir_;
};

TEST_F(ContentSettingsTest, ReadsTypedValues) {
  ContentSettings s =
      ContentSettings::Read(Write(R"({"showFPS": true, "host": "pool.ntp.org", "port": 123})"));
  EXPECT_TRUE(s.GetBool("showFPS"));
  EXPECT_EQ(s.GetString("host"), "pool.ntp.org");
  EXPECT_EQ(s.GetInt("port"), 123);
}

TEST_F(ContentSettingsTest, FaultsNameTheFileAndTheKey) {
  const struct {
    const char* text;  // nullptr: no file at all
    const char* key;
    const char* expected;
  } cases[] = {{nullptr, "showFPS", "settings file is missing"},
               {"{\"showFPS\": tru}", "showFPS", "line 1"},
               {"[1, 2]", "showFPS", "expected an object of settings"},
               {"{\"other\": 1}", "termsUrlGerman", "setting \"termsUrlGerman\" is missing"},
               {"{\"showFPS\": \"yes\"}", "showFPS", "setting \"showFPS\" expected true or false"},
               {"{\"termsUrlGerman\": 3}", "termsUrlGerman", "setting \"termsUrlGerman\" expected a text"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Removes the file of the case before, so that a nullptr case really finds none.
    std::filesystem::remove_all(dir_ / ContentSettings::fileName);
    std::filesystem::path file = c.text ? Write(c.text) : dir_ / ContentSettings::fileName;
    // Read and the getter share one call because the fault may come from either: a missing file
    // from Read, a missing key only from the getter.
    std::string error = ErrorOf([&] {
      ContentSettings s = ContentSettings::Read(file);
      if (std::string(c.key) == "showFPS")
        s.GetBool(c.key);
      else
        s.GetString(c.key);
    });
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(ContentSettings, ShippedFileHasEveryAddressAndTheOverlaySwitch) {
  ContentSettings s =
      ContentSettings::Read(std::filesystem::path(TAPWAY_SOURCE_DIR) / "content" / "settings.json");
  // A match at position 0 means the address begins with that prefix.
  for (const char* key : {"termsUrlGerman", "termsUrlEnglish", "privacyUrlGerman", "privacyUrlEnglish"})
    EXPECT_EQ(s.GetString(key).rfind("https://", 0), 0u) << key;
  EXPECT_NO_THROW(s.GetBool("showFPS"));
}

// The content folder's own file is kept between reads, and read again once it changes.
TEST_F(ContentSettingsTest, DefaultFileIsReadAgainOnceItChanges) {
  std::filesystem::path previous = Paths::ContentDir();
  Paths::SetContentDir(dir_);
  Write(R"({"port": 1})");
  EXPECT_EQ(ContentSettings::ReadDefault().GetInt("port"), 1);
  EXPECT_EQ(ContentSettings::ReadDefault().GetInt("port"), 1);
  Write(R"({"port": 123})");
  EXPECT_EQ(ContentSettings::ReadDefault().GetInt("port"), 123);
  // The values read before must not outlive their file: once it is gone, the next read has to
  // throw.
  std::filesystem::remove(dir_ / ContentSettings::fileName);
  std::string error = ErrorOf([] { ContentSettings::ReadDefault(); });
  // Put back before the check, so the tests that follow find the usual content folder whatever the
  // result.
  Paths::SetContentDir(previous);
  EXPECT_NE(error.find("settings file is missing"), std::string::npos) << error;
}
