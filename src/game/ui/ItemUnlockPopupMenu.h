#pragma once

#include <memory>
#include <vector>

#include "game/ui/PopupMenu.h"

namespace game {

class Dataset;
class EconomyItem;

// Shows the tasks that a finished milestone has unlocked.
class ItemUnlockPopupMenu : public PopupMenu {
public:
    using Items = std::vector<std::shared_ptr<Dataset>>;

    void ShowItem(const Items& items);
    void Set(const Items& items, engine::Action onConfirm);
    void MoveOnscreen(bool autokill = false) override;  // does nothing while it is shown
    void OnBack() override;

    engine::Handle<engine::Object> m_itemTemplate;  // carries an EconomyItem
    engine::Handle<engine::Object> m_content;

private:
    std::vector<engine::Handle<EconomyItem>> _lstItem;
    engine::Action _onConfirm;
    bool _isShow = false;
};

}  // namespace game
