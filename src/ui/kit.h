#pragma once

// The vocabulary that screens are written in. Its most used words need no namespace.

#include "engine/label.h"
#include "engine/menu.h"
#include "model/game_data.h"
#include "text/text.h"
#include "ui/button.h"
#include "ui/colors.h"
#include "ui/looks.h"
#include "ui/metrics.h"
#include "ui/navigation.h"
#include "ui/random.h"
#include "ui/sound.h"
#include "ui/tags.h"
#include "ui/toast.h"

namespace Anchor = engine::Anchor;
namespace Colors = ui::Colors;

using engine::Align, engine::Color, engine::Rect, engine::Size, engine::Vec2;
using engine::Clip, engine::Label, engine::Layer, engine::Menu, engine::Node, engine::Ref, engine::Sprite;

using engine::Action, engine::forever, engine::repeat, engine::sequence, engine::spawn;
using engine::animate, engine::frameNames, engine::FrameNames, engine::showFrame;
using engine::blink, engine::fadeIn, engine::fadeOut, engine::fadeTo, engine::tintTo;
using engine::call, engine::delay, engine::hide, engine::removeSelf, engine::show, engine::tween;
using engine::easeExpoIn, engine::easeExpoInOut, engine::easeExpoOut;
using engine::easeIn, engine::easeInOut, engine::easeOut;
using engine::jumpBy, engine::jumpTo, engine::moveBy, engine::moveTo, engine::place;
using engine::rotateBy, engine::rotateTo, engine::scaleBy, engine::scaleTo;

using ui::across, ui::fromTop, ui::withCommas;
using ui::Button, ui::Music, ui::Screen, ui::Sound;
