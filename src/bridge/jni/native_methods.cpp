// The native methods that a Java host calls: bridge/callbacks.h in Java's types, and the sizes of the
// tables by which the host's cloud save walks the saved keys.

#include "bridge/callbacks.h"
#include "bridge/jni/native_method.h"
#include "bridge/jni/strings.h"
#include "model/game_data.h"

namespace {

// Null comes back as empty text, so a caller needs its own test only where null means something
// else, as it does for prices.
std::string copy(JNIEnv* env, jstring string) {
  return bridge::jni::fromJava(*env, string);
}

}  // namespace

// The macro puts the class path's prefix before the name, so the call in the body reaches the
// function of that name in bridge/callbacks.h and does not recurse. Java finds the symbol by its
// spelling, so a name here can change only together with its declaration in Java. A jboolean is an
// unsigned byte, which the comparison turns into a bool.
OSTREL_NATIVE(void, cppNeedToShowConsentPopUpForEEAUser)(JNIEnv*, jobject, jboolean need) {
  cppNeedToShowConsentPopUpForEEAUser(need != JNI_FALSE);
}
// DesktopHost passes a GameLanguage cast to an integer to the same function, so Java has to number
// the languages as that enum does.
OSTREL_NATIVE(void, cppSetLanguage)(JNIEnv*, jobject, jint language) {
  cppSetLanguage(language);
}
OSTREL_NATIVE(void, cppSetCountry)(JNIEnv*, jobject, jint country) {
  cppSetCountry(country);
}
OSTREL_NATIVE(void, cppSetPlayerCountryID)(JNIEnv*, jobject, jint id) {
  cppSetPlayerCountryID(id);
}
OSTREL_NATIVE(void, cppPhoneCalled)(JNIEnv*, jobject, jboolean calling) {
  cppPhoneCalled(calling != JNI_FALSE);
}
// showBannerAdJNI sends nothing until the banner counts as ready, which the host reports here.
OSTREL_NATIVE(void, cppRecievedBannerAdRequest)(JNIEnv*, jobject, jboolean loaded) {
  cppRecievedBannerAdRequest(loaded != JNI_FALSE);
}
OSTREL_NATIVE(void, cppRecievedMediumAdRequest)(JNIEnv*, jobject, jboolean loaded) {
  cppRecievedMediumAdRequest(loaded != JNI_FALSE);
}
OSTREL_NATIVE(void, cppRecievedIntersAdRequest)(JNIEnv*, jobject, jboolean loaded) {
  cppRecievedIntersAdRequest(loaded != JNI_FALSE);
}
OSTREL_NATIVE(void, cppSetIsMediationExisted)(JNIEnv*, jobject, jboolean present) {
  cppSetIsMediationExisted(present != JNI_FALSE);
}
// DesktopHost calls the same function to answer PurchaseIAB when its sandbox store grants the
// purchase.
OSTREL_NATIVE(void, cppSetOKtoGiveCube)(JNIEnv*, jobject) {
  cppSetOKtoGiveCube();
}
// Ends a purchase as cancelled. purchaseIABJNI calls the same function itself when its request
// cannot be delivered.
OSTREL_NATIVE(void, cppSetPendingtoFalse)(JNIEnv*, jobject) {
  cppSetPendingtoFalse();
}
OSTREL_NATIVE(void, cppOKtoGivePackage)(JNIEnv*, jobject, jint kind) {
  cppOKtoGivePackage(kind);
}
OSTREL_NATIVE(void, cppOKtoGiveV4VCReward)(JNIEnv*, jobject) {
  cppOKtoGiveV4VCReward();
}
OSTREL_NATIVE(void, cppCloudProcessFinished)(JNIEnv*, jobject, jint result) {
  cppCloudProcessFinished(result);
}
OSTREL_NATIVE(void, cppSetGPGSLoginOK)(JNIEnv*, jobject, jboolean ok) {
  cppSetGPGSLoginOK(ok != JNI_FALSE);
}

OSTREL_NATIVE(void, cppSetInfoStrCloudLastSaveTime)(JNIEnv* env, jobject, jstring time) {
  cppSetInfoStrCloudLastSaveTime(copy(env, time));
}

OSTREL_NATIVE(void, cppPriceSet)
(JNIEnv* env, jobject, jstring p0, jstring p1, jstring p2, jstring p3, jstring p4, jstring p5, jstring p6,
 jstring p7, jstring p8, jstring p9) {
  // A price that the host does not know leaves the shop its own label.
  const auto price = [env](jstring string) {
    // Null is tested before the copy, because copy would turn it into an empty price.
    return string == nullptr ? GameData::kUnknownPrice : copy(env, string);
  };
  // The braces keep the order of the parameters: p0 comes first and p9 last, and a null p3 changes
  // the fourth price alone.
  cppPriceSet({price(p0), price(p1), price(p2), price(p3), price(p4), price(p5), price(p6), price(p7),
               price(p8), price(p9)});
}

// A null name arrives as empty text, which is also what DesktopHost passes for both names along
// with bridge::kNoRoom.
OSTREL_NATIVE(void, cppReturnRoomInfos)(JNIEnv* env, jobject, jint status, jstring myName, jstring awayName) {
  cppReturnRoomInfos(status, copy(env, myName), copy(env, awayName));
}

OSTREL_NATIVE(void, cppReturnAwayInfos)
(JNIEnv* env, jobject, jstring myCountry, jstring awayCountry, jint n0, jint n1, jint n2, jint n3, jint n4,
 jint n5, jint n6, jint n7, jint n8, jint n9, jint n10, jint n11, jint n12, jint n13, jint n14, jint n15,
 jint n16, jint n17) {
  // The numbers are as many as bridge::SquadMessage holds. Position alone tells them apart, so the
  // parameters and this list must keep the same order.
  cppReturnAwayInfos(copy(env, myCountry), copy(env, awayCountry),
                     {n0, n1, n2, n3, n4, n5, n6, n7, n8, n9, n10, n11, n12, n13, n14, n15, n16, n17});
}

// This and the counts below return the game's own constants, so Java need not keep copies that
// must be changed whenever a table grows.
OSTREL_NATIVE(jint, cppGetMaxCountBuildingFloor)(JNIEnv*, jobject) {
  return kFloorCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountRescueMission)(JNIEnv*, jobject) {
  return kSurvivorKindCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountAchievMission)(JNIEnv*, jobject) {
  return kMissionCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountTutorialFlag)(JNIEnv*, jobject) {
  return kTutorialCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountBossID)(JNIEnv*, jobject) {
  return kFloorBossCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountPatrolAreaID)(JNIEnv*, jobject) {
  return kPatrolAreaCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountSpecialistRareID)(JNIEnv*, jobject) {
  return kRareSpecialistCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountSpecialistHighID)(JNIEnv*, jobject) {
  return kHighSpecialistCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountSpecialistNormalID)(JNIEnv*, jobject) {
  return kNormalSpecialistCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountSampleID)(JNIEnv*, jobject) {
  return kSampleKindCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountRaidShipCount)(JNIEnv*, jobject) {
  return kRaidShipCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountRaidCrewID)(JNIEnv*, jobject) {
  return kRaidCrewCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountRaidCountryID)(JNIEnv*, jobject) {
  return kRaidCountryCount;
}
OSTREL_NATIVE(jint, cppGetMaxCountRaidRankInfo)(JNIEnv*, jobject) {
  return kRaidRankCount;
}
