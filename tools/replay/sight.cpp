/*
 * Reads what the running scene shows by walking its tree of nodes and picking the visible ones of
 * a wanted type. The walk yields pointers into the scene, and the public functions copy texts and
 * boxes out of them, so their results do not depend on the nodes afterwards.
 */
#include "replay/sight.h"

#include <algorithm>
#include <cmath>

#include "app/screens.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "replay/rig.h"
#include "replay/script.h"

namespace replay {
namespace {

// A hidden node hides its whole subtree, so the walk stops there. A node outside the window is
// only left out itself: its children are still searched, as they may lie inside.
template <typename T>
void collectShown(const engine::Node& node, const engine::Rect& window, std::vector<const T*>& found) {
  if (!node.isVisible()) {
    return;
  }
  const auto* const wanted = dynamic_cast<const T*>(&node);
  if (wanted != nullptr && node.windowBounds().touches(window)) {
    found.push_back(wanted);
  }
  for (const auto& child : node.children()) {
    collectShown(*child, window, found);
  }
}

template <typename T>
std::vector<const T*> shown(Rig& rig) {
  std::vector<const T*> found;
  collectShown(rig.scene(), {{}, rig.director().designSize()}, found);
  return found;
}

// Rounded, so that the labels of one row count as level.
std::pair<long, float> readingPlace(const ShownText& label) {
  // The height is negated to put the greatest y, the top, first. Heights of 10.2 and 9.8 both give
  // -10, so x decides between them.
  return {-std::lround(label.box.centre().y), label.box.centre().x};
}

}  // namespace

std::vector<ShownText> shownTexts(Rig& rig) {
  std::vector<ShownText> texts;
  for (const engine::Label* label : shown<engine::Label>(rig)) {
    texts.push_back({label->text(), label->windowBounds()});
  }
  // Stable, so labels at the same place keep their order in the tree.
  std::stable_sort(texts.begin(), texts.end(), [](const ShownText& one, const ShownText& other) {
    return readingPlace(one) < readingPlace(other);
  });
  return texts;
}

std::vector<engine::Rect> boxesOf(Rig& rig, std::string_view text) {
  std::vector<engine::Rect> boxes;
  for (const ShownText& label : shownTexts(rig)) {
    if (label.text == text) {
      boxes.push_back(label.box);
    }
  }
  return boxes;
}

// The boxes come in tree order, not in the reading order of the texts.
std::vector<engine::Rect> shownButtons(Rig& rig) {
  std::vector<engine::Rect> boxes;
  for (const engine::MenuItem* item : shown<engine::MenuItem>(rig)) {
    boxes.push_back(item->windowBounds());
  }
  return boxes;
}

std::string sceneName(Rig& rig) {
  return std::string(app::classNameOf(rig.scene()));
}

std::string describeScreen(Rig& rig) {
  std::string description = sceneName(rig) + " shows:";
  for (const ShownText& label : shownTexts(rig)) {
    description += " " + quote(label.text);
  }
  return description;
}

}  // namespace replay
