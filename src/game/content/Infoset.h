#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Json.h"

namespace game {

// What describes a chapter.
class Infoset {
public:
    // The tasks of one milestone.
    struct Group {
        std::string Milestone;  // the catalogue of the last of them
        int Number = 0;
    };
    using Groups = std::vector<std::pair<int, Group>>;  // by milestone, in order of first appearance

    Infoset(std::string customer, const engine::Json& node);

    int ID() const { return _id; }  // orders the chapters
    const std::string& Customer() const { return _customer; }
    const std::string& Name() const { return _name; }
    const std::string& Info() const { return _info; }
    const Groups& GroupInfo() const { return _groupInfo; }
    void CountTask(int milestone, const std::string& catalogue);

private:
    int _id;
    std::string _customer;
    std::string _name;
    std::string _info;
    Groups _groupInfo;
};
using InfosetRef = std::shared_ptr<const Infoset>;

}  // namespace game
