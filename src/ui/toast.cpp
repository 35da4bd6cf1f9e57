/*
 * Shows a message in a box that fades together with its text and then removes itself from the
 * parent.
 */
#include "ui/toast.h"

#include "engine/label.h"
#include "engine/sprite.h"
#include "text/text.h"
#include "ui/colors.h"
#include "ui/metrics.h"
#include "ui/tags.h"

namespace ui {

using namespace engine;

void fMessageToast(Node& parent, std::string_view message) {
  constexpr Color kDarkGreen{0, 63, 12};
  const Action fadeAway = sequence(delay(1), fadeOut(0.5F));

  auto& box = parent.add<Sprite>().color(kDarkGreen).opacity(204).z(kToastZ);
  auto& label = box.add<Label>(message, 18).shrinkToFit(g_Game_Width - 16).color(Colors::Green);
  // The label is made first because the box takes its width from the shrunken text, with 50 to
  // spare on each side.
  box.size({label.width() + 100, 50})
      .anchor(Anchor::BottomCentre)
      .at(g_Game_Center_X, 0.685F * g_Game_Height);
  label.at(box.size().centre()).run(fadeAway);
  // Wait and fade take 1.5 seconds here as on the label, so the text has faded when the box goes.
  box.run(sequence(fadeAway, removeSelf()));
}

void fMessageToast(Node& parent, Text message) {
  fMessageToast(parent, tr(message));
}

}  // namespace ui
