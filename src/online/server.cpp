/*
 * Builds addresses from the server in the launch settings, sends questions there as GET requests
 * and has the host open the privacy page.
 */
#include "online/server.h"

#include <utility>

#include "bridge/requests.h"
#include "bridge/settings.h"
#include "engine/director.h"
#include "util/base64.h"

namespace online {
namespace {

std::string addressOf(std::string_view path) {
  const std::string& server = bridge::settings().server;
  // Slashes at the end are dropped, as the path brings its own: "host//" and "/page" give
  // "host/page". For an empty server, npos + 1 wraps to 0 and the path stands alone.
  return server.substr(0, server.find_last_not_of('/') + 1).append(path);
}

}  // namespace

bool hasServer() {
  return !bridge::settings().server.empty();
}

void ask(std::string_view page, std::string_view question, engine::HttpClient::Completion completion,
         std::optional<std::chrono::milliseconds> timeLimit) {
  const std::string query = base64_encode(question.data(), static_cast<std::uint32_t>(question.size()));
  const std::string url = addressOf(page) + "?q=" + query;
  if (timeLimit) {
    engine::director().http().get(url, *timeLimit, std::move(completion));
  } else {
    engine::director().http().get(url, std::move(completion));
  }
}

bool isOk(const engine::HttpResponse& response) {
  constexpr int kOk = 200;
  return response.received && response.status == kOk;
}

void openPrivacyPolicy() {
  // A page named in the settings goes first and needs no server; with neither, nothing opens.
  if (const std::string& page = bridge::settings().privacyPage; !page.empty()) {
    openURLJNI(page);
  } else if (hasServer()) {
    openURLJNI(addressOf("/mobile/privacypolicy_gdpr_en.html"));
  }
}

}  // namespace online
