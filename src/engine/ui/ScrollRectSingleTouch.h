#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

// A scroll view that follows only the finger that began the drag.
class ScrollRectSingleTouch : public ScrollView {
protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Deactivated() override;
    virtual void Released() {}

private:
    static constexpr int NoPointer = -100;
    int _pointerId = NoPointer;
};

}  // namespace engine
