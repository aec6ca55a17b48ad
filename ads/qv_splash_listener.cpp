/*
 * Passes the SDK's splash end to the `SplashEnd` handlers, and takes one owner's handlers off both
 * splash events.
 */
#include "ads/qv_splash_listener.h"

#include "ads/listener_record.h"

namespace game {

void QvSplashListener::splashEnd() const {
    TriggerRecordEvent("kwtr ---------------call vantor QvSplashListener splashEnd", SplashEnd);
}

void QvSplashListener::RemoveHandlersOf(const void* owner) {
    RemoveRecordHandlers(owner, SplashEnd, WillPresentSplash);
}

}  // namespace game
