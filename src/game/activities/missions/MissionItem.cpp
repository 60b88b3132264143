/*
 * Shows one mission's progress against its current goal and pays gems when the goal is claimed.
 * Set binds the row to its data, Refresh reads the level and count from the saved progress, and
 * UpdateUI draws them. A claim clears the count if the mission asks for it, pays the gems, raises
 * the level and then redraws the row or marks it done. The flying gems are decoration: the sum is
 * already added when the first sets off, and each arrival runs the popup's callback.
 */
#include "game/activities/missions/MissionItem.h"

#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Strings.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/activities/trivia/TriviaManager.h"
#include "game/content/MissionDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

constexpr int MostFlyingGems = 10;
constexpr float SecondsBetweenGems = 0.1f;
constexpr std::string_view TriviaMission = "M10";  // counts right trivia answers

UserProperties& Progress() {
    return Hub().GameState().userProperties;
}

}  // namespace

bool IsMissionOffered(std::string_view id) {
    return id != TriviaMission || Hub().TriviaManager().IsEnabled();
}

void MissionItem::Set(const MissionInfoDatabase& info, engine::Action updatePopup) {
    _set = MissionDatabase::Get(info.ID());
    _callBack = std::move(updatePopup);
    claimBtn->onClick.Clear();
    claimBtn->onClick.Add(*this, &MissionItem::HandleClickButton);
    Set(info.Title(), info.Description(), info.Icon());
    Refresh();
}

void MissionItem::Set(std::string_view title, std::string_view description, const std::string& icon) {
    if (m_Title) m_Title->SetText(title);
    m_Description->SetText(description);
    m_Icon->SetSprite(Hub().ResourceManager().LoadSprite(icon));
}

void MissionItem::Refresh() {
    // An unbound row, such as the toast, also gets here through Activated.
    if (!_set) return;
    const MissionInfoDatabase& info = _set->GetInfo();
    const int level = Progress().GetMissionLevel(info.ID());
    UpdateUI(engine::TruncateToInt(_set->GetCostDatabase(level)), Progress().GetMissionProcessTimes(info.ID()),
             engine::TruncateToInt(_set->GetIncomeDatabase(level)));
    if (level >= info.MaxLevel()) MaxUpgrade();
}

void MissionItem::UpdateUI(int target, int current, int income) {
    const bool reached = current >= target;
    m_Description->SetText(engine::ReplaceAll(_set->GetInfo().Description(), "[times]", std::to_string(target)));
    // A goal passed reads as full: the count beyond it is kept for the rules, but "47/25" only puzzles the player.
    m_Progress->SetText(std::to_string(std::min(current, target)) + "/" + std::to_string(target));
    m_Income->SetText(std::to_string(income));
    // A goal reached fills the bar outright; otherwise 12 of 25 gives 0.48. The lower limit of 1
    // keeps the divisor above zero.
    m_SliderProgress->SetValue(reached ? 1 : static_cast<float>(current) / static_cast<float>(std::max(target, 1)));
    claimBtn->SetInteractable(reached);
    engine::SetActive(claimBtn->Owner().Child("Highlight"), reached);
}

void MissionItem::MaxUpgrade() {
    claimBtn->Owner().SetActive(false);
    doneBtn->Owner().SetActive(true);
}

engine::Rect* MissionItem::GetGemRect() const {
    return claimBtn ? claimBtn->Owner().Get<engine::Rect>() : nullptr;
}

// The goal is enforced by UpdateUI, which leaves the button interactable only once the count
// reaches the target.
void MissionItem::HandleClickButton() {
    const MissionInfoDatabase& info = _set->GetInfo();
    MenuManager& menus = Hub().MenuManager();
    Hub().GameAnalyticsManager().MissionClaim(info.ID());
    if (info.Reset()) Progress().ResetMissionProcessTimes(info.ID(), 0);
    // Read before the level rises, since the reward belongs to the level just completed.
    const int gems = engine::TruncateToInt(_set->GetIncomeDatabase(Progress().GetMissionLevel(info.ID())));
    menus.AddGem(gems);
    if (Progress().IncreaseMissionLevel(info.ID()) < info.MaxLevel())
        Refresh();
    else
        MaxUpgrade();
    menus.RefreshMissionNotification();
    FlyGems(gems);
}

void MissionItem::FlyGems(int gems) {
    const engine::Rect* from = GetGemRect();
    const engine::Rect* to = Hub().MenuManager().GetGemAnchor();
    // Without both ends there is no flight and so no arrival callback; the gems have been paid by
    // then.
    if (!from || !to) return;
    // Both ends are worked out once, so all gems of a burst take the same path even if the list
    // scrolls meanwhile.
    const auto fly = [this, start = engine::Canvas::ToLocal(from->WorldPosition()),
                      target = engine::Canvas::ToLocal(to->WorldPosition())] {
        Hub().GamePoolingManager().AddGemEffect(start, target, [this] { GemArrived(); });
    };
    // A reward of 25 sends 10 gems, at 0, 0.1 and so on up to 0.9 seconds; a reward of 3 sends 3.
    for (int i = 0; i < std::min(gems, MostFlyingGems); ++i)
        engine::Timer::DelayedCall(static_cast<float>(i) * SecondsBetweenGems, fly, this);
}

// Runs for each gem that lands, up to ten times a claim, so the callback must bear repeating.
void MissionItem::GemArrived() {
    if (auto* bounce = Hub().MenuManager().GetGemAnchor()->Owner().Get<engine::ClipPlayer>()) bounce->Play();
    engine::Invoke(_callBack);
}

}  // namespace game
