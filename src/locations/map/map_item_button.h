// A location's place on the map: its picture, its padlock and its girls' progress.
#pragma once

#include "core/audio/audio_manager.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "locations/progress/location_controller.h"

namespace quorral::locations::map {

class MapItemButton : public Behaviour {
public:
    void Describe(Fields& fields) override;

    int Id() const { return id; }
    void SetLock(bool locked);
    /// The rays show at once; the sequence opens the padlock.
    Sequence UnlockItem();

    Event<> OnButtonClicked;

private:
    void OnCreated() override;
    float ProgressOf(int girlIndex) const;
    void Rest();

    int id = 0;
    Ref<Button> button;
    Ref<Image> avatar;
    Ref<SkeletonGraphic> padlock;
    Ref<Node> rays;
    /// One for each girl, in her order.
    std::vector<Ref<Slider>> progressBars;
    Material normalMaterial = Material::Normal;
    Material greyscaleMaterial = Material::Grayscale;
    AudioClip unlockClip;
    ManagerReference<LocationController> _locationController;
    ManagerReference<AudioManager> _audioManager;
};

}
