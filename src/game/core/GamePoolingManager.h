#pragma once

#include "engine/scene/Component.h"
#include "game/core/ObjectPool.h"

namespace game {

// Plays the short screen effects with pooled copies. Positions are canvas positions, from the canvas's centre.
// A callback runs when its effect ends, also when there was no copy to show; only the upgrade effect's is dropped then.
class GamePoolingManager : public engine::Component {
public:
    using Vec2 = engine::Vec2;
    using Action = engine::Action;

    void AddMoneyPerTapEffect(Vec2 tapScreenPosition, Vec2 targetPosition, Action callback = {});
    void AddMoneyButtonEffect(Vec2 startPosition, Vec2 targetPosition, Action callback = {});
    void AddMoneyRewardEffect(Vec2 startPosition, Vec2 targetPosition, Action callback = {});
    void AddGemEffect(Vec2 startPosition, Vec2 targetPosition, Action callback = {});
    void AddGeneratorEffect(Vec2 generatorPosition, Vec2 targetPosition, float time, float delay, Action callback = {});
    void AddGeneratorEffect(Vec2 generatorPosition, float time, Action callback = {});
    void AddUpgradeEffect(Vec2 position, Action callback = {});
    void AddForceMoneyEffect(Vec2 position, float duration, Action callback = {});
    void AddTaskDoneEffect(Vec2 startPosition, Vec2 targetPosition, Action callback = {});  // locks the screen
    void AddSoundMoney();
    engine::Object* GetLiveCommentInstance(engine::Object& parent);  // inactive; null when none is free
    void ReturnLiveCommentInstance(engine::Object* go);

    PoolObject m_createMoney;
    PoolObject m_createMoneyReward;
    PoolObject m_createUpgrade;
    PoolObject m_createGenerator;
    PoolObject m_createDoneTask;
    PoolObject m_createDoneTaskEnd;
    PoolObject m_createForceMoney;
    PoolObject m_createLiveComment;
    PoolObject m_createSoundMoney;
    PoolObject m_createGem;

private:
    void FirstFrame() override;
    void Fly(ObjectPool& pool, Vec2 from, Vec2 to, float seconds, float delay, Action callback);
    void ReturnAfter(ObjectPool& pool, engine::Object* copy, float seconds, Action callback);

    ObjectPool _money;
    ObjectPool _moneyReward;
    ObjectPool _upgrade;
    ObjectPool _generator;
    ObjectPool _doneTask;
    ObjectPool _doneTaskEnd;
    ObjectPool _forceMoney;
    ObjectPool _liveComment;
    ObjectPool _soundMoney;
    ObjectPool _gem;
};

}  // namespace game
