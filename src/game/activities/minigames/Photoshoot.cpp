// Setting the shoot up, and its two tutorials.
#include "game/activities/minigames/Photoshoot.h"

#include <array>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/device/Preferences.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyCustomDatabase.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/tutorial/TutorialKeys.h"
#include "game/ui/ConfirmPopupMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/OptionalPopupMenu.h"

namespace game {
namespace {

constexpr std::string_view PlainTheme = "STUDIO";  // for a chapter without sets, or a theme without scenery
// The outfits that the pictures of the dates' stories name.
constexpr std::string_view FirstDateOutfit = "FirstDate";
constexpr std::string_view SecondDateOutfit = "SecondDate";

// Materials are shared, so a lipstick tried on the copy would stay on the customer.
void GiveOwnMaterials(engine::Object& figure) {
    std::map<engine::MaterialRef, engine::MaterialRef> copies;
    for (engine::MeshRenderer* renderer : figure.GetAllBelow<engine::MeshRenderer>()) {
        if (!renderer->GetMaterial()) continue;
        engine::MaterialRef& copy = copies[renderer->GetMaterial()];
        if (!copy) copy = std::make_shared<engine::Material>(*renderer->GetMaterial());
        renderer->SetMaterial(copy);
    }
}

}  // namespace

void Photoshoot::Created() {
    defaultPosBot = m_rectBot->anchoredPosition;
    defaultPosTop = m_rectTop->anchoredPosition;
}

void Photoshoot::Show(int count, double incomePerSecond, double incomePerSecondExtra, const std::string& /*customer*/,
                      int /*milestone*/, int /*reactionNumber*/, const std::function<void(bool)>& /*finish*/) {
    Begin(count, incomePerSecond, incomePerSecondExtra);
}

void Photoshoot::Hide() {
    MinigameBase::Hide();
    engine::SetActive(_character, true);
}

std::string Photoshoot::Info() const {
    return _gameset ? std::to_string(_gameset->ID()) : std::string();
}

std::string Photoshoot::Theme() const {
    return _gameset ? _gameset->Theme() : std::string(PlainTheme);
}

void Photoshoot::PostLoadRoomScene(const std::string& sceneName) {
    MinigameBase::PostLoadRoomScene(sceneName);
    // Her dates end with her final reveal: a shoot after it is a shoot and no more.
    const engine::Preferences& preferences = engine::TheDevice().preferences;
    if (Hub().GameState().RevealViewed())
        _date = Date::None;
    else if (!preferences.Has(TutorialKeys::PhotoShoot))
        _date = Date::First;
    else if (GameMiniManager::ShowDating2() && !preferences.Has(TutorialKeys::SecondDate))
        _date = Date::Second;

    if (engine::Object* stand = Find("LookAtCamera")) {
        CopyCharacter(*stand);
        const GameState& state = Hub().GameState();
        _gameset = MainDatabase::GetMinigameByMilestone(state.Customer, state.GetMilestone(), true, true);
        if (_gameset && _date != Date::None) _gameset->SetTheme(_date == Date::First ? "CITY" : "BEACH");
        InitPhotoshoot();
        EconomyCustomDatabase::Set(stand, _characterClone,
                                   _characterClone ? _characterClone->FindBelow("FaceRoot") : nullptr);
    }
    CheckTutorial();
}

void Photoshoot::CopyCharacter(engine::Object& stand) {
    if (!_character) return;
    _characterClone = _character->Copy(stand);
    _characterClone->position = engine::Vec3(0);
    _characterClone->rotation = engine::NoRotation;
    GiveOwnMaterials(*_characterClone);
    _character->SetActive(false);
    _characterAnimator = _characterClone->Get<engine::Animator>();
    engine::LendLook(*_character, *_characterClone);  // the option buttons show her as she stands here
}

void Photoshoot::InitPhotoshoot() {
    m_rectBot->anchoredPosition = defaultPosBot;
    m_rectTop->anchoredPosition = defaultPosTop;
    engine::Object* scenery = Find(Theme());
    engine::SetActive(scenery ? scenery : Find(PlainTheme), true);
    m_themeName->SetText(Theme());
    m_confirmPopup->Get<ConfirmPopupMenu>()->Set([this] { ShootingPlay(); }, [this] { Remakeover(); });

    _minigameCanvas = Find("Canvas");
    if (!_minigameCanvas) return;
    engine::SetActive(_minigameCanvas->Child("Prepare"), true);
    dotParent = _minigameCanvas->Child("Prepare/Bot/Page");
    if (!dotParent) return;
    dotParent->SetActive(true);
    if (_gameset) {
        for (const Optionset& task : _gameset->Makeup()) AddTask(task, true);
        for (const Optionset& task : _gameset->Cloth()) AddTask(task, false);
    }
    m_optionalPopup->SetListener([this](int answer) { OptionSelected(answer); }, [this] { OptionYes(); }, {});
    NextOption();
    if (_minigameCanvas->Child("Result")) AddResultPages();
}

void Photoshoot::CheckTutorial() {
    if (_date == Date::None) return;
    using Outfit = std::array<size_t, 4>;
    const Outfit outfit = _date == Date::First ? Outfit{1, 1, 3, 3} : Outfit{1, 2, 1, 1};

    int step = 2;  // after the mail button and the invitation
    const auto pointAt = [&](engine::Rect* target) {
        Hub().GameTutorialManager().AddPhotoShootTutorial(target, step++);
    };
    pointAt(locationRects);
    for (const size_t option : outfit) {
        pointAt(listOptionRects.at(option - 1));
        pointAt(confirmBtnRects);
    }
    pointAt(shootingPlayBtnRects);
    pointAt(starGroupRects);
    _finish.Add(*this, [this](bool) { FinishDate(); });
}

// Her date's story comes after this scene is gone, and shows her as she was photographed. Nothing of it is saved: the
// story counts as seen as it opens, so a later run never shows it again.
void Photoshoot::KeepDateOutfit() const {
    if (_date == Date::None || !_characterClone) return;
    const std::string_view outfit = _date == Date::First ? FirstDateOutfit : SecondDateOutfit;
    engine::KeepOutfit(Hub().GameState().Customer, std::string(outfit), *_characterClone);
}

void Photoshoot::FinishDate() {
    engine::TheDevice().preferences.SetInt(_date == Date::First ? TutorialKeys::PhotoShoot : TutorialKeys::SecondDate,
                                           1);
    GameMiniManager::SetShowTutorial(false);
    if (_date == Date::First)
        Hub().MenuManager().DisplayStoryPopup(4, {});
    else
        Hub().RoomManager().ShowDateStory();
}

}  // namespace game
