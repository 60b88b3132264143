/*
 * Stages the sign that a minigame is waiting: a visitor or a phone in the character's hand, with a
 * mail balloon beside it. MapLivingRoom has to run first, as it finds the visitor's node and the
 * character. ShowInterviewIfAvailable then either brings the cue on or sends it away. The delayed
 * steps go through InThisRoom, so they are dropped once the room has been left, and _npcCue
 * cancels a departure that has been overtaken.
 */
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/core/GameManager.h"
#include "game/room/HandPhone.h"
#include "game/room/RoomManager.h"
#include "game/ui/MenuManager.h"

namespace game {

using engine::Object;

namespace {

constexpr float CueDelay = 0.7f;
constexpr float WalkOutSeconds = 8;

void SetAnimatorBool(const Object* object, std::string_view name, bool value) {
    if (auto* animator = object ? object->Get<engine::Animator>() : nullptr) animator->SetBool(name, value);
}

}  // namespace

void RoomManager::MapLivingRoom() {
    Object* node = engine::Find("CRoom/NPC_position");
    // The name matters, because the later lookups of "NPC" and "NPC/Chat" go by it.
    if (node && m_npcObject) m_npcObject->Copy(*node).SetName("NPC");
    if (FocusingData* living = Focusing(Room::Main)) living->npcTrans = node;
    _character = engine::Find("Character");
}

void RoomManager::ShowInterviewIfAvailable() {
    if (!IsRoom(Room::Main)) return HideNPC();
    Object* node = Focusing(Room::Main)->npcTrans;
    if (!node) return;
    const GameMiniManager& minigames = Hub().GameMiniManager();
    if (minigames.HasMinigame()) {
        // Cancels a departure still pending: one that kept count 4 finds 5 and leaves him visible.
        ++_npcCue;
        SetAnimatorBool(node->Child("NPC"), "GoOut", false);
        node->SetActive(true);
        engine::Timer::DelayedCall(CueDelay, InThisRoom([this] { ShowInvitationCue(); }), this);
    } else {
        if (node->ActiveSelf()) SendNpcAway(*node);
        ShowPhone(false);
    }
}

void RoomManager::ShowInvitationCue() {
    const GameMiniManager& minigames = Hub().GameMiniManager();
    const FocusingData& living = *Focusing(Room::Main);
    // Asked again because the room or the minigame's state may have changed during the delay.
    const bool show = IsRoom(Room::Main) && minigames.HasMinigame() && !minigames.IsUnderWay();
    // ShowPhone is more than a lookup: it also shows or hides the phone, and is not called when
    // the visitor carries the cue.
    const Object* anchor = minigames.NeedNPC() ? living.npcTrans->Child("NPC/Chat") : ShowPhone(show);
    auto* camera = living.cameraFull ? living.cameraFull->GetBelow<engine::Camera>() : nullptr;
    Hub().MenuManager().ShowMailBallonPopup(show, anchor ? anchor->WorldPosition() : engine::Vec3(0), camera);
}

void RoomManager::SendNpcAway(Object& node) {
    SetAnimatorBool(node.Child("NPC"), "GoOut", true);
    // Each call takes a new count, so sending him away twice leaves only the later timer in force.
    const auto gone = [this, &node, cue = ++_npcCue] {
        if (cue != _npcCue) return;  // another invitation has brought him back
        // Puts him back at the node's origin, where the next visit starts.
        if (Object* npc = node.Child("NPC")) npc->position = engine::Vec3(0);
        node.SetActive(false);
    };
    engine::Timer::DelayedCall(WalkOutSeconds, InThisRoom(gone), this);
}

// Answers the hand that holds it.
Object* RoomManager::ShowPhone(bool value) {
    SetAnimatorBool(_character, "isPhoneCheck", value);
    const Object* phone = ShowHandPhone(_character, m_phoneObject, value);
    return phone ? phone->Parent() : nullptr;
}

void RoomManager::HideNPC() {
    // Here he vanishes at once, without the walk out.
    if (const FocusingData* living = Focusing(Room::Main)) engine::SetActive(living->npcTrans, false);
    ShowPhone(false);
    Hub().MenuManager().ShowMailBallonPopup(false, engine::Vec3(0), nullptr);
}

}  // namespace game
