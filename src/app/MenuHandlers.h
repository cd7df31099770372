#pragma once

#include <functional>
#include <string>

// Menu commands are handled by name: a menu item's name selects the handler registered for it.
// A handler takes nothing and returns true when it handled the choice.
namespace MenuHandlers {

void Register(const std::string& itemName, std::function<bool()> handler);
bool IsRegistered(const std::string& itemName);
// Runs the handler registered for the item; false when there is none.
bool Invoke(const std::string& itemName);
// Forgets every handler (tests).
void Clear();

}  // namespace MenuHandlers
