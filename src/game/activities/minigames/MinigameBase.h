#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Animator;
}

namespace game {

class AdsPopupMenu;

// The controller that a minigame's scene carries. The scheduler calls Init, Show and PostLoadRoomScene in this order,
// and Hide when the game has raised its finish event.
class MinigameBase : public engine::Component {
public:
    using OnFinishEvent = engine::Event<bool>;  // true when an interstitial break may follow

    virtual void Init(std::function<void(bool)> finish, std::function<void(float)> fade);
    virtual void Show(int count, double incomePerSecond, double incomePerSecondExtra, const std::string& customer,
                      int milestone, int reactionNumber, const std::function<void(bool)>& finish) = 0;
    virtual void PostLoadRoomScene(const std::string& sceneName);
    virtual void Hide() { _finish.Clear(); }
    virtual std::string Info() const { return {}; }  // a line for the frame-rate overlay

protected:
    void Begin(int count, double incomePerSecond, double incomePerSecondExtra);
    engine::Object* Find(std::string_view rootName) const;
    // Fills the popup with the pay for `_totalReward` points. The first claim that pays ends the game.
    void OfferReward(AdsPopupMenu& popup, std::string name, std::string theme);

    engine::Handle<engine::Object> _character;  // the room's
    engine::Handle<engine::Object> _characterParent;
    engine::Handle<engine::Animator> _characterAnimator;
    int _totalReward = 0;
    int _count = 0;
    OnFinishEvent _finish;
    std::function<void(float)> _fade;

private:
    void ClaimPlain();
    void ClaimDoubled();
    void Pay(double incomePerSecond, bool allowBreak);

    std::vector<engine::Handle<engine::Object>> _rootSceneObjects;
    double _incomePerSecond = 0;
    double _incomePerSecondExtra = 0;
    std::string _eventName;
    std::string _eventTheme;
    bool _isPaid = false;
};

}  // namespace game
