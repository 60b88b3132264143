#pragma once

#include <string>
#include <vector>

#include "game/ui/AdsPopupMenu.h"

namespace engine {
class Image;
class Rect;
}  // namespace engine

namespace game {

// What the room earned while the player was away, with a plain and a doubled claim.
class OfflineEarningPopupMenu : public AdsPopupMenu {
public:
    using Claim = std::function<void(double seconds, double amount)>;

    void Set(double moneyOfflineEarning, double moneyExtraOfflineEarning, double seconds, Claim claimed,
             Claim claimedExtra);
    void ClaimedClicked();
    // Leaves the popup open, as the video may be missing or abandoned. Whoever pays the amount moves it off.
    void ExtraRewardsClicked();
    engine::Rect* GetMoneyPosition() const;

    engine::Handle<engine::Text> username;  // "[user_name]" stands for the player
    engine::Handle<engine::Text> moneyEarning;
    engine::Handle<engine::Text> moneyExtraEarning;
    engine::Handle<engine::Text> offlineTime;
    std::vector<std::string> npcs;  // avatar names
    engine::Handle<engine::Image> npc;
    engine::Handle<engine::Rect> money;

private:
    void Activated() override;
    void Greet();

    Claim onClaimed;
    Claim onClaimedExtra;
    std::string _greeting;  // as the scene has it, with the placeholder
    double _moneyOfflineEarning = 0;
    double _moneyExtraOfflineEarning = 0;
    double _secondOfflineEarning = 0;
};

}  // namespace game
