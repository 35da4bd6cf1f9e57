#pragma once

#include <functional>

#include "ui/kit.h"

namespace frontend {

// Asks for consent to targeted advertising, in English for everybody. OK works once the box is ticked.
class ConsentDialog : public Layer {
 public:
  explicit ConsentDialog(std::function<void()> onConsent);
};

}  // namespace frontend
