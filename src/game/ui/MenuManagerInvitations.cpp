#include "engine/scene/Timer.h"
#include "engine/ui/CanvasExtensions.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/minigames/InvitationLetter.h"
#include "game/activities/story/StoryMenu.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/SettingMenu.h"

namespace game {

namespace {

constexpr float BreakAfterMinigame = 1;
constexpr float MailRetrySeconds = 0.5f;

GameMiniManager& Minigames() {
    return Hub().GameMiniManager();
}

}  // namespace

PopupMenu* MenuManager::GetMinigamesPopup(std::string_view game) const {
    const engine::Object* popup = m_minigames && !game.empty() ? m_minigames->Child(game) : nullptr;
    return popup ? popup->Get<PopupMenu>() : nullptr;
}

void MenuManager::UpdateInterview() {
    if (!Minigames().IsAvailable() || !footerMenu->Owner().ActiveInScene()) return;
    const PopupMenu* notice = GetMinigamesPopup(Minigames().GetNewMailName());
    if (notice && engine::IsActive(notice->Owner().Parent())) ShowNewMail();
}

void MenuManager::ShowNewMail() {
    Minigames().InvokeCountdownDisableMail();
    if (!GetMinigamesPopup(Minigames().GetNewMailName())) return;
    Hub().GameAnalyticsManager().MinigamesShow(Minigames().GetMinigameName());
    Minigames().SetHasMinigame(true);
    AnnounceMail(Minigames().InvitationNumber());
}

// Her reveal's popups and the offer of the next show are not the chapter's flows, and a mail may have come before them.
bool MenuManager::IsMainScreenAtRest() const {
    const RoomManager& room = Hub().RoomManager();
    return footerMenu->Owner().ActiveInScene() && !IsOtherScreenUp() && room.IsIdle() && !room.IsShowOnStage();
}

// A forced invitation may come under a story screen, a dialogue or a popup, where its notice would close by itself
// unseen and leave the notice of the mail before as the last one that the player read. So it waits, as the mail does.
void MenuManager::AnnounceMail(int invitation) {
    if (!Minigames().HasMinigame() || Minigames().InvitationNumber() != invitation) return;
    PopupMenu* notice = GetMinigamesPopup(Minigames().GetNewMailName());
    if (!notice) return;
    if (!IsMainScreenAtRest() || Menu::OnscreenCount() > 0) {
        engine::Timer::DelayedCall(
            MailRetrySeconds, [this, invitation] { AnnounceMail(invitation); }, this);
        return;
    }
    notice->MoveOnscreen();
    engine::Timer::DelayedCall(
        notice->TimeDelay(), [this, invitation] { DeliverMail(invitation); }, this);
}

// A mail that comes while another screen, a scene or a task's flow is under way waits for the main screen at rest: the
// mail button may open a story screen, which would come up over them, and give the interface back in their middle.
void MenuManager::DeliverMail(int invitation) {
    if (!Minigames().HasMinigame() || Minigames().InvitationNumber() != invitation) return;
    if (!IsMainScreenAtRest()) {
        engine::Timer::DelayedCall(
            MailRetrySeconds, [this, invitation] { DeliverMail(invitation); }, this);
        return;
    }
    footerMenu->ShowMail(true);
    Hub().RoomManager().ShowInterviewIfAvailable();
}

void MenuManager::ShowMailBallonPopup(bool value, engine::Vec3 worldPosition, engine::Camera* camera) {
    auto* balloon = dynamic_cast<ConfirmPopupMenu*>(GetMinigamesPopup(Minigames().GetBallonMailName()));
    if (!balloon) return;
    if (!value) {
        balloon->MoveOffscreen();
        return;
    }
    balloon->MoveOnscreen();
    balloon->Set([this] { ShowMinigamePopup(); }, {});
    if (camera && worldPosition != engine::Vec3(0))
        engine::RectOf(balloon->Owner()).anchoredPosition =
            engine::CanvasExtensions::WorldToCanvasPosition(*m_canvas, worldPosition, camera);
}

// The letter has the stage to itself: a second finger may have opened something else in the same frame, and a card
// held down under it would go on buying and finish a task behind it.
void MenuManager::ShowMinigamePopup() {
    if (IsStageTakenOrChoosing()) return;
    DeactiveHoldUpgrade();
    const std::string name = Minigames().GetMinigameName();
    auto* mail = dynamic_cast<ConfirmPopupMenu*>(GetMinigamesPopup(Minigames().GetOpenMailName()));
    footerMenu->ShowMail(false);
    if (!mail) return;
    Minigames().CancelInvokeCountdownDisableMail();
    Hub().GameAnalyticsManager().MinigamesOpen(name);

    const auto accept = [this, name] {
        Hub().GameAnalyticsManager().MinigamesTap(name);
        ShowInterView();
    };
    const auto decline = [this, name] {
        Hub().GameAnalyticsManager().MinigamesClose(name);
        HideInterView(false);
    };
    mail->Set(accept, decline);
    if (auto* letter = dynamic_cast<InvitationLetter*>(mail)) letter->NextLetter();
    mail->MoveOnscreen();
    HideForCutScene();
}

void MenuManager::ShowInterView() {
    HideForCutScene();
    const GameState& state = Hub().GameState();
    const double income = state.TotalMoneyPerSecond();
    const auto row = MainDatabase::GetMilestoneInfo(state.Customer, state.GetMilestone());
    Hub().RoomManager().HideNPC();

    const auto ended = [this](bool showBreak) {
        Minigames().Hide();
        footerMenu->ShowMail(false);
        HideInterView(true);
        if (showBreak) PlayISIfAvailable(BreakAfterMinigame, {});
    };
    Minigames().Show(income, income + income, state.Customer, state.GetMilestone(), row ? row->InterviewReaction() : 0,
                     ended);
}

void MenuManager::HideInterView(bool isShowedInterView) {
    RoomManager& rooms = Hub().RoomManager();
    Minigames().SetHasMinigame(false);
    rooms.ShowInterviewIfAvailable();
    const Room room = isShowedInterView ? rooms.GetRoomUpgrading() : rooms.CurrentRoomView();

    DisplayGroup(VISIBLE_GROUP_TYPE::cut_scene, false, false, false);
    if (room == Room::Main)
        DisplayGroup(VISIBLE_GROUP_TYPE::home, true, false, true);
    else if (rooms.IsRoom(Room::Main))  // the cards come back, as when the footer leaves the main room
        DisplayGroup(VISIBLE_GROUP_TYPE::home, false, true, false);
    rooms.RoomChanged(room);
}

}  // namespace game
