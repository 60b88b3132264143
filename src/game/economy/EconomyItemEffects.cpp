/*
 * Moves the card: a fill that loops while the task earns, the clips of an upgrade, and the delayed
 * exit of a finished card. GeneratorEffectPlay creates the loop if none is running and then works
 * out from the card's status whether it is paused, so it has to run again whenever the status or
 * the activity changes. Each finished lap asks the pool for a money effect, provided the image can
 * be seen in the tab's rectangle.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasExtensions.h"
#include "engine/ui/Rect.h"
#include "game/core/GameManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/economy/EconomyItem.h"

namespace game {

namespace {

constexpr float GeneratorSeconds = 1;
constexpr float HideDelay = 0.4f;

}  // namespace

void EconomyItem::Deactivated() {
    GeneratorEffectPlay(false);
    _isHolding = false;
    // Deactivation has ended the routine that would have done it.
    if (IsCompleted()) Owner().SetActive(false);
}

void EconomyItem::PlayUpgradeAnim() {
    if (m_UpgradeAnimation) m_UpgradeAnimation->Play();
}

void EconomyItem::PlayUpgradeSpeedAnim() {
    if (!engine::IsActive(m_UpgradeSpeed) || !IsInTray(*m_UpgradeSpeed)) return;
    if (auto* animation = m_UpgradeSpeed->Get<engine::ClipPlayer>()) animation->Play();
}

void EconomyItem::PlayHideItem() {
    // An inactive card has nothing to animate, so it skips the delay and the clip.
    if (!Owner().ActiveInScene()) return HideItem();
    // A second call starts the wait afresh instead of leaving two routines to hide the same card.
    _hideRoutine.Stop();
    _hideRoutine = StartRoutine(HideSoon());
}

engine::Routine EconomyItem::HideSoon() {
    co_await engine::Seconds(HideDelay);
    if (m_HideAnimation) {
        m_HideAnimation->Play();
        // With a clip of 0.5 seconds the card goes 0.9 seconds after the call, plus one frame.
        co_await engine::Seconds(m_HideAnimation->DefaultClip()->length);
    }
    co_await engine::NextFrame();
    HideItem();
}

void EconomyItem::HideItem() {
    _hideRoutine.Stop();
    Owner().SetActive(false);
}

void EconomyItem::GeneratorEffect(float seconds) {
    // While a loop exists, a later call changes nothing, not even its duration.
    if (!m_GeneratorImg || _generatorSequence.IsRunning()) return;
    _generatorSequence = engine::Tween::Start(*this, seconds, [this](float t) { m_GeneratorImg->SetFillAmount(t); })
                             .SetEase(engine::Ease::Linear)
                             .LoopForever([this] { EmitIncome(); });
    // Created at rest; GeneratorEffectPlay decides right afterwards whether it may move.
    _generatorSequence.SetPaused(true);
}

void EconomyItem::GeneratorEffectPlay(bool play) {
    GeneratorEffect(GeneratorSeconds);
    // A completed card keeps filling until it is hidden; a locked one, or one without a status
    // yet, stands still.
    _generatorSequence.SetPaused(!play || !IsRunning() || IsLocked() || _currentStatus == Status::None);
}

void EconomyItem::EmitIncome() {
    engine::Object& image = m_GeneratorImg->Owner();
    if (!image.ActiveInScene() || !IsInTray(image)) return;
    Hub().GamePoolingManager().AddGeneratorEffect(engine::Canvas::ToLocal(RectOf(image).WorldPosition()),
                                                  GeneratorSeconds);
}

bool EconomyItem::IsInTray(engine::Object& part) const {
    // Until a tab has bound its rectangle nothing counts as visible, so no effects are sent.
    return _rectContent && engine::CanvasExtensions::IsVisibleFrom(RectOf(part), _rectContent->WorldBox());
}

}  // namespace game
