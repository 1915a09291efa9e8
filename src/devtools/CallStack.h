// Traces the lifetime of the object it sits on: a log line when it is disabled and
// when it is destroyed.
#pragma once

#include "engine/Component.h"

class CallStack : public engine::MonoBehaviour {
public:
    void OnDisable() override;
    void OnDestroy() override;
};
