// Typed key/value preferences: int, float and string values under any UTF-8 key.
//
// Reading a key with another type than it was written with gives the default. Writes mark the
// store dirty; Flush persists (the frame loop flushes at the end of each frame that changed
// something, and at quit). Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int def = 0) const = 0;
    virtual float GetFloat(std::string_view key, float def = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string def = "") const = 0;

    /// A key or string value that is not valid UTF-8, or a float that is not finite, is refused
    /// with a logged error and the key keeps its old value.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// True when stored preferences existed but could not all be read (a file set aside, entries
    /// dropped): an absent key then means "unknown", not "never written".
    virtual bool LostOnLoad() const = 0;

    /// True when something changed since the last successful Flush.
    virtual bool IsDirty() const = 0;
    virtual void Flush() = 0;
};

}  // namespace engine
