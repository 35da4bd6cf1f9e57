#pragma once

#include <string_view>

// Samples with placeholder contacts. Whoever publishes the game has them reviewed and filled in.
namespace frontend {

extern const std::string_view kTermsOfService;
extern const std::string_view kPrivacyPolicy;

}  // namespace frontend
