/*
 * Follows a touch from its beginning to its end or cancellation. A beginning first asks the scene
 * for a menu item; without one, the visible listening nodes are offered the touch, and those that
 * accept it hear its moves and its end. The held item and the accepted listeners are the state
 * kept between events.
 */
#include "engine/input.h"

#include "engine/menu.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Topmost first.
void collectListeners(Node& node, std::vector<Ref<Node>>& listeners) {
  if (!node.isVisible()) {
    return;
  }
  // Children go backwards and before their parent, so a node with children A and B, all listening,
  // gives B, A, node. A hidden node has already left with its whole subtree.
  for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
    collectListeners(**child, listeners);
  }
  if (node.isListening()) {
    listeners.emplace_back(node);
  }
}

// A handler may remove or deafen any of the listeners, or cancel the touch, so each is checked in its
// turn and the list is a copy.
template <typename Tell>
void tellEach(std::vector<Ref<Node>> listeners, Tell tell) {
  for (const Ref<Node>& listener : listeners) {
    if (listener && listener->isListening()) {
      tell(*listener);
    }
  }
}

}  // namespace

void InputRouter::deliver(const InputEvent& event, Scene& scene) {
  switch (event.kind) {
    case InputEvent::Kind::TouchBegan: begin(event.point, scene); break;
    case InputEvent::Kind::TouchMoved: move(event.point); break;
    case InputEvent::Kind::TouchEnded: end(event.point); break;
    case InputEvent::Kind::TouchCancelled: cancelTouch(); break;
    case InputEvent::Kind::BackKeyReleased:
      if (scene.hearsBackKey()) {
        scene.onKeyReleased();
      }
      break;
  }
}

void InputRouter::begin(Vec2 point, Scene& scene) {
  // A beginning may arrive while a touch is still held; without this the old item would stay
  // pressed and the old listeners would hear the new touch.
  cancelTouch();
  if (MenuItem* item = scene.itemAt(point)) {
    heldItem_ = *item;
    item->showPressed(true);
    return;
  }
  std::vector<Ref<Node>> candidates;
  collectListeners(scene, candidates);
  tellEach(std::move(candidates), [&](Node& listener) {
    if (listener.onTouchBegan(point)) {
      listeners_.emplace_back(listener);
    }
  });
}

void InputRouter::move(Vec2 point) {
  if (heldItem_) {
    heldItem_->showPressed(heldItem_->takesTouchAt(point));
  }
  tellEach(listeners_, [point](Node& listener) { listener.onTouchMoved(point); });
}

void InputRouter::end(Vec2 point) {
  // The item leaves the member before it fires, so a callback that cancels the touch finds nothing
  // held. Released outside, it only loses its pressed look.
  if (MenuItem* item = std::exchange(heldItem_, {}).get()) {
    item->showPressed(false);
    if (item->takesTouchAt(point)) {
      item->fire();
    }
  }
  // Emptied before the handlers run, so a cancel from one of them cannot tell the same listeners
  // twice.
  tellEach(std::exchange(listeners_, {}), [point](Node& listener) { listener.onTouchEnded(point); });
}

void InputRouter::cancelTouch() {
  if (MenuItem* item = std::exchange(heldItem_, {}).get()) {
    item->showPressed(false);
  }
  tellEach(std::exchange(listeners_, {}), [](Node& listener) { listener.onTouchCancelled(); });
}

}  // namespace engine
