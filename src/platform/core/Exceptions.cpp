/*
 * Reads an exception's type name, error number and message. The name is demangled with the C++ ABI
 * demangler, falling back to the raw mangled name. A RuntimeException supplies its own number and
 * message; any other exception gives 0 and what().
 */
#include "platform/core/Exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

std::string exceptionTypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    // The demangler's buffer comes from malloc, so std::free releases it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

int64_t exceptionErrorNumber(const std::exception& e) {
    if (auto* runtime = dynamic_cast<const RuntimeException*>(&e)) {
        return runtime->errorNumber();
    }
    return 0;
}

std::string exceptionMessage(const std::exception& e) {
    if (auto* runtime = dynamic_cast<const RuntimeException*>(&e)) {
        return runtime->message();
    }
    return e.what();
}
