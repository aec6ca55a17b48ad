// Must not compile: a Ref made from a pointer to a type only declared here. The CTest
// core_ref_incomplete_type expects the Ref's own message.
#include "engine/core/ref.h"

namespace engine {
class OnlyDeclared;
Ref<OnlyDeclared> Hold(OnlyDeclared* pointer) {
    return Ref<OnlyDeclared>(pointer);
}
}  // namespace engine
