/*
 * Builds the two looks of a boost, the button that offers it and the timer that counts it down.
 * Both start hidden and come back unplaced, so the caller sets position and click. Callers also
 * fetch parts by child name, such as "Glow" and "Time", so those names are part of the contract.
 */
#include "scenes/menus/OfferWidgets.h"

#include "scenes/kit/Kit.h"

namespace scenes {

Widget OfferButton(Widget parent, std::string name, std::string_view picture, std::string caption,
                   engine::Color color) {
    const Widget offer = PlainButton(parent, std::move(name), Theme::White).Radius(44).Hidden();
    offer.Playing(Clips::SpringIn()).ShowsWith(Clips::SpringIn(), Clips::ShrinkOut());
    // The bottom inset leaves room for the caption, which ends at Edge + 4 + 40, 2 below the glow.
    Panel(offer, "Glow", color, 36).Fill(8, 8, 8, Theme::Edge + 46);
    Picture(offer, "Icon", picture).TopCentre(16, 82, 82).Playing(Clips::Wiggle());
    Label(offer, "Caption", std::move(caption), Theme::SmallText).Bottom(Theme::Edge + 4, 40, 2).OneLine();
    const Widget video = Disc(offer, "Video", Theme::White).TopRight(-14, -14, 56, 56);
    Picture(video, "Icon", "🎬").Fill(10);

    // Added after picture and caption, so that it greys them when shown.
    Panel(offer, "Offline", engine::Rgb(0xc9c0d0, 0.65f), 44).Hidden();
    Tag(offer, "NoAds", "No video", Theme::Ink, 28).Middle(56, -6).Playing(Clips::Shake()).Hidden();
    return offer;
}

Widget BoostTimer(Widget parent, std::string name, std::string_view picture) {
    const Widget timer = Disc(parent, std::move(name), Theme::Glass).Playing(Clips::SpringIn()).Hidden();
    Picture(timer, "Icon", picture).MidLeft(10, 42, 42).Playing(Clips::Pulse(1.2f, 0.6f));
    Label(timer, "Time", "", 32, Theme::White).Fill(54, 0, 14, 0).OneLine();
    return timer;
}

}  // namespace scenes
