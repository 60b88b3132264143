/*
 * Shows on screen what the ad service reports: one of five built-in adverts with a countdown, or a
 * page with the service's debug report. All pages are built once and hidden, and after every frame
 * HouseAdView reads the service's state and switches the right parts on and off. The state flows
 * one way, from the service to the widgets, and the buttons answer by calling the service. The
 * view sits on the layer and not on the screen it hides, so that it is not switched off together
 * with that screen.
 */
#include "scenes/game/HouseAdScreen.h"

#include "engine/device/AdMediation.h"
#include "engine/scene/World.h"
#include "scenes/kit/Kit.h"

namespace scenes {
namespace {

using engine::AdScreen;
using engine::Handle;

// Well past the canvases of the game scene, whose layers are numbered from 20 to 27.
constexpr int AboveEverything = 1000;

// The two colours are 0xRRGGBB values for the page's gradient, and the lower one also colours the
// product's name. The product's name serves as the name of the page object too.
struct Advert {
    const char* product;
    const char* slogan;
    const char* smallPrint;
    const char* action;
    const char* star;
    std::array<const char*, 4> extras;
    unsigned top;
    unsigned bottom;
};

// The position in this table decides which advert is shown, as Show picks by remainder, so
// reordering it changes which advert goes with which serial.
constexpr std::array<Advert, 5> Adverts{{
    {"Llama Lengths",
     "The shampoo for hair that spits at humidity.",
     "Llama not included. Llama has plans.",
     "I want the fluff",
     "🦙",
     {"🧴", "✨", "💧", "🌸"},
     0xa98bf5,
     0x6f4fd0},
    {"Sock Reunited",
     "We find the other one. No questions asked.",
     "Over two million pairs back together.",
     "Find my sock",
     "🧦",
     {"🔍", "💕", "🧺", "🎉"},
     0x5cc4f7,
     0x2f7fd6},
    {"Sloth Express",
     "Parcels, delivered with love. Eventually.",
     "Order today for the spring after next.",
     "No rush",
     "🦥",
     {"📦", "🌿", "💤", "⏰"},
     0x4fd39a,
     0x1f9470},
    {"Café Catpuccino",
     "Every cup knocked off the table by hand.",
     "Well, by paw.",
     "Save me a seat",
     "🐱",
     {"☕", "🥐", "🐾", "🍰"},
     0xffa763,
     0xe5603f},
    {"Flamingo Fit",
     "Half the legs, twice the poise.",
     "The other leg is a separate course.",
     "Strike a pose",
     "🦩",
     {"🎵", "👟", "💪", "🌴"},
     0xff8fb8,
     0xd93f7e},
}};

// Mirrors the ad service's screen, frame by frame.
class HouseAdView : public engine::Component {
public:
    // The screen is hidden at once and does not wait for the next AfterFrame. The close button is
    // there during the countdown too, and what an early close means for a reward is left to the ad
    // service.
    void Close() {
        engine::TheDevice().ads.CloseScreen();
        m_screen->SetActive(false);
    }
    void Click() { engine::TheDevice().ads.ClickScreen(); }

    // BuildHouseAdScreen fills in all of these while it builds the pages, and the methods use them
    // without checking.
    Handle<engine::Object> m_screen;
    std::vector<Handle<engine::Object>> m_adverts;
    Handle<engine::Object> m_debugger;
    Handle<engine::Text> m_report;
    Handle<engine::Object> m_countdown;
    Handle<engine::Text> m_status;
    Handle<engine::Slider> m_progress;
    Handle<engine::Object> m_earned;

private:
    void AfterFrame() override {
        const auto& screen = engine::TheDevice().ads.Screen();
        // The widgets are filled in before the screen is switched on, so it never comes up with
        // the state of the previous advert.
        if (screen) Show(*screen);
        m_screen->SetActive(screen.has_value());
    }

