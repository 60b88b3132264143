#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A picture for a surface, written as "models/C1/lips_{mouth}.svg|#e03060": a file below assets/, in whose name
// {mouth} stands for a renderer's frame of that name, and up to three colours that replace the file's key colours.
class Texture {
public:
    using Frames = std::function<int(std::string_view name)>;

    explicit Texture(std::string_view text);

    const std::string& Text() const { return _text; }
    std::string File(const Frames& frames = {}) const;  // frame 0 stands in for one that has no file
    std::string Variant(const Frames& frames) const;    // the text with its frames filled in
    std::string Recolor(std::string svg) const;

private:
    std::string _text;
    std::string _file;
    std::vector<std::string> _colors;
};
using TextureRef = std::shared_ptr<const Texture>;

TextureRef LoadTexture(std::string_view text);  // null for ""; throws AssetError when the file is missing

}  // namespace engine
