#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace game {

// A task that a photo shoot scores.
class Optionset {
public:
    Optionset(std::string name, std::array<int, 3> answer) : _name(std::move(name)), _answer(answer) {}

    const std::string& Name() const { return _name; }             // the task's map
    const std::array<int, 3>& Answer() const { return _answer; }  // the points of options 1 to 3

private:
    std::string _name;
    std::array<int, 3> _answer;
};

// One photo-shoot set.
class Minigameset {
public:
    Minigameset(int id, const engine::Json& node);  // throws ContentError

    int ID() const { return _id; }
    const std::string& Theme() const { return _theme; }
    void SetTheme(std::string theme) { _theme = std::move(theme); }
    int Milestone() const { return _milestone; }  // the first at which it can be taken
    const std::vector<Optionset>& Makeup() const { return _makeup; }
    const std::vector<Optionset>& Cloth() const { return _cloth; }
    bool Active() const { return _active; }  // not taken yet in this round
    void SetActive(bool active) { _active = active; }

private:
    int _id;
    std::string _theme;
    int _milestone;
    std::vector<Optionset> _makeup;
    std::vector<Optionset> _cloth;
    bool _active = true;
};
using MinigamesetRef = std::shared_ptr<Minigameset>;

}  // namespace game
