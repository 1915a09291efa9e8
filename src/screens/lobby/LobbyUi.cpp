#include "screens/lobby/LobbyUi.h"

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/UIButtonMessage4.h"

namespace LobbyUi {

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
    if (engine::Transform* caption = button.transform()->Find("Label"))
        if (auto* label = caption->gameObject()->GetComponent<engine::ui::UILabel>()) {
            label->set_fontSize(15);
            caption->set_localPosition({0, -18, 0});
        }
}

void CurrencyIcons(engine::GameObject& root, engine::Vector3 goldAmount, engine::Vector3 gemAmount) {
    using engine::ui::Build;
    constexpr float kLeftOfAmount = 55;
    const std::pair<const char*, EUtil::CurrencyType> icons[] = {{"uIconGold", EUtil::CurrencyType::Gold},
                                                                 {"uIconGem", EUtil::CurrencyType::Gem}};
    for (size_t i = 0; i < 2; ++i) {
        const engine::Vector3 at = i == 0 ? goldAmount : gemAmount;
        Build::At(Build::Sprite(root, icons[i].first,
                                UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(icons[i].second)),
                                26, 26, 3),
                  {at.x - kLeftOfAmount, at.y, 0});
    }
}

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
