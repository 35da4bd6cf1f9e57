/*
 * Pays out the contents of purchased packages and the reward for a watched video. An order's
 * delivery reaches givePackage, which picks the grants by kind. Everything is added to what the
 * player already has.
 */
#include "model/rules/packages.h"

#include "model/rules/specialists.h"
#include "model/rules/wallet.h"

namespace rules {
namespace {

void grantSpecialPackage(GameData& data) {
  grant(data, Currency::Cubes, 26'000);
  grant(data, Currency::SilverTickets, 5);
  grant(data, Currency::Bombs, 50);
}

void grantPremiumPackage(GameData& data) {
  grant(data, Currency::Cubes, 78'000);
  grant(data, Currency::SilverTickets, 5);
  grant(data, Currency::GoldTickets, 1);
  grant(data, Currency::Bombs, 100);
  grant(data, Currency::Trackers, 100);
}

void grantStarterPackage(GameData& data) {
  grant(data, Currency::Money, 10'000'000);
  // Levels go up by one from where they stand, so a player who has raised them already loses
  // nothing.
  data.add(data.cashCuDetLvl, 1);
  makeDrawable(data, Specialist::CubeFinder);
  data.add(data.cashBoDetLvl, 1);
}

}  // namespace

void grantVideoReward(GameData& data) {
  grant(data, Currency::Cubes, kVideoRewardCubes);
}

}  // namespace rules

void GameData::givePackage(int kind) {
  switch (kind) {
    case PACKAGE_SPECIAL: rules::grantSpecialPackage(*this); break;
    case PACKAGE_PREMIUM: rules::grantPremiumPackage(*this); break;
    case PACKAGE_STARTER: rules::grantStarterPackage(*this); break;
    // An unknown kind pays nothing.
    default: break;
  }
}
