#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "model/game_data.h"

// The remote configuration: notices, gifts, events and banners. It is asked for once at each start and
// never saved; without an answer the game runs on the values of a new game.
namespace online {

// Asks the server or, without one, applies the local configuration at once. `netBusy` is set until the
// exchange has ended, however it ends: the server's answer is decoded and read away from the frames, and
// applied over the next few.
void configReq();

// Applies a decoded configuration to the running game at once, fetches its banners and hands it to the
// host.
void readJSON(std::string_view text);

// Fills the record from a decoded answer, in which an absent member resets its field. A text that holds
// no JSON object changes nothing and gives false.
bool applyConfiguration(GameData& data, std::string_view text, std::string_view storeName);

// The fields of the record that a configuration sets, but for its banners.
[[nodiscard]] inline auto configuredValues(GameData& data) {
  return std::tie(data.notice_Kr, data.notice_En, data.notice_Ja, data.notice_on_ios, data.notice_on_andro,
                  data.coupon_msg_Kr, data.coupon_msg_En, data.coupon_code, data.coupon_reward_type,
                  data.coupon_reward_count, data.coupon_ios_hide, data.present_s2_msg_Kr,
                  data.present_s2_msg_En, data.present_s2_msg_Ja, data.present_s2_code,
                  data.present_s2_reward_type, data.present_s2_reward_count, data.cube_bonus_percent,
                  data.gacha_sale_percent, data.rate2x_giantboss, data.rate2x_cubedoor, data.kate_season2_on,
                  data.daily_on, data.daily_msg_Kr, data.daily_msg_En, data.daily_msg_Ja,
                  data.ad_percent_boss, data.ad_percent_supply);
}

// Drops the carriage returns before each line feed.
[[nodiscard]] std::string removeSlashR(std::string_view text);
// Drops the backslashes before each slash.
[[nodiscard]] std::string removeSlash_URL(std::string_view text);

}  // namespace online
