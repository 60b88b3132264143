/*
 * Turns one JSON row of a story chapter into a typed, checked object. The constructor copies the
 * texts, then hands the tap mode and the two trigger texts to Dependency, which settles on at most
 * one trigger. Numbers outside an enum's range are refused before the cast, so the enums hold only
 * named values.
 */
#include "game/content/StoryDatabase.h"

#include <algorithm>
#include <array>

#include "game/content/ContentText.h"
#include "game/room/Room.h"

namespace game {
namespace {

StoryEvent ReadEvent(std::string_view nameOrNumber) {
    // The order must match StoryEvent, as a name's index becomes its value: "Task" and "2" both
    // give StoryEvent::Task.
    constexpr std::array<std::string_view, 4> Names{"None", "Milestone", "Task", "Tutorial"};
    const auto* named = std::ranges::find(Names, nameOrNumber);
    const int number =
        named != Names.end() ? static_cast<int>(named - Names.begin()) : RequireInt(nameOrNumber, "the story event");
    return static_cast<StoryEvent>(RequireRange(number, 0, static_cast<int>(StoryEvent::Tutorial), "the story event"));
}

STORY_TAP ReadTapMode(const engine::Json& row) {
    if (!row.Has("tap_to_close")) return STORY_TAP::DIALOG;
    return static_cast<STORY_TAP>(RequireRange(row["tap_to_close"].Int(), -1, 1, "tap_to_close"));
}

}  // namespace

StoryDatabase::Dependency::Dependency(STORY_TAP tapToClose, std::string_view intro, std::string_view end)
    : _tapToClose(tapToClose) {
    // With both texts empty the defaults stay: no trigger, no event, value 0.
    if (intro.empty() && end.empty()) return;
    // Intro wins when both texts are filled, and End is then ignored.
    _triggerType = intro.empty() ? StoryTrigger::End : StoryTrigger::Intro;
    const auto [event, value] = RequireNameAndInt(intro.empty() ? end : intro, "the story trigger");
    _eventType = ReadEvent(event);
    _eventValue = value;
}

StoryDatabase::StoryDatabase(std::string id, const engine::Json& node)
    : _id(std::move(id)),
      _direction(node["Direction"].Text()),
      _type(node["Type"].Text()),
      _name(node["Name"].Text()),
      _emotion(node["Emotion"].Text()),
      _conversion(node["Text"].Text()),
      _tutorial(node["Tutorial"].Text()),
      _uiDisplay(ReadTexts(node["UIDisplay"])),
      _roomCamera(RequireRange(node["Camera"].Int(), 0, static_cast<int>(Room::Main), "a story row's camera")),
      _dependence(ReadTapMode(node), node["Intro"].Text(), node["End"].Text()) {}

}  // namespace game
