/*
 * Builds the full-screen frame that derived views fill, and keeps track of the one open view.
 * Create calls NewRoot, which closes an earlier view and makes the canvas, then adds the view
 * component, and BuildFrame lays out the frame and stores the pointers the other methods rely on.
 * A derived view then gives the list its height with SetRows and fills it through Row and the Add
 * methods. Closing destroys the root object.
 */
#include "platform/services/ServicesView.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace {
// The game's palette: ink on the calm panel colour.
constexpr Color kInk{0.149f, 0.188f, 0.278f, 1.0f};
constexpr Color kBackdrop{0.149f, 0.188f, 0.278f, 0.72f};
constexpr Color kRowPlain{1.0f, 1.0f, 1.0f, 0.7f};
constexpr Color kRowHighlight{1.0f, 0.788f, 0.235f, 0.35f};  // the coin yellow, for the player's own rows
constexpr float kTitleHeight = 130.0f;
constexpr float kToolbarHeight = 120.0f;
constexpr float kBackSize = 170.0f;
constexpr float kPanelBorder = 48.0f;  // SVG units of the panel's rim, its white line included
constexpr float kPanelScale = 2.0f;    // reference pixels per unit: the rim as thick as a button's

// One slot shared by all views, returned by reference so callers can assign to it; null while none
// is open.
ServicesView*& OpenView() {
  static ServicesView* view = nullptr;
  return view;
}

// Where the two anchors differ, the rectangle stretches with its parent and size is added to that
// span, so negative values act as margins.
UIRect& Place(Object& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
  auto* rect = o.AddComponent<UIRect>();
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->pivot = pivot;
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return *rect;
}
}  // namespace

ServicesView* ServicesView::Current() { return OpenView(); }

Object& ServicesView::NewRoot(const std::string& name) {
  // The earlier view clears the slot here, before BuildFrame of the new one fills it.
  if (ServicesView* open = Current()) open->Close();
  Object& root = SceneManager::Instance().Active().CreateObject(name);
  auto* canvas = root.AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  canvas->matchWidthOrHeight = 0.0f;
  Place(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return root;
}

void ServicesView::BuildFrame(Object& root) {
  root_ = &root;
  OpenView() = this;
  Scene& scene = root.GetScene();
  // The backdrop catches every touch, so nothing of the scene below reacts.
  Object& backdrop = scene.CreateObject("Backdrop", &root);
  Place(backdrop, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  backdrop.AddComponent<Image>()->color = kBackdrop;

  Object& panel = scene.CreateObject("Panel", &root);
  // Leaves 50 pixels above the panel and 250 below (half of 300 each, shifted up by 100); the back
  // button takes 40 to 210 of the lower gap.
  Place(panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 100}, {-70, -300});
  auto* panelImage = panel.AddComponent<Image>();
  panelImage->sprite.name = "panel";
  panelImage->sliceBorder = kPanelBorder;
  panelImage->sliceScale = kPanelScale;

  Object& title = scene.CreateObject("Title", &panel);
  Place(title, {0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-300, kTitleHeight});
  title_ = title.AddComponent<Text>();
  title_->fontSize = title_->maxSize = 72;
  title_->minSize = 36;
  title_->bestFit = true;
  title_->alignment = TextAnchor::MiddleCenter;
  title_->color = kInk;
  title_->raycastTarget = false;

  Object& toolbar = scene.CreateObject("Toolbar", &panel);
  Place(toolbar, {0, 1}, {1, 1}, {0.5f, 1}, {0, -inset - kTitleHeight}, {-2 * inset, kToolbarHeight});
  toolbar_ = &toolbar;

  // The list fills the panel between the toolbar and its lower inner frame.
  Object& list = scene.CreateObject("List", &panel);
  // 70 + 130 + 120 + 20 puts the list 340 below the panel's top edge; its height shrinks by that
  // and by another 70 at the bottom, 410 in all.
  const float top = inset + kTitleHeight + kToolbarHeight + 20;
  UIRect& listRect = Place(list, {0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {-2 * inset, -top - inset});
  listRect.pivot = {0.5f, 1.0f};
  list.AddComponent<Image>()->color = Color{1, 1, 1, 0};
  Object& content = scene.CreateObject("Content", &list);
  Place(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content_ = &content;
  list.AddComponent<ScrollView>()->content.Set(&content);

  Object& empty = scene.CreateObject("Empty", &list);
  Place(empty, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60});
  empty_ = empty.AddComponent<Text>();
  empty_->fontSize = empty_->maxSize = 52;
  empty_->minSize = 28;
  empty_->bestFit = true;
  empty_->alignment = TextAnchor::MiddleCenter;
  empty_->color = kInk;
  empty_->raycastTarget = false;

  back_ = &AddButton(root, "button_round", "icon_back", {0.5f, 0}, {0, 40 + kBackSize / 2},
                     {kBackSize, kBackSize}, [this] { Close(); });
  back_->GetObject().name = "Back";
}

void ServicesView::SetRows(int rows, const std::string& emptyText) {
  // Five rows give 5 * 120 = 600. Row does not change the height, so this count must match the
  // rows created.
  content_->GetComponent<UIRect>()->sizeDelta.y = static_cast<float>(rows) * rowHeight;
  empty_->text = rows == 0 ? emptyText : std::string();
  if (auto* scroll = content_->Parent()->GetComponent<ScrollView>())
    scroll->SetVerticalNormalizedPosition(1.0f);
}

Object& ServicesView::Row(int index, bool highlighted) {
  Object& row = content_->GetScene().CreateObject("Row" + std::to_string(index), content_);
  // Row 2 starts at 246 and is 108 high, ending at 354; row 3 starts at 366, which leaves a gap of
  // 12.
  Place(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, -static_cast<float>(index) * rowHeight - 6},
        {-12, rowHeight - 12});
  auto* band = row.AddComponent<Image>();
  band->color = highlighted ? kRowHighlight : kRowPlain;
  return row;
}

// Anchors are fractions of the parent, so a row can be split into columns. Text shrinks from size
// down to half of it to fit, and the label takes no touches itself. alignment must be a TextAnchor
// value, as it is cast straight to one.
Text& ServicesView::AddLabel(Object& parent, const std::string& text, Vec2 anchorMin, Vec2 anchorMax,
                             int size, int alignment) {
  Object& o = parent.GetScene().CreateObject("Label", &parent);
  Place(o, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-24, -16});
  auto* label = o.AddComponent<Text>();
  label->text = text;
  label->fontSize = label->maxSize = size;
  label->minSize = size / 2;
  label->bestFit = true;
  label->alignment = static_cast<TextAnchor>(alignment);
  label->color = kInk;
  label->raycastTarget = false;
  return *label;
}

