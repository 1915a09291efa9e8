/*
 * Writes one log line from each of two lifetime callbacks.
 */
#include "devtools/CallStack.h"

#include "diagnostics/Debug.h"

void CallStack::OnDisable() { Debug::Log("CallStack  OnDisable", DLogType::Log); }

void CallStack::OnDestroy() { Debug::Log("CallStack  OnDestroy", DLogType::Log); }
