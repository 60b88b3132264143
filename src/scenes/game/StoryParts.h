#pragma once

#include "scenes/game/GameSceneParts.h"

// The screens that tell the story. Each has its own source file.
namespace scenes {

void BuildDialogueBubbles(const GameSceneParts& parts);
void BuildStoryChooser(const GameSceneParts& parts);
void BuildStoryScreens(const GameSceneParts& parts);  // from assets/story/screens.json
void BuildClickZone(const GameSceneParts& parts);     // after the main screen and the mail popups, which it points at

}  // namespace scenes
