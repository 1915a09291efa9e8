// The language and voice helpers that the first-start popup, the language list and the options
// popups share.
#include <string>

#include "base/CSharpMath.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "data/BundleDownload.h"
#include "diagnostics/Debug.h"
#include "engine/Component.h"
#include "engine/device/PlayerPrefs.h"

// Turns the popups' choices into settings and labels: two voice flags become one voice name for
// SetSelectVoice, the stored language is read back, and the byte count from AssetGroupSize can go
// to AssetSizeLabel for display.
std::string CFunc::SelectVoiceFromFlags(bool isVoiceKr, bool isVoiceJp) {
    std::string voice = "none";
    if (isVoiceKr && !isVoiceJp) {
        voice = "voicekr";
        Debug::Log("Select Voice kr !!", DLogType::Log);
    } else if (isVoiceJp && !isVoiceKr) {
        voice = "voicejp";
        Debug::Log("Select Voice jp !!", DLogType::Log);
    } else {
        Debug::Log("Select Voice none !!", DLogType::Log);
    }
    SetSelectVoice(voice);
    return voice;
}

engine::SystemLanguage CFunc::StoredUserLanguage() {
    return static_cast<engine::SystemLanguage>(GetLocalMemoryInt(
        LocalSettingKeys::UserLanguage, static_cast<int32_t>(engine::SystemLanguage::Unknown)));
}

int64_t CFunc::AssetGroupSize(std::string_view group) {
    // Looked up anew on each call. Without a downloader the size is 0, which AssetSizeLabel turns
    // into an empty text.
    const BundleDownload* bundles = engine::Object::FindObjectOfType<BundleDownload>();
    return bundles ? bundles->CheckAsset(std::string(group)) : 0;
}

std::string CFunc::AssetSizeLabel(int64_t bytes) {
    if (bytes <= 0) return {};
    // Rounded to two decimals of 1024 × 1024 bytes: 2621440 bytes give "(2.5MB)".
    const double mb = base::RoundHalfEven(static_cast<double>(bytes) / 1024.0 / 1024.0, 2);
    return base::CsFormat::Format("({0}MB)", mb);
}
