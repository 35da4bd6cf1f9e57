#pragma once

#include <functional>

#include "ui/kit.h"

namespace frontend {

// The Korean terms of service and privacy policy, each above its own agree button.
class TermsPopup : public Layer {
 public:
  // Told whenever a tap leaves both buttons ticked.
  explicit TermsPopup(std::function<void()> onAccepted);

 private:
  void addAgreeButton(Node& page, float buttonY, bool& isTicked);

  std::function<void()> onAccepted_;
  bool agreesToTerms_ = false;
  bool agreesToPrivacy_ = false;
};

}  // namespace frontend
