/*
 * Builds the type tag for log lines and passes them to Debug. The header's templates supply the
 * type through typeid, so a polymorphic object is tagged with its dynamic type.
 */
#include "shell/log_manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string LogManager::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    const std::string name = status == 0 && readable ? readable.get() : type.name();
    const auto scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void LogManager::Write(LogLevel level, const std::type_info& type, std::string_view message) {
    Debug::Write(level, "[" + TypeName(type) + "] => " + std::string(message));
}

}  // namespace game
