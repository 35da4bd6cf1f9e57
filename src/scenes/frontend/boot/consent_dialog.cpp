/*
 * Builds the consent panel from top to bottom, each part placed by stack() under the one before:
 * statement, accept button with its checkbox, OK, and the note with the privacy link. The check
 * mark's visibility is the only record of the choice. A tap on the accept button flips it and
 * switches the touch spot and picture of OK to match, and a tap on OK then runs the caller's
 * callback.
 */
#include "scenes/frontend/boot/consent_dialog.h"

#include "online/server.h"
#include "scenes/frontend/boot/touch_spot.h"

namespace frontend {
namespace {

constexpr std::string_view kStatement =
    "I hereby consent to Tarnwick's\n"
    "disclosure of the advertising ID of my device\n"
    "to advertising network companies\n"
    "for the purpose of serving targeted\n"
    "advertisements in the game based on my\n"
    "personal preferences.";

constexpr std::string_view kNote =
    "By checking the box above, I understand that I can find more\n"
    "information on Tarnwick's processing of my personal data\n"
    "and the identity of the advertising network companies\n"
    "in";

// Centres a node in the panel, a gap below another.
void stack(Node& node, const Node& above, float gap) {
  // Works from centres: below a node at y 100 that is 40 high, with a gap of 10, a node 20 high
  // lands at 100 - 20 - 10 - 10 = 60.
  node.at(above.x(), above.y() - above.height() / 2 - gap - node.height() / 2);
}

Label& addCaption(Sprite& button, std::string_view words) {
  return button.add<Label>(words, 28).color(Colors::Black).at(button.size().centre());
}

// Gives the check mark, which is hidden at first.
Sprite& addCheckbox(Sprite& button, const Label& caption) {
  // A caption 120 wide centred at 150 begins at 90, and the box is centred at 30, clear of the
  // words.
  auto& box = button.add<Sprite>("checkbox.png").at(caption.x() - caption.width(), caption.y());
  return box.add<Sprite>("icon_check.png").at(box.size().centre()).visible(false);
}

// The link ends the note's last line.
void addNote(Node& panel, const Node& above) {
  constexpr Color kGrey{102, 102, 102};
  constexpr Color kBlue{23, 107, 239};
  auto& note = panel.add<Label>(kNote, 13).align(Align::Left).color(kGrey);
  stack(note, above, 5);

  auto& link = note.add<Label>("Tarnwick's privacy policy", 13).color(kBlue);
  // Dividing by 1.7 instead of 2 leaves a small indent: a link 170 wide is centred at 100, so it
  // begins at 15.
  link.at(link.width() / 1.7F, link.height() / 2);
  ui::addBox(link, {0, 0, link.width(), 1}, kBlue);
  link.add<TouchSpot>(online::openPrivacyPolicy).reach(2, 2);
}

}  // namespace

ConsentDialog::ConsentDialog(std::function<void()> onConsent) {
  auto& panel = add<Sprite>("popup.png").at(ui::windowCentre());
  auto& statement = panel.add<Label>(kStatement, 16).color(Colors::Black);
  statement.at(panel.width() / 2, panel.height() - 20 - statement.height() / 2);

  auto& accept = panel.add<Sprite>("btn.png");
  stack(accept, statement, 10);
  auto& check = addCheckbox(accept, addCaption(accept, "I ACCEPT"));

  auto& ok = panel.add<Sprite>("btn_dis.png");
  stack(ok, accept, 5);
  addCaption(ok, "OK");
  auto& okSpot = ok.add<TouchSpot>(std::move(onConsent)).visible(false);
  okSpot.onHeld([&ok](bool isHeld) {
    // A quick tap can release before the shrinking ends; stopping it first keeps two scalings from
    // running against each other.
    ok.stopActions();
    ok.run(scaleTo(0.02F, isHeld ? 0.8F : 1));
  });

  accept.add<TouchSpot>([&check, &ok, &okSpot] {
    const bool isTicked = !check.isVisible();
    check.visible(isTicked);
    okSpot.visible(isTicked);
    ok.frame(isTicked ? "btn.png" : "btn_dis.png");
  });
  addNote(panel, ok);
}

}  // namespace frontend
