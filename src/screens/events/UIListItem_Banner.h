// One page of a banner carousel (the lobby's event banners, the cash shop's recommended banners):
// where the banner leads and its downloaded picture. Main thread only.
#pragma once

#include <cstdint>

#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"

class UIListItem_Banner : public engine::MonoBehaviour {
public:
    int32_t nID = 0, seq = 0;
    EUtil::ItemAcquisitionTargetUI targetUl{};
    EUtil::ItemAcquisitionTargetValue targetValue{};
    engine::Ref<engine::ui::UITexture> uTex;
};
