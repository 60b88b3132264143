#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Viewpoint.h"
#include "engine/graphics/pictures/Picture.h"

namespace engine {

// A copy of a model, arranged as a picture asks. It shares nothing that can change with the game's own copy.
// Each operation throws AssetError when the picture names what the model lacks.
class Stage {
public:
    explicit Stage(const Picture& picture);      // outside every scene, posed at the picture's time
    Stage(const Picture& picture, Object& top);  // below `top` in a live scene, where time passes by itself

    void SetFrames() const;  // to be repeated after the animators have run
    std::vector<const MeshRenderer*> Subject() const;
    Viewpoint Framing(const Picture& picture) const;  // as that one asks
    Object& Node(const std::string& path) const;
    void Show(Object& object) const;  // with its ancestors

private:
    void Arrange() const;
    void Choose(Object& object, int option) const;
    void DressAsSaved() const;  // while her scene is not loaded
    void Dress() const;         // in the picture's own look
    void PutOn(const Picture::Wear& wear) const;
    void PutOnSurfaces(const Picture::Wear& wear) const;
    MeshRenderer& RendererOf(const std::string& path) const;
    std::vector<const MeshRenderer*> RenderersOf(const std::vector<std::string>& paths) const;

    Picture _picture;
    std::unique_ptr<Object> _ownTop;
    Object& _top;
};

}  // namespace engine
