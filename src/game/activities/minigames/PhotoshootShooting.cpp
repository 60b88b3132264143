// Taking the photos, and showing them with the stars and the reward.
#include "engine/animation/Animator.h"
#include "engine/device/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/VirtualCamera.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SnapCarousel.h"
#include "game/activities/minigames/Photoshoot.h"
#include "game/activities/minigames/PhotoshootScore.h"
#include "game/core/GameManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/ui/AdsPopupMenu.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.1f;

// Serves both the result pages and the shutter. Null means that there is no "Photo" below the
// frame or that it carries no image, so callers must check.
engine::Image* PhotoOf(const engine::Object& frame) {
    const engine::Object* photo = frame.FindBelow("Photo");
    return photo ? photo->Get<engine::Image>() : nullptr;
}

}  // namespace

int Photoshoot::FindRandom(int old, int max) {
    const int drawn = engine::TheDevice().random.Range(0, 100) % max;
    if (drawn != old) return drawn;
    // Instead of drawing again, a repeat steps to the neighbour: 2 becomes 1, and 0 becomes 1.
    // That is why `max` must be at least 2, since with 1 the result would be out of range. An
    // `old` of -1 never matches a draw, so the first one is kept.
    return old > 0 ? old - 1 : old + 1;
}

void Photoshoot::AddResultPages() {
    for (int i = 0; i < _count; ++i) {
        // One marker and one page are made per photo, in the same order, so that a page's index
        // also finds its marker in SnapRelease.
        _nodeResults.emplace_back(m_nodeResult->Copy(*m_nodeResultContent));
        engine::Object& page = m_captureResult->Copy(*m_captureResultContent);
        _elements.emplace_back(page);
        engine::Image* photo = PhotoOf(page);
        if (!photo) continue;
        // As many pixels as the photo covers on the screen, and no more: each is drawn anew for every shot.
        const engine::Vec2 size = glm::ceil(engine::RectOf(photo->Owner()).Size() * engine::Canvas::Scale());
        _renderTargets.push_back(engine::MakeRenderTexture(static_cast<int>(size.x), static_cast<int>(size.y)));
        photo->SetTexture(_renderTargets.back());
    }
}

void Photoshoot::ShootingPlay() {
    // The flag is tested and set in one step, so a second press cannot start another routine
    // beside the running one.
    if (std::exchange(_isShooting, true)) return;
    engine::Invoke(_fade, FadeSeconds);
    Hub().GameAnalyticsManager().PhotoshootTakePhoto(_totalReward, Theme());
    KeepDateOutfit();
    engine::SetActive(_minigameCanvas->Child("Prepare"), false);
    engine::SetActive(Find("RTCamera"), true);
    const engine::Object* set = Find("PlayerPhoto");
    if (!set) return;
    engine::SetActive(set->Child("Backdrop"), false);

    StartRoutine(TakePhotos());
}

// In game time, and a frame apart at least: after a stay in the background, delayed calls would all fall due at once,
// and the photos would never be drawn.
engine::Routine Photoshoot::TakePhotos() {
    // `due` is a running deadline, not a fresh delay, so a late frame shortens the next wait
    // instead of pushing back the whole shoot. With 5 and 0.5 seconds, the photos fall due at 5
    // and 10.5 seconds after the start, and the second shot begins at 5.5.
    double due = engine::Time().game;
    for (_rtCurrent = 0; std::cmp_less(_rtCurrent, _count); ++_rtCurrent) {
        BeginShot();
        due += m_styleDuration;
        co_await engine::Seconds(due - engine::Time().game);
        TakePhoto();
        due += m_shutterDuration;
        co_await engine::Seconds(due - engine::Time().game);
    }
    ShowShootingResult();
}

