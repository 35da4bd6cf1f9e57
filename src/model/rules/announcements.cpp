#include "model/rules/announcements.h"

#include "text/language.h"

namespace rules {
namespace {

std::string_view choose(const GameData& data, std::string_view korean, std::string_view japanese,
                        std::string_view english) {
  switch (static_cast<GameLanguage>(data.confLang)) {
    case GameLanguage::Korean: return korean;
    case GameLanguage::Japanese: return japanese;
    default: return english;
  }
}

}  // namespace

std::string_view noticeText(const GameData& data) {
  return data.notice_on_andro ? choose(data, data.notice_Kr, data.notice_Ja, data.notice_En) : "";
}

std::string_view presentMessage(const GameData& data) {
  return choose(data, data.present_s2_msg_Kr, data.present_s2_msg_Ja, data.present_s2_msg_En);
}

std::string_view dailyMessage(const GameData& data) {
  return choose(data, data.daily_msg_Kr, data.daily_msg_Ja, data.daily_msg_En);
}

std::string_view couponMessage(const GameData& data) {
  return choose(data, data.coupon_msg_Kr, data.coupon_msg_En, data.coupon_msg_En);
}

}  // namespace rules
