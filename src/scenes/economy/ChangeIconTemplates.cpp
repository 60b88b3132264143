/*
 * Builds the two icon templates of the room's tabs and the component that fades the layer such
 * icons stand on. Both templates draw their round face through one shared helper and pass the
 * widgets to a game component on their root, which works with them from then on. The fader is
 * independent of the templates: it sits on the layer and derives its opacity in each frame from
 * the tab's group state and the room view.
 */
#include "scenes/economy/ChangeIconTemplates.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyOnScreenItem.h"
#include "game/economy/GroupEconomyOnScreenItem.h"
#include "game/room/RoomManager.h"
#include "scenes/kit/Kit.h"

namespace scenes {

using game::GroupEconomyOnScreenItem;

namespace {

constexpr float IconSize = 104;

// Hides a layer at once when the view changes and brings it back only after the view has held
// still. Alpha is 0 for the first 0.4 s, 0.5 at 0.5 s and 1 from 0.6 s on.
class ViewFader : public engine::Component {
public:
    ViewFader(engine::CanvasGroup& group, game::EconomyDatabase& tab) : _group(group), _tab(tab) {}

private:
    static constexpr float GlideSeconds = 0.4f;  // most of the camera's way
    static constexpr float FadeSeconds = 0.2f;

    void Activated() override { _still = 0; }
    void AfterFrame() override {
        const bool isOpen = _tab->m_icons.IsGroupOpen();
        const bool fits = isOpen || game::Hub().RoomManager().RoomView() == game::RoomViewType::UI;
        // Opening or closing a group restarts the count although the view fits before and after,
        // since the camera travels in between.
        _still = fits && isOpen == _wasOpen ? _still + engine::Time().delta : 0;
        _wasOpen = isOpen;
        _group->alpha = glm::clamp((_still - GlideSeconds) / FadeSeconds, 0.0f, 1.0f);
        // While nothing can be seen, the layer must not catch taps meant for the room.
        _group->blocksPointer = _group->alpha > 0;
    }

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<game::EconomyDatabase> _tab;
    float _still = 0;
    bool _wasOpen = false;
};

// A round picture with a small mark; answers the picture.
Widget DressAsIcon(Widget icon, engine::Color ring, std::string_view mark) {
    icon.Centre(IconSize, IconSize).Clickable();
    Disc(icon, "Shadow", engine::Rgb(0x4a2545, 0.22f)).Shift(0, -5);
    Disc(icon, "Disc", Theme::White).Border(5, ring);
    const Widget picture = Picture(icon, "Picture").Fill(15);
    Picture(Disc(icon, "Mark", Theme::White).Border(3, ring).BottomRight(-10, -8, 46, 46), "Picture", mark).Fill(9);
    return picture;
}

}  // namespace

engine::Object& AddChangeIconTemplate(engine::Scene& scene) {
    const Widget icon = scene.AddTemplate("ChangeIcon");
    const Widget picture = DressAsIcon(icon, Theme::Pink, "✏️");
    icon.Add<game::EconomyOnScreenItem>().m_Icon = picture;
    return icon;
}

engine::Object& AddGroupIconTemplate(engine::Scene& scene) {
    const Widget root = scene.AddTemplate("GroupIcon");
    // The root fills its layer so that the Back button is placed against the whole area; only the
    // inner "Open" has the size of an icon.
    auto& group = root.Fill().Add<GroupEconomyOnScreenItem>();
    const Widget open = Group(root, "Open");
    group.m_Icon = DressAsIcon(open, Theme::Violet, "🔍");
    group.m_Deselected = open.OnClick(group, &GroupEconomyOnScreenItem::Clicked);
    // Starts hidden while "Open" shows, which is the state of a group that is not selected.
    group.m_Selected = TextButton(root, "Back", "Back", Theme::Violet)
                           .BottomCentre(120, 420, Theme::ButtonHeight)
                           .OnClick(group, &GroupEconomyOnScreenItem::Back)
                           .AsBack()
                           .Hidden();
    return root;
}

void FadeIconsWithView(engine::Object& layer, game::EconomyDatabase& tab) {
    layer.Add<ViewFader>(layer.Add<engine::CanvasGroup>(), tab);
}

}  // namespace scenes
