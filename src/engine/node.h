#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/action_runner.h"
#include "engine/geometry.h"

namespace engine {

class Canvas;
class MenuItem;

// A colour and an opacity as factors from 0 to 1.
struct Tint {
  float red = 1;
  float green = 1;
  float blue = 1;
  float alpha = 1;
};

// A place in the scene's tree; by itself it draws nothing. Setters return the node, so that a screen
// reads like its layout:
//
//   strip.add<Sprite>("door_cube.png").anchor(Anchor::BottomCentre).at(65.5F, 48).run(blinking);
//
// A parent owns its children. A removed node stays in memory until the end of the frame, so a callback
// may remove anything. Keep a plain reference to a node that lives as long as you do, and a Ref to one
// that may go.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree. Children are kept in drawing order: by z, then by order of adding.
  template <typename T, typename... Arguments>
  T& add(Arguments&&... arguments) {
    return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
  }
  Node& adopt(std::unique_ptr<Node> child);
  // Takes the node out of its parent and ends all actions under it without firing them.
  void remove();
  void removeChildren();
  // Removes the first child with the tag, and tells whether there was one.
  bool removeChild(int wanted);
  // The first direct child with the tag, if there is one and it is a T.
  template <typename T = Node>
  [[nodiscard]] T* find(int wanted) const {
    return dynamic_cast<T*>(childWithTag(wanted));
  }
  // Null once the node itself has been removed.
  [[nodiscard]] Node* parent() const { return parent_; }
  [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
  // True once this node or one above it has been removed.
  [[nodiscard]] bool isRemoved() const { return removed_; }

  // Placement. Children are placed from their parent's lower left corner, whatever its anchor.
  Node& at(Vec2 position) { return set(position_, position); }
  Node& at(float atX, float atY) { return at({atX, atY}); }
  Node& x(float value) { return set(position_.x, value); }
  Node& y(float value) { return set(position_.y, value); }
  Node& z(int value);
  Node& anchor(Vec2 fractions) { return set(anchor_, fractions); }
  Node& size(Size value) { return set(size_, value); }
  Node& scale(float both) { return scale(both, both); }
  Node& scale(float alongX, float alongY) { return set(scale_, {alongX, alongY}); }
  Node& scaleX(float value) { return set(scale_.x, value); }
  Node& scaleY(float value) { return set(scale_.y, value); }
  Node& rotation(float clockwiseDegrees) { return set(rotation_, clockwiseDegrees); }
  Node& tag(int value) { return set(tag_, value); }

  [[nodiscard]] Vec2 position() const { return position_; }
  [[nodiscard]] float x() const { return position_.x; }
  [[nodiscard]] float y() const { return position_.y; }
  [[nodiscard]] int z() const { return z_; }
  [[nodiscard]] Vec2 anchor() const { return anchor_; }
  [[nodiscard]] Size size() const { return size_; }
  [[nodiscard]] float width() const { return size_.width; }
  [[nodiscard]] float height() const { return size_.height; }
  [[nodiscard]] float scaleX() const { return scale_.x; }
  [[nodiscard]] float scaleY() const { return scale_.y; }
  [[nodiscard]] float rotation() const { return rotation_; }
  [[nodiscard]] int tag() const { return tag_; }

  // Looks. Visibility passes to the children; colour and opacity (0 to 255) only do in menus.
  Node& visible(bool value) { return set(visible_, value); }
  Node& color(Color value) { return set(color_, value); }
  Node& opacity(float value) { return set(opacity_, value); }

  [[nodiscard]] bool isVisible() const { return visible_; }
  // Visible, and under no hidden node.
  [[nodiscard]] bool isShown() const;
  [[nodiscard]] Color color() const { return color_; }
  [[nodiscard]] float opacity() const { return opacity_; }

  // Between the node's own space and the window's.
  [[nodiscard]] Vec2 toLocal(Vec2 windowPoint) const;
  [[nodiscard]] Vec2 toWindow(Vec2 localPoint) const;
  [[nodiscard]] Rect windowBounds() const;
  [[nodiscard]] bool covers(Vec2 windowPoint) const;

  // Actions and timers. They wait until the node is in the running scene, and follow the time scale.
  Node& run(Action action, int actionTag = kNoTag);
  void stopActions() { actions_.stopAll(*this); }
  void stopAction(int actionTag) { actions_.stop(*this, actionTag); }
  [[nodiscard]] bool isRunning(int actionTag) const { return actions_.isRunning(actionTag); }
  // Short for running a delay and a call.
  void after(float seconds, std::function<void()> function);
  // Timers go on when the actions are stopped. An interval first fires after one interval.
  void every(float seconds, std::function<void()> function);
  void eachFrame(std::function<void(float)> function);
  // Holds this node's actions and timers, not its children's.
  Node& paused(bool value) { return set(paused_, value); }

  // Touches that no menu item took go to every shown node that listens, in window coordinates. A node
  // that answers true to the beginning hears the rest of that touch.
  void listenToTouches(bool value) { listening_ = value; }
  [[nodiscard]] bool isListening() const { return listening_; }
  virtual bool onTouchBegan(Vec2 /*point*/) { return false; }
  virtual void onTouchMoved(Vec2 /*point*/) {}
  virtual void onTouchEnded(Vec2 /*point*/) {}
  virtual void onTouchCancelled() {}
  // The menu item at or under this node that takes a touch at the point.
  [[nodiscard]] virtual MenuItem* itemAt(Vec2 windowPoint);

  // Draws the node and what is under it.
  void drawTree(Canvas& canvas, const Transform& parentToPixels, const Tint& inherited);

 protected:
  // Called once the node has its parent.
  virtual void onAttached() {}
  virtual void draw(Canvas& /*canvas*/, const Transform& /*toPixels*/, const Tint& /*tint*/) {}
  virtual void drawWithChildren(Canvas& canvas, const Transform& toPixels, const Tint& tint);

  // The position then places the lower left corner, and the anchor is only what the node scales about.
  void placeByCorner() { placedByCorner_ = true; }
  void passTintToChildren() { passesTint_ = true; }
  [[nodiscard]] static bool wasAddedBefore(const Node& one, const Node& other) {
    return one.order_ < other.order_;
  }

 private:
  friend class ActionRunner;
  template <typename T>
  friend class Ref;

  template <typename T>
  Node& set(T& field, T value) {
    field = value;
    return *this;
  }

  [[nodiscard]] Node* childWithTag(int wanted) const;
  [[nodiscard]] Transform toParent() const;
  [[nodiscard]] Transform windowTransform() const;
  [[nodiscard]] std::shared_ptr<const bool> lifeline();
  void insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> extract(const Node& child);
  void markRemoved();

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0;
  float opacity_ = kOpaque;
  Color color_;
  bool visible_ = true;
  bool paused_ = false;
  bool removed_ = false;
  bool listening_ = false;
  bool placedByCorner_ = false;
  bool passesTint_ = false;
  int z_ = 0;
  int tag_ = kNoTag;
  std::uint64_t order_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  ActionRunner actions_;
  std::shared_ptr<bool> alive_;
};

// Points at a node until that node is removed, and at nothing afterwards.
template <typename T = Node>
class Ref {
 public:
  Ref() = default;
  Ref(T& node) : node_(&node), alive_(static_cast<Node&>(node).lifeline()) {}

