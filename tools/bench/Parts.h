#pragma once

#include <string>

#include "bench/Table.h"

namespace bench {

struct Settings {
    std::string saves;          // holds the folders that MakeSaves fills
    std::string shots;          // where a picture of each measured view goes, if anywhere
    std::string view;           // only the drawn views whose name contains this
    int drawEvery = 4;          // of the play-through's frames
    double secondsToReachMain;  // what loading the program and its libraries took
    bool walk = false;          // each part goes its way once with the least work, and nothing is held to a limit
};

// Each part runs in a process of its own, so that none finds memory or caches warmed by another.
void MeasureSteps(const Settings& settings, Table& table);
void MeasureDrawnFrames(const Settings& settings, Table& table);
void MeasureStart(const Settings& settings, Table& table);
void MeasurePlayThrough(const Settings& settings, Table& table);
void MeasureMemoryWithDrawing(const Settings& settings, Table& table);
void MeasureMemoryWithoutDrawing(const Settings& settings, Table& table);
void MeasureBackground(const Settings& settings, Table& table);

}  // namespace bench
