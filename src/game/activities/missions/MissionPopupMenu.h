#pragma once

#include "game/ui/PopupMenu.h"

namespace engine {
class ScrollView;
}

namespace game {

// Lists the missions. Closing it with enough gems for the first epic starts the epic tutorial.
class MissionPopupMenu : public PopupMenu {
public:
    void RefreshUI();  // builds the rows, once
    void UpdateGemValue();
    void UpdateUIGem();
    void PlayGemAnimation();
    void OnBack() override;

    // Set in the scene
    engine::Handle<engine::Object> _rowTemplate;
    engine::Handle<engine::Object> _content;
    engine::Handle<engine::Object> _gem;  // the gem counter, with a text and a clip player inside

private:
    void FirstFrame() override;
    void Activated() override;

    engine::Handle<engine::Text> _gemValue;
    engine::Handle<engine::ClipPlayer> _gemAnimation;
    engine::Handle<engine::ScrollView> _scrollRect;
    bool _inited = false;
    bool isShow = false;  // the epic tutorial has been started, or is not needed
};

}  // namespace game
