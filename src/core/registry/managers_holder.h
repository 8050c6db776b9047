// The registry through which the game's services find each other.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/base/object.h"

namespace quorral::inline core {

/// Marks a service that can be registered. It must also be an Object, as every component is.
class IManager {
public:
    virtual ~IManager() = default;
};

/// The base of a service that is a plain object.
class Manager : public Object, public IManager {};

/// Keys each service by its exact type: a base class or an interface finds nothing. It is emptied
/// when the engine ends.
class ManagersHolder {
public:
    /// Registers a service that somebody else owns, in place of any other of its type.
    static void AddManager(IManager& manager);
    /// Registers a service and keeps it for the rest of the run.
    template <class T>
    static T& AddManager(std::unique_ptr<T> manager) {
        T& added = *manager;
        Keep(std::move(manager));
        return added;
    }
    /// Forgets the entry of this service's type, whichever object it holds.
    static void RemoveManager(const IManager& manager);

    /// Throws when no such service is registered.
    template <class T>
    static T& GetManager() {
        if (T* manager = FindManager<T>()) return *manager;
        ThrowMissing(typeid(T));
    }
    template <class T>
    static T* FindManager() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

private:
    static void Keep(std::unique_ptr<IManager> manager);
    static Object* Find(const std::type_info& type);
    [[noreturn]] static void ThrowMissing(const std::type_info& type);
};

/// A field that looks its service up on first use and keeps it for as long as that exists. T may
/// be only declared where the field is.
template <class T>
class ManagerReference {
public:
    T& Value() const {
        if (!_manager) _manager = ManagersHolder::GetManager<T>();
        return *_manager;
    }
    T* operator->() const { return &Value(); }
    T& operator*() const { return Value(); }

private:
    mutable Ref<T> _manager;
};

}
