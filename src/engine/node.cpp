/*
 * Keeps a tree of nodes in drawing order, places them in the window and draws them. Drawing and
 * hit testing both rely on children_ being sorted by z and then order_, so nodes enter it through
 * insert. Removal first marks the whole subtree, which empties its Refs, then hands ownership to
 * the director. Drawing carries transform and tint down the tree, while point queries rebuild the
 * transform by climbing parent_.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"
#include "engine/step.h"

namespace engine {

Node::~Node() {
  if (alive_) {
    *alive_ = false;
  }
}

Node& Node::adopt(std::unique_ptr<Node> child) {
  static std::uint64_t nodesAdded = 0;
  Node& added = *child;
  added.order_ = ++nodesAdded;
  insert(std::move(child));
  // Otherwise a node adopted under a removed one would count as live and its Refs would stay
  // valid.
  if (removed_) {
    added.markRemoved();
  }
  added.onAttached();
  return added;
}

void Node::remove() {
  if (parent_ == nullptr) {
    return;
  }
  markRemoved();
  director().retire(parent_->extract(*this));
}

void Node::removeChildren() {
  while (!children_.empty()) {
    children_.back()->remove();
  }
}

bool Node::removeChild(int wanted) {
  Node* child = childWithTag(wanted);
  if (child != nullptr) {
    child->remove();
  }
  return child != nullptr;
}

Node* Node::childWithTag(int wanted) const {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [wanted](const auto& child) { return child->tag_ == wanted; });
  return found == children_.end() ? nullptr : found->get();
}

Node& Node::z(int value) {
  // The node must leave the list before insert, whose binary search needs the list sorted; extract
  // still finds it because it compares addresses, not z. order_ is kept, so going from z 0 to 5
  // and back restores its place among its siblings.
  if (std::exchange(z_, value) != value && parent_ != nullptr) {
    Node& owner = *parent_;
    owner.insert(owner.extract(*this));
  }
  return *this;
}

void Node::insert(std::unique_ptr<Node> child) {
  const auto drawnEarlier = [](const auto& one, const auto& other) {
    return std::pair(one->z_, one->order_) < std::pair(other->z_, other->order_);
  };
  child->parent_ = this;
  // With (z, order) pairs (0, 1), (0, 3) and (2, 2), a new (0, 4) goes just before (2, 2).
  const auto place = std::upper_bound(children_.begin(), children_.end(), child, drawnEarlier);
  children_.insert(place, std::move(child));
}

std::unique_ptr<Node> Node::extract(const Node& child) {
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [&child](const auto& owned) { return owned.get() == &child; });
  std::unique_ptr<Node> owned = std::move(*found);
  children_.erase(std::next(found).base());
  owned->parent_ = nullptr;
  return owned;
}

void Node::markRemoved() {
  removed_ = true;
  actions_.abandon();
  if (alive_) {
    *alive_ = false;
  }
  for (const auto& child : children_) {
    child->markRemoved();
  }
}

std::shared_ptr<const bool> Node::lifeline() {
  if (!alive_) {
    // Made for the first Ref and shared by later ones. A node already removed starts with false,
    // so a Ref to it is null at once.
    alive_ = std::make_shared<bool>(!removed_);
  }
  return alive_;
}

bool Node::isShown() const {
  return visible_ && !removed_ && (parent_ == nullptr || parent_->isShown());
}

Transform Node::toParent() const {
  Transform map{.a = scale_.x, .d = scale_.y};
  if (rotation_ != 0) {
    const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    // Clockwise with y pointing up: at 90 degrees and scale 1, (1, 0) maps to (0, -1).
    map = {cosine * scale_.x, -sine * scale_.x, sine * scale_.y, cosine * scale_.y};
  }
  const double pivotX = anchor_.x * size_.width;
  const double pivotY = anchor_.y * size_.height;
  // Puts the anchor point on position_: with width 100, anchor 0.5, scale 2 and x 200, tx is 200 -
  // 100 = 100. Placed by corner, tx is 150, and 200 at scale 1.
  map.tx = position_.x + (placedByCorner_ ? pivotX : 0) - (map.a * pivotX + map.c * pivotY);
  map.ty = position_.y + (placedByCorner_ ? pivotY : 0) - (map.b * pivotX + map.d * pivotY);
  return map;
}

Transform Node::windowTransform() const {
  return parent_ == nullptr ? toParent() : parent_->windowTransform() * toParent();
}

Vec2 Node::toLocal(Vec2 windowPoint) const {
  return windowTransform().applyInverse(windowPoint);
}

Vec2 Node::toWindow(Vec2 localPoint) const {
  return windowTransform().apply(localPoint);
}

Rect Node::windowBounds() const {
  return windowTransform().apply(Rect({}, size_));
}

bool Node::covers(Vec2 windowPoint) const {
  return Rect({}, size_).contains(toLocal(windowPoint));
}

Node& Node::run(Action action, int actionTag) {
  actions_.start(std::move(action), actionTag);
  return *this;
}

void Node::after(float seconds, std::function<void()> function) {
  run(sequence(delay(seconds), call(std::move(function))));
}

void Node::every(float seconds, std::function<void()> function) {
  actions_.startTimer(forever(sequence(delay(seconds), call(std::move(function)))));
}

void Node::eachFrame(std::function<void(float)> function) {
  actions_.startTimer(frameTimer(std::move(function)));
}

MenuItem* Node::itemAt(Vec2 windowPoint) {
  // Backwards through the drawing order, so the child drawn last is asked first.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    if (MenuItem* item = (*child)->visible_ ? (*child)->itemAt(windowPoint) : nullptr) {
      return item;
    }
  }
  return nullptr;
}

void Node::drawTree(Canvas& canvas, const Transform& parentToPixels, const Tint& inherited) {
  if (!visible_) {
    return;
  }
  constexpr float kFromByte = 1.0F / 255;
  const Tint tint{inherited.red * color_.red * kFromByte, inherited.green * color_.green * kFromByte,
                  inherited.blue * color_.blue * kFromByte,
                  inherited.alpha * std::clamp(opacity_, 0.0F, kOpaque) * kFromByte};
  drawWithChildren(canvas, parentToPixels * toParent(), tint);
}

void Node::drawWithChildren(Canvas& canvas, const Transform& toPixels, const Tint& tint) {
  // Without passesTint_ the children get a tint of ones, so fading this node leaves them
  // unchanged.
  const Tint passed = passesTint_ ? tint : Tint{};
  auto child = children_.begin();
  // Negative z sorts first, so these children are drawn behind the node; the second loop continues
  // from the same iterator.
  for (; child != children_.end() && (*child)->z_ < 0; ++child) {
    (*child)->drawTree(canvas, toPixels, passed);
  }
  if (tint.alpha > 0) {
    draw(canvas, toPixels, tint);
  }
  for (; child != children_.end(); ++child) {
    (*child)->drawTree(canvas, toPixels, passed);
  }
}

}  // namespace engine
