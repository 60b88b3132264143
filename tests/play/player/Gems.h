#pragma once

namespace player {

// The gems that the player has: those held, and those that the missions would pay if every claim were made now.
// A mission that restarts its count on a claim pays one level at a time.
int GemsEarned();

int CheapestEpicLevel();    // in gems
int CheapestShopPackage();  // in gems; 0 while the shop has no packages

}  // namespace player
