/*
 * Turns presses on the room slider into room views. A press notes when it will count as held; the
 * release picks a view from that time and the slider's value, and UpdateRoomView tweens the slider
 * there while telling the room camera of the view at once. When the tween completes,
 * FinishRoomView disables the slider and, for some views, refreshes the bounds of the card list.
 * MenuManager's interface groups go through the same UpdateRoomView.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyItem.h"
#include "game/room/RoomManager.h"
#include "game/ui/MakeoverMenu.h"

namespace game {

namespace {

constexpr float FullValue = 0;
constexpr float MiniValue = 1;
constexpr float SnapSeconds = 0.5f;
constexpr size_t CardsToFillList = 3;

// A held press goes to Mini from 0 or 0.4, and to Full from 1. A short tap at either end returns
// to UI, while one in between, say at 0.4, goes to Full.
RoomViewType ViewOnRelease(float value, bool held) {
    if (held) return value == MiniValue ? RoomViewType::Full : RoomViewType::Mini;
    return value == MiniValue || value == FullValue ? RoomViewType::UI : RoomViewType::Full;
}

}  // namespace

void MakeoverMenu::OnPointerDown() {
    SliderVisible(true);
    if (!_sliderInteractable) return;
    _endHoldInputTime = engine::Time().game + m_MinimumPressDuration;
    SetHolding(true);
}

void MakeoverMenu::OnPointerUp() {
    if (_slider && _sliderInteractable) {
        const RoomViewType view = ViewOnRelease(_slider->Value(), engine::Time().game >= _endHoldInputTime);
        UpdateRoomView(view, view != RoomViewType::Full, SnapSeconds);
        SetHolding(false);
    }
    SliderVisible(false);
}

void MakeoverMenu::SetHolding(bool holding) {
    if (auto* animator = Owner().GetBelow<engine::Animator>(false)) animator->SetBool("isHold", holding);
}

void MakeoverMenu::UpdateRoomView(RoomViewType type, bool updateScrollView, float duration) {
    SliderVisible(true);
    // Texting has no slider position of its own, so only the camera changes for it.
    if (_slider && type != RoomViewType::Texting) {
        const float target = type == RoomViewType::UI     ? _sliderDefaultValue
                             : type == RoomViewType::Mini ? MiniValue
                                                          : FullValue;
        const auto move = [this](float value) { _slider->SetValue(value); };
        // The running tween ends first, or two would pull the slider towards different targets.
        _sliderTween.Kill();
        _sliderTween = engine::Tween::Value(*this, _slider->Value(), target, duration, move);
        _sliderTween.OnComplete([this, type, updateScrollView] { FinishRoomView(type, updateScrollView); });
    }
    Hub().RoomManager().UpdateRoomCameraView(type);
}

void MakeoverMenu::FinishRoomView(RoomViewType type, bool updateScrollView) {
    SliderVisible(false);
    if (type == RoomViewType::Full) return;
    // A caller can decline the refresh, but Mini with fewer than three cards gets it all the same.
    if (updateScrollView ||
        (type == RoomViewType::Mini && Owner().GetAllBelow<EconomyItem>(false).size() < CardsToFillList))
        UpdateScrollViewBounds();
}

void MakeoverMenu::UpdateScrollViewBounds() {
    if (auto* list = Owner().GetBelow<engine::ScrollView>(false)) list->UpdateBounds();
}

void MakeoverMenu::SliderVisible(bool value) {
    if (_slider) _slider->SetEnabled(value);
}

// Its grip goes too: a slider that could be dragged but never snapped would leave the cards half hidden.
void MakeoverMenu::SetSliderInteractable(bool value) {
    _sliderInteractable = value;
    auto* slider = Owner().Get<engine::Slider>();
    if (!slider) return;
    slider->interactable = value;
    if (slider->area) slider->area->Owner().SetActive(value);
}

}  // namespace game
