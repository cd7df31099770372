/*
 * Maps menu item names to handlers, held in a function-local static so that the map exists at
 * first use whatever the static initialization order. Clear is registered with ModuleState to
 * empty the map.
 */
#include "app/MenuHandlers.h"
#include "platform/core/ModuleState.h"

#include <map>

namespace MenuHandlers {

namespace {
[[maybe_unused]] const bool registered = ModuleState::Register(&Clear);
}  // namespace

namespace {
std::map<std::string, std::function<bool()>>& handlers() {
    static std::map<std::string, std::function<bool()>> byName;
    return byName;
}
}  // namespace

void Register(const std::string& itemName, std::function<bool()> handler) {
    // Registering a name again replaces its handler.
    handlers()[itemName] = std::move(handler);
}

bool IsRegistered(const std::string& itemName) {
    return handlers().count(itemName) > 0;
}

bool Invoke(const std::string& itemName) {
    auto it = handlers().find(itemName);
    // An empty std::function registered under a name is treated as no handler.
    if (it == handlers().end() || !it->second) {
        return false;
    }
    return it->second();
}

void Clear() {
    handlers().clear();
}

}  // namespace MenuHandlers
