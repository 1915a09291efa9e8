// UINicknameChangePopup: the player types a new nickname (or asks the server for a random one)
// and changes it, for free or for gems. Opened by the player's own profile with the change's
// price; the "nickname:change" reply closes it and the "nickname:req" reply fills its input.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/HaveGoodsComponent.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UINicknameChangePopup : public UIPopupBase<UINicknameChangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UINicknameChangePopup"};

    // What a name must keep to before it is sent. Deployment settings: the server has the last
    // word; 0 units and no words check nothing beyond the blanks.
    struct NameRules {
        // The shortest and the longest name in UTF-16 code units, as the servers count them.
        int32_t minUnits = 2;
        int32_t maxUnits = 12;
        std::vector<std::string> forbiddenWords;  // matched without regard to ASCII case
    };
    static NameRules& Rules();

    engine::Ref<engine::ui::UIInput> input_Nickname;
    engine::Ref<engine::GameObject> btn_Ok, btn_Change, btn_ChangeFree, btn_Cancel, btn_Exit;
    engine::Ref<engine::ui::UILabel> label_ChangeGem;
    engine::Ref<engine::GameObject> ComHaveGoods;
    engine::Ref<HaveGoodsComponent> haveGoods;  // on ComHaveGoods: the gems held
    engine::Ref<engine::GameObject> obj_OneFreeMessage, obj_CenterMessage, obj_CenterOk;
    int32_t ChangePrice = 0;

    // Opens the popup with the change's price.
    static void Open(int32_t price);
    void Initiallize(int32_t price);
    void OnClick_Change();
    void OnClick_ChangeGem();
    void OnClick_Dice();
    void OnName(const std::string& name);
    void InputNicknameChangeTextBar();
    void OnClick_Exit();
    void OnClick_Cancel();
    // 2 for each UTF-16 unit of 128 or more, 1 for each other.
    int32_t GetNickNameByteCheck() const;
    static int32_t NickNameByteCount(std::string_view text);

    // The text key of the toast that refuses the name, empty when it may be sent.
    static std::string RefusalOf(std::string_view name);

    // Connects the nickname replies to the open popup.
    static void WireHooks();

protected:
    void OnDisableAfter() override;

private:
    std::string Typed() const;
    bool NameAllowed() const;
};
