#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/OrderedDict.h"

// Start-up state, filled once while the application opens.
namespace CD {

using StateMemory = OrderedDict<std::string, int64_t, std::hash<std::string>>;

// View state: "PositionMM" (100) and "InxRG_BirdProfile" (0) after start-up; none before.
extern std::shared_ptr<StateMemory> dctStateMemory;
// The design's "Name"; nothing reads it.
extern std::string activeName;
// 1280 after start-up; nothing reads it.
extern int64_t winHt;

// Replaces dctStateMemory by a new dictionary holding "PositionMM" = 100, then
// "InxRG_BirdProfile" = 0.
void InitializeMemoryDictionary();

// Back to the state before start-up (tests).
void Reset();

}  // namespace CD
