#pragma once

// Everything a host tells the game. A callback may be made on any thread, also before the launch: on the
// engine's thread it applies at once, otherwise before the next frame. A screen that waits for an answer
// therefore always finds the data and the lowered flag together.

#include <array>
#include <cstdint>
#include <string>

#include "bridge/requests.h"

namespace bridge {

// The six cube packs; the special, premium and starter packages; Katie's promise.
using Prices = std::array<std::string, 10>;

// Results of cppCloudProcessFinished.
inline constexpr std::int32_t kCloudSaved = 0;
inline constexpr std::int32_t kCloudLoaded = 1;
inline constexpr std::int32_t kCloudFailed = -98;
inline constexpr std::int32_t kCloudEmpty = -99;

// Statuses of cppReturnRoomInfos. Any but the first is a failure.
inline constexpr std::int32_t kRoomJoined = 0;
inline constexpr std::int32_t kNoRoom = -1;

}  // namespace bridge

// The player and the device. The language counts only if it arrives before the launch.
void cppNeedToShowConsentPopUpForEEAUser(bool need);
void cppSetLanguage(std::int32_t language);
void cppSetCountry(std::int32_t country);
void cppSetPlayerCountryID(std::int32_t id);
void cppPhoneCalled(bool calling);

// Advertisements
void cppRecievedBannerAdRequest(bool loaded);
void cppRecievedMediumAdRequest(bool loaded);
void cppRecievedIntersAdRequest(bool loaded);
void cppSetIsMediationExisted(bool present);

// The store: its prices, and the two answers to purchaseIABJNI.
void cppPriceSet(bridge::Prices prices);
void cppSetOKtoGiveCube();
void cppSetPendingtoFalse();

// Gifts outside any purchase. They wait until the save is loaded.
void cppOKtoGivePackage(std::int32_t kind);
void cppOKtoGiveV4VCReward();

// The cloud save
void cppSetInfoStrCloudLastSaveTime(std::string time);
void cppCloudProcessFinished(std::int32_t result);

// Game services and the quick match
void cppSetGPGSLoginOK(bool ok);
void cppReturnRoomInfos(std::int32_t status, std::string myName, std::string awayName);
void cppReturnAwayInfos(std::string myCountry, std::string awayCountry, bridge::SquadMessage squad);
