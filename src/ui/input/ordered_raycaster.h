// A raycaster with a priority of its own, which can let only some layers be touched.
#pragma once

#include "engine/ui/input.h"

namespace quorral::ui {

class OrderedRaycaster : public Raycaster {
public:
    void Describe(Fields& fields) override {
        fields.Add("SortOrder", SortOrder).Add("maskLayer", maskLayer);
        fields.Add("ignoreMaskLayer", ignoreMaskLayer);
    }

    const std::vector<int>& MaskLayer() const { return maskLayer; }
    void SetMaskLayer(std::vector<int> layers) { maskLayer = std::move(layers); }

    int Priority() const override { return SortOrder; }

    /// The filter also takes out what the raycasters before it have found.
    void Raycast(const std::vector<RaycastHit>& own,
                 std::vector<RaycastHit>& results) const override {
        Raycaster::Raycast(own, results);
        if (ignoreMaskLayer) return;
        std::erase_if(results, [this](const RaycastHit& hit) {
            return std::ranges::find(maskLayer, hit.node->Layer()) == maskLayer.end();
        });
    }

private:
    int SortOrder = 0;
    std::vector<int> maskLayer;
    bool ignoreMaskLayer = true;
};

}
