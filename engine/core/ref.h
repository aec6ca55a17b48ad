// `Ref<T>`: how an object or component is held across frames.
//
// A Ref reads empty (`if (ref)` is false, `Get()` is nullptr) once its object is destroyed, even if
// the memory has been reused. Dereferencing an empty Ref throws `MissingReferenceError`. T may be
// an interface implemented by a component (e.g. `Ref<IDamageable>`): the handle tracks the Object
// that implements it.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class MissingReferenceError : public std::runtime_error {
public:
    explicit MissingReferenceError(const std::string& what) : std::runtime_error(what) {}
};

/// Whether `T` is complete where this is first asked.
template <typename T, typename = void>
struct IsCompleteType : std::false_type {};
template <typename T>
struct IsCompleteType<T, std::void_t<decltype(sizeof(T))>> : std::true_type {};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) { Reset(pointer); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : id_(other.id()), pointer_(other.Get()) {}

    T* Get() const { return ObjectRegistry::Resolve(id_) != nullptr ? pointer_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    ObjectId id() const { return id_; }
    void Reset(T* pointer = nullptr) {
        static_assert(IsCompleteType<T>::value,
                      "Ref<T> made from a T*: T is incomplete here; include the header that "
                      "defines T.");
        pointer_ = pointer;
        id_ = pointer ? ObjectOf(pointer)->GetInstanceID() : ObjectId{};
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    static const Object* ObjectOf(T* pointer) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return pointer;
        } else {
            const Object* object = dynamic_cast<const Object*>(pointer);
            if (object == nullptr)
                throw std::logic_error("Ref<T>: T is not implemented by an Object");
            return object;
        }
    }
    T* Checked() const {
        T* pointer = Get();
        if (pointer == nullptr)
            throw MissingReferenceError(
                "The object of this reference has been destroyed or was never set; test the "
                "reference (if (ref)) before using it.");
        return pointer;
    }

    ObjectId id_{};
    T* pointer_ = nullptr;
};

}  // namespace engine