void Photoshoot::BeginShot() {
    HideShutter();
    _styleOld = FindRandom(_styleOld, static_cast<int>(m_styles.size()));
    engine::Object* style = m_styles[static_cast<size_t>(_styleOld)];
    for (engine::Object* other : m_styles) other->SetActive(other == style);
    if (const auto* camera = style->GetBelow<engine::VirtualCamera>()) {
        const engine::Vec3 eye = camera->Owner().WorldPosition();
        // The target is taken at the height of m_lookat itself, so it turns sideways towards the
        // camera without tilting up or down.
        m_lookat->FaceTowards({eye.x, m_lookat->WorldPosition().y, eye.z});
    }
    _poseOld = FindRandom(_poseOld, m_poseCount);
    // FindRandom counts from 0 but the poses used here count from 1, because 0 is the value that
    // ShowShootingResult sets once the shoot is over. With three poses, a draw of 2 becomes pose
    // 3.
    SetPose(_poseOld + 1);
    AimPhotoCamera(nullptr);
    onShot.Raise(static_cast<int>(_rtCurrent) + 1, _count);
}

// The texture keeps the last frame drawn before the next shot takes the camera back to the screen.
void Photoshoot::TakePhoto() {
    // If there are fewer textures than shots, the target is null and the camera goes on drawing to
    // the screen.
    const engine::RenderTextureRef target = _rtCurrent < _renderTargets.size() ? _renderTargets[_rtCurrent] : nullptr;
    AimPhotoCamera(target);
    m_shutterAnimator->Owner().SetActive(true);
    m_shutterAnimator->SetBool("Shutter", true);
    // The shutter shows the very texture that the result page uses, so the player sees the photo
    // as it is taken.
    if (engine::Image* photo = PhotoOf(m_shutterAnimator->Owner())) photo->SetTexture(target);
}

void Photoshoot::AimPhotoCamera(engine::RenderTextureRef target) {
    const engine::Object* holder = Find("RTCamera");
    if (auto* camera = holder ? holder->Get<engine::Camera>() : nullptr) camera->SetTargetTexture(std::move(target));
}

void Photoshoot::HideShutter() {
    m_shutterAnimator->SetBool("Shutter", false);
    m_shutterAnimator->Owner().SetActive(false);
}

void Photoshoot::SetPose(int pose) {
    if (_characterAnimator) _characterAnimator->SetInteger("Pose", pose);
}

void Photoshoot::ShowShootingResult() {
    engine::Invoke(_fade, FadeSeconds);
    SetPose(0);
    engine::SetActive(Find("RTCamera"), false);
    HideShutter();
    engine::Object* result = _minigameCanvas->Child("Result");
    if (!result) return;
    result->SetActive(true);
    m_snap->onRelease.Add(*this, &Photoshoot::SnapRelease);
    for (engine::Object* page : _elements) m_snap->PushPage(*page);
    // No page has been released yet, so this call sets the marker and the arrows for the first
    // page.
    SnapRelease(0);

    double score = 0;
    for (const TaskSet& set : _taskset) score += PhotoshootScore::Points(set.Task.Answer(), set.Option);
    _totalReward = engine::TruncateToInt(score);
    // The best score is m_maxPoint for each task: 8 tasks at 3 points make 24, and a score of 17
    // gives three stars. A date shows three stars whatever the score, but its reward still comes
    // from the points.
    const int stars = _date != Date::None ? 3 : PhotoshootScore::Stars(_totalReward, OptionsNumber() * m_maxPoint);
    for (size_t i = 0; i < m_stars.size(); ++i) m_stars[i]->SetActive(std::cmp_less(i, stars));
    OfferReward(*result->Get<AdsPopupMenu>(), "photoshoot", Theme());
}

void Photoshoot::SnapRelease(int index) {
    const int pages = static_cast<int>(_nodeResults.size());
    for (int i = 0; i < pages; ++i)
        engine::SetActive(_nodeResults[static_cast<size_t>(i)]->Child("Active"), i == index);
    // With three pages, index 0 offers only the next arrow and index 2 only the previous one. With
    // no pages, both are hidden.
    m_next->SetActive(index < pages - 1);
    m_previous->SetActive(index > 0);
}

}  // namespace game
