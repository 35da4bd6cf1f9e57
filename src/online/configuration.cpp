#include "online/configuration.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "bridge/requests.h"
#include "bridge/settings.h"
#include "engine/director.h"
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

// The fields that a configuration sets.
auto configured(GameData& data) {
  return std::tuple_cat(configuredValues(data), std::tie(data.adBanners));
}

// What a configuration becomes before it touches the game: a record of its own, of which only the
// configured fields count, the index of its banners, and the text for the host.
struct Read {
  GameData values;
  BannerIndex banners;
  std::string text;
};

// Touches nothing of the game, so that it may run on any thread.
std::optional<Read> readConfiguration(std::string text, std::string_view storeName) {
  const auto answer = json::parseObject(text);
  if (!answer) {
    return std::nullopt;
  }
  std::optional<Read> read{{.text = std::move(text)}};
  readNotice(read->values, *answer);
  readCoupon(read->values, *answer);
  readPresent(read->values, *answer);
  readEvents(read->values, *answer);
  readDailyBonus(read->values, *answer);
  readAdvertising(read->values, *answer, storeName);
  read->banners = indexOf(read->values.adBanners);
  return read;
}

// Costs the same whatever the configuration holds, but for the banners that it replaces.
void moveInto(GameData& data, GameData& values) {
  [&]<typename... Fields>(std::tuple<Fields&...> to, std::tuple<Fields&...> from) {
    [&]<std::size_t... Field>(std::index_sequence<Field...>) {
      ((std::get<Field>(to) = std::move(std::get<Field>(from))), ...);
    }
    (std::index_sequence_for<Fields...>());
  }(configured(data), configured(values));
}

// The steps that apply what was read, each small, in order.
std::vector<std::function<void()>> stepsToApply(const std::shared_ptr<Read>& read) {
  std::vector<std::function<void()>> steps;
  steps.emplace_back([read] { moveInto(g_Data, read->values); });
  steps.emplace_back([read] { fetchBannerPictures(std::move(read->banners)); });
  steps.emplace_back([read] { setConfigJSONOnJAVAJNI(std::exchange(read->text, {})); });
  return steps;
}

// The answer is decoded and read on the director's thread aside, and applied in steps that the director
// spreads over frames, so that however long it is no frame waits for it.
void onHttpReqCompleted(engine::HttpResponse response) {
  if (!isOk(response)) {
    g_Data.netBusy = false;
    return;
  }
  engine::director().runAside(
      [body = std::move(response.body), store = getStoreNameStrJNI()]() -> std::function<void()> {
        auto answer = std::make_shared<std::optional<Read>>(readConfiguration(base64_decode(body), store));
        return [answer] {
          std::vector<std::function<void()>> steps;
          if (*answer) {
            steps = stepsToApply(std::make_shared<Read>(std::move(**answer)));
          }
          steps.emplace_back([] { g_Data.netBusy = false; });
          for (auto& step : steps) {
            engine::director().post(std::move(step));
          }
        };
      });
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

// The packaged configuration is small, and the first screen reads it as it is built.
void readJSON(std::string_view text) {
  if (auto values = readConfiguration(std::string(text), getStoreNameStrJNI())) {
    for (const auto& step : stepsToApply(std::make_shared<Read>(std::move(*values)))) {
      step();
    }
  }
}

bool applyConfiguration(GameData& data, std::string_view text, std::string_view storeName) {
  auto values = readConfiguration(std::string(text), storeName);
  if (values) {
    moveInto(data, values->values);
  }
  return values.has_value();
}

std::string removeSlashR(std::string_view text) {
  return withoutRunsBefore(text, '\r', '\n');
}

std::string removeSlash_URL(std::string_view text) {
  return withoutRunsBefore(text, '\\', '/');
}

}  // namespace online
