/*
 * Fills a live chat bubble and ends its time on screen. The setters write straight into the
 * widgets, while the frame step counts down and fires the two actions given to Set. Those actions
 * decide what becomes of the bubble.
 */
#include "game/activities/live/ChatPopupMenu.h"

#include "engine/animation/Animator.h"
#include "engine/device/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/activities/live/LiveSprites.h"

namespace game {

void ChatPopupMenu::Set(float duration, engine::Action finish, engine::Action disable) {
    _duration = duration;
    _finish = std::move(finish);
    _disable = std::move(disable);
}

void ChatPopupMenu::UpdateLiveName(std::string_view name, std::string_view sprite) {
    m_name->SetText(name);
    ShowViewerAvatar(*m_avatar, sprite);
}

void ChatPopupMenu::UpdateLiveComment(std::string_view comment, int totalReaction) {
    m_comment->SetText(comment);
    m_totalReaction->SetText(std::to_string(totalReaction));
    if (m_reactionAnimator) m_reactionAnimator->SetInteger("emo", engine::TheDevice().random.Range(1, 6));
}

void ChatPopupMenu::UpdateLiveReaction(int index, std::string_view reaction) {
    engine::Object& slot = *m_reaction.at(static_cast<size_t>(index));
    slot.SetActive(!reaction.empty());
    if (reaction.empty()) return;
    if (auto* image = slot.GetBelow<engine::Image>()) ShowReaction(*image, reaction);
}

void ChatPopupMenu::FrameStep() {
    PopupMenu::FrameStep();
    // Each action is emptied as it is taken, so it runs once: `finish` in the first frame at zero,
    // `disable` in the next.
    if (_duration <= 0) engine::Invoke(std::exchange(_finish ? _finish : _disable, {}));
    _duration -= engine::Time().delta;
}

}  // namespace game
