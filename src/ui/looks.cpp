/*
 * Builds small sprites, labels and endless actions that screens attach to a parent node. Most
 * helpers add a child, set it up in one chain and return it, so the caller can go on adjusting it,
 * while the flashes return nothing because they remove themselves. The repeating actions are
 * shared by the hint, the pointer and the glow. Positions and widths come from the window metrics,
 * which must be set before these are called.
 */
#include "ui/looks.h"

#include <cmath>

#include "engine/director.h"
#include "engine/pictures.h"
#include "model/game_data.h"
#include "text/text.h"
#include "ui/colors.h"
#include "ui/metrics.h"
#include "ui/tags.h"

namespace ui {

using namespace engine;

void preloadPictures(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    director().pictures().preload(name);
  }
}

std::string withCommas(std::int64_t amount) {
  return GameData::getCommaString(amount);
}

Action pulsing(float seconds) {
  return forever(sequence(fadeOut(seconds), fadeIn(seconds)));
}

Action shaking(float seconds, Vec2 offset) {
  // The second move is the exact opposite of the first, so each round ends where it began and the
  // node does not drift.
  return forever(sequence(moveBy(seconds, offset), moveBy(seconds, -offset)));
}

Action alternating(float seconds, Color first, Color second) {
  return forever(sequence(tintTo(seconds, first), tintTo(seconds, second)));
}

Sprite& addBox(Node& parent, const Rect& area, Color color, float opacity) {
  return parent.add<Sprite>(area.size())
      .anchor(Anchor::BottomLeft)
      .at(area.x, area.y)
      .color(color)
      .opacity(opacity);
}

Sprite& addPicture(Node& parent, const std::string& name, Vec2 corner) {
  return parent.add<Sprite>(name).anchor(Anchor::BottomLeft).at(corner);
}

Layer& addWideLayer(Node& parent) {
  return parent.add<Layer>().scale(g_Game_Rate_X).x(layerCentreX());
}

Sprite& addGlow(Node& parent, const Rect& area) {
  constexpr Color kEmber{144, 70, 0};
  // The box starts black and is tinted to ember first, so a full cycle takes one second.
  return addBox(parent, area, Colors::Black).glow().run(alternating(0.5F, kEmber, Colors::Black));
}

void addFlash(Node& parent) {
  addFlash(parent, windowSize());
}

void addFlash(Node& parent, Size size) {
  // The flash takes itself out of the parent after half a second, so repeated flashes do not pile
  // up.
  addBox(parent, {{}, size}, Colors::White, 128).z(9).run(sequence(fadeOut(0.5F), removeSelf()));
}

Label& addTapToContinue(Node& parent, Vec2 centre) {
  auto& hint = parent.add<Label>(tr(Text::TapToContinue), 18).shrinkToFit(g_Game_Width - 32);
  // Pulsing begins with a fade-out, so from opacity 0 the hint stays unseen for the first half
  // second and then fades in.
  return hint.color(Colors::Grey).at(centre).opacity(0).run(pulsing());
}

Sprite& addSaleMark(Node& parent, Vec2 centre, std::string_view offer) {
  auto& mark = parent.add<Sprite>("mark_sale.png").at(centre);
  mark.add<Label>(offer, 18).color(Colors::Yellow).anchor(Anchor::BottomRight).at(97, 2);
  return mark.run(forever(sequence(scaleTo(0.5F, 1.1F), scaleTo(0.5F, 1))));
}

Sprite& addPointer(Node& parent, Vec2 target) {
  return parent.add<Sprite>("eff_touch.png").at(target).z(kPopupZ).tag(TAG_TUTORIAL_POINTER).run(pulsing());
}

Sprite& addPointer(Node& parent, Vec2 from, Vec2 target) {
  return addPointer(parent, from).run(easeExpoOut(moveTo(0.5F, target)));
}

Sprite& addSampleIcon(Node& parent, int kind) {
  constexpr int kSide = 32;
  constexpr int kPerRow = 4;
  // The sheet holds four icons to a row. Kind 6 is in column 6 % 4 = 2 and row 6 / 4 = 1, so its
  // rectangle starts at x 64, y 32.
  return parent.add<Sprite>("item(32x32).png",
                            Rect{kind % kPerRow * kSide, kind / kPerRow * kSide, kSide, kSide});
}

RewardLook lookOfReward(int kind) {
  switch (kind) {
    case REWARD_QCUBE: return {Text::QuantumCube, "icon_cube.png"};
    case REWARD_SILVER_TICKET: return {Text::SilverTicket, "icon_ticket.png"};
    case REWARD_GOLD_TICKET: return {Text::GoldTicket, "icon_ticket_gold.png"};
    case REWARD_FW_BOMB: return {Text::FirewallBomb, "item_bomb.png"};
    case REWARD_TRACKER: return {Text::SuperZombieTracker, "item_tracker.png"};
    default: return {Text::Money, "icon_money_big.png"};
  }
}

void countUp(Label& label, double from, double to, NumberWriter write, CountPace pace) {
  if (!write) {
    // The cast drops the fraction, so 199.9 on the way to 200 still reads 199.
    write = [](double value) { return withCommas(static_cast<std::int64_t>(value)); };
  }
  // The numbers and the writer are copied because the tween runs after this function has returned.
  // The label is held by reference, and the action runs on that same label.
  const auto showAt = [&label, from, to, write](float progress) {
    label.text(write(std::lerp(from, to, static_cast<double>(progress))));
  };
  // Writes the starting number at once, as the tween does not touch the label until the wait is
  // over.
  showAt(0);
  label.run(sequence(delay(pace.wait), easeExpoInOut(tween(pace.seconds, showAt))));
}

}  // namespace ui
