/*
 * Copies texts out of the catalogue, either as they stand or as printf formats, for which each
 * variant is unpacked into an argument of its own type.
 */
#include "text/text.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "text/catalogue.h"

std::string text::formatSlot(int number, std::initializer_list<FormatValue> values) {
  fmt::dynamic_format_arg_store<fmt::printf_context> arguments;
  for (const FormatValue& value : values) {
    std::visit([&](auto held) { arguments.push_back(held); }, value);
  }
  return fmt::vsprintf(fmt::string_view(g_TEXT.Get_Text(number)), arguments);
}

std::string tr(Text slot) {
  return g_TEXT.Get_Text(static_cast<int>(slot));
}
