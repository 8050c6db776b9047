/*
 * Hands the engine's built-in component classes to RegisterComponents as template arguments, so
 * the set is fixed at compile time. The skeleton classes are the exception:
 * RegisterSkeletonComponents takes care of them, and none of them is named in the lists here.
 */
#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/tween/animation_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/slider.h"

namespace quorral::inline engine {

void RegisterEngineComponents() {
    RegisterComponents<Canvas, CanvasGroup, CanvasScaler, Camera, RectClip, Mask, Raycaster>();
    RegisterComponents<Image, Label, TouchArea, ParticleSystem, AnimationPlayer, AudioSource>();
    RegisterComponents<Selectable, Button, Toggle, ToggleGroup, InputField, Slider, RadialSlider>();
    RegisterComponents<ScrollView, HorizontalScrollSnap, PaginationManager>();
    RegisterComponents<LayoutGroup, IgnoreLayout>();
    RegisterSkeletonComponents();
}

}
