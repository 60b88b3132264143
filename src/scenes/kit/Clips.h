#pragma once

#include <string>

#include "engine/animation/Clip.h"

// The interface's stock movements. They are relative, so each fits any widget; those that fade need a CanvasGroup.
// Each is named as its function. `node` is the child that moves, or empty for the widget itself.
namespace scenes::Clips {

// Entrances and exits.
engine::ClipRef FadeIn(float seconds = 0.2f);
engine::ClipRef FadeOut(float seconds = 0.15f);
engine::ClipRef SpringIn(const std::string& node = {});   // the widget fades in while the node springs up
engine::ClipRef ShrinkOut(const std::string& node = {});  // and the reverse
engine::ClipRef SlideIn(engine::Vec2 from, const std::string& node = {});  // fading, from this offset
engine::ClipRef SlideOut(engine::Vec2 to, const std::string& node = {});

// Loops.
engine::ClipRef Pulse(float scale = 1.08f, float seconds = 1, const std::string& node = {});
engine::ClipRef Bob(float height = 14, float seconds = 1.2f, const std::string& node = {});
engine::ClipRef Wiggle(const std::string& node = {});  // rings like a bell now and then
engine::ClipRef Spin(float seconds = 12, const std::string& node = {});

// Accents.
engine::ClipRef Pop(float scale = 1.18f, const std::string& node = {});
engine::ClipRef Shake(const std::string& node = {});

engine::ClipRef Named(std::string name, const engine::ClipRef& clip);
engine::ClipRef WithSound(const engine::ClipRef& clip, std::string sound);  // at its start

}  // namespace scenes::Clips
