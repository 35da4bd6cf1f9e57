#include "model/rules/announcements.h"

#include "text/language.h"
#include "util/line_wrap.h"

namespace rules {
namespace {

std::string_view inLanguage(const GameData& data, std::string_view korean, std::string_view japanese,
                            std::string_view english) {
  switch (static_cast<GameLanguage>(data.confLang)) {
    case GameLanguage::Korean: return korean;
    case GameLanguage::Japanese: return japanese;
    default: return english;
  }
}

// How many lines of 18 points each text's screen has room for: the notice above the title's buttons,
// the present beside its gift box, the daily message under the map's heading and the coupon's above its code.
// A line of a hundred characters is already shrunk to half that size to fit its width. Laying out more would
// only hold the frame up.
struct Room {
  std::size_t lines;
  std::size_t columns = 100;
};
constexpr Room kNotice{8};
constexpr Room kPresent{2};
constexpr Room kDaily{1};
constexpr Room kCoupon{4};

std::string choose(const GameData& data, Room room, std::string_view korean, std::string_view japanese,
                   std::string_view english) {
  return util::firstLines(inLanguage(data, korean, japanese, english), room.lines, room.columns);
}

}  // namespace

std::string noticeText(const GameData& data) {
  return data.notice_on_andro ? choose(data, kNotice, data.notice_Kr, data.notice_Ja, data.notice_En) : "";
}

std::string presentMessage(const GameData& data) {
  return choose(data, kPresent, data.present_s2_msg_Kr, data.present_s2_msg_Ja, data.present_s2_msg_En);
}

std::string dailyMessage(const GameData& data) {
  return choose(data, kDaily, data.daily_msg_Kr, data.daily_msg_Ja, data.daily_msg_En);
}

std::string couponMessage(const GameData& data) {
  return choose(data, kCoupon, data.coupon_msg_Kr, data.coupon_msg_En, data.coupon_msg_En);
}

}  // namespace rules
