/*
 * Shows the enhancement screen, a single list with one row for each entry of kOffers. Each row
 * handles its own purchase: the tap goes to rules::enhance, and the row then reads its level,
 * effect and price afresh instead of counting along. If the purchase falls short, the row stays as
 * it is and a top-up is offered on the screen.
 */
#include "scenes/facilities/enhance_centre/scene_enhance.h"

#include <array>

#include <fmt/format.h>

#include "model/rules/enhancements.h"
#include "model/rules/tutorial.h"
#include "scenes/facilities/upgrades/level_row.h"
#include "scenes/shop/top_up.h"
#include "ui/kit.h"

namespace {

using rules::Enhancement;

constexpr Color kLevelBlue{0, 159, 255};
constexpr Color kStepBlue{0, 150, 255};

// The fixed part of a row. Rows keep a reference to their offer, so it has to outlive them, as the
// entries of kOffers do.
struct Offer {
  Enhancement enhancement;
  const char* icon;
  Text name;
  Text quantity;
};

// The order here is the order on the screen, from the top. The array's size comes from the rules,
// so a new enhancement needs an entry here too; a missing one would compile but leave a row
// without an icon.
constexpr std::array<Offer, rules::kEnhancementCount> kOffers{{
    {Enhancement::Vehicle, "icon_c_10.png", Text::TransportVehicle, Text::Loadage},
    {Enhancement::Drill, "icon_d_010.png", Text::Drill, Text::Power},
    {Enhancement::Body, "icon_b_010.png", Text::Body, Text::Power},
    {Enhancement::Turbine, "icon_t_010.png", Text::Turbine, Text::Power},
    {Enhancement::Squad, "icon_soldier.png", Text::CombatSquad, Text::Ap},
}};

// The turbine keeps one decimal, so 2.5 reads "+2.5"; for the others the fraction is cut off, not
// rounded, and 12.9 reads "+12".
std::string writeEffect(Enhancement enhancement, int levels) {
  const double effect = rules::enhanceEffect(enhancement, levels);
  return enhancement == Enhancement::Turbine ? fmt::format("+{:3.1f}", effect)
                                             : "+" + withCommas(static_cast<std::int64_t>(effect));
}

// What a row holds beside its icon. A purchase changes its texts but keeps its button, whose lock stops a
// double tap from buying two levels.
class EnhanceRow : public Node {
 public:
  // The members are set up in the order of their declaration, and that order matters: addBuyButton
  // reads offer_, and price_ is a child of button_. The empty texts are filled by refresh at the
  // end.
  EnhanceRow(Node& screen, const Offer& offer)
      : screen_(screen),
        offer_(offer),
        level_(facilities::addRowLine(*this, "", 16, {75, 27}).color(kLevelBlue)),
        effect_(facilities::addRowLine(*this, "", 16, {75, 7})),
        maxPlate_(facilities::addStatusPlate(*this, "MAX", 20).y(7)),
        button_(addBuyButton()),
        price_(button_.add<Label>("", 16).shrinkToFit(120).anchor(Anchor::BottomRight).at(153, 8)) {
    facilities::addRowLine(*this, tr(offer.name), 16, {75, 47}).color(Colors::Olive);
    refresh();
  }

 private:
  Button& addBuyButton() {
    auto& button =
        add<Button>("btn_normal_2.png").anchor(Anchor::BottomLeft).at(facilities::kRowButtonCorner);
    ui::addPicture(button, "enhance_step_well.png", {3.5F, 34});
    button.add<Sprite>("icon_money.png").at(20, 18);
    // The effect of a single level, written once here; refresh leaves it alone.
    auto& step = button.add<Label>(fmt::format("[{}]", writeEffect(offer_.enhancement, 1)), 16);
    step.color(kStepBlue).anchor(Anchor::BottomRight).at(156, 35);
    // The caption gets what the step leaves over: with a step 40 wide it has 101 and ends at 112
    // at most, 4 before the step begins at 116.
    button.add<Label>(tr(Text::LvUp), 16)
        .shrinkToFit(141 - step.width())
        .anchor(Anchor::BottomLeft)
        .at(11, 35);
    return button.onTap(this, &EnhanceRow::Callback_Enhance);
  }

  // No price means that there is no further level to buy. The button and the MAX plate swap on
  // that, so exactly one of them shows; the 0 put in for a missing price is hidden along with the
  // button.
  void refresh() {
    const int level = rules::enhanceLevel(g_Data, offer_.enhancement);
    level_.text(fmt::format("{}: {}", tr(Text::EnhanceLevel), level));
    effect_.text(fmt::format("{}: {}", tr(offer_.quantity), writeEffect(offer_.enhancement, level)));
    const auto price = rules::enhancePrice(g_Data, offer_.enhancement);
    price_.text(withCommas(price.value_or(0)));
    button_.visible(price.has_value());
    maxPlate_.visible(!price);
  }

  // rules::enhance returns what is lacking, or nothing once the level is bought, so a result here
  // means that no refresh is needed.
  void Callback_Enhance(Button& button) {
    ui::lockForASecond(button);
    if (const auto shortfall = rules::enhance(g_Data, offer_.enhancement)) {
      shop::offerTopUp(screen_, *shortfall);
      return;
    }
    refresh();
  }

  // The scene that holds the list, used as the parent for the top-up offer so that it isn't
  // confined to the row.
  Node& screen_;
  const Offer& offer_;
  Label& level_;
  Label& effect_;
  Sprite& maxPlate_;
  Button& button_;
  Label& price_;
};

}  // namespace

std::unique_ptr<engine::Scene> Scene_Enhance::createScene() {
  ui::preloadPictures(
      {"UI_Frame.plist", "UI_etc.plist", "UI_3.plist", "all_icons.plist", "people_icon.plist"});
  return std::make_unique<Scene_Enhance>();
}

Scene_Enhance::Scene_Enhance()
    : FacilityScene({.number = SCENE_ENHANCE,
                     .panel = "panelComm.png",
                     .panelDepth = 196,
                     .title = Text::EnhanceCenter}),
      enhanceLayer(addList(across(480) - 568)) {
  // With one list there is nothing to switch, so the tab is a plain picture that takes no taps.
  Sprite& tab = ui::addPicture(*this, "tab_on.png", {27, fromTop(196)});
  tab.add<Label>(tr(Text::TabEnhance), 20).shrinkToFit(127).at(72, 22);
  fInitEnhanceTab();
  startRefreshing(FirstRefresh::Counted);
  topBar().keepStorageAlertAtDesignWidth();
  // Opening the screen is enough for this tutorial mark; nothing has to be bought.
  rules::markShown(g_Data, Tutorial::EnhanceCentreVisited);
}

void Scene_Enhance::fInitEnhanceTab() {
  float top = fromTop(facilities::kShortListDepth);
  for (const Offer& offer : kOffers) {
    // The row frame and icon come from addLevelRow, and the EnhanceRow laid inside it adds the
    // texts and the button. The scene passes itself along for the top-up offer.
    facilities::addLevelRow(enhanceLayer, top, offer.icon).add<EnhanceRow>(*this, offer);
    top -= ui::kRowPitch;
  }
}
