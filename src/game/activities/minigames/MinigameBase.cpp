/*
 * Carries what the minigames have in common: the room's character, the scene's root objects and
 * the payment at the end. Begin stores the rates and zeroes the points, so it must run before
 * points are counted. OfferReward then prices the points at both rates and ties the popup's
 * buttons to the two claims, which meet in Pay. There the money is added and the finish event
 * raised, with _isPaid limiting the controller to one payment.
 */
#include "game/activities/minigames/MinigameBase.h"

#include "engine/animation/Animator.h"
#include "engine/base/Currency.h"
#include "engine/scene/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/AdsPopupMenu.h"
#include "game/ui/MenuManager.h"

namespace game {

void MinigameBase::Init(std::function<void(bool)> finish, std::function<void(float)> fade) {
    _character = engine::Find("Character");
    if (_character) {
        _characterParent = _character->Parent();
        _characterAnimator = _character->Get<engine::Animator>();
    }
    _finish.Add(*this, std::move(finish));
    _fade = std::move(fade);
}

void MinigameBase::Begin(int count, double incomePerSecond, double incomePerSecondExtra) {
    _count = count;
    _incomePerSecond = incomePerSecond;
    _incomePerSecondExtra = incomePerSecondExtra;
    _totalReward = 0;
}

void MinigameBase::PostLoadRoomScene(const std::string& sceneName) {
    if (const engine::Scene* scene = engine::World::Current().Scenes().Loaded(sceneName))
        _rootSceneObjects.assign(scene->Roots().begin(), scene->Roots().end());
}

// Looks at root objects only, not their children, and skips those destroyed since
// PostLoadRoomScene.
engine::Object* MinigameBase::Find(std::string_view rootName) const {
    for (engine::Object* root : _rootSceneObjects)
        if (root && root->Name() == rootName) return root;
    return nullptr;
}

// At 20 per point and 3 points the popup offers 60. Pay multiplies again when the claim comes, so
// _totalReward must be final by now.
void MinigameBase::OfferReward(AdsPopupMenu& popup, std::string name, std::string theme) {
    _eventName = std::move(name);
    _eventTheme = std::move(theme);
    popup.Set(
        std::nullopt, engine::Currency::KiloFormat(_incomePerSecond * _totalReward),
        engine::Currency::KiloFormat(_incomePerSecondExtra * _totalReward), [this] { ClaimDoubled(); },
        [this] { ClaimPlain(); });
}

void MinigameBase::ClaimPlain() {
    if (_isPaid) return;
    Hub().GameAnalyticsManager().MinigamesClaimTotal(_eventName, _totalReward, _eventTheme);
    Pay(_incomePerSecond, true);
}

void MinigameBase::ClaimDoubled() {
    if (_isPaid) return;
    Hub().GameAnalyticsManager().MinigamesClaimTotal(_eventName, _totalReward, _eventTheme);
    // The video may outlast the scene, hence the handle instead of a bare pointer. _isPaid is
    // tested again because the plain claim can pay in the meantime.
    Hub().GameAdsManager().ShowRewardedVideo([self = engine::Handle<MinigameBase>(this)] {
        if (!self || self->_isPaid) return;
        Hub().GameAnalyticsManager().MinigamesClaimAds(self->_eventName, self->_totalReward, self->_eventTheme);
        self->Pay(self->_incomePerSecondExtra, false);
    });
}

void MinigameBase::Pay(double incomePerSecond, bool allowBreak) {
    // Set before the event is raised, so a listener that leads back to a claim finds the reward
    // already paid.
    _isPaid = true;
    Hub().GameState().AddMoney(incomePerSecond * _totalReward, true);
    Hub().MenuManager().DisplayMoneyRewardEffect();
    _finish.Raise(allowBreak);
}

}  // namespace game
