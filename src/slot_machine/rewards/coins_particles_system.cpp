/*
 * Plays coin bursts from a fixed pool, using a burst's active state as the mark that it is taken.
 * Show takes the first free one, sizes it and releases it after its lifetime.
 */
#include "slot_machine/rewards/coins_particles_system.h"

#include "core/util/list_extensions.h"

namespace quorral::slot_machine {

void CoinsParticlesSystem::InstancesCounter::Describe(Fields& fields) {
    fields.Add("slotMachineItemsCount", slotMachineItemsCount);
    fields.Add("particlesCount", particlesCount);
}

void CoinsParticlesSystem::Describe(Fields& fields) {
    fields.Add("particles", particles).Add("defaultParticlesCount", defaultParticlesCount);
    fields.Add("instancesCounters", instancesCounters);
}

void CoinsParticlesSystem::OnCreated() {
    for (const auto& burst : particles) burst->SetActive(false);
}

void CoinsParticlesSystem::Show(int itemCount) {
    const auto isBusy = [](const auto& burst) { return burst->GetNode().IsActiveSelf(); };
    const auto* free = FindBy(particles, isBusy, false);
    if (!free) return;

    const Ref<ParticleSystem> burst = *free;
    // Only an exact match counts: with entries for 3 and 4 symbols, 5 gets the default.
    const auto* counter =
        FindBy(instancesCounters, &InstancesCounter::slotMachineItemsCount, itemCount);
    burst->SetMaxParticles(counter ? counter->particlesCount : defaultParticlesCount);
    // Drops particles left from the previous use before the burst is shown again.
    burst->Clear();
    burst->SetActive(true);
    // Switching the node off is what returns the burst to the pool.
    CallAfter(burst->StartLifetime(), [burst] { burst->SetActive(false); });
}

}
