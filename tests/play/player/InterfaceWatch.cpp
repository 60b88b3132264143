/*
 * Watches the interface frame by frame and reports to the journal when it stays in a state that a
 * player should not be left in. The first frame with a game looks up the objects to watch; from
 * then on each frame folds what is active into a set of bits. When the set changes, the old one is
 * judged before the new one replaces it, and the change is counted and noted. Judging also runs at
 * regular intervals, and a rule fails only once it has been broken for longer than its allowance.
 */
#include "play/player/InterfaceWatch.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>

#include "engine/animation/Timeline.h"
#include "engine/scene/World.h"
#include "game/activities/live/ReplyToChatPopMenu.h"
#include "game/activities/live/RewardReplyToChatPopMenu.h"
#include "game/activities/minigames/GameMiniManager.h"
#include "game/activities/story/StoryMenu.h"
#include "game/activities/story/StoryPopupMenu.h"
#include "game/activities/trivia/TriviaPopMenu.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/RoomManager.h"
#include "game/tutorial/GameTutorialManager.h"
#include "game/ui/FooterMenu.h"
#include "game/ui/InputPopupMenu.h"
#include "game/ui/ItemUnlockPopupMenu.h"
#include "game/ui/MakeoverMenu.h"
#include "game/ui/MenuManager.h"
#include "game/ui/NewShowPopupMenu.h"
#include "game/ui/OfflineEarningPopupMenu.h"
#include "game/ui/OptionalPopupMenu.h"
#include "game/ui/RevealPopupMenu.h"
#include "game/ui/SettingMenu.h"

namespace player {
namespace {

using engine::IsActive;
using game::Hub;

// Several objects may share a bit, as the popups do, so counting bits counts kinds of screen and
// not objects. Settings and Stories belong to both groups below: each is a main screen and also
// fills the stage.
enum Shown : unsigned {
    Footer = 1U << 0,
    MainScreen = 1U << 1,
    Settings = 1U << 2,
    Stories = 1U << 3,
    Dialogue = 1U << 4,
    Chooser = 1U << 5,
    Unlock = 1U << 6,
    Reveal = 1U << 7,
    NextShow = 1U << 8,
    Preview = 1U << 9,
    StoryScreen = 1U << 10,
    Letter = 1U << 11,
    Reply = 1U << 12,
    Minigame = 1U << 13,
    CutScene = 1U << 14,
    Popup = 1U << 15,
    Pointer = 1U << 16,
    Lock = 1U << 17,
    Loading = 1U << 18,
    Ad = 1U << 19,
    Mail = 1U << 20,
    OpenIcons = 1U << 21,

