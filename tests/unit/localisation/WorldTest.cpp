/*
 * Checks that World builds its localisation at first use, in the language its source gives at that
 * moment, or in English when no source is set.
 */
#include <gtest/gtest.h>

#include "LocalisationTestSupport.h"
#include "localisation/World.h"

using Languages::Language;

namespace {

std::string Resource() {
  return ResourceFolder::DataSet(ResourceFolder::Entry("1", "TXT_YES", "Yes", "Ja", "Oui"));
}

}  // namespace

TEST(World, FirstUseBuildsOnceForTheLanguageOfTheSource) {
  ResourceFolder folder(Resource());
  WorldScope scope(folder);
  Language saved = Language::German;
  World::SetLanguageSource([&] { return saved; });
  EXPECT_FALSE(World::HasLocalisation());
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Ja");
  // Built once: a later change of the saved language needs a language change to show.
  saved = Language::French;
  EXPECT_EQ(World::Localisation().GetLanguage(), Language::German);
  // The lambda reads `saved` by reference, but the change to French shows only once Reset has
  // dropped the built localisation and the next use asks again.
  World::Reset();
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Oui");
}

TEST(World, WithoutASourceBuildsEnglish) {
  ResourceFolder folder(Resource());
  WorldScope scope(folder);
  EXPECT_EQ(World::Localisation().GetLanguage(), Language::English);
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Yes");
}
