// LogManager: log lines tagged with the type of the object that writes them,
// "[<type>] => <message>".
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "common/prelude.h"
#include "engine/core/log.h"

namespace game {

class LogManager {
public:
    template <typename T>
    static void Log(const T& source, std::string_view message) {
        Write(LogLevel::Info, typeid(source), message);
    }
    template <typename T>
    static void LogWarning(const T& source, std::string_view message) {
        Write(LogLevel::Warning, typeid(source), message);
    }
    template <typename T>
    static void LogError(const T& source, std::string_view message) {
        Write(LogLevel::Error, typeid(source), message);
    }

    /// The unqualified, readable name of `type` ("Hero" for game::Hero).
    static std::string TypeName(const std::type_info& type);

private:
    static void Write(LogLevel level, const std::type_info& type, std::string_view message);
};

}  // namespace game
