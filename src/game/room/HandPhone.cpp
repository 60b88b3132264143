/*
 * Finds the hand by a fixed path and keeps one phone under it: the copy is named "Phone", so the
 * next call finds it instead of copying again.
 */
#include "game/room/HandPhone.h"

namespace game {

engine::Object* ShowHandPhone(engine::Object* character, const engine::Object* phoneTemplate, bool show) {
    constexpr std::string_view HandPath = "Hip/Spine/Chest/Shoulder_R/ArmUp_R/Arm_R/Hand_R/Weapon";
    engine::Object* hand = character ? character->Child(HandPath) : nullptr;
    if (!hand) return nullptr;
    engine::Object* phone = hand->Child("Phone");
    // Without a template the phone stays null, and so does the answer.
    if (!phone && phoneTemplate) {
        phone = &phoneTemplate->Copy(*hand);
        phone->SetName("Phone");
    }
    engine::SetActive(phone, show);
    return phone;
}

}  // namespace game
