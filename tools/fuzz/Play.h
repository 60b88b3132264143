#pragma once

#include <string>

#include "drive/Driver.h"

namespace fuzz {

// The real game on a data folder, through its loading, a while of play, an hour away and the return.
inline void PlayBriefly(drive::Options options) {
    drive::Driver driver(options);
    driver.Step(4);
    driver.Away(3600);
    driver.Step(1);
}

}  // namespace fuzz
