#pragma once

#include "engine/graphics/RenderTexture.h"
#include "game/activities/minigames/MinigameBase.h"
#include "game/content/Minigameset.h"

namespace engine {
class Rect;
class SnapCarousel;
class Text;
}  // namespace engine

namespace game {

class OptionalPopupMenu;

// The player dresses a copy of the customer for a theme, task by task; then photos are taken, and the outfit is
// scored. The first two shoots of the first chapter are her dates, with a fixed theme and three stars.
class Photoshoot : public MinigameBase {
public:
    template <class T>
    using Ref = engine::Handle<T>;

    void Show(int count, double incomePerSecond, double incomePerSecondExtra, const std::string& customer,
              int milestone, int reactionNumber, const std::function<void(bool)>& finish) override;
    void PostLoadRoomScene(const std::string& sceneName) override;
    void Hide() override;
    std::string Info() const override;

    // Choosing (PhotoshootChoosing.cpp)
    void MoveTo(int index);  // back to a task that has been shown
    void OptionSelected(int answer);
    void OptionYes();
    void Remakeover();
    int OptionsNumber() const { return static_cast<int>(_taskset.size()); }

    // Shooting and the result (PhotoshootShooting.cpp)
    void ShootingPlay();
    void SnapRelease(int index);
    static int FindRandom(int old, int max);  // an index below `max` other than `old`

    Ref<engine::Object> m_dot;                  // a template with the children "Active" and "Selected"
    std::vector<Ref<engine::Object>> m_styles;  // at least two, each holding a virtual camera
    std::vector<Ref<engine::Object>> m_stars;
    float m_styleDuration = 5;
    float m_shutterDuration = 0.5f;
    float m_nextOptionDelayTime = 0.5f;
    int m_poseCount = 3;
    int m_maxPoint = 3;
    Ref<engine::Object> m_nodeResult;  // a template: the marker of a page, with the child "Active"
    Ref<engine::Object> m_nodeResultContent;
    Ref<engine::Object> m_captureResult;  // a template: a page, with an image on "Photo"
    Ref<engine::Object> m_captureResultContent;
    Ref<engine::Animator> m_shutterAnimator;  // also has a "Photo" below it
    Ref<engine::SnapCarousel> m_snap;
    Ref<engine::Object> m_lookat;  // turns towards each style's camera
    Ref<engine::Object> m_next;
    Ref<engine::Object> m_previous;
    Ref<engine::Text> m_themeName;
    Ref<engine::Rect> m_rectBot;
    Ref<engine::Rect> m_rectTop;
    Ref<OptionalPopupMenu> m_optionalPopup;
    Ref<engine::Object> m_camMakeup;
    Ref<engine::Object> m_camCloth;
    Ref<engine::Object> m_confirmPopup;  // carries a ConfirmPopupMenu
    engine::Event<int, int> onShot;      // a pose begins: its number from 1, and how many there are

    // The tutorial's targets
    Ref<engine::Rect> locationRects;
    std::vector<Ref<engine::Rect>> listOptionRects;
    Ref<engine::Rect> confirmBtnRects;
    Ref<engine::Rect> shootingPlayBtnRects;
    Ref<engine::Rect> starGroupRects;

private:
    enum class Date { None, First, Second };

    struct TaskSet {
        void SetActive(bool active);

        Optionset Task;
        bool IsMakeup;
        Ref<engine::Object> Dot;
        int Option;           // below 1 while none is chosen
        bool Active = false;  // it has been shown
    };

    void Created() override;
    void CopyCharacter(engine::Object& stand);
    void InitPhotoshoot();
    void CheckTutorial();
    void KeepDateOutfit() const;
    void FinishDate();
    std::string Theme() const;

    void AddTask(const Optionset& task, bool isMakeup);
    void ShowOptionsPopup();
    void ShowOption(const std::string& map, int answer);
    void NextOption();

    void AddResultPages();
    engine::Routine TakePhotos();
    void BeginShot();
    void TakePhoto();
    void AimPhotoCamera(engine::RenderTextureRef target);
    void HideShutter();
    void SetPose(int pose);
    void ShowShootingResult();

    MinigamesetRef _gameset;
    Date _date = Date::None;
    Ref<engine::Object> _minigameCanvas;
    Ref<engine::Object> _characterClone;
    Ref<engine::Object> dotParent;
    engine::Vec2 defaultPosBot{0};
    engine::Vec2 defaultPosTop{0};

    std::vector<TaskSet> _taskset;  // makeup first
    size_t _currentOptions = 0;
    int _currentOption = 0;
    int _choosersShown = 0;

    bool _isShooting = false;
    std::vector<engine::RenderTextureRef> _renderTargets;
    std::vector<Ref<engine::Object>> _elements;
    std::vector<Ref<engine::Object>> _nodeResults;
    size_t _rtCurrent = 0;
    int _styleOld = -1;
    int _poseOld = -1;
};

}  // namespace game
