#pragma once

#include <cstdint>
#include <string>

// Standard Base64 (RFC 4648) with padding. A length of 0 means that the bytes end at their first zero.
[[nodiscard]] std::string base64_encode(const void* bytes, std::uint32_t length);

// Decodes up to the first "=" or character outside the alphabet, and ignores the rest. Never fails.
[[nodiscard]] std::string base64_decode(const std::string& text);
