// The mailbox: rows received one by one and all, the ad mail ("mail-road").
#pragma once

#include "roads/player/HeadlessScript.h"

namespace RoadKit {
HeadlessScript::Script MailRoadScript();
}
