// MaterialPropertyTable<T>: a material's properties of one kind, by name.
//
// A flat list searched linearly: materials carry a handful of properties, and setting one that
// exists (what tweens do every frame) allocates nothing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class MaterialPropertyTable {
public:
    const T* Find(std::string_view name) const { return FindIn(*this, name); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    void Set(std::string_view name, const T& value) {
        if (T* existing = FindIn(*this, name))
            *existing = value;
        else
            entries_.emplace_back(std::string(name), value);
    }
    const std::vector<std::pair<std::string, T>>& entries() const { return entries_; }

private:
    template <typename Self>
    static auto FindIn(Self& self, std::string_view name) -> decltype(&self.entries_[0].second) {
        for (auto& entry : self.entries_)
            if (entry.first == name) return &entry.second;
        return nullptr;
    }

    std::vector<std::pair<std::string, T>> entries_;
};

}  // namespace engine
