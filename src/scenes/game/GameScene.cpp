/*
 * Assembles the game scene: first the hub object with its managers, then the main camera, then the
 * canvas with its layers, and at last the screens inside those layers. AddInterface gathers
 * references to the hub and the layers in a GameSceneParts, which nearly every later builder
 * receives. The order of the calls matters twice over: a builder can use only what exists already,
 * and among the children of one layer the later ones are drawn over the earlier.
 */
#include "scenes/game/GameScene.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraDirector.h"
#include "engine/ui/Raycaster.h"
#include "game/activities/live/GameLiveManager.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/trivia/TriviaManager.h"
#include "game/content/DatabaseManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameOfflineEarningManager.h"
#include "game/core/GamePoolingManager.h"
#include "game/core/GameProfileManager.h"
#include "game/room/RoomManager.h"
#include "game/services/ATTManager.h"
#include "game/services/GameAdsManager.h"
#include "game/services/GameAnalyticsManager.h"
#include "game/services/GameHapticManager.h"
#include "game/services/GamePNManager.h"
#include "game/services/GameReviewManager.h"
#include "game/services/GameSoundManager.h"
#include "game/services/SoundMarkerHandler.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/OptionalPopupMenu.h"
#include "scenes/activities/Activities.h"
#include "scenes/economy/Catalogues.h"
#include "scenes/game/CrossPromotion.h"
#include "scenes/game/DebugScreens.h"
#include "scenes/game/GemPopups.h"
#include "scenes/game/HouseAdScreen.h"
#include "scenes/game/HubSettings.h"
#include "scenes/game/StoryParts.h"
#include "scenes/kit/Kit.h"
#include "scenes/menus/MenuScreens.h"
#include "scenes/menus/OptionChooser.h"

namespace scenes {

namespace {

// The fold over the comma operator runs from left to right, so the managers are added in the order
// in which they are listed.
template <class... Managers>
void AddAll(engine::Object& hub) {
    (hub.Add<Managers>(), ...);
}

engine::Object& AddHub(engine::Scene& scene) {
    using namespace game;
    engine::Object& hub = scene.AddRoot("GameManager");
    // GameSceneParts::Manager() dereferences whatever the hub returns, so a manager that a builder
    // asks for has to be in this list.
    AddAll<GameManager, MenuManager, ATTManager, GameSoundManager, GameHapticManager, GameAnalyticsManager,
           GameAdsManager, GameTutorialManager, DatabaseManager, RoomManager, GamePoolingManager, GamePNManager,
           GameOfflineEarningManager, GameLiveManager, GameReviewManager, TriviaManager, GameProfileManager,
           GameMiniManager, GameEventManager>(hub);
    return hub;
}

void AddMainCamera(engine::Scene& scene) {
    engine::Object& camera = scene.AddRoot("MainCamera");
    camera.Add<engine::Camera>().isMain = true;
    camera.Add<engine::CameraDirector>();
}

GameSceneParts AddInterface(engine::Scene& scene, engine::Object& hub) {
    // The menu manager is taken from the hub, which must therefore be complete before this runs.
    auto& menus = *hub.Get<game::MenuManager>();
    const Widget canvas = Layer(scene.Top(), "Menus", ScreensSortOrder);
    menus.m_canvas = canvas;
    menus.uiRaycaster = canvas.Add<engine::Raycaster>();
    canvas.Add<game::SoundMarkerHandler>();

    int order = PopupsSortOrder;
    // Layers made with `below` are plain groups of the canvas and share its sort order of 0. Each
    // one made with `above` is a canvas layer with the next number, from 20 for the popups to 27
    // for the house ad, which leaves 10 free for a minigame.
    const auto below = [&](const char* name) -> engine::Object& { return Group(canvas, name); };
    const auto above = [&](const char* name) -> engine::Object& { return Layer(canvas, name, order++); };
    // A braced list is evaluated from top to bottom, so these lines also create the layers, in
    // drawing order. The tray depends on it: it looks up "MainScreen" by name, which the line
    // before has just made. Moving a line changes what covers what.
    const GameSceneParts parts{
        .scene = scene,
        .hub = hub,
        .menus = menus,
        .canvas = canvas,
        .roomInput = below("RoomInput"),
        .changeIcons = below("ChangeIcons"),
        .liveStream = below("LiveStream"),
        .mainScreen = below("MainScreen"),
        .tray = BuildMainScreen(canvas.Child("MainScreen"), menus),
        .headBar = below("HeadBar"),
        .footer = below("Footer"),
        .effects = below("Effects"),
        .screens = below("Screens"),
        .popups = above("Popups"),
        .dialogue = above("Dialogue"),
        .storyScreens = above("StoryScreens"),
        .clickZone = above("Pointer"),
        .overlay = above("Overlay"),
        .lockScreen = above("LockScreen"),
        .loadingRoom = above("LoadingRoom"),
        .houseAd = above("HouseAd"),
    };
    // The coins and gems fly in a group of their own, made before the toasts, so that a toast stays over the coins
    // of its claim and its figure readable.
    menus.m_pooling = Group(parts.effects, "Flights");
    // While it is shown, the lock screen catches the taps meant for the layers under it.
    menus.m_lockScreen = Widget(parts.lockScreen).Blocking().Hidden();
    return parts;
}

void AddDecoChooser(const GameSceneParts& parts) {
    // It goes into the popups layer before the catalogues, the gem popups and the offers, so those
    // lie over it where they share that layer.
    auto& chooser = AddOptionChooser(parts.popups, "DecoChooser", "Pick your favourite");
    Widget(chooser.Owner()).Blocking();
    parts.menus.decoOptionPopup = chooser;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    engine::Object& hub = AddHub(scene);
    AddMainCamera(scene);
    // The struct holds references, not copies, so the builders below all work on the same layers
    // and the same menu manager.
    const GameSceneParts parts = AddInterface(scene, hub);

    BuildHubSettings(parts);
    BuildMainScreenControls(parts);
    BuildHeadBar(parts);
    BuildFooter(parts);
    BuildSettings(parts);
    BuildRoomLoadingScreen(parts);
    AddDecoChooser(parts);

    // The catalogues, the story and the activities.
    BuildCatalogues(parts);
    BuildDialogueBubbles(parts);
    BuildStoryScreens(parts);
    BuildStoryChooser(parts);
    BuildGemPopups(parts);
    BuildCrossPromotion(parts);
    BuildActivities(parts);
    BuildDebugScreens(parts);

    // These come last, as they may open over any other popup.
    BuildShowPopups(parts);
    BuildOfferPopups(parts);
    BuildNoticePopups(parts);
    BuildClickZone(parts);
    // The advert screen needs nothing from the rest of the scene, so it gets its layer alone.
    BuildHouseAdScreen(parts.houseAd);
}

}  // namespace scenes
