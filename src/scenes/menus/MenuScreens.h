#pragma once

#include "scenes/game/GameSceneParts.h"

// The frame of the game screen and the menu manager's own popups. Each builder has its source file in this folder.
namespace scenes {

engine::Object& BuildMainScreen(engine::Object& layer, game::MenuManager& menus);  // answers the card tray
void BuildMainScreenControls(const GameSceneParts& parts);
void BuildHeadBar(const GameSceneParts& parts);
void BuildFooter(const GameSceneParts& parts);
void BuildSettings(const GameSceneParts& parts);
void BuildRoomLoadingScreen(const GameSceneParts& parts);
void BuildShowPopups(const GameSceneParts& parts);    // new tasks, preview, reveal, next show
void BuildNoticePopups(const GameSceneParts& parts);  // name, task video, breaks, no connection, error
void BuildOfferPopups(const GameSceneParts& parts);   // offers, their toasts, offline earnings

}  // namespace scenes
