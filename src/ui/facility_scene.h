#pragma once

#include <optional>

#include "text/slots.h"
#include "ui/scroll_list.h"
#include "ui/ticking_scene.h"

namespace ui {

// What tells one facility's frame from another's.
struct FacilityFrame {
  SceneNo number{};
  const char* panel = nullptr;  // the picture under the top bar, if any
  float panelDepth = 0;         // this far down from the top, touches reach no list
  std::optional<Text> title;
  std::optional<Screen> ownButton;  // its own in the top bar, which is dimmed
  Screen closesTo = Screen::Main;
  bool fixedLayout = false;  // 480 by 800 whatever the window
};

// A screen of the base: steel frame, top bar, a panel with a close button, and lists that slide under the
// panel. It shows the banner advertisement. The constructor of a facility fills the panel and the lists,
// and ends with startRefreshing().
class FacilityScene : public TickingScene {
 protected:
  explicit FacilityScene(const FacilityFrame& frame);

  // A list under the panel, scaled to the window's width unless the layout is fixed.
  ScrollList& addList(float maxY);
  // The y at which such a scaled layer hangs right below the panel.
  [[nodiscard]] float listStartY() const;

  // The close button and the back key.
  void onBack() override;

 private:
  Screen closesTo_;
  float panelDepth_;
  bool fixedLayout_;
};

// The steel edges at the left and right of a framed screen.
void addSideFrames(engine::Node& screen);

}  // namespace ui
