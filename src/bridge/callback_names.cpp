/*
 * Lets a script make a host callback from a name and a list of words. The table leads from the
 * name to a wrapper, which reads one value per parameter from the front of the words and then
 * makes the real call. The read overloads share one shrinking span, so each starts where the last
 * one stopped.
 */
#include "bridge/callback_names.h"

#include <charconv>
#include <stdexcept>
#include <tuple>

#include "bridge/callbacks.h"

namespace bridge {
namespace {

using Words = std::span<const std::string>;

// Takes one word off the front. The other overloads end up here, so this is where a lack of words
// is noticed.
void read(Words& words, std::string& text) {
  if (words.empty()) {
    throw std::invalid_argument("too few arguments");
  }
  text = words.front();
  words = words.subspan(1);
}

void read(Words& words, std::int32_t& number) {
  std::string word;
  read(words, word);
  const char* const end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  // The whole word must be a number that fits 32 bits: "12x" stops before the end, "3000000000" is
  // out of range, and an empty word or a leading plus is refused as well.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::invalid_argument("not a number: " + word);
  }
}

void read(Words& words, bool& flag) {
  std::string word;
  read(words, word);
  flag = word == "true" || word == "1";
  // A word other than the two for true has left the flag false, so it must still prove to be one
  // of the two for false.
  if (!flag && word != "false" && word != "0") {
    throw std::invalid_argument("neither true nor false: " + word);
  }
}

// An array takes one word for each element, so the prices of cppPriceSet need ten.
template <typename T, std::size_t Size>
void read(Words& words, std::array<T, Size>& values) {
  for (T& value : values) {
    read(words, value);
  }
}

// Derives the parameter list from the callback's own type. The comma fold reads from left to
// right, which keeps the words in parameter order, and the callback is made only after every word
// has been read and none is left over.
template <typename... Args>
void callWith(void (*callback)(Args...), Words words) {
  std::tuple<Args...> arguments;
  std::apply([&](auto&... argument) { (read(words, argument), ...); }, arguments);
  if (!words.empty()) {
    throw std::invalid_argument("too many arguments");
  }
  std::apply(callback, arguments);
}

// Gives callbacks of different signatures one common type, so that they fit in the same table.
template <auto Callback>
void call(Words words) {
  callWith(Callback, words);
}

constexpr std::pair<std::string_view, void (*)(Words)> kCallbacks[] = {
    {"cppNeedToShowConsentPopUpForEEAUser", call<cppNeedToShowConsentPopUpForEEAUser>},
    {"cppSetLanguage", call<cppSetLanguage>},
    {"cppSetCountry", call<cppSetCountry>},
    {"cppSetPlayerCountryID", call<cppSetPlayerCountryID>},
    {"cppPhoneCalled", call<cppPhoneCalled>},
    {"cppRecievedBannerAdRequest", call<cppRecievedBannerAdRequest>},
    {"cppRecievedMediumAdRequest", call<cppRecievedMediumAdRequest>},
    {"cppRecievedIntersAdRequest", call<cppRecievedIntersAdRequest>},
    {"cppSetIsMediationExisted", call<cppSetIsMediationExisted>},
    {"cppPriceSet", call<cppPriceSet>},
    {"cppSetOKtoGiveCube", call<cppSetOKtoGiveCube>},
    {"cppSetPendingtoFalse", call<cppSetPendingtoFalse>},
    {"cppOKtoGivePackage", call<cppOKtoGivePackage>},
    {"cppOKtoGiveV4VCReward", call<cppOKtoGiveV4VCReward>},
    {"cppSetInfoStrCloudLastSaveTime", call<cppSetInfoStrCloudLastSaveTime>},
    {"cppCloudProcessFinished", call<cppCloudProcessFinished>},
    {"cppSetGPGSLoginOK", call<cppSetGPGSLoginOK>},
    {"cppReturnRoomInfos", call<cppReturnRoomInfos>},
    {"cppReturnAwayInfos", call<cppReturnAwayInfos>},
};

}  // namespace

void callByName(std::string_view name, std::span<const std::string> words) {
  for (const auto& [known, callback] : kCallbacks) {
    if (known == name) {
      callback(words);
      return;
    }
  }
  throw std::invalid_argument("no such callback: " + std::string(name));
}

}  // namespace bridge
