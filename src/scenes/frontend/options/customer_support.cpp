/*
 * Leads the player through a support inquiry: the button sends the request and opens an
 * explanation, and its OK calls csChecking to pay what is due and show it. A reply from the server
 * can also pay, through onHttpCSCompleted. Both end in popup_CSResponse, which only displays what
 * the rules report as paid.
 */
#include "scenes/frontend/options/customer_support.h"

#include <array>

#include "model/rules/compensation.h"
#include "online/server.h"
#include "online/support.h"
#include "scenes/frontend/dialog.h"

namespace frontend {
namespace {

// By PackageKind.
constexpr std::array kPackageBanners{"banner_special.png", "banner_premium.png", "banner_starter.png"};

// Three outcomes: an empty value means that no inquiry was received, a package shows its banner,
// and anything else shows the number of cubes.
void popup_CSResponse(Node& screen, const std::optional<rules::Compensation>& paid) {
  auto& dialog = screen.add<Dialog>();
  dialog.addButton(Text::Ok).onTap(&dialog, &Dialog::dismiss);
  if (!paid) {
    dialog.addText(tr(Text::InquiryNotReceived), 16, 499);
  } else if (paid->package) {
    // The package kind is the index, so the banners must keep the order of PackageKind; at()
    // throws for a kind without a banner.
    dialog.add<Sprite>(kPackageBanners.at(*paid->package)).scale(0.6F).at(g_Game_Center_X, 509);
  } else {
    dialog.add<Sprite>("icon_cube.png").at(g_Game_Center_X, 559);
    dialog.addText(std::to_string(paid->cubes), 16, 479);
  }
}

void popup_CSExplain(Node& screen) {
  auto& dialog = screen.add<Dialog>();
  dialog.addText(tr(Text::CustomerSupport), 18, 559);
  dialog.addText(tr(Text::SupportExplanation), 16, 479);
  // Holds the screen as well as the dialog, because the response popup opens on the screen after
  // this dialog is dismissed.
  const auto Callback_CSExplainExecute = [&screen, &dialog] {
    ui::play(Sound::Click);
    dialog.dismiss();
    csChecking(screen);
  };
  dialog.addButton(Text::Ok).onTap(Callback_CSExplainExecute);
}

}  // namespace

void Callback_CS(Node& screen, Button& button) {
  ui::lockForASecond(button);
  ui::play(Sound::Click);
  online::RequestCoustomerSupport();
  popup_CSExplain(screen);
}

void csChecking(Node& screen) {
  popup_CSResponse(screen, rules::payCompensation(g_Data));
}

void onHttpCSCompleted(Node& screen, const engine::HttpResponse& response) {
  // Any other response pays nothing and opens no popup.
  if (online::isOk(response)) {
    popup_CSResponse(screen, rules::compensateWithCubes(g_Data, online::plainAmount(response.body)));
  }
}

}  // namespace frontend
