#pragma once

// Everything the game asks of its host. Each function returns as soon as the host's method has; answers
// that take time arrive through bridge/callbacks.h. Where the host lacks a method, a request does nothing
// and a question gets the default named here.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bridge {

// What one player tells the other about their squad in a quick match.
using SquadMessage = std::array<std::int32_t, 18>;

}  // namespace bridge

// Start-up and consent
void GameStartWithUserConsentJNI();
[[nodiscard]] bool checkingEEAUserJNI();  // false
void androidFirstSaveJNI();
void setConfigJSONOnJAVAJNI(std::string json);
[[nodiscard]] std::string getVersionStrJNI();    // "0.0"
[[nodiscard]] std::string getStoreNameStrJNI();  // "google"
[[nodiscard]] bool isOnlineJNI();                // true

// Pages outside the game, and analytics
void jniOpenMoregame();
void jniOpenShareVia();
void jniGotoReview();
void openURLJNI(std::string_view url);
void sendEventJNI(std::string_view category, std::string_view action, std::string_view label);

// Game services
[[nodiscard]] bool checkGPGSisSignedIn();  // false
void gameServicesSignInJNI();
void gameServicesSignOutJNI();
void showLeaderboardJNI();
void showAchievementJNI();
void submitBestFloorJNI(std::int32_t floor);
void reportAchievementJNI(std::string_view id);

// Quick match
void matchMakeJNI();
void leaveRoomJNI();
void sendMessageJNI(const bridge::SquadMessage& squad);

// Advertisements. The banner and the medium one are shown only once the host has reported them loaded.
void requestAdJNI();
void showBannerAdJNI();
void hideBannerAdJNI();
void showMediumAdJNI();
void hideMediumAdJNI();
void showIntersAdJNI();
void playVungleAdJNI();
[[nodiscard]] bool vungleIsReadyJNI();  // true
void isMediatedVideoAdReadyJNI();
void showMediatedVideoAdConfigJNI();

// A request that cannot be delivered ends as a cancelled purchase.
void purchaseIABJNI(std::int32_t product);

// Commits the save first, since the host is about to read it.
void doSaveOrLoadJNI();

// The host's 64-bit store. Each pair is one operation under two names.
[[nodiscard]] std::int64_t getLongForKeyJNI(std::string_view key, std::int64_t fallback);
[[nodiscard]] std::int64_t getLongLongForKeyJNI(std::string_view key, std::int64_t fallback);
void setLongForKeyJNI(std::string_view key, std::int64_t value);
void setLongLongForKeyJNI(std::string_view key, std::int64_t value);
