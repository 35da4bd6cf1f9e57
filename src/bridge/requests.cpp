/*
 * Turns each of the game's plain function calls into a method number and an array of values for
 * the current connection's host. Requests go through send, which packs the arguments, and
 * sendValues, which finds the host; questions go through ask, which adds a fallback. A missing
 * connection and a missing host method look the same to the callers: no value comes back. Most
 * requests drop that result, while a purchase uses it to end its pending state.
 */
#include "bridge/requests.h"

#include <tuple>

#include "bridge/callbacks.h"
#include "bridge/connection.h"
#include "model/game_data.h"

namespace {

using bridge::Connection;
using bridge::Method;
using bridge::Value;

// The pages of "showPlayServices".
constexpr std::int32_t kLeaderboardPage = 1;
constexpr std::int32_t kAchievementsPage = 2;

// The argument's own type picks the alternative of Value. That matters because JavaHost looks
// methods up by signature: an std::int64_t passed where the method takes a 32-bit number would not
// find it.
template <typename T>
Value toValue(T number) {
  return number;
}
// For a string_view this overload wins over the template. It makes an owned string, so the value
// does not depend on the caller's buffer.
Value toValue(std::string_view text) {
  return std::string(text);
}

std::optional<Value> sendValues(Method method, bridge::Arguments arguments) {
  const Connection* const connection = Connection::current();
  if (connection == nullptr) {
    return std::nullopt;
  }
  return connection->host().call(method, arguments);
}

// The array lives until sendValues returns, which covers the host's whole call.
template <typename... Args>
std::optional<Value> send(Method method, Args... args) {
  const std::array<Value, sizeof...(Args)> arguments{toValue(args)...};
  return sendValues(method, arguments);
}

// T is deduced from the fallback, so false asks for a bool, while the text questions name
// std::string themselves because a literal would deduce a pointer. An answer that holds another
// type than T counts as no answer and gives the fallback.
template <typename T, typename... Args>
T ask(Method method, T fallback, Args... args) {
  const std::optional<Value> answer = send(method, args...);
  const T* const value = answer ? std::get_if<T>(&*answer) : nullptr;
  return value == nullptr ? fallback : *value;
}

}  // namespace

void GameStartWithUserConsentJNI() {
  send(Method::GameStartWithUserConsent);
}
bool checkingEEAUserJNI() {
  return ask(Method::CheckingEEAUser, false);
}
void androidFirstSaveJNI() {
  send(Method::AndroidFirstSave);
}
// The configuration may be megabytes, which move to the host rather than being copied.
void setConfigJSONOnJAVAJNI(std::string json) {
  // Calls sendValues directly, since send would copy the text on its way into the array.
  const std::array<Value, 1> arguments{std::move(json)};
  sendValues(Method::SetConfigJSONOnJAVA, arguments);
}
std::string getVersionStrJNI() {
  return ask<std::string>(Method::GetVersionStr, "0.0");
}
std::string getStoreNameStrJNI() {
  return ask<std::string>(Method::GetStoreNameStr, "google");
}
bool isOnlineJNI() {
  return ask(Method::IsOnline, true);
}

void jniOpenMoregame() {
  send(Method::OpenMoreGames);
}
void jniOpenShareVia() {
  send(Method::OpenShareVia);
}
void jniGotoReview() {
  send(Method::GotoReview);
}
void openURLJNI(std::string_view url) {
  send(Method::OpenURL, url);
}
void sendEventJNI(std::string_view category, std::string_view action, std::string_view label) {
  send(Method::SendEvent, category, action, label);
}

bool checkGPGSisSignedIn() {
  return ask(Method::CheckGPGSisSignedIn, false);
}
void gameServicesSignInJNI() {
  send(Method::GameServicesSignIn);
}
void gameServicesSignOutJNI() {
  send(Method::GameServicesSignOut);
}
void showLeaderboardJNI() {
  send(Method::ShowPlayServices, kLeaderboardPage);
}
void showAchievementJNI() {
  send(Method::ShowPlayServices, kAchievementsPage);
}
void submitBestFloorJNI(std::int32_t floor) {
  send(Method::UpdateFloorLeaderboard, floor);
}
void reportAchievementJNI(std::string_view id) {
  send(Method::ReportAchievement, id);
}

void matchMakeJNI() {
  send(Method::StartQuickGame);
}
void leaveRoomJNI() {
  send(Method::LeaveRoom);
}
void sendMessageJNI(const bridge::SquadMessage& squad) {
  // Spreads the array into eighteen separate arguments, in order, rather than one value that holds
  // them all.
  std::apply([](auto... numbers) { send(Method::SendMessage, numbers...); }, squad);
}

void requestAdJNI() {
  send(Method::RequestAd);
}
void showBannerAdJNI() {
  if (g_Data.isBannerAdReady) {
    send(Method::ShowBannerAd);
  }
}
void hideBannerAdJNI() {
  send(Method::HideBannerAd);
}
void showMediumAdJNI() {
  if (g_Data.isMediumAdReady) {
    send(Method::ShowMediumAd);
  }
}
void hideMediumAdJNI() {
  send(Method::HideMediumAd);
}
void showIntersAdJNI() {
  send(Method::ShowMediatedIntersConfig);
}
void playVungleAdJNI() {
  send(Method::PlayVungleAd);
}
bool vungleIsReadyJNI() {
  return ask(Method::VungleIsReady, true);
}
void isMediatedVideoAdReadyJNI() {
  send(Method::IsMediatedVideoAdReady);
}
void showMediatedVideoAdConfigJNI() {
  send(Method::ShowMediatedVideoAdConfig);
}

void purchaseIABJNI(std::int32_t product) {
  // Only a missing connection or method gives no value here. A host that took the request returns
  // one even if the purchase then fails, and it must report the outcome itself through the
  // callbacks.
  if (!send(Method::PurchaseIAB, product)) {
    cppSetPendingtoFalse();
  }
}

void doSaveOrLoadJNI() {
  if (const Connection* const connection = Connection::current()) {
    connection->game().commitSave();
  }
  // A host may answer inside this call, as DesktopHost does, so cppCloudProcessFinished can run
  // before this function returns.
  send(Method::DoSaveOrLoad);
}

std::int64_t getLongForKeyJNI(std::string_view key, std::int64_t fallback) {
  // The fallback is passed twice: first for ask, when the host gives no usable answer, then as an
  // argument for the host's own method. With a fallback of 7, a missing method gives 7.
  return ask(Method::GetLongForKey, fallback, key, fallback);
}
std::int64_t getLongLongForKeyJNI(std::string_view key, std::int64_t fallback) {
  return getLongForKeyJNI(key, fallback);
}
void setLongForKeyJNI(std::string_view key, std::int64_t value) {
  send(Method::SetLongForKey, key, value);
}
void setLongLongForKeyJNI(std::string_view key, std::int64_t value) {
  setLongForKeyJNI(key, value);
}
