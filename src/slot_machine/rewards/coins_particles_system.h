// A fixed pool of coin bursts, sized by the number of coin symbols that were won.
#pragma once

#include "engine/particles/particle_system.h"

namespace quorral::slot_machine {

class CoinsParticlesSystem : public Component {
public:
    void Describe(Fields& fields) override;
    /// Shows nothing when every burst is busy. Crediting is the caller's.
    void Show(int itemCount);

private:
    struct InstancesCounter {
        int slotMachineItemsCount = 0;
        int particlesCount = 0;

        void Describe(Fields& fields);
    };

    void OnCreated() override;

    /// One whose node is inactive is free.
    std::vector<Ref<ParticleSystem>> particles;
    int defaultParticlesCount = 0;
    std::vector<InstancesCounter> instancesCounters;
};

}
