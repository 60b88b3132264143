#pragma once

#include "scenes/kit/Kit.h"

// What the screens of the activities share.
namespace scenes {

Widget Portrait(Widget parent, std::string name, std::string_view picture = {});  // a "Picture" on a disc
Widget LiveTag(Widget parent);
Widget Prize(Widget parent, std::string_view picture);  // a bobbing "Picture" before turning rays

}  // namespace scenes
