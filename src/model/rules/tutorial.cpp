/*
 * Sets tutorial flags once each, and chained steps only after the flag numbered one below; flag 0
 * needs no predecessor.
 */
#include "model/rules/tutorial.h"

namespace rules {

bool markShown(GameData& data, Tutorial step) {
  if (data.tutorial[step]) {
    return false;
  }
  data.set(data.tutorial[step], true);
  return true;
}

bool isNextStep(const GameData& data, Tutorial step) {
  const int flag = static_cast<int>(step);
  return (flag == 0 || data.tutorial[flag - 1]) && !data.tutorial[flag];
}

bool completeStep(GameData& data, Tutorial step) {
  return isNextStep(data, step) && markShown(data, step);
}

}  // namespace rules
