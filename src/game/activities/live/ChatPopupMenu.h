#pragma once

#include <string_view>
#include <vector>

#include "game/ui/PopupMenu.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

// One comment of the live stream. Its copies come from a pool.
class ChatPopupMenu : public PopupMenu {
public:
    // `finish` runs when the time is up, and `disable` a frame later if the bubble is still there.
    void Set(float duration, engine::Action finish, engine::Action disable);
    void Hide() { _duration = 0; }

    void UpdateLiveName(std::string_view name, std::string_view sprite);
    void UpdateLiveComment(std::string_view comment, int totalReaction);
    void UpdateLiveReaction(int index, std::string_view reaction);  // an empty name hides the slot
    int MaxReactionSupported() const { return static_cast<int>(m_reaction.size()); }

    engine::Handle<engine::Text> m_name;
    engine::Handle<engine::Image> m_avatar;
    engine::Handle<engine::Text> m_comment;
    std::vector<engine::Handle<engine::Object>> m_reaction;
    engine::Handle<engine::Text> m_totalReaction;
    engine::Handle<engine::Animator> m_reactionAnimator;

private:
    void FrameStep() override;

    engine::Action _finish;
    engine::Action _disable;
    float _duration = 0;
};

}  // namespace game
