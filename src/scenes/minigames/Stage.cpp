/*
 * Builds the common ground of the minigame scenes: a loaded model, a canvas with looping music,
 * and the two reward buttons. LoadStage comes first, since StageNode looks its nodes up in the
 * model that LoadStage puts under the scene's top. AddClaims then joins a pair of buttons to a
 * menu that the caller owns.
 */
#include "scenes/minigames/Stage.h"

#include "engine/graphics/Model.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/services/SoundHandler.h"
#include "game/services/SoundMarkerHandler.h"
#include "game/ui/AdsPopupMenu.h"
#include "scenes/game/GameSceneParts.h"

namespace scenes {
namespace {

// A cut scene leaves the game's money and milestones on screen, but a minigame needs their place.
class HeadBarCover : public engine::Component {
    void Activated() override {
        // Without a bar in the world the handle stays empty, and both callbacks leave things as
        // they are.
        if (engine::Object* bar = engine::Find("Menus/HeadBar")) _bar = Widget(*bar).Get<engine::CanvasGroup>();
        if (_bar) _bar->alpha = 0;
    }
    void Deactivated() override {
        if (_bar) _bar->alpha = 1;
    }

    engine::Handle<engine::CanvasGroup> _bar;
};

}  // namespace

Widget LoadStage(engine::Scene& scene, const std::string& name) {
    engine::LoadModel("models/" + name + "/scene.json", scene.Top());
    const Widget canvas = scene.AddRoot("Canvas");
    canvas.Rect();
    canvas.Add<engine::Canvas>(MinigameSortOrder);
    canvas.Add<HeadBarCover>();
    canvas.Add<game::SoundHandler>().m_soundData[game::SOUND_PLAY::ENABLED] = {
        {.audio = name, .music = true, .loop = true}};
    // Comes after AddRoot, so that the canvas gets a marker handler like the other roots.
    for (engine::Object* root : scene.Roots()) root->Add<game::SoundMarkerHandler>();
    return canvas.Blocking();
}

engine::Object& StageNode(const engine::Scene& scene, std::string_view path) {
    engine::Object* node = scene.Top().Child(path);
    if (!node) throw engine::AssetError(scene.Name(), "its model lacks the node " + std::string(path));
    return *node;
}

void AddClaims(Widget parent, game::AdsPopupMenu& menu) {
    // Both flags are cleared before the buttons exist, so no press can meet the menu's earlier
    // settings.
    menu.m_autoHide = false;
    menu.checkShowScreen = false;
    const RewardButtons buttons = AddRewardButtons(parent, menu);
    buttons.claim.OnClick(menu, &game::AdsPopupMenu::OnBack).AsBack();
    buttons.watch.OnClick(menu, &game::AdsPopupMenu::OnOK);
}

}  // namespace scenes
