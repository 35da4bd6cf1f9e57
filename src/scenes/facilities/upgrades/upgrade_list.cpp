/*
 * Fills a list with the levels of one piece of equipment, level 1 at the top. A row's look depends
 * on where its level stands against the current one: the current level carries a plate, the next
 * one sells its plan or its build, and the others are only described. The rows are a snapshot of
 * g_Data, so a purchase shows only once the list has been filled again.
 */
#include "scenes/facilities/upgrades/upgrade_list.h"

#include <fmt/format.h>

#include "scenes/facilities/upgrades/level_row.h"
#include "ui/kit.h"

namespace facilities {
namespace {

using rules::Equipment;

struct TrackLook {
  const char* icons;
  Text rating;
  Text inUse;
};

// Entries are matched to the Equipment values by position, so their order has to follow the enum.
constexpr NamedArray<TrackLook, Equipment, 4> kLooks{{{
    {"icon_c_{:02}.png", Text::Loadage, Text::InUse},
    {"icon_d_{:03}.png", Text::Power, Text::Equipped},
    {"icon_b_{:03}.png", Text::Power, Text::Equipped},
    {"icon_t_{:03}.png", Text::Power, Text::Equipped},
}}};

// The vehicle's rating loses its fraction, while the others are rounded: 99.6 reads 99 for a
// vehicle, 99.6 for a turbine and 100 for the rest.
std::string writeRating(Equipment equipment, double rating) {
  switch (equipment) {
    case Equipment::Vehicle: return withCommas(static_cast<std::int64_t>(rating));
    case Equipment::Turbine: return fmt::format("{:4.1f}", rating);
    default: return fmt::format("{:3.0f}", rating);
  }
}

// Levels beyond the next keep their rating secret.
void addDescription(Node& row, Equipment equipment, int level) {
  const rules::EquipmentLevel described = rules::describeLevel(g_Data, equipment, level);
  // With level 3 in use, levels 1 to 4 show their rating and level 5 shows question marks.
  const bool isKnown = level <= rules::levelOf(g_Data, equipment) + 1;
  const std::string rating = isKnown ? writeRating(equipment, described.rating) : "???";
  addRowLine(row, tr(described.name), 18, {83, 40}).color(Colors::Olive);
  addRowLine(row, fmt::format("{} : {}", tr(kLooks[equipment].rating), rating), 18, {83, 18});
}

Button& addPlanButton(Node& row, Equipment equipment) {
  const std::int64_t price = rules::nextLevel(g_Data, equipment).planPrice;
  // checkPlan answers with what stands in the way of the purchase, so the button glows when it has
  // no answer.
  Button& button = addPriceButton(row, price, 20, !rules::checkPlan(g_Data, equipment));
  button.add<Label>(tr(Text::Design), 20).shrinkToFit(102).anchor(Anchor::BottomLeft).at(52, 32);
  return button;
}

void addMaterials(Node& row, Equipment equipment) {
  // The lines step down by 18, to 55, 37 and 19, so three materials fill the height of the row.
  float y = 55;
  for (const t_material& material : rules::nextLevel(g_Data, equipment).materials) {
    ui::addSampleIcon(row, material.smpIdx).scale(0.5F).at(86, y);
    row.add<Label>(withCommas(material.count), 16).anchor(Anchor::Left).at(104, y);
    y -= 18;
  }
}

Button& addBuildButton(Node& row, Equipment equipment) {
  auto& button = row.add<Button>("btn_normal.png").anchor(Anchor::BottomLeft).at(kRowButtonCorner);
  return button.glowsIf(rules::hasMaterials(g_Data, equipment)).caption(tr(Text::Build), 20, {79, 31});
}

void fillNextRow(Node& row, Equipment equipment, int level, const UpgradeCallbacks& callbacks) {
  // The plan comes first. Until it is bought the row describes the level and sells the plan, and
  // afterwards the materials take the place of the description, so the two never overlap.
  if (rules::hasPlan(g_Data, equipment)) {
    addMaterials(row, equipment);
    addBuildButton(row, equipment).onTap(callbacks.onBuild);
  } else {
    addDescription(row, equipment, level);
    addPlanButton(row, equipment).onTap(callbacks.onPlan);
  }
}

}  // namespace

std::string upgradeIcon(Equipment equipment, int level) {
  // The pattern comes from the table and not from a literal, so fmt can check it only at run time.
  // Level 7 gives icon_c_07.png with the first pattern and icon_d_007.png with the second.
  return fmt::format(fmt::runtime(kLooks[equipment].icons), level);
}

void addUpgradeRows(ui::ScrollList& list, Equipment equipment, const UpgradeCallbacks& callbacks) {
  const TrackLook& look = kLooks[equipment];
  const int current = rules::levelOf(g_Data, equipment);
  float top = fromTop(kListDepth);
  for (int level = 1; level <= kTopLevel; ++level) {
    // Lowered before the row is added, so the first row already lies one pitch below the list's
    // top edge.
    top -= ui::kRowPitch;
    Sprite& row = addLevelRow(list, top, upgradeIcon(equipment, level));
    // At the top level no row matches, so nothing is for sale and nextLevel is not asked for a
    // level beyond the last. At level 0 the first row is for sale and no row carries the plate.
    if (level == current + 1) {
      fillNextRow(row, equipment, level, callbacks);
    } else {
      addDescription(row, equipment, level);
    }
    if (level == current) {
      addStatusPlate(row, tr(look.inUse), 20);
    }
  }
}

float upgradeListMaxY() {
  return across(960) - 408;
}

Vec2 firstUpgradeButton() {
  return {376, fromTop(564)};
}

void nudgePointer(ui::ScrollList& list) {
  // A list without a pointer is left as it is. Otherwise the pointer swells to 1.5 and back twice,
  // 0.2 seconds in all, and ends at its normal size.
  if (Node* pointer = list.find(TAG_TUTORIAL_POINTER)) {
    pointer->run(repeat(sequence(scaleTo(0.05F, 1.5F), scaleTo(0.05F, 1)), 2));
  }
}

}  // namespace facilities
