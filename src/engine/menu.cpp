/*
 * Builds tappable items from two sprites of which one shows at a time, and finds the item under a
 * point. The search goes down the tree through itemAt, and takesTouchAt decides for each item both
 * there and on release.
 */
#include "engine/menu.h"

namespace engine {

MenuItem::MenuItem(const std::string& frameName)
    : normal_(add<Sprite>(frameName)), pressed_(add<Sprite>(frameName)) {
  arrange();
}

MenuItem::MenuItem(Size rectangle) : normal_(add<Sprite>(rectangle)), pressed_(add<Sprite>(rectangle)) {
  arrange();
}

void MenuItem::arrange() {
  anchor(Anchor::Centre).size(normal_.size());
  normal_.anchor(Anchor::BottomLeft);
  pressed_.anchor(Anchor::BottomLeft);
  showPressed(false);
  passTintToChildren();
}

MenuItem& MenuItem::onTap(Callback callback) {
  callback_ = std::move(callback);
  return *this;
}

MenuItem& MenuItem::enabled(bool value) {
  enabled_ = value;
  return *this;
}

void MenuItem::showPressed(bool isPressed) {
  normal_.visible(!isPressed);
  pressed_.visible(isPressed);
}

void MenuItem::fire() {
  // A copy, as the callback may give the item another.
  if (const Callback callback = callback_) {
    callback(*this);
  }
}

bool MenuItem::takesTouchAt(Vec2 windowPoint) const {
  return enabled_ && isShown() && covers(windowPoint);
}

MenuItem* MenuItem::itemAt(Vec2 windowPoint) {
  // Inner items are asked before this one's own state is checked, so a disabled item can still
  // yield one inside it.
  if (MenuItem* inner = Node::itemAt(windowPoint)) {
    return inner;
  }
  return takesTouchAt(windowPoint) ? this : nullptr;
}

MenuItem* Menu::itemAt(Vec2 windowPoint) {
  MenuItem* first = nullptr;
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    MenuItem* item = (*child)->isVisible() ? (*child)->itemAt(windowPoint) : nullptr;
    if (item != nullptr && item->parent() != this) {
      return item;  // of a menu inside this one, which therefore lies on top
    }
    // The walk runs from the last child to the first, so drawing order alone would not do: if A
    // was added before B and B is met first, A still replaces it.
    if (item != nullptr && (first == nullptr || wasAddedBefore(*item, *first))) {
      first = item;
    }
  }
  return first;
}

}  // namespace engine
