/*
 * Guards a component type against running twice: awake() claims a static flag, and onDestroy()
 * frees it so a later instance can claim it. Derived classes put their start-up work in
 * SafeStart(), which a rejected instance never reaches through awake().
 */
#pragma once
// A component base that lets only the first live instance of T act; later ones disable themselves.
#include <string>

#include "engine/core/component.h"
#include "engine/core/console_log.h"
#include "engine/core/type_name.h"

namespace VimoUtils::Common {

template <class T>
class DuplicateSafeComponent : public engine::Component {
public:
    // Each T gets its own flag, so different component types do not block one another.
    static inline bool masterInstanceFound = false;
    bool thisIsMaster = false;

protected:
    virtual void SafeStart() {}

    void awake() override {
        if (masterInstanceFound) {
            engine::ConsoleLog::error("A " + typeName() + " has more then 1 instance active.");
            setEnabled(false);
            return;
        }
        masterInstanceFound = true;
        thisIsMaster = true;
        SafeStart();
    }

    void onDestroy() override {
        // A rejected duplicate must not free the flag the master still holds.
        if (!thisIsMaster) return;
        engine::ConsoleLog::log("Clearing masterInstanceFound for: " + typeName());
        masterInstanceFound = false;
        thisIsMaster = false;
    }

private:
    static std::string typeName() { return engine::demangledName(typeid(T), true); }
};

}  // namespace VimoUtils::Common
