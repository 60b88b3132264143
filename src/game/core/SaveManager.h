#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class GameState;

// Reads the save file once, runs the state's per-frame step and rewrites the file every 3 seconds of game time.
class SaveManager : public engine::Component {
public:
    SaveManager();
    SaveManager(const SaveManager&) = delete;
    ~SaveManager() override;

    static SaveManager& Instance();  // made on first use; it survives scene loads

    GameState& Init();      // the state, read at the first call
    GameState& LoadGame();  // the same, ready to play: needs the chapter tables
    void UpdateComponentDependence();
    void SaveGame();
    std::string GetGameSavePath() const;

private:
    void FrameStep() override;
    bool ReadFile();

    std::unique_ptr<GameState> _state;
    float _sinceLastSave = 0;
    bool _unreadableFileInPlace = false;
};

}  // namespace game
