/*
 * Keeps a list of icons and counts that slides down by kDrop when opened. g_Data.isDropdownOpen
 * holds the state, so a panel built anew stands where the last one was left.
 */
#include "scenes/main/cargo_panel.h"

namespace tower {
namespace {

constexpr float kDrop = 100;
constexpr int kRowPitch = 18;

}  // namespace

CargoPanel::CargoPanel() : Clip({g_Game_Width, 83}), cargoLayer(add<Layer>().y(g_Data.skyLayerY)) {
  y(fromTop(73) - (g_Data.isDropdownOpen ? kDrop : 0));
  init_MiniCargo();
}

void CargoPanel::init_MiniCargo() {
  ui::addBox(*this, {0, 0, g_Game_Width, kDrop}, Colors::Black, 128).z(-1);
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    // Kind 0 hangs from 72 and kind 1 from 54, each kind a row lower.
    ui::addSampleIcon(cargoLayer, kind).scale(0.5F).anchor(Anchor::TopLeft).at({10, 72 - kRowPitch * kind});
    // Above all the icons, which are then drawn in one batch.
    counts_[kind] =
        &cargoLayer.add<Label>("", 16).anchor(Anchor::TopLeft).at({35, 74 - kRowPitch * kind}).z(1);
  }
}

void CargoPanel::Callback_Dropdown() {
  g_Data.isDropdownOpen = !g_Data.isDropdownOpen;
  // The flag has already flipped here, so it names the new state: down when open, up when closed.
  run(moveBy(0.3F, {0, g_Data.isDropdownOpen ? -kDrop : kDrop}));
  refresh();
}

void CargoPanel::refresh() {
  // A closed panel skips the work, so its counts may be old; Callback_Dropdown refreshes them on
  // opening.
  if (!g_Data.isDropdownOpen) {
    return;
  }
  for (int kind = 0; kind < kCargoKindCount; ++kind) {
    counts_[kind]->text(withCommas(g_Data.smpTbl[kind].smpCnt));
    counts_[kind]->color(g_Data.isCarFull ? Colors::Red : Colors::White);
  }
}

}  // namespace tower
