// CFunc::Work: working state of CFunc's own helpers.
// Process-wide, main thread only; CFunc::ResetAllForTests restores the initial values.
#pragma once

#include <string>

namespace CFunc {

struct HelperState {
    std::string n;                 // the one text builder SetString reuses
    std::string szDeviceModel;     // the device model, fetched once by IsIPad
    float OriginVolumeBGM = 0.0f;  // the music volume VolumeSet saved
    bool IsVolumeSet = false;
};
extern HelperState Work;

}  // namespace CFunc
