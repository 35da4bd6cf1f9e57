/*
 * Pays out one waiting grant for each call, so a caller that wants them all repeats the call until
 * it gives nothing.
 */
#include "model/rules/compensation.h"

#include <utility>

#include "model/rules/wallet.h"

namespace rules {

std::optional<Compensation> payCompensation(GameData& data) {
  // The waiting amount is set to 0 as it is read, so that it cannot be paid twice.
  if (const auto cubes = compensateWithCubes(data, std::exchange(data.csRewardCube, 0))) {
    return cubes;
  }
  for (const auto& [package, waiting] : {std::pair{PACKAGE_SPECIAL, &data.csSpecialPackage},
                                         std::pair{PACKAGE_PREMIUM, &data.csPremiumPackage},
                                         std::pair{PACKAGE_STARTER, &data.csStarterPack}}) {
    // Returning at the first hit leaves the later packages waiting.
    if (std::exchange(*waiting, 0) != 0) {
      data.givePackage(package);
      return Compensation{.package = package};
    }
  }
  return std::nullopt;
}

std::optional<Compensation> compensateWithCubes(GameData& data, int cubes) {
  if (cubes == 0) {
    return std::nullopt;
  }
  grant(data, Currency::Cubes, cubes);
  return Compensation{.package = std::nullopt, .cubes = cubes};
}

}  // namespace rules