  [[nodiscard]] T* get() const { return alive_ && *alive_ ? node_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* node_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// Derive a node class through this, and the setters return that class, so a chain keeps its type:
//
//   class Button : public Chained<Button, MenuItem> { ... };
template <typename Self, typename Base = Node>
class Chained : public Base {
 public:
  using Base::anchor;
  using Base::Base;
  using Base::color;
  using Base::opacity;
  using Base::rotation;
  using Base::scaleX;
  using Base::scaleY;
  using Base::size;
  using Base::tag;
  using Base::x;
  using Base::y;
  using Base::z;

  Self& at(Vec2 position) { return self(Node::at(position)); }
  Self& at(float atX, float atY) { return self(Node::at(atX, atY)); }
  Self& x(float value) { return self(Node::x(value)); }
  Self& y(float value) { return self(Node::y(value)); }
  Self& z(int value) { return self(Node::z(value)); }
  Self& anchor(Vec2 fractions) { return self(Node::anchor(fractions)); }
  Self& size(Size value) { return self(Node::size(value)); }
  Self& scale(float both) { return self(Node::scale(both)); }
  Self& scale(float alongX, float alongY) { return self(Node::scale(alongX, alongY)); }
  Self& scaleX(float value) { return self(Node::scaleX(value)); }
  Self& scaleY(float value) { return self(Node::scaleY(value)); }
  Self& rotation(float clockwiseDegrees) { return self(Node::rotation(clockwiseDegrees)); }
  Self& tag(int value) { return self(Node::tag(value)); }
  Self& visible(bool value) { return self(Node::visible(value)); }
  Self& color(Color value) { return self(Node::color(value)); }
  Self& opacity(float value) { return self(Node::opacity(value)); }
  Self& paused(bool value) { return self(Node::paused(value)); }
  Self& run(Action action, int actionTag = kNoTag) { return self(Node::run(std::move(action), actionTag)); }

 private:
  static Self& self(Node& node) { return static_cast<Self&>(node); }
};

}  // namespace engine
