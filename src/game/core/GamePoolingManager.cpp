/*
 * Each effect takes a copy from its pool, shows it for a while, gives it back and then runs the
 * callback. Fly moves the copy between two points with a tween, while ReturnAfter leaves it in
 * place under a timer; the public methods choose the pool and the length. The pools are made in
 * the first frame, so effects have to come after it. Live comment rows take another path: the
 * caller borrows one and hands it back itself.
 */
#include "game/core/GamePoolingManager.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "game/core/GameManager.h"
#include "game/ui/MenuManager.h"

namespace game {
namespace {

using engine::Handle;
using engine::Object;

constexpr float FlightSeconds = 1;
constexpr float TaskDoneStageSeconds = 0.5f;  // each of its wait, its flight and its sparkle
constexpr float MoneySoundSeconds = 1.2f;

// Answers how long the particles last.
float RestartParticles(const Object* copy) {
    // A missing copy, or one without particles, answers 0, so a caller that times by this value
    // ends at once.
    engine::Particles* particles = copy ? copy->GetBelow<engine::Particles>() : nullptr;
    if (!particles) return 0;
    particles->Play();
    return particles->Duration();
}

}  // namespace

void GamePoolingManager::FirstFrame() {
    Object* parent = Hub().MenuManager().GetObjectPooling();
    _money = ObjectPool::CreatePool(m_createMoney, parent);
    _upgrade = ObjectPool::CreatePool(m_createUpgrade, parent);
    _generator = ObjectPool::CreatePool(m_createGenerator, parent);
    _moneyReward = ObjectPool::CreatePool(m_createMoneyReward, parent);
    _doneTask = ObjectPool::CreatePool(m_createDoneTask, parent);
    _doneTaskEnd = ObjectPool::CreatePool(m_createDoneTaskEnd, parent);
    _forceMoney = ObjectPool::CreatePool(m_createForceMoney, parent);
    _liveComment = ObjectPool::CreatePool(m_createLiveComment, parent);
    _soundMoney = ObjectPool::CreatePool(m_createSoundMoney, parent);
    _gem = ObjectPool::CreatePool(m_createGem, parent);
}

void GamePoolingManager::Fly(ObjectPool& pool, Vec2 from, Vec2 to, float seconds, float delay, Action callback) {
    // Without a copy the tween still runs with nothing to move, so the callback comes at its usual
    // time.
    const Handle<Object> copy = pool.GetInstance(from);
    const Handle<engine::Rect> rect = copy ? copy->Get<engine::Rect>() : nullptr;
    const auto place = [rect](Vec2 position) {
        if (rect) rect->anchoredPosition = position;
    };
    // The pool is held by reference, which works because every pool passed here is a member of
    // this component. The copy goes back before the callback runs, so a callback that starts the
    // same effect can already find it free.
    const auto land = [&pool, copy, callback = std::move(callback)] {
        pool.ReturnInstance(copy);
        engine::Invoke(callback);
    };
    engine::Tween::Value(*this, from, to, seconds, place).SetDelay(delay).OnComplete(land);
}

// The copy may be null: the timer runs all the same, and the callback still comes.
void GamePoolingManager::ReturnAfter(ObjectPool& pool, Object* copy, float seconds, Action callback) {
    const auto end = [&pool, copy = Handle<Object>(copy), callback = std::move(callback)] {
        pool.ReturnInstance(copy);
        engine::Invoke(callback);
    };
    engine::Timer::DelayedCall(seconds, end, this);
}

void GamePoolingManager::AddMoneyPerTapEffect(Vec2 tapScreenPosition, Vec2 targetPosition, Action callback) {
    // Only the tap is in screen coordinates and needs converting; the target is already a canvas
    // position.
    AddMoneyButtonEffect(engine::Canvas::ToLocal(tapScreenPosition), targetPosition, std::move(callback));
}

void GamePoolingManager::AddMoneyButtonEffect(Vec2 startPosition, Vec2 targetPosition, Action callback) {
    Fly(_money, startPosition, targetPosition, FlightSeconds, 0, std::move(callback));
}

void GamePoolingManager::AddMoneyRewardEffect(Vec2 startPosition, Vec2 targetPosition, Action callback) {
    Fly(_moneyReward, startPosition, targetPosition, FlightSeconds, 0, std::move(callback));
}

void GamePoolingManager::AddGemEffect(Vec2 startPosition, Vec2 targetPosition, Action callback) {
    Fly(_gem, startPosition, targetPosition, FlightSeconds, 0, std::move(callback));
}

void GamePoolingManager::AddGeneratorEffect(Vec2 generatorPosition, Vec2 targetPosition, float time, float delay,
                                            Action callback) {
    Fly(_generator, generatorPosition, targetPosition, time, delay, std::move(callback));
}

void GamePoolingManager::AddGeneratorEffect(Vec2 generatorPosition, float time, Action callback) {
    ReturnAfter(_generator, _generator.GetInstance(generatorPosition), time, std::move(callback));
}

void GamePoolingManager::AddUpgradeEffect(Vec2 position, Action callback) {
    if (Object* copy = _upgrade.GetInstance(position))
        ReturnAfter(_upgrade, copy, RestartParticles(copy), std::move(callback));
}

void GamePoolingManager::AddForceMoneyEffect(Vec2 position, float duration, Action callback) {
    Object* copy = _forceMoney.GetInstance(position);
    // The answered duration is left unused, because here the caller decides how long the copy
    // stays.
    RestartParticles(copy);
    ReturnAfter(_forceMoney, copy, duration, std::move(callback));
}

void GamePoolingManager::AddTaskDoneEffect(Vec2 startPosition, Vec2 targetPosition, Action callback) {
    // Lifts the lock before the callback runs, so a callback that locks the screen again is not
    // undone.
    const auto unlock = [callback = std::move(callback)] {
        Hub().MenuManager().DisplayLockScreen(false);
        engine::Invoke(callback);
    };
    Hub().MenuManager().DisplayLockScreen(true);
    // With stages of 0.5 seconds the copy waits until 0.5, lands at 1.0, and the sparkle ends at
    // 1.5, when the screen is unlocked. The target and the unlock step are captured by value,
    // because this method has returned long before the landing. The second copy is taken only
    // then, so it does not show early.
    Fly(_doneTask, startPosition, targetPosition, TaskDoneStageSeconds, TaskDoneStageSeconds, [=, this] {
        ReturnAfter(_doneTaskEnd, _doneTaskEnd.GetInstance(targetPosition), TaskDoneStageSeconds, unlock);
    });
}

void GamePoolingManager::AddSoundMoney() {
    // The copy must stay out for the whole sound; if the pool gives none, this sound is skipped.
    if (Object* copy = _soundMoney.GetInstance()) ReturnAfter(_soundMoney, copy, MoneySoundSeconds, {});
}

Object* GamePoolingManager::GetLiveCommentInstance(Object& parent) {
    Object* row = _liveComment.GetInstanceObject();
    // Moves the row from the pool's parent to the caller's, and leaves showing it to the caller.
    if (row) row->SetParent(parent);
    return row;
}

void GamePoolingManager::ReturnLiveCommentInstance(Object* go) {
    _liveComment.ReturnInstance(go);
}

}  // namespace game
