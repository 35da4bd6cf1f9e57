#pragma once

#include <span>
#include <string>
#include <string_view>

namespace bridge {

// Makes a callback of bridge/callbacks.h for a scripted host, one word for each number, flag or text.
// Throws std::invalid_argument, having called nothing, if the name or the words do not fit.
void callByName(std::string_view name, std::span<const std::string> words);

}  // namespace bridge
