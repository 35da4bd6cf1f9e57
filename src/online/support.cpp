/*
 * Asks the server about the player and stores its answer in the game's record. The question
 * carries the game id and the stored user id. The reply is decoded from base64 and parsed as JSON,
 * and its "result" number picks the one reader that runs; with any other result the record stays
 * as it was.
 */
#include "online/support.h"

#include <algorithm>
#include <charconv>

#include "bridge/settings.h"
#include "online/json.h"
#include "online/server.h"
#include "util/base64.h"

namespace online {
namespace {

constexpr int kFirstContact = 100;
constexpr int kCompensation = 200;

void readUserId(GameData& data, const json::Value& answer) {
  // The separate test for empty is needed because isPlainUserId accepts an empty string.
  if (const std::string id = json::text(answer, "csid"); !id.empty() && isPlainUserId(id)) {
    data.Set_UserID(id);
  }
}

// Only the first member of the first item counts.
void readCompensation(GameData& data, const json::Value& answer) {
  const auto items = json::array(answer, "items");
  if (items.Empty() || !items[0].IsObject() || items[0].ObjectEmpty()) {
    return;
  }
  const auto& [name, amount] = *items[0].MemberBegin();
  if (!amount.IsInt() || amount.GetInt() == 0) {
    return;
  }
  if (name == "cube") {
    data.csRewardCube = amount.GetInt();
  } else if (name == "special_package") {
    // Packages are flags, so an amount of 5 still stores 1; only cubes keep their amount.
    data.csSpecialPackage = 1;
  } else if (name == "premium_package") {
    data.csPremiumPackage = 1;
  } else if (name == "starter_pack") {
    data.csStarterPack = 1;
  }
}

// The status does not matter to this exchange.
void onHttpReqCompleted(const engine::HttpResponse& response) {
  if (response.received) {
    applySupportAnswer(g_Data, base64_decode(response.body));
  }
}

}  // namespace

void RequestCoustomerSupport() {
  if (hasServer()) {
    ask("/Velbrook/cs.php", supportQuestion(bridge::settings().gameId, supportUserId(g_Data)),
        onHttpReqCompleted);
  }
}

// Bytes above 0x7F fail whether char is signed (below ' ') or unsigned (above '~').
bool isPlainUserId(std::string_view id) {
  constexpr std::size_t kLongest = 64;
  return id.size() <= kLongest &&
         std::ranges::all_of(id, [](char byte) { return byte >= ' ' && byte <= '~'; });
}

std::string supportUserId(const GameData& data) {
  std::string id = data.Get_UserID();
  return isPlainUserId(id) ? id : std::string();
}

std::string supportQuestion(std::string_view gameId, std::string_view userId) {
  return R"({"gid":)" + json::quoted(gameId) + R"(, "csid":)" + json::quoted(userId) + '}';
}

void applySupportAnswer(GameData& data, std::string_view text) {
  const auto answer = json::parseObject(text);
  // Text that does not parse yields 0, which reaches neither case that dereferences the answer.
  switch (answer ? json::integer(*answer, "result") : 0) {
    case kFirstContact: readUserId(data, *answer); break;
    case kCompensation: readCompensation(data, *answer); break;
    default: break;
  }
}

// Trailing text is ignored, so "12abc" gives 12, while a leading space or plus sign gives 0.
int plainAmount(std::string_view text) {
  int amount = 0;
  std::from_chars(text.data(), text.data() + text.size(), amount);
  return amount;
}

}  // namespace online
