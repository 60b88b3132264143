#pragma once

#include "engine/graphics/reading/Value.h"
#include "engine/graphics/shapes/Shape.h"

namespace engine {

// Reads the form that a shape names, and checks that it has no keys but that form's and the `common` ones.
// Some forms have a say in the style: a tube's points name bones, a shadow has its own look.
Form ReadForm(const Value& shape, Value::Keys common, Style& style);

}  // namespace engine
