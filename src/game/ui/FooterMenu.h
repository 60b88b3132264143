#pragma once

#include "engine/scene/Object.h"

namespace game {

enum class Room;

// The tab bar at the bottom: a button for each room, and the badge of a pending invitation.
class FooterMenu : public engine::Component {
public:
    void MakeupClicked();
    void DressupClicked();
    void HomeClicked();
    void MainClicked();
    void ShowMail(bool value);  // the badge and the main screen's mail button

    engine::Handle<engine::Object> m_MailNotification;

private:
    void CatalogueClicked(Room room);
};

}  // namespace game
