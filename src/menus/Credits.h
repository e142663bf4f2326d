#pragma once

#include "platform/content/FieldSet.h"
#include "platform/content/References.h"
#include "platform/core/Component.h"

class Image;
class SpriteRenderer;
class Text;
class UIRect;

// The rolling credits after the last level of a campaign: two text blocks
// scroll up over the background and the main menu follows two seconds after
// they have passed their end. A tap shows a skip hint for three seconds; a
// second tap within that time leaves at once.
class Credits : public Component {
 public:
  ObjectRef skip;                   // the skip hint, with a label; hidden until the first tap
  ComponentRef<Text> text1, text2;  // names, and the thanks
  float minPos = -628.0f;           // kept for content; nothing reads it
  float maxPos = 1712.0f;           // reference pixels: text1's height at which the scrolling ends
  float speed = 120.0f;             // reference pixels per second
  int counter = 0;                  // taps since the last reset
  bool startFinish = false;         // the scrolling has ended and the way back is scheduled
  ComponentRef<UIRect> scrollView;
  ComponentRef<Image> top;           // the band at the top of tall screens
  ObjectRef posTop;                  // kept for content; nothing reads it
  ComponentRef<SpriteRenderer> bkg;  // the background
  ComponentRef<Text> txtComingSoon;

  static constexpr float backDelay = 2.0f;  // seconds from the end of the scrolling to the menu
  static constexpr float skipTime = 3.0f;   // seconds a tap keeps the skip hint

  static void Fields(FieldSet<Credits>& f);
  static void Operations(OperationSet<Credits>& o);

  void Start() override;
  void Update() override;

  void GoToMenu();
  void ResetCounter();

 private:
  void FitTallScreen();
  Text* SkipLabel() const;
  static bool PointerWentDown();
};
