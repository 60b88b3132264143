/*
 * Turns a command line into one PNG of model views and sprites. The parser fills Options, partly
 * as raw text such as NODE=OPTION, which is split and converted only when the model's views are
 * put together. Run then adds the model before the sprites, so they stand in that order on the
 * sheet, and saves the result. Malformed text throws, and main turns the exception into a message
 * and exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/base/Strings.h"
#include "engine/graphics/pictures/Catalogue.h"
#include "preview/Preview.h"

namespace {

using Texts = std::vector<std::string>;

// Fields that CLI11 can fill directly live in views; the Texts and float vectors wait for ViewsOf
// to check and copy them into the picture.
struct Options {
    preview::ModelViews views;
    std::string output = "preview.png";
    std::string size;
    std::string assets;
    int columns = 0;
    Texts catalogues;
    Texts folders;
    std::string match;
    Texts choices;
    Texts textures;
    Texts materials;
    Texts frames;
    Texts parameters;
    std::vector<float> view;
    std::vector<float> centre;
};

// CLI11 keeps references to these fields and writes to them during the parse, so options must
// outlive it and stay in place. The same holds for the two functions below.
void DescribeSubject(CLI::App& app, Options& options) {
    engine::Picture& picture = options.views.picture;
    app.add_option("model", picture.model, "A model below assets/, such as models/C1/scene.json");
    app.add_option("--only", picture.only, "Draw just these nodes");
    app.add_option("--hide", picture.hide, "Switch these nodes off");
    app.add_option("--show", picture.show, "Switch these nodes on");
    app.add_option("--choose", options.choices, "NODE=OPTION");
    app.add_option("--texture", options.textures, "NODE:PROPERTY=TEXTURE, or nothing after the = to clear it");
    app.add_option("--material", options.materials, "NODE=MATERIAL");
    app.add_option("--frame", options.frames, "NODE:NAME=NUMBER");
    app.add_option("--param", options.parameters, "NAME=NUMBER, for every animator");
    app.add_option("--trigger", options.views.triggers, "Triggers to set on every animator");
    app.add_option("--timeline", options.views.timeline, "Play this node's timeline, seen as the game would show it");
    app.add_option("--time", options.views.times, "The seconds at which to look (0.5)");
}

void DescribeViews(CLI::App& app, Options& options) {
    engine::Picture& picture = options.views.picture;
    app.add_option("--camera", options.views.cameras, "Nodes of virtual cameras, or \"live\" for the active one");
    // Exactly two values or a parse error, so ViewsOf may index both once it has seen that the
    // vector is not empty. --centre relies on the same with three.
    app.add_option("--view", options.view, "Yaw and pitch of a camera that fits the subject")->expected(2);
    app.add_option("--turnaround", options.views.turnaround, "That many such views all round")
        ->check(CLI::Range(1, 36));
    app.add_option("--focus", picture.focus, "The nodes that fill the picture");
    app.add_option("--zoom", picture.zoom, "Above 1 goes closer")->check(CLI::PositiveNumber);
    app.add_option("--centre", options.centre, "Or the point in its middle")->expected(3);
    app.add_option("--span", picture.span, "And the metres that its height covers");
}

void DescribeSheet(CLI::App& app, Options& options) {
    app.add_option("--catalogue", options.catalogues, "All pictures of a catalogue, such as pictures/C1.json");
    app.add_option("--sprites", options.folders, "All sprites of a folder, such as Sprites/Options/C1");
    app.add_option("--match", options.match, "Only the sprites with this in their path");
    app.add_option("-o,--output", options.output, "The PNG to write (preview.png)");
    app.add_option("--size", options.size, "Of each picture (540x960; 200x200 for sprites)");
    app.add_option("--columns", options.columns, "Of the sheet");
    app.add_option("--assets", options.assets, "Another folder in place of assets/");
}

// Cuts at the first mark only: "a=b=c" gives "a" and "b=c". A missing mark throws, but an empty
// half passes.
std::pair<std::string, std::string> Halves(const std::string& text, char mark) {
    const size_t at = text.find(mark);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" lacks a {}", text, mark));
    return {text.substr(0, at), text.substr(at + 1)};
}

float Number(const std::string& text) {
    const auto number = engine::ParseNumber(text);
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is no number", text));
    return static_cast<float>(*number);
}

int Whole(const std::string& text) {
    return engine::TruncateToInt(Number(text));
}

// Splits at '=' before ':', so the value may itself contain a colon: "Lip:Tint=a:b" gives node
// Lip, name Tint and value a:b. With nothing after the '=' the value is empty, the form that
// --texture offers for clearing.
engine::Picture::Setting<std::string> NodeSetting(const std::string& text) {
    const auto [target, value] = Halves(text, '=');
    const auto [node, name] = Halves(target, ':');
    return {node, name, value};
}

// Works on a copy, which already holds what the parser wrote directly, and adds the settings that
// need splitting. Any malformed one throws before a model is loaded.
preview::ModelViews ViewsOf(const Options& options) {
    preview::ModelViews views = options.views;
    engine::Picture& picture = views.picture;
    // Lets a path completed by the shell work too: "assets/models/C1/scene.json" becomes
    // "models/C1/scene.json", as the first slash is the one that ends the prefix.
    if (picture.model.starts_with("assets/")) picture.model = Halves(picture.model, '/').second;
    for (const auto& text : options.choices)
        picture.look.choices.emplace_back(Halves(text, '=').first, Whole(Halves(text, '=').second));
    for (const auto& text : options.parameters)
        picture.parameters.emplace_back(Halves(text, '=').first, Number(Halves(text, '=').second));
    for (const auto& text : options.materials) picture.look.materials.push_back(Halves(text, '='));
    for (const auto& text : options.textures) picture.look.textures.push_back(NodeSetting(text));
    for (const auto& text : options.frames) {
        const auto setting = NodeSetting(text);
        picture.frames.push_back({setting.node, setting.name, Whole(setting.value)});
    }
    if (!options.view.empty()) picture.view = {options.view[0], options.view[1]};
    if (!options.centre.empty()) picture.centre = {options.centre[0], options.centre[1], options.centre[2]};

    // Zoom and span do not count as framing: on their own they leave a timeline with the live
    // camera.
    const bool framed = !options.view.empty() || picture.centre || !picture.focus.empty();
    // A turnaround of 0 means that none was asked for, since the option accepts only 1 to 36.
    // Without cameras either, a timeline with no framing of its own is seen through the live
    // camera, and everything else gets a single fitted view.
    if (views.cameras.empty() && views.turnaround == 0) {
        if (views.timeline.empty() || framed)
            views.turnaround = 1;
        else
            views.cameras.emplace_back(preview::LiveCamera);
    }
    return views;
}

glm::ivec2 SizeOf(const Options& options) {
    // The presence of a model decides the default for the whole sheet, so sprites shown along with
    // a model are also drawn at 540x960.
    if (options.size.empty()) return options.views.picture.model.empty() ? glm::ivec2(200) : glm::ivec2(540, 960);
    const auto [width, height] = Halves(options.size, 'x');
    // Each side is clamped by itself, so "8x9000" becomes 16x4096 and the proportions may change.
    return glm::clamp(glm::ivec2(Whole(width), Whole(height)), 16, 4096);
}

// Catalogues come before folders, each in the order given, and --match filters both. A sprite
// listed twice is shown twice.
std::vector<engine::SpriteRef> SpritesOf(const Options& options) {
    std::vector<engine::SpriteRef> sprites;
    auto add = [&](const std::vector<engine::SpriteRef>& more) {
        for (const auto& sprite : more)
            if (engine::Contains(sprite->path, options.match)) sprites.push_back(sprite);
    };
    for (const auto& file : options.catalogues) add(engine::ReadCatalogue(file));
    for (const auto& folder : options.folders) add(engine::ListSprites(folder));
    return sprites;
}

// Failed sprites do not stop the sheet from being saved; they only change the exit code to 1. If
// nothing at all was added, Arrange throws and no file is written.
int Run(const Options& options) {
    preview::Preview preview(SizeOf(options), options.assets);
    if (!options.views.picture.model.empty()) preview.AddModel(ViewsOf(options));
    const bool allWell = preview.AddSprites(SpritesOf(options));
    preview.GetSheet().Arrange(options.columns).SavePng(options.output);
    return allWell ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("Renders models and sprites to a PNG. See docs/models.md.", "makeover-preview");
        Options options;
        DescribeSubject(app, options);
        DescribeViews(app, options);
        DescribeSheet(app, options);
        // The macro returns from main by itself for --help and for bad arguments, with CLI11's own
        // exit code, so Run sees only a complete parse.
        CLI11_PARSE(app, argc, argv);
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "makeover-preview: %s\n", error.what());
        return 1;
    }
}
