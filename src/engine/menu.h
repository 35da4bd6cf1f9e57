#pragma once

#include <functional>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace engine {

// Something to tap. It shows its pressed picture while held and fires on release inside. It takes a
// touch also when it is fully transparent or has nothing to fire, but not when disabled or hidden. Its
// colour and opacity pass to its pictures and captions. Outside a Menu it is a menu of one.
class MenuItem : public Chained<MenuItem> {
 public:
  using Callback = std::function<void(MenuItem&)>;

  // Both pictures are that frame; tell them apart through pressedPicture().
  explicit MenuItem(const std::string& frameName);
  // Both pictures are white rectangles.
  explicit MenuItem(Size rectangle);

  [[nodiscard]] Sprite& normalPicture() { return normal_; }
  [[nodiscard]] Sprite& pressedPicture() { return pressed_; }

  MenuItem& onTap(Callback callback);
  MenuItem& enabled(bool value);

  void showPressed(bool isPressed);
  void fire();

  [[nodiscard]] bool takesTouchAt(Vec2 windowPoint) const;
  [[nodiscard]] MenuItem* itemAt(Vec2 windowPoint) override;

 private:
  void arrange();

  Sprite& normal_;
  Sprite& pressed_;
  Callback callback_;
  bool enabled_ = true;
};

// A group of items in which the one added first wins where they overlap, whatever is drawn on top.
// Between menus, the topmost wins. Its colour and opacity pass to its items.
class Menu : public Chained<Menu, Layer> {
 public:
  Menu() { passTintToChildren(); }

  [[nodiscard]] MenuItem* itemAt(Vec2 windowPoint) override;
};

}  // namespace engine
