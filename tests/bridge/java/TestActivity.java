import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** A host with every method. It notes each call as "name[arguments]". */
class TestActivity {
  static { System.loadLibrary("tests"); }

  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, Long> numbers = new HashMap<>();

  private static boolean note(Object... arguments) {
    calls.add(new Throwable().getStackTrace()[1].getMethodName() + Arrays.toString(arguments));
    return true;
  }

  static String takeCalls() {
    String all = String.join(" ", calls);
    calls.clear();
    return all;
  }

  static Object getActivity() { return new TestActivity(); }
  void GameStartWithUserConsent() { note(); }
  boolean checkingEEAUser() { return true; }

  static void androidFirstSave() { note(); }
  static void openMoreGames() { note(); }
  static void openShareVia() { note(); }
  static void gotoReview() { note(); }
  static boolean checkGPGSisSignedIn() { return true; }
  static void gameServicesSignIn() { note(); }
  static void gameServicesSignOut() { note(); }
  static void showPlayServices(int page) { note(page); }
  static void updateFloorLeaderboard(int floor) { note(floor); }
  static void reportAchievement(String id) { note(id); }
  static void requestAd() { note(); }
  static void showBannerAd() { note(); }
  static void hideBannerAd() { note(); }
  static void showMediumAd() { note(); }
  static void hideMediumAd() { note(); }
  static void showMediatedIntersConfig() { note(); }
  static void purchaseIAB(int product) { note(product); }
  static boolean IsOnline() { return false; }
  static void doSaveOrLoad() { note(); }
  static void sendEvent(String a, String b, String c) { note(a, b, c); }
  static void playVungleAd() { note(); }
  static boolean vungleIsReady() { return false; }
  static void startQuickGame() { note(); }
  static void leaveRoom() { note(); }
  static void sendMessage(int a, int b, int c, int d, int e, int f, int g, int h, int i,
                          int j, int k, int l, int m, int n, int o, int p, int q, int r) {
    note(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r);
  }
  static void setConfigJSONOnJAVA(String json) { note(json.codePoints().boxed().toArray()); }
  static String getVersionStr() { return "1.2 한\0😀"; }
  static String getStoreNameStr() { return "galaxy"; }
  static void isMediatedVideoAdReady() { cppSetIsMediationExisted(true); }
  static void showMediatedVideoAdConfig() { note(); }
  static void openURL(String url) { note(url); }
  static long getLongForKey(String key, long fallback) { return numbers.getOrDefault(key, fallback); }
  static void setLongForKey(String key, long value) { numbers.put(key, value); }

  static String callBackFromAnotherThread() throws InterruptedException {
    Thread thread = new Thread(() -> {
      cppNeedToShowConsentPopUpForEEAUser(true);
      cppSetLanguage(12);
      cppSetCountry(82);
      cppSetPlayerCountryID(249);
      cppSetGPGSLoginOK(true);
      cppPhoneCalled(true);
      cppRecievedBannerAdRequest(true);
      cppRecievedMediumAdRequest(true);
      cppRecievedIntersAdRequest(true);
      cppPriceSet("€0", "1", "2", "3", "4", "5", "6", "7", "8", null);
      cppSetOKtoGiveCube();
      cppSetPendingtoFalse();
      cppOKtoGivePackage(0);
      cppOKtoGiveV4VCReward();
      cppSetInfoStrCloudLastSaveTime("noon");
      cppCloudProcessFinished(-99);
      cppReturnRoomInfos(0, "민수😀", null);
      cppReturnAwayInfos("kr", "fr", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18);
    });
    thread.start();
    thread.join();
    return "done";
  }

  static String tableSizes() {
    return Arrays.toString(new int[] {
      cppGetMaxCountBuildingFloor(), cppGetMaxCountRescueMission(), cppGetMaxCountAchievMission(),
      cppGetMaxCountTutorialFlag(), cppGetMaxCountBossID(), cppGetMaxCountPatrolAreaID(),
      cppGetMaxCountSpecialistRareID(), cppGetMaxCountSpecialistHighID(), cppGetMaxCountSpecialistNormalID(),
      cppGetMaxCountSampleID(), cppGetMaxCountRaidShipCount(), cppGetMaxCountRaidCrewID(),
      cppGetMaxCountRaidCountryID(), cppGetMaxCountRaidRankInfo()});
  }

  static native void cppNeedToShowConsentPopUpForEEAUser(boolean need);
  static native void cppSetLanguage(int language);
  static native void cppSetCountry(int country);
  static native void cppSetPlayerCountryID(int id);
  static native void cppSetGPGSLoginOK(boolean ok);
  static native void cppPhoneCalled(boolean calling);
  static native void cppRecievedBannerAdRequest(boolean loaded);
  static native void cppRecievedMediumAdRequest(boolean loaded);
  static native void cppRecievedIntersAdRequest(boolean loaded);
  static native void cppSetIsMediationExisted(boolean present);
  static native void cppPriceSet(String p0, String p1, String p2, String p3, String p4,
                                 String p5, String p6, String p7, String p8, String p9);
  static native void cppSetOKtoGiveCube();
  static native void cppSetPendingtoFalse();
  static native void cppOKtoGivePackage(int kind);
  static native void cppOKtoGiveV4VCReward();
  static native void cppSetInfoStrCloudLastSaveTime(String time);
  static native void cppCloudProcessFinished(int result);
  static native void cppReturnRoomInfos(int status, String myName, String awayName);
  static native void cppReturnAwayInfos(String myCountry, String awayCountry,
                                        int a, int b, int c, int d, int e, int f, int g, int h, int i,
                                        int j, int k, int l, int m, int n, int o, int p, int q, int r);
  static native int cppGetMaxCountBuildingFloor();
  static native int cppGetMaxCountRescueMission();
  static native int cppGetMaxCountAchievMission();
  static native int cppGetMaxCountTutorialFlag();
  static native int cppGetMaxCountBossID();
  static native int cppGetMaxCountPatrolAreaID();
  static native int cppGetMaxCountSpecialistRareID();
  static native int cppGetMaxCountSpecialistHighID();
  static native int cppGetMaxCountSpecialistNormalID();
  static native int cppGetMaxCountSampleID();
  static native int cppGetMaxCountRaidShipCount();
  static native int cppGetMaxCountRaidCrewID();
  static native int cppGetMaxCountRaidCountryID();
  static native int cppGetMaxCountRaidRankInfo();
}

/** A host with no methods. */
class BareActivity {}

/** A host whose methods throw or give null. */
class FaultyActivity {
  static Object getActivity() { return null; }
  boolean checkingEEAUser() { return true; }
  static String getVersionStr() { return null; }
  static String getStoreNameStr() { throw new IllegalStateException("on purpose"); }
  static boolean IsOnline() { throw new IllegalStateException("on purpose"); }
  static long getLongForKey(String key, long fallback) { throw new IllegalStateException("on purpose"); }
  static void purchaseIAB(int product) { throw new IllegalStateException("on purpose"); }
}