Image& ServicesView::AddPicture(Object& parent, const std::string& sprite, Vec2 anchor, Vec2 size) {
  Object& o = parent.GetScene().CreateObject("Picture", &parent);
  Place(o, anchor, anchor, {0.5f, 0.5f}, {0, 0}, size);
  auto* image = o.AddComponent<Image>();
  image->sprite.name = sprite;
  image->preserveAspect = true;
  image->raycastTarget = false;
  return *image;
}

Button& ServicesView::AddButton(Object& parent, const std::string& sprite, const std::string& icon,
                                Vec2 anchor, Vec2 position, Vec2 size, std::function<void()> onClick) {
  Object& o = parent.GetScene().CreateObject("Button", &parent);
  Place(o, anchor, anchor, {0.5f, 0.5f}, position, size);
  o.AddComponent<Image>()->sprite.name = sprite;
  auto* button = o.AddComponent<Button>();
  // The pressed sprite is found by name: button_round goes with button_round_pressed.
  button->pressedSprite.name = sprite + "_pressed";
  button->onClick = std::move(onClick);
  // An empty icon name gives a plain button; otherwise the picture takes half of each side, 85 of
  // 170 for the back button.
  if (!icon.empty()) {
    Image& picture = AddPicture(o, icon, {0.5f, 0.55f}, {size.x * 0.5f, size.y * 0.5f});
    picture.GetObject().name = "Icon";
  }
  return *button;
}

void ServicesView::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) Close();
}

void ServicesView::Close() {
  // Cleared before the destroy, so Current no longer returns this view once Close is done,
  // whenever the object itself goes.
  if (OpenView() == this) OpenView() = nullptr;
  // The checks let Close run before the frame is built, or a second time on a root already
  // destroyed.
  if (root_ && !root_->IsDestroyed()) root_->GetScene().Destroy(*root_);
}

void ServicesView::OnDestroy() {
  // Also covers a view whose object is destroyed without Close. The comparison keeps a late
  // destroy from clearing the slot of a newer view.
  if (OpenView() == this) OpenView() = nullptr;
}
