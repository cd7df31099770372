#pragma once

// The process-wide state of the program's modules (the hull tables, the underwater table, the
// open design record, the application's globals, the file types …) and the one reset that puts
// all of it back to its program-start state. Each module registers its reset from the file that
// holds its state, so a program resets exactly the modules it links, however few.
namespace ModuleState {

using ResetFunction = void (*)();

// Adds a module's reset; returns true, so that a registration can initialise a constant:
//     [[maybe_unused]] const bool registered = ModuleState::Register(&Hy::Reset);
bool Register(ResetFunction reset);

// Runs every registered reset. Tests call it before and after each test.
void ResetAll();

}  // namespace ModuleState
