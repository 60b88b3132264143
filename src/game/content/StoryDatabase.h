#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace game {

enum class StoryEvent { None, Milestone, Task, Tutorial };
enum class StoryTrigger { None, Intro, End };
enum class STORY_TAP { ANYWHERE = -1, NONE, DIALOG };

// One step of a chapter's dialogue or tutorial.
class StoryDatabase {
public:
    // How the row closes, and the event that plays it.
    class Dependency {
    public:
        Dependency(STORY_TAP tapToClose, std::string_view intro, std::string_view end);  // as "Task:12"

        STORY_TAP TapToClose() const { return _tapToClose; }
        StoryEvent EventType() const { return _eventType; }
        int EventValue() const { return _eventValue; }
        StoryTrigger TriggerType() const { return _triggerType; }

    private:
        STORY_TAP _tapToClose;
        StoryEvent _eventType = StoryEvent::None;
        int _eventValue = 0;
        StoryTrigger _triggerType = StoryTrigger::None;
    };

    StoryDatabase(std::string id, const engine::Json& node);  // throws ContentError

    const std::string& ID() const { return _id; }
    const std::string& Direction() const { return _direction; }  // the bubble
    const std::string& Type() const { return _type; }            // its style
    const std::string& Name() const { return _name; }            // the speaker
    const std::string& Emotion() const { return _emotion; }
    const std::string& Conversion() const { return _conversion; }  // the text; "|" parts its pages
    const std::string& Tutorial() const { return _tutorial; }      // what a pointer points at
    const std::vector<std::string>& UIDisplay() const { return _uiDisplay; }
    float Slider() const { return 0; }
    int RoomCamera() const { return _roomCamera; }  // a Room
    const Dependency& Dependence() const { return _dependence; }

private:
    std::string _id;
    std::string _direction;
    std::string _type;
    std::string _name;
    std::string _emotion;
    std::string _conversion;
    std::string _tutorial;
    std::vector<std::string> _uiDisplay;
    int _roomCamera;
    Dependency _dependence;
};
using StoryRef = std::shared_ptr<const StoryDatabase>;

}  // namespace game
