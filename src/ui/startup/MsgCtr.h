#pragma once

#include <memory>

#include "platform/core/OrderedDict.h"

// The message dictionary: created empty at start-up; nothing puts anything into it.
namespace MsgCtr {

extern std::shared_ptr<Dictionary> MCD;

// Creates an empty dictionary when there is none; keeps an existing one.
void InitializeMCD();

// Back to the state before start-up (tests).
void Reset();

}  // namespace MsgCtr