    void Show(const AdScreen& screen) {
        const bool debugger = screen.kind == AdScreen::Kind::Debugger;
        const bool rewarded = screen.kind == AdScreen::Kind::Rewarded;
        const bool over = screen.secondsLeft <= 0;
        // Exactly one advert is active, or none in the debugger. With five adverts, serial 7 gives
        // 7 % 5 = 2, the third in the table.
        for (size_t i = 0; i < m_adverts.size(); ++i)
            m_adverts[i]->SetActive(!debugger && i == static_cast<size_t>(screen.serial) % m_adverts.size());
        m_debugger->SetActive(debugger);
        m_report->SetText(screen.report);
        // The reward note and the countdown share the top left corner but exclude each other: the
        // countdown needs time left, the note needs it to be over. An advert without a reward ends
        // with neither.
        m_earned->SetActive(rewarded && over);
        m_countdown->SetActive(!over);
        if (over) return;
        // Rounding up makes 4.2 seconds read as 5 and 0.3 as 1, so the countdown never shows 0.
        const int seconds = engine::TruncateToInt(std::ceil(screen.secondsLeft));
        m_status->SetText((rewarded ? "Reward in " : "Ad ends in ") + std::to_string(seconds));
        // The bar fills up as time runs out: with 7.5 of 30 seconds left it stands at 1 - 0.25 =
        // 0.75.
        m_progress->SetValue(1 - screen.secondsLeft / screen.seconds);
    }
};

void AddStage(Widget page, const Advert& advert) {
    const Widget stage = Group(page, "Stage").Centre(620, 620).Shift(0, 250);
    // The negative margin lets the rays reach 190 beyond the stage on every side, 620 + 380 = 1000
    // across. The halo is 500 across and the plate 420, each drawn over the one before.
    Sunburst(stage, "Rays", Theme::White).Fill(-190);
    Disc(stage, "Halo", engine::Color(1, 1, 1, 0.25f)).Fill(60);
    Disc(stage, "Plate", Theme::White).Fill(100);
    Picture(stage, "Star", advert.star).Centre(300, 300).Playing(Clips::Wiggle());
    // One place for each of the four extras of an advert; a change in their number has to be made
    // here as well.
    constexpr std::array<engine::Vec2, 4> Places{{{-340, 220}, {330, 260}, {-310, -220}, {350, -170}}};
    for (size_t i = 0; i < Places.size(); ++i) {
        const Widget extra = Picture(stage, "Extra", advert.extras[i]).Centre(150, 150).Shift(Places[i].x, Places[i].y);
        // The tilt follows from the place: x = -340 gives about 12 and x = 350 gives -12.5, so the
        // two sides lean opposite ways. The second Bob value grows from 1.3 to 2.05, which keeps
        // the extras out of step.
        extra.Rotate(Places[i].x / -28).Playing(Clips::Bob(26, 1.3f + 0.25f * static_cast<float>(i)));
    }
}

Widget AddAdvert(Widget screen, const Advert& advert, HouseAdView& view) {
    const Widget page = Blocker(screen, advert.product, engine::Rgb(advert.top)).Gradient(engine::Rgb(advert.bottom));
    AddStage(page, advert);
    const Widget card = Card(page, "Card").Middle(470, 70, -390).Radius(60).Playing(Clips::SpringIn());
    Label(card, "Product", advert.product, 88, engine::Rgb(advert.bottom)).Top(40, 110, 40).OneLine();
    Label(card, "Slogan", advert.slogan, Theme::LargeText).Top(156, 140, 70);
    Label(card, "SmallPrint", advert.smallPrint, 32, Theme::SoftInk).Top(306, 50, 50);
    const Widget visit = TextButton(card, "Visit", advert.action, Theme::Gold, Theme::LargeText);
    // The button hangs 66 below the foot of the card, so it takes up only 74 units inside it.
    visit.BottomCentre(-66, 560, 140).Playing(Clips::Pulse(1.05f)).OnClick(view, &HouseAdView::Click);
    Tag(page, "Notice", "Advert", Theme::Glass).BottomCentre(50, 170, 56);
    return page.Hidden();
}

void AddDebugger(Widget screen, HouseAdView& view) {
    const Widget page = Blocker(screen, "Debugger", Theme::Ink).Hidden();
    Label(page, "Title", "Ad debugger", Theme::TitleText, Theme::White).Top(40, 110, 60).AlignLeft();
    // Show sets this text for adverts as well, where it stays unseen because its page is hidden.
    view.m_report =
        Label(page, "Report", "", Theme::BodyText, Theme::White).Fill(60, 200, 60, 60).AlignLeft().AlignTop();
    view.m_debugger = page;
}

void AddTopBar(Widget screen, HouseAdView& view) {
    const Widget countdown = Panel(screen, "Countdown", Theme::Glass).TopLeft(40, 40, 420, 112);
    view.m_status = Label(countdown, "Status", "", Theme::BodyText, Theme::White).Top(12, 56, 24).OneLine();
    view.m_progress = ProgressBar(countdown, "Progress", Theme::Gold, engine::Color(1, 1, 1, 0.3f)).Bottom(18, 18, 28);
    view.m_countdown = countdown;

    const Widget earned = Pill(screen, "Earned").TopLeft(40, 40, 520, 112).Playing(Clips::SpringIn());
    IconLabel(earned, "Line", "🎁", "Reward earned!", 46, Theme::GreenInk).Fill(0, 0, 0, Theme::Edge);
    view.m_earned = earned.Hidden();

    CloseButton(screen).TopRight(40, 40, 104, 104 + Theme::Edge).OnClick(view, &HouseAdView::Close);
}

}  // namespace

void BuildHouseAdScreen(engine::Object& layer) {
    auto& view = layer.Add<HouseAdView>();
    const Widget screen = Layer(layer, "Screen", AboveEverything).Hidden();
    view.m_screen = screen;
    for (const Advert& advert : Adverts) view.m_adverts.push_back(AddAdvert(screen, advert, view));
    AddDebugger(screen, view);
    // Added after all the pages, so that the countdown, the reward note and the close button lie
    // over whichever page is active.
    AddTopBar(screen, view);
    // Game time stands still under an ad.
    for (auto* player : layer.GetAllBelow<engine::ClipPlayer>()) player->unscaledTime = true;
}

}  // namespace scenes
