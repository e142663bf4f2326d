/*
 * Feeds hand-written XML preference files to PlainStore and checks what it reads, what it refuses
 * and what its deletions leave on disk. Write puts a file in a fresh temporary folder, Open parses
 * it, and the getters answer from the result. Deletions are checked through Read or a second store
 * opened on the same folder, because the first store's own answers would not prove that the file
 * changed. The log is cleared in SetUp, so a test can demand silence or exactly one message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/store/PlainStore.h"

namespace fs = std::filesystem;

namespace {
// Holds the awkward cases beside the plain ones: a long that fits an int and one that does not,
// text with an entity and a comment in its middle, a value of spaces only, and a set, which the
// store does not read.
const char* const oldPrefs = R"(<?xml version='1.0' encoding='utf-8' standalone='yes' ?>
<map>
    <string name="SaveDataExist?">Yes</string>
    <int name="SP" value="37" />
    <int name="Language" value="2" />
    <boolean name="Tutorial" value="true" />
    <long name="FirstStart" value="1700000000" />
    <long name="Huge" value="9000000000" />
    <float name="Volume" value="0.75" />
    <string name="Nick">Tom &amp; Jerry<!-- split -->, "the cat"</string>
    <string name="Spaces">   </string>
    <set name="Friends"><string>ann</string></set>
</map>
)";
}  // namespace

class PlainStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/tapway-plain-XXXXXX";
    dir = mkdtemp(pattern);
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path File() const { return dir / PlainStore::fileName; }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // test calls Open.
  void Write(std::string_view text) const { std::ofstream(File(), std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(File(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir;
  PlainStore store;
};

TEST_F(PlainStoreTest, ReadsEveryEntryKind) {
  Write(oldPrefs);
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(store.GetState(), PlainStore::State::Loaded);
  EXPECT_EQ(store.GetString("SaveDataExist?"), "Yes");
  EXPECT_EQ(store.GetInt("SP"), 37);
  EXPECT_TRUE(store.GetBool("Tutorial"));
  EXPECT_EQ(store.GetInt("FirstStart"), 1700000000);
  EXPECT_EQ(store.GetInt("Huge", -1), -1);  // a long beyond int is not cut down
  EXPECT_FLOAT_EQ(store.GetFloat("Volume"), 0.75f);
  EXPECT_EQ(store.GetString("Nick"), "Tom & Jerry, \"the cat\"");
  EXPECT_EQ(store.GetString("Spaces"), "   ");
  EXPECT_FALSE(store.HasKey("Friends"));
  // Neither the oversized long nor the unread set counts as an error worth logging.
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PlainStoreTest, KindsAreKeptApartAndMissingKeysReadDefaults) {
  Write(oldPrefs);
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(store.GetString("SP", "none"), "none");
  // No conversion takes place: 37 is not zero, yet as a bool it reads as the default false.
  EXPECT_FALSE(store.GetBool("SP"));
  EXPECT_EQ(store.GetInt("SaveDataExist?", -1), -1);
  EXPECT_EQ(store.GetInt("Tutorial", -1), -1);
  EXPECT_EQ(store.GetInt("Volume", -1), -1);
  EXPECT_EQ(store.GetInt("CP"), 0);
  EXPECT_EQ(store.GetString("CP"), "");
  EXPECT_FALSE(store.GetBool("CP"));
}

TEST_F(PlainStoreTest, MissingFileIsAnEmptyStoreAndStaysMissing) {
  ASSERT_TRUE(store.Open(dir));
  EXPECT_EQ(store.GetState(), PlainStore::State::Missing);
  EXPECT_FALSE(store.HasKey("SaveDataExist?"));
  // Deleting from an empty store must not create a file.
  store.DeleteKey("SP");
  store.DeleteAll();
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(PlainStoreTest, DeleteKeyRewritesTheFileAndKeepsTheRest) {
  Write(oldPrefs);
  ASSERT_TRUE(store.Open(dir));
  store.DeleteKey("SP");
  store.DeleteKey("SaveDataExist?");
  EXPECT_FALSE(store.HasKey("SP"));

  // A second store sees only what reached the file.
  PlainStore again;
  ASSERT_TRUE(again.Open(dir));
  EXPECT_FALSE(again.HasKey("SP"));
  EXPECT_FALSE(again.HasKey("SaveDataExist?"));
  EXPECT_EQ(again.GetInt("Language"), 2);
  EXPECT_EQ(again.GetString("Nick"), "Tom & Jerry, \"the cat\"");
  EXPECT_EQ(again.GetString("Spaces"), "   ");
  EXPECT_NE(Read().find("<set name=\"Friends\">"), std::string::npos);  // entries we do not read stay too
  // Removing an entry takes its line break along, so no blank line is left in its place.
  EXPECT_EQ(Read().find("\n\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "legacy_prefs.xml.tmp"));
}

TEST_F(PlainStoreTest, DeleteAllLeavesAnEmptyMap) {
  Write(oldPrefs);
  ASSERT_TRUE(store.Open(dir));
  store.DeleteAll();
  PlainStore again;
  ASSERT_TRUE(again.Open(dir));
  // The file stays, with an empty map in it: the state is Loaded, not Missing.
  EXPECT_EQ(again.GetState(), PlainStore::State::Loaded);
  EXPECT_FALSE(again.HasKey("Language"));
  EXPECT_FALSE(again.HasKey("Volume"));
}

TEST_F(PlainStoreTest, MalformedFileIsReportedOnceAndNeverTouched) {
  const char* const cases[] = {
      "<map><int name=\"SP\" value=\"37\"/>",                 // cut short
      "\x01\x02 not xml",                                     // not XML at all
      "",                                                     // empty
      "<settings><int name=\"SP\" value=\"1\"/></settings>",  // another root
      "<map><int name=\"SP\" value=\"thirty\"/></map>",       // a number that is not one
      "<map><boolean name=\"Music\" value=\"yes\"/></map>",   // neither true nor false
      "<map><int value=\"3\"/></map>",                        // an entry without a name
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    // Cleared for each case, so that the single line demanded below belongs to this text.
    Log::Clear();
    Write(text);
    PlainStore broken;
    EXPECT_FALSE(broken.Open(dir));
    EXPECT_EQ(broken.GetState(), PlainStore::State::Malformed);
    // Nothing is salvaged: the first case holds a complete SP entry before the cut, and it still
    // does not count.
    EXPECT_FALSE(broken.HasKey("SP"));
    EXPECT_EQ(broken.GetInt("SP"), 0);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(File().string()), std::string::npos) << Log::Lines()[0];
    // Deletions on a malformed store must leave the file byte for byte as it was.
    broken.DeleteKey("SP");
    broken.DeleteAll();
    EXPECT_EQ(Read(), text);
    EXPECT_FALSE(fs::exists(dir / "legacy_prefs.xml.tmp"));
  }
}
