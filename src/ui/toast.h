#pragma once

#include <string_view>

#include "engine/node.h"
#include "text/slots.h"

namespace ui {

// A short message that fades after a second. Several may overlap; nothing queues them.
void fMessageToast(engine::Node& parent, std::string_view message);
void fMessageToast(engine::Node& parent, Text message);

}  // namespace ui
