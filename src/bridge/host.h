#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace bridge {

// The methods that a host may offer.
enum class Method {
  GameStartWithUserConsent,
  CheckingEEAUser,
  AndroidFirstSave,
  OpenMoreGames,
  OpenShareVia,
  GotoReview,
  CheckGPGSisSignedIn,
  GameServicesSignIn,
  GameServicesSignOut,
  ShowPlayServices,
  UpdateFloorLeaderboard,
  ReportAchievement,
  RequestAd,
  ShowBannerAd,
  HideBannerAd,
  ShowMediumAd,
  HideMediumAd,
  ShowMediatedIntersConfig,
  PurchaseIAB,
  IsOnline,
  DoSaveOrLoad,
  SendEvent,
  PlayVungleAd,
  VungleIsReady,
  StartQuickGame,
  LeaveRoom,
  SendMessage,
  SetConfigJSONOnJAVA,
  GetVersionStr,
  GetStoreNameStr,
  IsMediatedVideoAdReady,
  ShowMediatedVideoAdConfig,
  OpenURL,
  GetLongForKey,
  SetLongForKey,
};

// How a method is known on the wire.
struct MethodInfo {
  Method method;
  const char* name;
  const char* signature;    // in the notation of the Java native interface
  bool isInstance = false;  // called on the activity object rather than on its class
};

[[nodiscard]] std::span<const MethodInfo> allMethods();
[[nodiscard]] const MethodInfo& describe(Method method);

// The result of a method that has none.
using Done = std::monostate;
using Value = std::variant<Done, bool, std::int32_t, std::int64_t, std::string>;
using Arguments = std::span<const Value>;

// The program around the game: it owns the store, the advertisements, the game services, the cloud save
// and the 64-bit half of the saved game. The game reaches it through bridge/requests.h, on the engine's
// thread; it answers through bridge/callbacks.h, inside the call or later.
class Host {
 public:
  virtual ~Host() = default;

  // Arguments and result have the types of the method's signature. Gives nothing if the host lacks the
  // method or the method failed; the caller then takes its default.
  virtual std::optional<Value> call(Method method, Arguments arguments) = 0;
};

}  // namespace bridge
