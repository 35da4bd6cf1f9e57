#pragma once

#include "engine/node.h"
#include "model/rules/wallet.h"

namespace shop {

// The answer to a refused spend: the refusal sound and, for cubes or money, the small shop that sells
// them. It is a popup of `parent`, under TAG_MINI_CASH_SHOP or TAG_MINI_MONEY_SHOP.
void offerTopUp(engine::Node& parent, rules::Shortfall shortfall);

}  // namespace shop
