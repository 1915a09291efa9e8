/*
 * Gives the lobby's popups null-tolerant access to the player's record and builds small widget
 * pieces they share. The currency and level readers go through Player and fall back to 0 when it
 * returns null, while the widget steps add their children under the object they are given.
 */
#include "screens/lobby/LobbyUi.h"

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/UIButtonMessage4.h"

namespace LobbyUi {

// Null when the tables or the record are absent. The pointer is not an owning one, so callers test
// it and fetch it anew when needed.
qoDB::User* Player() {
    qoTables* t = RPro::LT();
    return t ? t->Userinfo.get() : nullptr;
}

int32_t AutoBattleLevel() {
    qoDB::User* u = Player();
    return u ? u->AutoBattleLevel : 0;
}

void SetCurrentGemGoldLabel(engine::ui::UILabel* gold, engine::ui::UILabel* gem) {
    qoDB::User* u = Player();
    if (gold) SetText(gold, CFunc::T(u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0, true));
    if (gem) SetText(gem, CFunc::T(u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0, true));
}

void PictureOverCaption(engine::GameObject& button, const std::string& sprite) {
    using engine::ui::Build;
    Build::At(Build::Sprite(&button, "Icon", sprite, 34, 34, 2), {0, 12, 0});
    // A button without a "Label" child gets the picture alone.
    if (engine::Transform* caption = button.transform()->Find("Label"))
        if (auto* label = caption->gameObject()->GetComponent<engine::ui::UILabel>()) {
            label->set_fontSize(15);
            caption->set_localPosition({0, -18, 0});
        }
}

void CurrencyIcons(engine::GameObject& root, engine::Vector3 goldAmount, engine::Vector3 gemAmount) {
    AmountIcon(root, "uIconGold", static_cast<int32_t>(EUtil::ItemType::Currency), static_cast<int32_t>(EUtil::CurrencyType::Gold),
               goldAmount);
    AmountIcon(root, "uIconGem", static_cast<int32_t>(EUtil::ItemType::Currency), static_cast<int32_t>(EUtil::CurrencyType::Gem),
               gemAmount);
}

void AmountIcon(engine::GameObject& root, const char* name, int32_t itemType, int32_t itemId, engine::Vector3 amount) {
    using engine::ui::Build;
    // Distance from the amount's centre to the picture's position: an amount at x = 200 puts the
    // picture at 145, on the same height.
    constexpr float kLeftOfAmount = 55;
    Build::At(Build::Sprite(root, name, UnitFormulas::GetItemSprite(static_cast<EUtil::ItemType>(itemType), itemId), 26, 26, 3),
              {amount.x - kLeftOfAmount, amount.y, 0});
}

// Both messages are addressed to root by method name, so a component there has to offer
// "PressCheck" and "ReleaseCheck". Renaming either method gives no compile error here. Press and
// release need separate components because each has a single trigger.
engine::GameObject* HeldCardFace(engine::GameObject& root, const char* buttonName, int32_t size) {
    engine::GameObject* face = engine::ui::Build::Button(root, buttonName, "", size, size, 4)->gameObject();
    auto* repeat = face->AddComponent<UIButtonMessage4>();
    repeat->target1 = &root;
    repeat->functionName1 = "PressCheck";
    repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
    auto* release = face->AddComponent<engine::ui::UIButtonMessage>();
    release->target = &root;
    release->functionName = "ReleaseCheck";
    release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
    return face;
}

}  // namespace LobbyUi
