#pragma once

#include <array>
#include <vector>

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Button;
class Image;
class Text;
class UIRect;

// Character selection: a tab per role (the single-player character, co-op
// players 1 and 2) and six looks for the role on the tab, the standard look
// (code 0) and the five skins. A choice is stored in the role's look code and
// saved at once; the next level that sets up a character wears it.
class CharactersSelect : public Component {
 public:
  enum class PlayerType : int { Player = 0, Player1 = 1, Player2 = 2 };
  template <class T>
  using Ref = ComponentRef<T>;

  Ref<Button> backButton;
  Ref<Button> pButton, p1Button, p2Button;  // the role tabs
  Ref<Text> pText, p1Text, p2Text;
  std::vector<Ref<Button>> skinButtons;  // look button k chooses look code k
  std::vector<Ref<Text>> buttonText;
  ObjectRef mainMenu;
  Ref<Text> text;                          // title
  ObjectRef bar;                           // kept for content; nothing reads it
  std::vector<SpriteName> standardPlayer;  // the standard look of each role
  Ref<Image> imgSPlayer;                   // the picture on look button 0
  PlayerType playerType = PlayerType::Player;
  Color alphaColor{1.0f, 1.0f, 1.0f, 0.6f};       // a look button that can be chosen
  Color activatedColor{1.0f, 1.0f, 1.0f, 1.0f};   // the chosen look's button
  Color pColor{1.0f, 1.0f, 1.0f, 0.5f};           // a tab that can be chosen; its alpha is the label's
  Color pActivatedColor{1.0f, 1.0f, 1.0f, 1.0f};  // the current tab; its alpha − 0.4 is the label's
  std::vector<Color> playerColor;                 // label colour of look button 0, by role
  std::vector<Color> shadowColor;                 // and of that label's drop shadow
  ObjectRef posTop;                               // world marker the title hangs from on tall screens
  Ref<UIRect> selectImage;                        // the marker beside the chosen look

  static constexpr int lookCount = 6;
  static constexpr float markerTop = 527.0f;    // reference pixels: the marker at look 0
  static constexpr float markerPitch = 210.0f;  // reference pixels between looks

  static void Fields(FieldSet<CharactersSelect>& f);

  void Start() override;
  void Update() override;

  void Refresh();
  void RefreshText();

  void TaskOnClickP();
  void TaskOnClickP1();
  void TaskOnClickP2();
  void TaskOnClickSkin000();
  void TaskOnClickSkin001();
  void TaskOnClickSkin002();
  void TaskOnClickSkin003();
  void TaskOnClickSkin004();
  void TaskOnClickSkin005();
  void TaskOnClickBack();

  // The look code of a role in the game state; null for a value outside the three roles.
  static int* CodeOf(PlayerType role);
  static const char* SaveKeyOf(PlayerType role);

 private:
  void BindButtons();
  void PinTitle();
  void ChooseLook(int code);
  void ChooseRole(PlayerType role);
  void ShowTab(const Ref<Button>& tab, const Ref<Text>& label, bool current);
};

template <>
struct EnumNames<CharactersSelect::PlayerType> {
  static constexpr std::array names{"Player", "Player1", "Player2"};
};
