#pragma once

#include "game/ui/PopupMenu.h"

namespace game {

class EpicItem;

// Lists the epic upgrades.
class EpicPopupMenu : public PopupMenu {
public:
    void Init() override;  // makes the first row, which the epic tutorial points at
    void RefreshUI();      // builds the other rows, once
    void UpdateUIGem();

    // Set in the scene
    engine::Handle<engine::Object> _rowTemplate;
    engine::Handle<engine::Object> _content;
    engine::Handle<engine::Text> _gemValue;

private:
    void Activated() override { UpdateUIGem(); }
    EpicItem& AddRow();

    engine::Handle<EpicItem> _item;  // made, but not yet filled
    bool _inited = false;
};

}  // namespace game
