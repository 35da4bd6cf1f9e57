/*
 * Lists how each host method is named and typed in Java, so that a host can go from a Method to
 * its description. The enumerator's number is the index into the table, which makes the order of
 * the rows part of the contract; a check at build time guards it.
 */
#include "bridge/host.h"

namespace bridge {
namespace {

// Gives the last column a readable name. Rows that leave it out describe static methods.
constexpr bool kInstance = true;

// The signatures drive the Java call: "(I)V" takes one 32-bit number and gives nothing, and J
// stands for 64 bits. JavaHost picks the kind of call from the last character, and calls on the
// activity object only for Z and V, so an instance method must give a boolean or nothing.
constexpr MethodInfo kMethods[] = {
    {Method::GameStartWithUserConsent, "GameStartWithUserConsent", "()V", kInstance},
    {Method::CheckingEEAUser, "checkingEEAUser", "()Z", kInstance},
    {Method::AndroidFirstSave, "androidFirstSave", "()V"},
    {Method::OpenMoreGames, "openMoreGames", "()V"},
    {Method::OpenShareVia, "openShareVia", "()V"},
    {Method::GotoReview, "gotoReview", "()V"},
    {Method::CheckGPGSisSignedIn, "checkGPGSisSignedIn", "()Z"},
    {Method::GameServicesSignIn, "gameServicesSignIn", "()V"},
    {Method::GameServicesSignOut, "gameServicesSignOut", "()V"},
    {Method::ShowPlayServices, "showPlayServices", "(I)V"},
    {Method::UpdateFloorLeaderboard, "updateFloorLeaderboard", "(I)V"},
    {Method::ReportAchievement, "reportAchievement", "(Ljava/lang/String;)V"},
    {Method::RequestAd, "requestAd", "()V"},
    {Method::ShowBannerAd, "showBannerAd", "()V"},
    {Method::HideBannerAd, "hideBannerAd", "()V"},
    {Method::ShowMediumAd, "showMediumAd", "()V"},
    {Method::HideMediumAd, "hideMediumAd", "()V"},
    {Method::ShowMediatedIntersConfig, "showMediatedIntersConfig", "()V"},
    {Method::PurchaseIAB, "purchaseIAB", "(I)V"},
    {Method::IsOnline, "IsOnline", "()Z"},
    {Method::DoSaveOrLoad, "doSaveOrLoad", "()V"},
    {Method::SendEvent, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {Method::PlayVungleAd, "playVungleAd", "()V"},
    {Method::VungleIsReady, "vungleIsReady", "()Z"},
    {Method::StartQuickGame, "startQuickGame", "()V"},
    {Method::LeaveRoom, "leaveRoom", "()V"},
    {Method::SendMessage, "sendMessage", "(IIIIIIIIIIIIIIIIII)V"},
    {Method::SetConfigJSONOnJAVA, "setConfigJSONOnJAVA", "(Ljava/lang/String;)V"},
    {Method::GetVersionStr, "getVersionStr", "()Ljava/lang/String;"},
    {Method::GetStoreNameStr, "getStoreNameStr", "()Ljava/lang/String;"},
    {Method::IsMediatedVideoAdReady, "isMediatedVideoAdReady", "()V"},
    {Method::ShowMediatedVideoAdConfig, "showMediatedVideoAdConfig", "()V"},
    {Method::OpenURL, "openURL", "(Ljava/lang/String;)V"},
    {Method::GetLongForKey, "getLongForKey", "(Ljava/lang/String;J)J"},
    {Method::SetLongForKey, "setLongForKey", "(Ljava/lang/String;J)V"},
};

// Compares each row's number with its position. If the rows of CheckingEEAUser and
// AndroidFirstSave changed places, position 1 would hold number 2 and the build would stop. The
// check walks the rows, so a method added at the end of the enumeration needs its row added with
// it.
constexpr bool isInEnumerationOrder() {
  int index = 0;
  for (const MethodInfo& info : kMethods) {
    if (static_cast<int>(info.method) != index++) {
      return false;
    }
  }
  return true;
}
static_assert(isInEnumerationOrder());

}  // namespace

std::span<const MethodInfo> allMethods() {
  return kMethods;
}

// Indexes without a search or a range check, so the method must be one of the enumerators.
const MethodInfo& describe(Method method) {
  return allMethods()[static_cast<std::size_t>(method)];
}

}  // namespace bridge
