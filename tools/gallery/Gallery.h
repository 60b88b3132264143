#pragma once

#include <set>
#include <string>

#include "play/player/ScriptedPlayer.h"

namespace gallery {

// Follows the scripted player through the game and saves a picture of everything that it has not seen before.
class Gallery {
public:
    Gallery(drive::Driver& driver, std::string folder);

    void FollowChapter();       // to the end of the current customer's reveal; throws when the player is stuck
    bool GoOnToNextCustomer();  // false after the last
    void VisitSideScreens();    // those that the player has no reason to open

private:
    void Observe();
    void ShootOptions();
    void ShootRooms(const std::string& name);
    void ShootTrayPositions(const std::string& name);
    void VisitMenus();
    void VisitRarePopups();
    void VisitHouseAds();
    void Shoot(const std::string& name);  // and prints the texts that are cut short
    bool Tap(std::string_view pathEnd, double thenSeconds = 1);
    void PlayUntil(const std::function<bool()>& done, double atMostSeconds);

    drive::Driver& _driver;
    player::ScriptedPlayer _player;
    std::string _folder;
    std::set<std::string> _seen;
    int _count = 0;
    double _nextCutSceneShot = 0;
};

}  // namespace gallery
