// The engine's own singletons: made on first use, ended with the engine.
#pragma once

#include <memory>

namespace quorral::inline engine {
namespace detail {

/// Keeps a service until the engine ends.
void KeepService(std::shared_ptr<void> service);

template <class T>
struct ServiceHolder {
    static inline T* instance = nullptr;

    ServiceHolder() { instance = &service; }
    ~ServiceHolder() { instance = nullptr; }

    T service;
};

}

/// The running engine's one T. Services end after all nodes, the last made first.
template <class T>
T& Service() {
    using Holder = detail::ServiceHolder<T>;
    if (!Holder::instance) detail::KeepService(std::make_shared<Holder>());
    return *Holder::instance;
}

}
