/*
 * Makes a cloud save fail on the options screen by script, then checks that the failure message is
 * drawn over the question. Both are found by their words, and each is traced up to the scene's
 * direct child that holds it, as the order of those children decides what lies on top.
 */
#include <gtest/gtest.h>

#include "engine/label.h"
#include "replay/player.h"
#include "replay/rig.h"

namespace {

void expectPasses(replay::Rig& rig, std::string_view script) {
  const replay::Outcome outcome = replay::play(rig, script);
  EXPECT_EQ(outcome.verdict, replay::Verdict::Passed) << "line " << outcome.line << ": " << outcome.message;
}

// Searches depth first and returns the first label whose whole text equals the words, line breaks
// included, or null when there is none.
const engine::Node* findLabel(const engine::Node& node, std::string_view words) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node);
      label != nullptr && label->text() == words) {
    return label;
  }
  for (const auto& child : node.children()) {
    if (const engine::Node* found = findLabel(*child, words)) {
      return found;
    }
  }
  return nullptr;
}

// Where the node's branch lies among the screen's own children: drawn by z, then in the order added.
std::pair<int, std::ptrdiff_t> layerOf(const engine::Node& scene, const engine::Node& node) {
  const engine::Node* branch = &node;
  // The node must lie below the scene; from anywhere else this climb would never meet the scene
  // and would run past the root.
  while (branch->parent() != &scene) {
    branch = branch->parent();
  }
  const auto children = scene.children();
  const auto at = std::find_if(children.begin(), children.end(),
                               [branch](const auto& child) { return child.get() == branch; });
  return {branch->z(), at - children.begin()};
}

// A failed cloud transfer keeps its question open, and the toast that says so must not lie beneath it.
TEST(CloudSave, TheFailureToastLiesOverTheOpenQuestion) {
  replay::Rig rig;
  expectPasses(rig, R"(set saved 999
                       set tutorial{0..59} true
                       start Scene_Option
                       wait 1
                       enter Callback_CloudSave
                       tap "SAVE"
                       host cppCloudProcessFinished -99
                       wait 1.2
                       expect text "SAVE")");
  const engine::Node& scene = rig.scene();
  const engine::Node* toast = findLabel(scene, "No Saved Data on the\nCloud Server");
  const engine::Node* question = findLabel(scene, "Save the data up to now\nto the server.");
  ASSERT_NE(toast, nullptr);
  ASSERT_NE(question, nullptr);
  // Pairs compare z first and the index only on a tie: (5, 0) lies over (4, 9), and (4, 9) over
  // (4, 2).
  EXPECT_GT(layerOf(scene, *toast), layerOf(scene, *question));
}

}  // namespace
