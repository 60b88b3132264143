#pragma once

#include "scenes/game/GameSceneParts.h"

namespace scenes {

void BuildLiveStream(const GameSceneParts& parts);  // takes the phone from the room manager, so it comes after that
void BuildReplyGame(const GameSceneParts& parts);
void BuildTrivia(const GameSceneParts& parts);
void BuildInvitations(const GameSceneParts& parts);

inline void BuildActivities(const GameSceneParts& parts) {
    BuildLiveStream(parts);
    BuildReplyGame(parts);
    BuildTrivia(parts);
    BuildInvitations(parts);
}

}  // namespace scenes
