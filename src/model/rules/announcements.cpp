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

// The notice stands above the title's buttons, where eight lines of its size fit, and a line of a
// hundred characters is already shrunk to half that size to fit the width. Laying out more would only
// hold the frame up.
std::string choose(const GameData& data, std::string_view korean, std::string_view japanese,
                   std::string_view english) {
  constexpr std::size_t kLines = 8;
  constexpr std::size_t kColumns = 100;
  return util::firstLines(inLanguage(data, korean, japanese, english), kLines, kColumns);
}

}  // namespace

std::string noticeText(const GameData& data) {
  return data.notice_on_andro ? choose(data, data.notice_Kr, data.notice_Ja, data.notice_En) : "";
}

std::string presentMessage(const GameData& data) {
  return choose(data, data.present_s2_msg_Kr, data.present_s2_msg_Ja, data.present_s2_msg_En);
}

std::string dailyMessage(const GameData& data) {
  return choose(data, data.daily_msg_Kr, data.daily_msg_Ja, data.daily_msg_En);
}

std::string couponMessage(const GameData& data) {
  return choose(data, data.coupon_msg_Kr, data.coupon_msg_En, data.coupon_msg_En);
}

}  // namespace rules
