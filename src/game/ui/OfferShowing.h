#pragma once

namespace game {

// One showing of an offer that comes and goes on its window. A finger that came down while the offer was up may lift
// just after the window closed, while the button fades out: that tap still takes the offer, once, unless it was
// already tapped in this showing (whose claim is what made it leave).
class OfferShowing {
public:
    void Raised() { *this = {}; }
    void Lowered() { _lateTapAllowed = !_tapped; }

    // Whether a tap now takes the offer: while it is up and due, or a single time while it leaves untaken.
    bool TakeTap(bool leaving, bool due) {
        if (leaving ? !_lateTapAllowed : !due) return false;
        _lateTapAllowed = false;
        _tapped = true;
        return true;
    }

private:
    bool _tapped = false;
    bool _lateTapAllowed = false;
};

}  // namespace game
