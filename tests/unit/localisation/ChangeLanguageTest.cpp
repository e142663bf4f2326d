/*
 * Checks that changing the language swaps the texts in use at once. A ResourceFolder supplies the
 * resource, WorldScope ties World to it, and World::Localisation() is asked again after each
 * change.
 */
#include <gtest/gtest.h>

#include "LocalisationTestSupport.h"
#include "localisation/ChangeLanguage.h"

using Languages::Language;

TEST(ChangeLanguage, ReplacesTheManagerInUseFromTheResourceAtOnce) {
  ResourceFolder folder(ResourceFolder::DataSet(ResourceFolder::Entry("1", "TXT_YES", "Yes", "Ja", "Oui")));
  WorldScope scope(folder);
  World::SetLanguageSource([] { return Language::English; });
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Yes");

  // The saved language is not consulted: the buttons save it themselves.
  ChangeLanguage::To(Language::German);
  EXPECT_EQ(World::Localisation().GetLanguage(), Language::German);
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Ja");

  // Each change reads the resource again.
  folder.Write(ResourceFolder::DataSet(ResourceFolder::Entry("1", "TXT_YES", "Yes", "Jawohl", "Oui")));
  // Writing the file alone changes nothing: texts stay as loaded until the next
  // ChangeLanguage::To, even to the same language.
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Ja");
  ChangeLanguage::To(Language::German);
  EXPECT_EQ(World::Localisation().GetText("TXT_YES"), "Jawohl");
  ChangeLanguage::To(Language::French);
  EXPECT_EQ(World::Localisation().GetText(1), "Oui");
}
