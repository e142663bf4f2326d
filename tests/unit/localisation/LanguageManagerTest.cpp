/*
 * Checks how a manager turns an XML resource and a language into texts, names and pictures. Tests
 * with small data write it through ResourceFolder, build a manager from its path and query it by
 * name or number; one also hands over a filled LanguageDict, and the last reads the resource in
 * the content folder. Whatever can't be found gives a marker text or an empty optional, not an
 * exception. The log is cleared before a manager is built wherever its lines are counted.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "LocalisationTestSupport.h"
#include "localisation/LanguageManager.h"
#include "platform/core/Log.h"

using Languages::Language;
using Languages::LanguageManager;

namespace {

// What GetText returns for an unknown key; the comparisons rely on this exact text.
const std::string marker = "[TEXT NOT FOUND!]";

using Key = std::variant<std::string, int32_t>;

// The visitor passes on the held type, so a string key reaches the lookup by name and a number the
// lookup by ID.
std::string Lookup(const LanguageManager& manager, const Key& key) {
  return std::visit([&](const auto& k) { return manager.GetText(k); }, key);
}

std::string Describe(const Key& key) {
  return std::visit(
      [](const auto& k) {
        // The branch must be picked at compile time: for a string key std::to_string would not
        // compile, and for a number returning k would not give a string.
        if constexpr (std::is_same_v<std::decay_t<decltype(k)>, std::string>)
          return k;
        else
          return std::to_string(k);
      },
      key);
}

}  // namespace

TEST(LanguageManager, EachLanguageReadsItsOwnTextElement) {
  const std::string full =
      "<language><ID>1</ID><NAME>TXT_YES</NAME><TEXT_ENGLISH>Yes</TEXT_ENGLISH><TEXT_GERMAN>Ja</TEXT_GERMAN>"
      "<TEXT_FRENCH>Oui</TEXT_FRENCH><TEXT_SPANISH>Sí</TEXT_SPANISH><TEXT_ITALIAN>Sì</TEXT_ITALIAN></"
      "language>";
  // No French text: missing in French only.
  const std::string noFrench =
      "<language><ID>2</ID><NAME>TXT_NO</NAME><TEXT_ITALIAN>No</TEXT_ITALIAN><TEXT_ENGLISH>No</TEXT_ENGLISH>"
      "<TEXT_GERMAN>Nein</TEXT_GERMAN><TEXT_SPANISH>No</TEXT_SPANISH></language>";
  // Elements stand in a different order in the second entry, so texts must be found by element
  // name and not by position.
  ResourceFolder folder(ResourceFolder::DataSet(full + noFrench));
  const std::pair<Language, std::pair<const char*, const char*>> expected[] = {
      {Language::English, {"Yes", "No"}},
      {Language::German, {"Ja", "Nein"}},
      {Language::French, {"Oui", "[TEXT NOT FOUND!]"}},
      {Language::Spanish, {"Sí", "No"}},
      {Language::Italian, {"Sì", "No"}},
  };
  for (const auto& [language, texts] : expected) {
    SCOPED_TRACE(std::string(Languages::LanguageName(language)));
    const LanguageManager manager(language, folder.Resource());
    EXPECT_EQ(manager.GetLanguage(), language);
    EXPECT_EQ(manager.GetText("TXT_YES"), texts.first);
    EXPECT_EQ(manager.GetText(1), texts.first);
    EXPECT_EQ(manager.GetText("TXT_NO"), texts.second);
    EXPECT_EQ(manager.GetText(2), texts.second);
    EXPECT_EQ(manager.GetText("TXT_MISSING"), marker);
    // Names must match in case; the entry is TXT_YES.
    EXPECT_EQ(manager.GetText("txt_yes"), marker);
    EXPECT_EQ(manager.GetText(3), marker);
  }
}

// One resource and what a manager built from it must answer; keys given as text look up NAME, keys
// given as numbers look up ID.
struct LoadCase {
  const char* what;
  std::string entries;
  std::vector<std::pair<Key, std::string>> expected;
};

// Each entry is read ID, text, numeric entry, NAME, named entry; the first
// fault ends that entry and keeps what it already added.
TEST(LanguageManager, LoaderKeepsWhatAnEntryAddedBeforeItsFirstFault) {
  using F = ResourceFolder;
  // Two rows show the reading order. With ID 1 repeated, the entry stops at the number, so TXT_B
  // is never added. With TXT_A repeated, number 2 is already stored when the name fails, so 2
  // gives "second" while TXT_A keeps "first".
  const LoadCase cases[] = {
      {"letters in the ID leave the entry out; the next one still loads",
       F::Entry("12a", "TXT_A", "a") + F::Entry("13", "TXT_B", "b"),
       {{"TXT_A", marker}, {12, marker}, {"TXT_B", "b"}, {13, "b"}}},
      {"no NAME leaves the entry out even with a valid ID",
       "<language><ID>5</ID><TEXT_ENGLISH>x</TEXT_ENGLISH></language>",
       {{5, marker}}},
      {"no ID", "<language><NAME>TXT_A</NAME><TEXT_ENGLISH>x</TEXT_ENGLISH></language>", {{"TXT_A", marker}}},
      {"a repeated ID adds nothing, not even its NAME",
       F::Entry("1", "TXT_A", "first") + F::Entry("1", "TXT_B", "second"),
       {{1, "first"}, {"TXT_A", "first"}, {"TXT_B", marker}}},
      {"a repeated NAME keeps the first text and both numbers",
       F::Entry("1", "TXT_A", "first") + F::Entry("2", "TXT_A", "second"),
       {{"TXT_A", "first"}, {1, "first"}, {2, "second"}}},
      {"sign and white space around an ID",
       F::Entry(" +7\n", "TXT_A", "a") + F::Entry("-3", "TXT_B", "b") + F::Entry("-2147483648", "TXT_C", "c"),
       {{7, "a"}, {-3, "b"}, {INT32_MIN, "c"}, {"TXT_A", "a"}}},
      {"IDs that are no 32-bit decimal",
       F::Entry("2147483648", "TXT_A", "a") + F::Entry("1.0", "TXT_B", "b") + F::Entry("0x10", "TXT_C", "c") +
           F::Entry("+-4", "TXT_D", "d") + F::Entry("", "TXT_E", "e") + F::Entry("1 2", "TXT_F", "f"),
       {{"TXT_A", marker},
        {"TXT_B", marker},
        {"TXT_C", marker},
        {"TXT_D", marker},
        {"TXT_E", marker},
        {"TXT_F", marker},
        {0, marker},
        {1, marker}}},
      {"empty and white-space texts are texts",
       F::Entry("1", "TXT_A", "") + F::Entry("2", "TXT_B", " \n "),
       {{"TXT_A", ""}, {1, ""}, {"TXT_B", " \n "}}},
      {"the whole text content: entities, nested elements, CDATA, line breaks",
       F::Entry("1", "TXT_A", "Terms &amp; <b>Conditions</b><![CDATA[ <x> ]]>\nend"),
       {{"TXT_A", "Terms & Conditions <x> \nend"}}},
      {"only language elements right below data-set count",
       "<other><ID>1</ID><NAME>TXT_A</NAME><TEXT_ENGLISH>a</TEXT_ENGLISH></other><group>" +
           F::Entry("2", "TXT_B", "b") + "</group>" + F::Entry("3", "TXT_C", "c"),
       {{"TXT_A", marker}, {1, marker}, {"TXT_B", marker}, {2, marker}, {"TXT_C", "c"}}},
  };
  // An ID counts only if the whole text is a number: "12a" is not cut to 12, and 2147483648 is one
  // above the largest int32_t while -2147483648 still fits. White space around it and one sign are
  // accepted, so " +7" followed by a line break gives 7.
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResourceFolder folder(ResourceFolder::DataSet(c.entries));
    const LanguageManager manager(Language::English, folder.Resource());
    for (const auto& [key, text] : c.expected) EXPECT_EQ(Lookup(manager, key), text) << Describe(key);
  }
}

TEST(LanguageManager, MissingOrMalformedResourceYieldsMarkerAndOneLogLine) {
  const std::string valid = ResourceFolder::DataSet(ResourceFolder::Entry("1", "TXT_A", "a"));
  // Here the document as a whole is unusable, so no entry survives, not even one that was complete
  // before the cut; a faulty entry inside a sound document affects only itself.
  const std::pair<const char*, std::string> cases[] = {
      {"empty file", ""},
      {"not XML", "TXT_A = a"},
      {"cut off after a complete entry", valid.substr(0, valid.size() - 4)},
      {"another root element", "<texts>" + ResourceFolder::Entry("1", "TXT_A", "a") + "</texts>"},
  };
  for (const auto& [what, xml] : cases) {
    SCOPED_TRACE(what);
    ResourceFolder folder(xml);
    // The log is shared, so without this the count below would include lines from earlier cases.
    Log::Clear();
    const LanguageManager manager(Language::English, folder.Resource());
    EXPECT_EQ(manager.GetText("TXT_A"), marker);
    EXPECT_EQ(manager.GetText(1), marker);
    // A failure must end the test here, because the next check indexes the first line.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_NE(Log::Lines()[0].find(folder.Resource().string()), std::string::npos) << Log::Lines()[0];
  }

  Log::Clear();
  // A missing file throws nothing either: the manager is built, answers with the marker and logs
  // once.
  const LanguageManager missing(Language::German, "/nonexistent/Localisation/Languages.xml");
  EXPECT_EQ(missing.GetText("TXT_A"), marker);
  EXPECT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("/nonexistent/Localisation/Languages.xml"));
}

TEST(LanguageManager, GetTextWithFlagsFillsPlaceholders) {
  ResourceFolder folder(ResourceFolder::DataSet(ResourceFolder::Entry("4", "TXT_HI", "Hi [FIRSTNAME]!")));
  const LanguageManager manager(Language::English, folder.Resource());
  Languages::TextFlags flags;
  flags.firstname = "Ana";
  EXPECT_EQ(manager.GetText("TXT_HI", flags), "Hi Ana!");
  EXPECT_EQ(manager.GetText(4, flags), "Hi Ana!");
  // Without flags the placeholder stays in the text, so the stored entry was not altered by the
  // calls above.
  EXPECT_EQ(manager.GetText("TXT_HI"), "Hi [FIRSTNAME]!");
  EXPECT_EQ(LanguageManager::ReplaceFlags("[FIRSTNAME]", flags), "Ana");
}

TEST(LanguageManager, RandomNamesComeFromTheirTables) {
  ResourceFolder folder(ResourceFolder::DataSet(ResourceFolder::Entry("1", "TXT_A", "a")));
  const LanguageManager loaded(Language::English, folder.Resource());
  // A loaded resource with only a text entry fills none of the name tables.
  EXPECT_EQ(loaded.GetRandomMaleFirstname(), "[NO NAME FOUND!]");
  EXPECT_EQ(loaded.GetRandomFemaleFirstname(), "[NO NAME FOUND!]");
  EXPECT_EQ(loaded.GetRandomLastname(), "[NO NAME FOUND!]");

  Languages::LanguageDict dict;
  dict.dictionaryNameFirstnameMale = {{1, "Tom"}, {2, "Max"}};
  dict.dictionaryNameLastname = {{7, "Berg"}};
  // The dictionary is moved in, so dict must not be relied on after this.
  const LanguageManager named(Language::English, std::move(dict));
  std::set<std::string> drawn;
  // The draw is random; with two names, 200 draws make it practically certain that both turn up,
  // if each is about equally likely.
  for (int i = 0; i < 200; ++i) drawn.insert(named.GetRandomMaleFirstname());
  EXPECT_EQ(drawn, (std::set<std::string>{"Max", "Tom"}));
  EXPECT_EQ(named.GetRandomLastname(), "Berg");
  EXPECT_EQ(named.GetRandomFemaleFirstname(), "[NO NAME FOUND!]");
}

TEST(LanguageManager, GetTextureFindsPicturesOfTheActiveLanguageOnly) {
  ResourceFolder folder(ResourceFolder::DataSet(""));
  // Pictures are looked up under Localisation, the language's name and Textures, so this one
  // exists for German only.
  std::filesystem::create_directories(folder.Root() / "Localisation/German/Textures");
  std::ofstream(folder.Root() / "Localisation/German/Textures/flag.svg") << "<svg/>";
  const LanguageManager german(Language::German, folder.Resource());
  // The result is relative to the folder's root, and the extension may be given or left out.
  EXPECT_EQ(german.GetTexture("flag"), "Localisation/German/Textures/flag.svg");
  EXPECT_EQ(german.GetTexture("flag.svg"), "Localisation/German/Textures/flag.svg");
  EXPECT_EQ(german.GetTexture("banner"), std::nullopt);
  EXPECT_EQ(german.GetTexture(""), std::nullopt);
  EXPECT_EQ(german.GetTexture("../German/Textures/flag"), std::nullopt);
  // Same root, same name, other language: the German picture is not used as a substitute.
  EXPECT_EQ(LanguageManager(Language::English, folder.Resource()).GetTexture("flag"), std::nullopt);
}

// Every text the game asks for, present and non-empty in all five languages.
TEST(LanguageManager, ShippedResourceHoldsEveryTextInAllLanguages) {
  // A text added to the resource must be added here as well, since the counts below are compared
  // with this list's length.
  const char* identifiers[] = {
      "TXT_ACCEPT", "TXT_CHARACTERS", "TXT_CLAIMED", "TXT_CLEAR", "TXT_COMINGSOON", "TXT_CONFIRMTEXT",
      "TXT_CONTINUE", "TXT_COOP", "TXT_COSTS", "TXT_DAILYREWARD", "TXT_DESCRIPTION", "TXT_DESCRIPTION2",
      "TXT_ENDLESS", "TXT_EXIT", "TXT_FPS", "TXT_FREE", "TXT_LEVEL", "TXT_LOCKED", "TXT_LOGIN",
      "TXT_MAINMENU", "TXT_NO", "TXT_NOTENOUGH", "TXT_NOTLOGGEDIN", "TXT_PAUSED", "TXT_PRIVACYPOLICY2",
      "TXT_PURCHASE", "TXT_RECORD", "TXT_REQUEST", "TXT_REQUEST2", "TXT_REQUEST3", "TXT_RESTART",
      "TXT_SHIELD", "TXT_SHIELDACTIVATED", "TXT_SHIELDDESC", "TXT_SINGLEPLAYER", "TXT_SLOWMO",
      "TXT_SLOWMOACTIVATED", "TXT_SLOWMODESC", "TXT_START", "TXT_TERMSOFSERVICE", "TXT_TERMSOFUSE",
      "TXT_TUT1", "TXT_TUT2", "TXT_TUT3", "TXT_TUT4", "TXT_TUT5", "TXT_TUT6", "TXT_TUT7", "TXT_TUT8",
      "TXT_TUT9", "TXT_YES",
      // Shown without an English stand-in.
      "TXT_DAILY", "TXT_OVERALL", "TXT_WEEKLY", "TXT_LOADING", "TXT_NOSCORES2", "TXT_NOSCORES3", "TXT_PL",
      "TXT_PL1", "TXT_PL2", "TXT_SELECT", "TXT_SELECTED", "TXT_NEWLEVELS", "TXT_THANKS", "TXT_SKIP",
      // The menus around the levels.
      "TXT_SHOP", "TXT_WAITDATE", "TXT_NODATE", "TXT_NOTAVAILABLE", "TXT_NOLEVELYET",
      // The recorded solution of a level.
      "TXT_WATCHSOLUTION", "TXT_SOLUTION", "TXT_SOLUTIONHINT", "TXT_YOURTURN"};
  const std::filesystem::path resource =
      std::filesystem::path(TAPWAY_SOURCE_DIR) / "content/Localisation/Languages.xml";
  for (Language language : Languages::allLanguages) {
    SCOPED_TRACE(std::string(Languages::LanguageName(language)));
    Log::Clear();
    const LanguageManager manager(language, resource);
    EXPECT_TRUE(Log::Lines().empty());
    for (const char* id : identifiers) {
      const std::string text = manager.GetText(id);
      EXPECT_FALSE(text.empty()) << id;
      EXPECT_NE(text, marker) << id;
    }
    // Nothing was dropped as a repeated ID or NAME.
    EXPECT_EQ(manager.Dict().dictionaryTextName.size(), std::size(identifiers));
    EXPECT_EQ(manager.Dict().dictionaryTextID.size(), std::size(identifiers));
    // The line break has to survive loading in every language.
    EXPECT_NE(manager.GetText("TXT_TUT3").find('\n'), std::string::npos);
  }
  // The screens append to these three; in English the result must read like their stand-ins.
  const LanguageManager english(Language::English, resource);
  // The colon belongs to the text of TXT_RECORD but not to TXT_DESCRIPTION, where the caller adds
  // it.
  EXPECT_EQ(english.GetText("TXT_LEVEL") + " 7", "Level 7");
  EXPECT_EQ(english.GetText("TXT_RECORD") + " 12", "Your record: 12");
  EXPECT_EQ(english.GetText("TXT_DESCRIPTION") + ":", "Description:");
}
