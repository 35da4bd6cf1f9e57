/*
 * Starts a Java machine inside the test program and follows calls across the border in both
 * directions. A request goes from a C++ function through the connection and JavaHost to a method
 * of the activity, and answers and callbacks come back as return values or changes to g_Data. The
 * tests use run to ask TestActivity what it saw or to make it act. Each test that sends requests
 * must call connect first, since host and connection start out empty.
 */
#include "bridge/jni/java_host.h"

#include <cstdarg>
#include <cstdio>

#include "bridge/jni/strings.h"
#include "bridge/requests.h"
#include "bridge_fixture.h"

// Makes this program the library "tests" to Java.
extern "C" JNIEXPORT jint JNI_OnLoad_tests(JavaVM*, void*) {
  // A library linked into the program itself is accepted only if it asks for JNI version 1.8 or
  // later.
  return JNI_VERSION_1_8;
}

// A Java machine handles segmentation faults itself, and never frees all of its memory.
extern "C" JNIEXPORT const char* __asan_default_options() {
  return "handle_segv=0:detect_leaks=0";
}

namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Eighteen different numbers, so that two swapped fields cannot go unnoticed.
constexpr bridge::SquadMessage kSquad{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// Sees all that the machine prints. -Xcheck:jni warns of leaked references and unchecked exceptions.
jint complain(FILE*, const char* format, va_list arguments) {
  char message[500];
  std::vsnprintf(message, sizeof message, format, arguments);
  // A failed expectation here counts against whichever test is running, so a JNI mistake fails
  // that test even if its results are right.
  EXPECT_THAT(message, testing::Not(testing::ContainsRegex("WARNING|Warning|FATAL")));
  return 0;
}

struct Java {
  Java() {
    // JavaVMOption wants writable characters and keeps only a pointer, so the strings are held
    // here until the machine has been created.
    std::string names[] = {"-Djava.class.path=" TEST_HOSTS_JAR, "-Xcheck:jni", "-Xint", "-Xmx64m",
                           "vfprintf"};
    std::vector<JavaVMOption> options;
    for (std::string& name : names) {
      // Only the "vfprintf" option reads the function pointer; the others ignore it.
      options.push_back({name.data(), reinterpret_cast<void*>(complain)});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
    // The env filled in here belongs to the calling thread, so the tests may use it only on the
    // thread that first called java().
    if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
      throw std::runtime_error("cannot start a Java machine");
    }
  }

  JavaVM* machine = nullptr;
  JNIEnv* env = nullptr;
};

// A process can start only one.
const Java& java() {
  // Started on first use, so a run that selects none of these tests pays nothing for it. If the
  // constructor throws, the next call tries again.
  static const Java kJava;
  return kJava;
}

class JavaHostTest : public BridgeFixture {
 protected:
  void connect(const std::string& activityClass) {
    // The old connection refers to the old host, which emplace destroys, so it has to go first.
    connection.reset();
    connection.emplace(host.emplace(*java().machine, activityClass), *this, bridge::Settings());
  }

  // Runs one of the test's own methods of TestActivity.
  static std::string run(const char* method) {
    JNIEnv& env = *java().env;
    const jclass activity = env.FindClass("TestActivity");
    const jobject text =
        env.CallStaticObjectMethod(activity, env.GetStaticMethodID(activity, method, "()Ljava/lang/String;"));
    // Hardly any JNI function may be called while an exception is pending. ExceptionDescribe
    // prints it and also clears it.
    if (env.ExceptionCheck() != JNI_FALSE) {
      env.ExceptionDescribe();
      ADD_FAILURE() << method << " threw";
    }
    std::string result = bridge::jni::fromJava(env, static_cast<jstring>(text));
    // This code is never left for Java, which would free local references on return, so they would
    // pile up from call to call.
    env.DeleteLocalRef(text);
    env.DeleteLocalRef(activity);
    return result;
  }

  // Declared before connection, so that it outlives it.
  std::optional<bridge::jni::JavaHost> host;
  std::optional<bridge::Connection> connection;
};

TEST_F(JavaHostTest, EveryRequestReachesItsMethod) {
  connect("TestActivity");
  // Without these flags the requests to show a banner or medium advertisement would stop before
  // they reach the host.
  g_Data.isBannerAdReady = g_Data.isMediumAdReady = true;
  // Each request is paired with the text TestActivity records for it. The configuration is listed
  // as code points: the s suffix keeps the zero character inside the string, and the byte FF,
  // which is not valid UTF-8, arrives as 65533, the replacement character.
  const std::pair<void (*)(), std::string> cases[] = {
      {GameStartWithUserConsentJNI, "GameStartWithUserConsent[]"},
      {androidFirstSaveJNI, "androidFirstSave[]"},
      {jniOpenMoregame, "openMoreGames[]"},
      {jniOpenShareVia, "openShareVia[]"},
      {jniGotoReview, "gotoReview[]"},
      {gameServicesSignInJNI, "gameServicesSignIn[]"},
      {gameServicesSignOutJNI, "gameServicesSignOut[]"},
      {showLeaderboardJNI, "showPlayServices[1]"},
      {showAchievementJNI, "showPlayServices[2]"},
      {requestAdJNI, "requestAd[]"},
      {showBannerAdJNI, "showBannerAd[]"},
      {hideBannerAdJNI, "hideBannerAd[]"},
      {showMediumAdJNI, "showMediumAd[]"},
      {hideMediumAdJNI, "hideMediumAd[]"},
      {showIntersAdJNI, "showMediatedIntersConfig[]"},
      {doSaveOrLoadJNI, "doSaveOrLoad[]"},
      {playVungleAdJNI, "playVungleAd[]"},
      {matchMakeJNI, "startQuickGame[]"},
      {leaveRoomJNI, "leaveRoom[]"},
      {showMediatedVideoAdConfigJNI, "showMediatedVideoAdConfig[]"},
      {[] { submitBestFloorJNI(1001); }, "updateFloorLeaderboard[1001]"},
      {[] { reportAchievementJNI("floor_200"); }, "reportAchievement[floor_200]"},
      {[] { purchaseIABJNI(9); }, "purchaseIAB[9]"},
      {[] { sendEventJNI("SHOP", "GACHA", "GOLD"); }, "sendEvent[SHOP, GACHA, GOLD]"},
      {[] { openURLJNI("https://example.com/"); }, "openURL[https://example.com/]"},
      {[] { setConfigJSONOnJAVAJNI("한\0😀\xFF"s); }, "setConfigJSONOnJAVA[54620, 0, 128512, 65533]"},
      {[] { sendMessageJNI(kSquad); },
       "sendMessage[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18]"},
  };
  for (const auto& [request, call] : cases) {
    request();
    // An exact match also shows that the request made no second call and that takeCalls left
    // nothing over from the case before.
    EXPECT_EQ(run("takeCalls"), call);
  }
}

TEST_F(JavaHostTest, AnswersComeBackWhole) {
  connect("TestActivity");
  EXPECT_TRUE(checkingEEAUserJNI());
  EXPECT_TRUE(checkGPGSisSignedIn());
  EXPECT_FALSE(isOnlineJNI());
  EXPECT_FALSE(vungleIsReadyJNI());
  EXPECT_EQ(getVersionStrJNI(), "1.2 한\0😀"s);
  EXPECT_EQ(getStoreNameStrJNI(), "galaxy");

  // Needs more than 32 bits: cut down to an int it would come back as 7.
  constexpr std::int64_t kLarge = (std::int64_t{1} << 40) + 7;
  setLongForKeyJNI("bnkBal", kLarge);
  setLongLongForKeyJNI("katyStart", -1);
  // Written through one pair of functions and read through the other, which shows that both use
  // the same store and keep the sign.
  EXPECT_EQ(getLongLongForKeyJNI("bnkBal", 0), kLarge);
  EXPECT_EQ(getLongForKeyJNI("katyStart", 0), -1);
  EXPECT_EQ(getLongForKeyJNI("absent", -kLarge), -kLarge);

  isMediatedVideoAdReadyJNI();
  EXPECT_TRUE(g_Data.isMediationExisted) << "an answer inside the call applies at once";
}

TEST_F(JavaHostTest, MissingAndFaultyMethodsGiveTheDefaults) {
  // A class without the methods, one whose methods fail and one that does not exist must all look
  // the same to the game.
  for (const char* const activityClass : {"BareActivity", "FaultyActivity", "no/such/Activity"}) {
    SCOPED_TRACE(activityClass);
    connect(activityClass);
    GameStartWithUserConsentJNI();
    EXPECT_FALSE(checkingEEAUserJNI());
    EXPECT_FALSE(checkGPGSisSignedIn());
    // TestActivity answers false to this and to the next question, so true can only be the
    // default.
    EXPECT_TRUE(isOnlineJNI());
    EXPECT_TRUE(vungleIsReadyJNI());
    EXPECT_EQ(getVersionStrJNI(), "0.0");
    EXPECT_EQ(getStoreNameStrJNI(), "google");
    EXPECT_EQ(getLongForKeyJNI("bnkBal", 5000), 5000);

    g_Data.iapPending = true;
    purchaseIABJNI(3);
    EXPECT_FALSE(g_Data.iapPending) << "a purchase that cannot be delivered is cancelled";
    // A pending exception left behind would spoil the next JNI call, wherever that is made.
    EXPECT_FALSE(java().env->ExceptionCheck());
  }
}

TEST_F(JavaHostTest, CallbacksFromAnotherThreadApplyBeforeTheNextFrame) {
  connect("TestActivity");
  g_Data.loadGameLocal();
  // Set to the opposite of what the callbacks should leave, so that a callback that never arrives
  // is noticed.
  g_Data.isWaitRoom = g_Data.isWaitAway = g_Data.netBusy = true;
  g_Data.awayName = "stale";
  run("callBackFromAnotherThread");
  // Still unchanged although Java has made its calls: from another thread they are only queued.
  EXPECT_TRUE(g_Data.isConsentPending);
  EXPECT_EQ(cubes(), 0);

  bridge::applyQueuedCallbacks();
  EXPECT_TRUE(g_Data.needConsentPopup && g_Data.isGPGSLogin && g_Data.isPhoneCalled);
  EXPECT_TRUE(g_Data.isBannerAdReady && g_Data.isMediumAdReady && g_Data.isIntersAdReady);
  EXPECT_FALSE(g_Data.isConsentPending || g_Data.isWaitRoom || g_Data.isWaitAway || g_Data.netBusy);
  EXPECT_THAT((std::array{g_Data.confLang, g_Data.deviceCountry, g_Data.playerCountryId, g_Data.cloudResult}),
              ElementsAre(12, 82, 249, -99));
  EXPECT_THAT(g_Data.productPrice, ElementsAre("€0", "1", "2", "3", "4", "5", "6", "7", "8", "NONE"));
  EXPECT_THAT((std::array{g_Data.cloudLastSaveTime, g_Data.myName, g_Data.awayName, g_Data.myCountryCode,
                          g_Data.awayCountryCode}),
              ElementsAre("noon", "민수😀", "", "kr", "fr"));
  EXPECT_EQ(g_Data.awayData, kSquad);
  // The package's 26,000 and one reward of 50; both can be given because the save was loaded
  // above.
  EXPECT_EQ(cubes(), 26'000 + 50);
}

TEST_F(JavaHostTest, TellsTheSizesOfTheTables) {
  EXPECT_EQ(run("tableSizes"), "[1000, 20, 103, 60, 10, 5, 3, 7, 11, 16, 5, 4, 250, 50]");
}

}  // namespace
