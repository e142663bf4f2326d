#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Vec.h"

class Text;
class Image;
class Button;
class LocalGameServices;

// The frame the local provider's screens share, drawn over whatever scene is
// open, as a phone's own leaderboard or achievement screen would be: a dimmed
// backdrop that takes every touch, a panel with a title, a scrolling list
// and a back button (the back key closes it too). One view is open at a time.
class ServicesView : public Component {
 public:
  static constexpr int sortingOrder = 1000;   // above every canvas of the game
  static constexpr float rowHeight = 120.0f;  // reference pixels
  static constexpr float inset = 70.0f;  // reference pixels from the panel's edge to inside its white line

  void Update() override;
  void OnDestroy() override;

  // The open view, or null.
  static ServicesView* Current();
  static bool IsOpen() { return Current() != nullptr; }
  void Close();

  // Rows of the list, from the top.
  Object& ListContent() const { return *content_; }
  Text& Title() const { return *title_; }
  Button& BackButton() const { return *back_; }

 protected:
  // The root object of a new view with its frame; the derived view fills it.
  template <class View>
  static View& Create(const std::string& name) {
    Object& root = NewRoot(name);
    View* view = root.AddComponent<View>();
    view->BuildFrame(root);
    return *view;
  }
  // The list's height follows its rows; an empty list shows `emptyText`.
  void SetRows(int rows, const std::string& emptyText);
  Object& Row(int index, bool highlighted);
  Text& AddLabel(Object& parent, const std::string& text, Vec2 anchorMin, Vec2 anchorMax, int size,
                 int alignment);
  Image& AddPicture(Object& parent, const std::string& sprite, Vec2 anchor, Vec2 size);
  Button& AddButton(Object& parent, const std::string& sprite, const std::string& icon, Vec2 anchor,
                    Vec2 position, Vec2 size, std::function<void()> onClick);
  // A band under the title for tabs and switches; reference pixels high.
  Object& Toolbar() const { return *toolbar_; }

 private:
  static Object& NewRoot(const std::string& name);
  void BuildFrame(Object& root);

  Object* root_ = nullptr;
  Object* content_ = nullptr;
  Object* toolbar_ = nullptr;
  Text* title_ = nullptr;
  Text* empty_ = nullptr;
  Button* back_ = nullptr;
};
