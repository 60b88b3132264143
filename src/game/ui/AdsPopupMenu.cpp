/*
 * Fills the reward popup's texts and actions, then follows each frame whether a rewarded video is
 * ready, switching the button and the two availability objects to match.
 */
#include "game/ui/AdsPopupMenu.h"

#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/services/GameAdsManager.h"
#include "game/ui/MenuParts.h"

namespace game {

void AdsPopupMenu::Set(std::optional<std::string_view> title, std::string_view value, std::string_view extraValue,
                       engine::Action ok, engine::Action back) {
    ConfirmPopupMenu::Set(std::move(ok), std::move(back));
    if (title) MenuParts::ShowText(m_title, *title);
    MenuParts::ShowText(m_rewardValue, value);
    MenuParts::ShowText(m_rewardExtraValue, extraValue);
    ShowBackButton();
}

void AdsPopupMenu::FrameStep() {
    PopupMenu::FrameStep();
    const bool ready = Hub().GameAdsManager().IsRewardedReady();
    // _rewardReady starts as true, so the objects keep the scene's state until readiness first
    // differs from it.
    if (ready == _rewardReady) return;
    _rewardReady = ready;
    if (reward) reward->SetInteractable(ready);
    engine::SetActive(rewardAvailable, ready);
    engine::SetActive(rewardUnavailable, !ready);
}

}  // namespace game
