#pragma once

#include <cstdint>
#include <string>

// The application object: process-wide state that lives for the whole run.
namespace App {

// 1 while the build stage is not final; the help windows then show topic number and size.
inline int64_t developMode = 1;
inline bool bDeveloper = false;

// Hand-over values of the self-closing message window.
inline int64_t iGlobalInteger = 0;
inline bool fGlobalBoolean = false;
inline std::string sGlobalMessage;

}  // namespace App
