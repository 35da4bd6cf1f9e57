/*
 * Turns each message from the host into a change of the game's record, made on the engine's
 * thread. Most callbacks wrap their change in onEngineThread, directly or through store; gifts
 * pass through onceLoaded, which holds them until the save is loaded. The changes that belong to
 * one answer sit in a single piece of work, so no frame sees half of them.
 */
#include "bridge/callbacks.h"

#include <utility>

#include "bridge/connection.h"
#include "model/game_data.h"
#include "model/rules/orders.h"
#include "model/rules/packages.h"
#include "model/rules/settings.h"

namespace {

using bridge::onEngineThread;

// Needs a living connection, so it is called only inside work that runs on the engine's thread,
// not while a callback is being received.
bridge::Game& game() {
  return bridge::Connection::current()->game();
}

// The field is captured by reference and must outlive the queue, as the members of g_Data do; the
// value is copied, because the caller's may be gone when the work runs.
template <typename T>
void store(T& field, T value) {
  onEngineThread([&field, value] { field = value; });
}

// A gift added to the new-game balance would be saved over the real one.
void onceLoaded(const std::function<void()>& give) {
  onEngineThread([give] {
    if (g_Data.isLoaded) {
      give();
    } else {
      // This must queue even though it is already on the engine's thread: onEngineThread would run
      // the work at once and recurse without end. Queued, it tries again at the next round of
      // callbacks.
      bridge::queueCallback([give] { onceLoaded(give); });
    }
  });
}

bool screenHasMusic() {
  return g_Data.curSceneNo == SCENE_MAIN || g_Data.curSceneNo == SCENE_RAID;
}

}  // namespace

void cppNeedToShowConsentPopUpForEEAUser(bool need) {
  onEngineThread([need] {
    g_Data.needConsentPopup = need;
    g_Data.isConsentPending = false;
  });
}

void cppSetLanguage(std::int32_t language) {
  onEngineThread([language] { rules::setLanguage(g_Data, language); });
}

void cppSetCountry(std::int32_t country) {
  store(g_Data.deviceCountry, country);
}

void cppSetPlayerCountryID(std::int32_t id) {
  onEngineThread([id] { rules::setPlayerCountry(g_Data, id); });
}

void cppPhoneCalled(bool calling) {
  onEngineThread([calling] {
    g_Data.isPhoneCalled = calling;
    if (calling) {
      // The music stops whatever the settings, but comes back only if it is switched on and the
      // current screen is one of the two that play it.
      game().stopMusic();
    } else if (g_Data.isMusicON && screenHasMusic()) {
      game().loopMusic("M_game.mp3");
    }
  });
}

void cppRecievedBannerAdRequest(bool loaded) {
  store(g_Data.isBannerAdReady, loaded);
}
void cppRecievedMediumAdRequest(bool loaded) {
  store(g_Data.isMediumAdReady, loaded);
}
void cppRecievedIntersAdRequest(bool loaded) {
  store(g_Data.isIntersAdReady, loaded);
}
void cppSetIsMediationExisted(bool present) {
  store(g_Data.isMediationExisted, present);
}

void cppPriceSet(bridge::Prices prices) {
  store(g_Data.productPrice, std::move(prices));
}

void cppSetOKtoGiveCube() {
  onEngineThread([] { rules::completeOrder(g_Data); });
}

void cppSetPendingtoFalse() {
  onEngineThread([] { rules::cancelOrder(g_Data); });
}

void cppOKtoGivePackage(std::int32_t kind) {
  onceLoaded([kind] { g_Data.givePackage(kind); });
}

void cppOKtoGiveV4VCReward() {
  onceLoaded([] { rules::grantVideoReward(g_Data); });
}

void cppSetInfoStrCloudLastSaveTime(std::string time) {
  store(g_Data.cloudLastSaveTime, std::move(time));
}

void cppCloudProcessFinished(std::int32_t result) {
  onEngineThread([result] {
    // Only a load has replaced the save, so other results leave the game's data alone. The reload
    // comes before the result is published and netBusy is lowered.
    if (result == bridge::kCloudLoaded) {
      game().reloadSave();
    }
    g_Data.cloudResult = result;
    g_Data.netBusy = false;
  });
}

void cppSetGPGSLoginOK(bool ok) {
  onEngineThread([ok] {
    g_Data.isGPGSLogin = ok;
    // A failed login also ends the wait for a room.
    if (!ok) {
      g_Data.isWaitRoom = false;
    }
  });
}

void cppReturnRoomInfos(std::int32_t status, std::string myName, std::string awayName) {
  onEngineThread([=] {
    g_Data.roomStatus = status;
    // The names count only when the room was joined. The wait ends with any status, so a failure
    // cannot leave the screen waiting.
    if (status == bridge::kRoomJoined) {
      g_Data.myName = myName;
      g_Data.awayName = awayName;
    }
    g_Data.isWaitRoom = false;
  });
}

void cppReturnAwayInfos(std::string myCountry, std::string awayCountry, bridge::SquadMessage squad) {
  onEngineThread([=] {
    g_Data.myCountryCode = myCountry;
    g_Data.awayCountryCode = awayCountry;
    g_Data.awayData = squad;
    g_Data.isWaitAway = false;
  });
}
