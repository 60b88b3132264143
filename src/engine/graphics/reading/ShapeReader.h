#pragma once

#include <vector>

#include "engine/graphics/reading/Definitions.h"
#include "engine/graphics/shapes/Shape.h"

namespace engine {

// Takes over those of "color", "bone", "outline", "unlit" and "detail" that a node or a shape has.
void ReadInheritedStyle(const Value& value, Style& style, int turn = 0);

// Appends the shapes of a list, with its groups, pieces, repeats and mirror images all spelled out.
void ReadShapes(const Value& list, const Style& style, Definitions& definitions, std::vector<Shape>& shapes);

}  // namespace engine
