/*
 * Stores services in one registry under their dynamic type. Those passed to Keep are also owned by
 * it until it ends, while the others are only referred to.
 */
#include "core/registry/managers_holder.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/service.h"
#include "engine/base/strings.h"

namespace quorral::inline core {
namespace {

struct Registry {
    /// A service may use those made before it, so they end in the opposite order.
    ~Registry() {
        while (!kept.empty()) kept.pop_back();
    }

    std::unordered_map<std::type_index, Ref<Object>> managers;
    // The destructor empties this while the map above still exists.
    std::vector<std::unique_ptr<IManager>> kept;
};

}

void ManagersHolder::AddManager(IManager& manager) {
    // typeid sees through the IManager reference to the actual class. A service that is not an
    // Object makes the cast throw.
    Service<Registry>().managers[typeid(manager)] = dynamic_cast<Object&>(manager);
}

void ManagersHolder::RemoveManager(const IManager& manager) {
    Service<Registry>().managers.erase(typeid(manager));
}

void ManagersHolder::Keep(std::unique_ptr<IManager> manager) {
    // Registers first, since the pointer is empty after the move.
    AddManager(*manager);
    Service<Registry>().kept.push_back(std::move(manager));
}

Object* ManagersHolder::Find(const std::type_info& type) {
    const auto& managers = Service<Registry>().managers;
    const auto entry = managers.find(type);
    return entry == managers.end() ? nullptr : entry->second.Get();
}

void ManagersHolder::ThrowMissing(const std::type_info& type) {
    throw std::out_of_range("No " + TypeName(type) + " is registered");
}

}
