/*
 * Asks the player to confirm a cloud transfer, hands it to the host and waits for the outcome. The
 * confirm button stores the direction in the save and calls processCloud, which covers the screen,
 * starts the transfer and polls g_Data.netBusy through the spinner's actions. Once the flag is
 * clear, showResult reads g_Data.cloudResult and picks the toast.
 */
#include "scenes/frontend/options/cloud_save.h"

#include "bridge/callbacks.h"
#include "bridge/requests.h"
#include "model/save/key_table.h"
#include "scenes/frontend/dialog.h"

namespace frontend {
namespace {

struct Direction {
  int request;
  Text question;
  Text confirmation;
};

// It stays open after a failure, so that the player can try again.
class CloudDialog : public Dialog {
 public:
  explicit CloudDialog(const Direction& direction) {
    addText(tr(direction.question), 16, 479);
    addButton(Text::Cancel, {-95, 355}).onTap([this] { dismiss(); });
    // The request number is copied, since the direction is a temporary that is gone by the time
    // the button is tapped.
    addButton(direction.confirmation, {95, 355}).onTap([this, request = direction.request](Button& button) {
      ui::lockForASecond(button);
      ui::play(Sound::Click);
      // Must precede processCloud: the stored number is how the host's call, which takes no
      // arguments, is told the direction.
      g_Data.save_Int(save::kCloudRequestKey, request);
      processCloud();
    });
  }

 private:
  void processCloud() {
    constexpr float kVeilOpacity = 128;
    // Raised before the host is called. Raised afterwards, it could overwrite a result that had
    // already come in, and the wait would not end.
    g_Data.netBusy = true;
    auto& overlay = parent()->add<ui::Popup>(kVeilOpacity).ignoreBackKey();
    auto& spinner = overlay.add<Sprite>("eff_touch.png").at(g_Game_Center_X, 400);
    doSaveOrLoadJNI();
    fCheckNetworkLoop(spinner);
  }

  void fCheckNetworkLoop(Node& spinner) {
    if (g_Data.netBusy) {
      // Each look costs a quarter turn of one second, so a result can show up to a second late. If
      // the flag is already clear at the first call, there is no wait.
      spinner.run(sequence(rotateBy(1, 90), call([this](Node& node) { fCheckNetworkLoop(node); })));
      return;
    }
    spinner.parent()->remove();
    // The screen is passed in because showResult may remove this dialog and still needs somewhere
    // to put the toast.
    showResult(*parent());
  }

  // The toasts go on the screen itself, where they lie over the dialog.
  void showResult(Node& screen) {
    switch (g_Data.cloudResult) {
      case bridge::kCloudSaved:
        remove();
        ui::fMessageToast(screen, Text::CloudSaveCompleted);
        break;
      case bridge::kCloudLoaded:
        // Reads the local save again, so that g_Data takes up what was loaded.
        g_Data.loadGameLocal();
        remove();
        ui::fMessageToast(screen, Text::CloudLoadCompleted);
        break;
      case bridge::kCloudFailed: ui::fMessageToast(screen, Text::CloudSaveFailed); break;
      case bridge::kCloudEmpty: ui::fMessageToast(screen, Text::NoCloudData); break;
      default: break;
    }
  }
};

Dialog& popup_SaveOrLoadConfirm(Node& screen, const Direction& direction) {
  ui::play(Sound::Click);
  return screen.add<CloudDialog>(direction);
}

}  // namespace

void Callback_CloudSave(Node& screen) {
  popup_SaveOrLoadConfirm(screen, {save::kCloudSaveRequest, Text::CloudSaveQuestion, Text::Save});
}

void Callback_CloudLoad(Node& screen) {
  Dialog& dialog =
      popup_SaveOrLoadConfirm(screen, {save::kCloudLoadRequest, Text::CloudLoadQuestion, Text::Load});
  if (!g_Data.cloudLastSaveTime.empty()) {
    dialog.addText("LAST SAVED TIME : " + g_Data.cloudLastSaveTime, 16, 529);
  }
}

}  // namespace frontend