    Screens = MainScreen | Settings | Stories,
    // Each of these has the stage to itself.
    Scenes = Settings | Stories | Dialogue | Chooser | Unlock | Reveal | NextShow | Preview | StoryScreen | Letter |
             Reply | Minigame | CutScene,
};

const std::vector<game::FocusingData>& Rooms() {
    return Hub().RoomManager().cameraFocusing;
}

// Searches from the parent of the cutscene, so that a timeline beside it counts as well.
bool IsRevealPlaying() {
    const engine::Object* reveal = engine::Find("Reveal/Cutscene");
    return reveal &&
           std::ranges::any_of(reveal->Parent()->GetAllBelow<engine::Timeline>(false), &engine::Timeline::IsPlaying);
}

bool HasOpenIcons() {
    return std::ranges::any_of(Rooms(),
                               [](const auto& room) { return room.database && room.database->m_icons.IsGroupOpen(); });
}

// The names are gathered over all rooms, so a card that is active in the lists of two rooms is a
// twin too.
bool HasTwinCards() {
    std::set<std::string> names;
    for (const game::FocusingData& room : Rooms())
        if (room.database)
            for (const engine::Object* card : room.database->m_content->Children())
                if (card->ActiveSelf() && !names.insert(card->Name()).second) return true;
    return false;
}

// The comparison works both ways: the list of the current room must be active and that of any
// other room must not. Rooms without a database have no list and pass.
bool ShowsOnlyItsOwnCards() {
    return std::ranges::all_of(Rooms(), [](const game::FocusingData& room) {
        return !room.database || IsActive(room.database->m_content) == Hub().RoomManager().IsRoom(room.room);
    });
}

// Exactly one room camera may be active, it must belong to the current room, and it must not be
// the texting view. The live camera must also lie under "RoomCamera/", since an active room camera
// need not be the one in use.
bool HasTheRoomsOwnCamera() {
    using enum game::RoomViewType;
    int cameras = 0;
    for (const game::FocusingData& room : Rooms())
        for (const auto view : {UI, Full, Mini, Texting}) {
            if (!IsActive(room.Camera(view))) continue;
            if (view == Texting || !Hub().RoomManager().IsRoom(room.room)) return false;
            ++cameras;
        }
    const engine::Object* live = Hub().GetCurrentVirtualCamera();
    return cameras == 1 && live && live->Path().find("RoomCamera/") != std::string::npos;
}

bool IsTaskCutscenePlaying() {
    return std::ranges::any_of(Rooms(),
                               [](const auto& room) { return room.database && room.database->IsInCutscene(); });
}

// The two sides must differ: the catalogue is on show in every room but Main, and hidden there.
bool TrayFitsTheRoom() {
    return IsActive(engine::Find("Drawer/Backdrop/Catalogue")) != Hub().RoomManager().IsRoom(game::Room::Main);
}

}  // namespace

void InterfaceWatch::FindParts() {
    const game::MenuManager& menus = Hub().MenuManager();
    const auto add = [this](const char* name, Shown bit, engine::Object* object) {
        // A part that was renamed or removed must stop the run here; skipped, it would never set
        // its bit and its rules would be judged on a false picture.
        if (!object) throw std::logic_error(std::string("the interface has no ") + name);
        _parts.push_back({name, bit, object});
    };
    add("footer", Footer, &menus.footerMenu->Owner());
    add("main", MainScreen, &menus.makeoverMenu->Owner());
    add("settings", Settings, &menus.settingMenu->Owner());
    add("stories", Stories, &menus.storyMenu->Owner());
    add("dialogue", Dialogue, Hub().GameTutorialManager().m_dialogueRoot);
    add("chooser", Chooser, &menus.decoOptionPopup->Owner());
    add("unlock", Unlock, &menus.itemUnlock->Owner());
    add("reveal", Reveal, &menus.revealPopup->Owner());
    add("next-show", NextShow, &menus.newShowPopup->Owner());
    add("preview", Preview, &menus.previewPopup->Owner());
    add("story-screen", StoryScreen, &menus.storyPopup->Owner());
    add("letter", Letter, menus.m_minigames->Child("Conference/Open"));
    add("letter", Letter, menus.m_minigames->Child("Photoshoot/Open"));
    add("reply", Reply, &menus.replyToChatPopUp->Owner());
    add("reply-result", Reply, &menus.rewardReplyToChatPopUp->Owner());
    add("offline", Popup, &menus.offlineEarningPopup->Owner());
    add("name", Popup, &menus.inputPopup->Owner());
    add("trivia", Popup, &menus.triviaPopUp->Owner());
    add("before-break", Popup, &menus.preFSPopup->Owner());
    add("after-break", Popup, &menus.postFSPopup->Owner());
    for (const char* popup : {"Missions", "Epics", "Shop", "ResetPopup"})
        add(popup, Popup, engine::Find(std::string("Popups/") + popup));
    add("pointer", Pointer, engine::Find("Pointer/Zone"));
    add("lock", Lock, menus.m_lockScreen);
    add("loading", Loading, engine::Find("Menus/LoadingRoom"));
    add("ad", Ad, engine::Find("HouseAd/Screen"));
    add("mail", Mail, engine::Find("MailButton"));
}

void InterfaceWatch::AfterFrame() {
    constexpr int FramesBetweenChecks = 15;
    if (!game::GameManager::Exists()) return;
    // Done here and not in the constructor, because the parts are reached through the game's hub,
    // which the check above waits for.
    if (_parts.empty()) FindParts();
    Follow();
    if (engine::Time().frame % FramesBetweenChecks == 0) Judge();
}

void InterfaceWatch::Follow() {
    unsigned shown = 0;
    std::string names;
    const auto see = [&](bool isShown, unsigned bit, std::string_view name) {
        if (!isShown) return;
        shown |= bit;
        names.append(" ").append(name);
    };
    for (const Part& part : _parts) see(IsActive(part.object), part.bit, part.name);
    see(Hub().GameMiniManager().IsUnderWay(), Minigame, "minigame");
    see(HasOpenIcons(), OpenIcons, "open-icons");
    // Needs the footer's bit, so it comes after the loop over the parts. A reveal starts to count
    // once the footer is hidden, but Shows reads the previous frame's set, so one already counted
    // stays counted if the footer returns. That lets the rule about the interface showing through
    // a scene catch it.
    see((!(shown & Footer) || Shows(CutScene)) && IsRevealPlaying(), CutScene, "cut-scene");
    // Compares bits, not names: if the shop replaces the missions within one frame, the popup bit
    // stays set and no change is counted or noted.
    if (shown == _shown) return;
    // The rules are judged every quarter of a second, and a screen may come and go between two checks: what was
    // shown until this frame is judged too, or a rule that held in between would seem never to have held.
    Judge();
    _shown = shown;
    ++_changes;
    _journal->Note("shows" + names);
}

bool InterfaceWatch::IsAtRest() const {
    // Only the mail button is ignored. Any other bit, such as the pointer, a popup or open icons,
    // means that the game is not at rest.
    return (_shown & ~Mail) == (Footer | MainScreen) && Hub().RoomManager().IsRoomLoaded();
}

std::string_view InterfaceWatch::Moment() const {
    if (!game::GameManager::Exists()) return "elsewhere";
    // The first match wins, so an ad over a minigame counts as an ad. Cutscenes of tasks have no
    // bit of their own and are asked for directly.
    if (Shows(Ad)) return "ad";
    if (Shows(Minigame | Letter)) return "minigame";
    if (Shows(CutScene | StoryScreen) || IsTaskCutscenePlaying()) return "cut scene";
    if (Shows(Dialogue | Pointer)) return "tutorial";
    return "elsewhere";
}

void InterfaceWatch::Judge() {
    const bool atRest = IsAtRest();
    // The position in this list ties a rule to its entry in _keptAt, so the order must be the same
    // at every call. The footer may stay visible with Settings, Reveal and NextShow, which is why
    // the rule about showing through leaves them out.
    const Rule rules[] = {
        {"the interface stays hidden", 20, !Shows(Footer | Scenes | Popup | OpenIcons)},
        {"the screen stays locked", 5, Shows(Lock | Loading)},
        {"no screen, or two", 1, std::popcount(_shown & Screens) != 1},
        {"two scenes at once", 2, std::popcount(_shown & Scenes) > 1},
        {"the interface shows through a scene", 2, Shows(Footer) && Shows(Scenes & ~(Settings | Reveal | NextShow))},
        {"the hand points at something under a popup", 2,
         Shows(Pointer) && Shows(Popup) && !IsActive(engine::Find("Popups/Epics"))},
        {"a card is there twice", 1, HasTwinCards()},
        {"the wrong cards are listed", 1, atRest && !ShowsOnlyItsOwnCards()},
        {"the tray does not fit the room", 1, atRest && !TrayFitsTheRoom()},
        {"the camera is not the room's", 2, atRest && !HasTheRoomsOwnCamera()},
        {"the customer is out of sight", 2, atRest && !IsActive(engine::Find("Player/Character"))},
    };
    const double now = engine::Time().game;
    // Only the first call adds entries, and they start at the present, so no rule begins with time
    // already against it.
    _keptAt.resize(std::size(rules), now);
    for (size_t i = 0; i < std::size(rules); ++i) {
        if (!rules[i].broken) _keptAt[i] = now;
        // A rule that holds has just been set to now and cannot fail. If the lock last held its
        // rule at 100 seconds, a check at 105 still passes and one at 105.25 fails.
        if (now - _keptAt[i] > rules[i].seconds) _journal->Fail(rules[i].fault);
    }
}

}  // namespace player
