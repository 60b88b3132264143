/*
 * Keeps a list of components for each frame step and calls them in turn. Enlist appends and marks
 * a list untidy; the next Run of that step first drops stale entries and sorts by order, then
 * serial. First frames have their own queue, to be emptied before the Frame step, which passes
 * over components not yet started.
 */
#include "engine/scene/StepLists.h"

#include <algorithm>
#include <utility>

namespace engine {

void StepLists::Enlist(Component& component) {
    const Entry entry{component, component.StepOrder(), component._serial};
    if (!component._started) _unstarted.push_back(entry);
    for (unsigned step = 0; step < Component::StepCount; ++step) {
        // A step already listed is skipped, so enlisting again adds no duplicate.
        if ((component._declinedSteps | component._listedSteps) & 1U << step) continue;
        component._listedSteps |= 1U << step;
        _lists[step].push_back(entry);
        _untidy[step] = true;
    }
}

void StepLists::RunFirstFrames() {
    while (!_unstarted.empty()) {
        // FirstFrame may enlist more components; they join the fresh queue, which the outer loop
        // takes next.
        auto starting = std::exchange(_unstarted, {});
        std::sort(starting.begin(), starting.end());
        for (const Entry& entry : starting) {
            Component* component = entry.component;
            if (component && component->_running && !std::exchange(component->_started, true)) component->FirstFrame();
        }
    }
}

void StepLists::Run(Component::Step step) {
    if (std::exchange(_untidy[step], false)) Tidy(step);

    // Whoever is enlisted meanwhile takes this step from the next frame on.
    for (size_t i = 0, count = _lists[step].size(); i < count; ++i) {
        // Looked up by index each time, because a callback may enlist and so reallocate the list.
        Component* component = _lists[step][i].component;
        if (!component || !component->_running || component->_declinedSteps & 1U << step) {
            _untidy[step] = true;
        } else if (step == Component::Animation) {
            component->AnimationStep();
        } else if (step == Component::Input) {
            component->InputStep();
        } else if (component->_started) {
            step == Component::Frame ? component->FrameStep() : component->AfterFrame();
        }
    }
}

void StepLists::Tidy(Component::Step step) {
    std::erase_if(_lists[step], [step](const Entry& entry) {
        Component* component = entry.component;
        if (!component) return true;
        if (component->_running && !(component->_declinedSteps & 1U << step)) return false;
        // With the bit left set, a later Enlist would skip this step.
        component->_listedSteps &= ~(1U << step);
        return true;
    });
    std::sort(_lists[step].begin(), _lists[step].end());
}

}  // namespace engine
