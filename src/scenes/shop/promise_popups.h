#pragma once

#include <functional>

#include "ui/popup.h"

// Katie hands over the day's gift, which has been paid already. Only its OK closes it.
class popupKateGive : public ui::Popup {
 public:
  // The flash can be held back until the screen has faded in.
  explicit popupKateGive(float flashDelay = 0, std::function<void()> onClosed = {});

 private:
  void Callback_givepopupOK();

  std::function<void()> onClosed_;
};

// Confirms the purchase of the promise. Its OK leads to the first gift.
class popupKateConfirm : public ui::Popup {
 public:
  popupKateConfirm();

 private:
  void Callback_confirmpopupOK();
};

// Katie offers her promise. It stays open under the purchase, and closes when that succeeds.
class popup_KateBuy : public ui::Popup {
 public:
  popup_KateBuy();

 private:
  void Callback_katepopupBuy(ui::Button& button);
  void Callback_katepopupClose();
};

// How long the running promise still lasts.
class popup_kateStat : public ui::Popup {
 public:
  popup_kateStat();

 private:
  void Callback_statpopupOK();
};
