#include "online/configuration.h"

#include <algorithm>
#include <chrono>

#include "bridge/requests.h"
#include "bridge/settings.h"
#include "online/banners.h"
#include "online/json.h"
#include "online/server.h"
#include "util/base64.h"

namespace online {
namespace {

std::string withoutRunsBefore(std::string_view text, char unwanted, char follower) {
  std::string kept;
  for (const char character : text) {
    while (character == follower && kept.ends_with(unwanted)) {
      kept.pop_back();
    }
    kept += character;
  }
  return kept;
}

void readNotice(GameData& data, const json::Value& answer) {
  data.notice_Kr = removeSlashR(json::text(answer, "notice_Kr"));
  data.notice_En = removeSlashR(json::text(answer, "notice_En"));
  data.notice_Ja = removeSlashR(json::text(answer, "notice_Ja"));
  data.notice_on_ios = json::isOn(answer, "notice_on_ios");
  data.notice_on_andro = json::isOn(answer, "notice_on_andro");
}

void readCoupon(GameData& data, const json::Value& answer) {
  data.coupon_msg_Kr = json::text(answer, "coupon_msg_Kr");
  data.coupon_msg_En = json::text(answer, "coupon_msg_En");
  data.coupon_code = json::text(answer, "coupon_code");
  data.coupon_reward_type = json::integer(answer, "coupon_reward_type");
  data.coupon_reward_count = json::integer(answer, "coupon_reward_count");
  data.coupon_ios_hide = json::isOn(answer, "coupon_ios_hide");
}

void readPresent(GameData& data, const json::Value& answer) {
  data.present_s2_msg_Kr = removeSlashR(json::text(answer, "present_s2_msg_Kr"));
  data.present_s2_msg_En = removeSlashR(json::text(answer, "present_s2_msg_En"));
  data.present_s2_msg_Ja = removeSlashR(json::text(answer, "present_s2_msg_Ja"));
  data.present_s2_code = json::text(answer, "present_s2_code");
  data.present_s2_reward_type = json::integer(answer, "present_s2_reward_type");
  data.present_s2_reward_count = json::integer(answer, "present_s2_reward_count");
}

// A bonus that takes away, or a sale that pays the buyer, is out of range.
void readEvents(GameData& data, const json::Value& answer) {
  const int sale = json::integer(answer, "gacha_sale_percent");
  data.cube_bonus_percent = std::max(json::integer(answer, "cube_bonus_percent"), 0);
  data.gacha_sale_percent = sale >= 0 && sale <= 100 ? sale : 0;
  data.rate2x_giantboss = json::isOn(answer, "rate2x_giantboss");
  data.rate2x_cubedoor = json::isOn(answer, "rate2x_cubedoor");
  data.kate_season2_on = json::isOn(answer, "kate_season2_on");
}

void readDailyBonus(GameData& data, const json::Value& answer) {
  data.daily_on = json::isOn(answer, "daily_on");
  data.daily_msg_Kr = json::text(answer, "daily_msg_Kr");
  data.daily_msg_En = json::text(answer, "daily_msg_En");
  data.daily_msg_Ja = json::text(answer, "daily_msg_Ja");
}

const char* bannersOfStore(std::string_view storeName) {
  if (storeName == "amazon") {
    return "amazonad";
  }
  return storeName == "galaxy" ? "galaxyad" : "androad";
}

void readAdvertising(GameData& data, const json::Value& answer, std::string_view storeName) {
  data.ad_percent_boss = json::integer(answer, "ad_percent_boss");
  data.ad_percent_supply = json::integer(answer, "ad_percent_supply");
  for (const json::Value& banner : json::array(answer, bannersOfStore(storeName))) {
    const std::string link = removeSlash_URL(json::text(banner, "adlink"));
    if (!link.empty()) {
      data.adBanners.push_back({link, json::text(banner, "adimgurl"), nullptr});
    }
  }
}

void onHttpReqCompleted(const engine::HttpResponse& response) {
  if (isOk(response)) {
    readJSON(base64_decode(response.body));
  }
  g_Data.netBusy = false;
}

}  // namespace

void configReq() {
  // The boot shows nothing until the answer is in, so a server that never answers must not seem a hang.
  constexpr std::chrono::milliseconds kTimeLimit{3000};
  if (!hasServer()) {
    readJSON(bridge::settings().localConfiguration);
    return;
  }
  g_Data.netBusy = true;
  ask("/Velbrook/config.php", "cfg=" + bridge::settings().credential, onHttpReqCompleted, kTimeLimit);
}

void readJSON(std::string_view text) {
  if (applyConfiguration(g_Data, text, getStoreNameStrJNI())) {
    fetchBannerPictures();
    setConfigJSONOnJAVAJNI(text);
  }
}

bool applyConfiguration(GameData& data, std::string_view text, std::string_view storeName) {
  const auto answer = json::parseObject(text);
  if (!answer) {
    return false;
  }
  readNotice(data, *answer);
  readCoupon(data, *answer);
  readPresent(data, *answer);
  readEvents(data, *answer);
  readDailyBonus(data, *answer);
  readAdvertising(data, *answer, storeName);
  return true;
}

std::string removeSlashR(std::string_view text) {
  return withoutRunsBefore(text, '\r', '\n');
}

std::string removeSlash_URL(std::string_view text) {
  return withoutRunsBefore(text, '\\', '/');
}

}  // namespace online
