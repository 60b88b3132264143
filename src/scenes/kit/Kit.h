#pragma once

// All that a screen is built from.
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scenes/kit/Clips.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Widgets.h"
