#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/platform.h"

namespace online {

// While the launch settings name no server, nothing goes on the network.
[[nodiscard]] bool hasServer();

// Puts a question to one of the server's pages. It travels as Base64 without URL escaping, which is how
// the server reads it. A time limit ends the exchange sooner than the HTTP client's own limits would.
void ask(std::string_view page, std::string_view question, engine::HttpClient::Completion completion,
         std::optional<std::chrono::milliseconds> timeLimit = std::nullopt);

// The answer arrived whole, with the status 200.
[[nodiscard]] bool isOk(const engine::HttpResponse& response);

// Has the host open the privacy policy, if its address is known.
void openPrivacyPolicy();

}  // namespace online
