#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Button;
class Text;

// The terms screen: a short explanation, the accept button and the two
// buttons that open the terms and the privacy policy in the system browser.
// It sits on the screen's canvas object.
class ConfirmMenu : public Component {
 public:
  std::vector<ComponentRef<Button>> buttons;  // 0 accept, 1 terms, 2 privacy policy
  std::vector<ComponentRef<Text>> texts;      // the five labels, in the order of labelIds
  std::string termsUrlGerman;                 // from content/settings.json at set-up
  std::string termsUrlEnglish;
  std::string privacyUrlGerman;
  std::string privacyUrlEnglish;

  static constexpr int buttonCount = 3;
  static constexpr int textCount = 5;
  // The identifier and the English fallback of each label.
  static const std::array<const char*, textCount> labelIds;
  static const std::array<const char*, textCount> labelFallbacks;

  static void Fields(FieldSet<ConfirmMenu>& f);

  void Awake() override;

  void TaskOnClickConfirm();
  void TaskOnClickTerms();
  void TaskOnClickPrivacy();

  // The camera size the terms screen wants on a screen of this height / width
  // ratio; 0 when the scene's own size stays.

 private:
  void FitTallScreen();
  void BindButtons();
  void SetLabels();
  void ReadAddresses();
};
