// UISummonPopup: the summon screen. It lists the banners of the summon list reply (sorted by
// "sort"), shows the chosen banner's pull panel and premium point gauge and a currency bar
// (gems, the banner's summon tickets, mileage). A pull sends "gacha:getsummon"; its reply queues
// the summon presentation, during which this screen is hidden, and the screen shows again when
// the presentation ends.
//
// The socket layer reaches it by name ("UISummonPopup.SetActive", ".SetGachaPremiumPoint",
// ".ReInitialize", ".Hide", ".DestroyTutorialTableItem"); the receivers are in the source file.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Gacha;
class GachaProduct;
class GachaPriceType;
class GachaPremium;
class Skill;
}

// A banner's row: a normal row or a banner row (with its time left).
class UIListItem_Summon : public engine::MonoBehaviour {
public:
    bool isBanner = false;
    std::shared_ptr<qoDB::Gacha> _data;
    engine::Ref<engine::GameObject> obj_CheckMark, gLock, Reddot;
    engine::Ref<engine::ui::UILabel> uTitle, uTitleback, uRemainTime;
    engine::Ref<engine::ui::UIButton> button;
    // A normal row's kind icons and its small banner picture (as picture and as background); a
    // banner row's picture.
    engine::Ref<engine::ui::UISprite> uIcon, uIcon2;
    engine::Ref<engine::ui::UITexture> uTex, uBgTex, s_img;

    static UIListItem_Summon* Make(engine::GameObject* parent, bool banner);
    void Initalize(std::shared_ptr<qoDB::Gacha> data);
    void InitData();
    // On with 10 or more tickets of the first product's single-pull ticket.
    void SetReddot();
    // A normal row of a spell-symbol banner: on with 10 or more tickets of any of its products'
    // single pulls; nothing for other banners.
    void SetReddot_Spell_Symbol();
    void SetOn(bool on) { engine::Show(obj_CheckMark, on); }

    // The time-left text of a banner row: to the end, or to one minute from now when it ends
    // sooner; empty from 2099 on.
    static std::string RemainText(const qoDB::Gacha& g);
};

// The list's two row kinds: a normal row (title, kind icons and small banner) and a banner row
// (the banner picture and its time left).
class UIListItem_Summon_Normal : public UIListItem_Summon {};
class UIListItem_Summon_Banner : public UIListItem_Summon {};

// The mileage a pull earns, beside its button.
class UISummon_MileageCom : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Mileage;
    // "Txt_Mileage" + "+" + the mileage, or "Txt_Summon_Banner_Mileage" for a ticket pull (< 0).
    void SetMiileage(int32_t mileage);
};

// What the three pull panels share: the cost and mileage display of the two pull buttons and the
// pull decision (tickets first, then currency with the cash shop question and the daily question).
class UISummonTypeCom : public engine::MonoBehaviour {
public:
    // Sent as "costType".
    enum class SendCostType : int32_t { Currency1 = 1, Currency10 = 2, Item1 = 3, Item10 = 4 };

    std::array<engine::Ref<UISummon_MileageCom>, 2> mileageCom;
    engine::Ref<engine::ui::UISprite> spr_Price1, spr_Price2;
    engine::Ref<engine::ui::UILabel> label_Price1, label_Price2;
    engine::Ref<engine::GameObject> btn_OneSummon, btn_TenSummon;
    SendCostType sendCostType = SendCostType::Currency1;
    std::shared_ptr<qoDB::GachaProduct> selectGachaProduct;
    bool isOnlyItem = false;

    virtual ~UISummonTypeCom() = default;
    virtual void Setting(bool reInit);
    virtual void OnClick_DetailInfo();
    virtual void SetButtonCurrency(const qoDB::GachaPriceType& option, UISummon_MileageCom* mileage,
                                   engine::ui::UILabel* labelPrice, engine::ui::UISprite* sprPrice);
    virtual void OnClick_OneSummon() { Pull(0); }
    virtual void OnClick_TenSummon() { Pull(1); }
    virtual void OneSummon();
    virtual void TenSummon();
    virtual void SummonOnlyItemCation();

    const std::shared_ptr<qoDB::GachaProduct>& SelectGachaProduct() const { return selectGachaProduct; }

    // The mileage a currency price earns: floor("MILEAGE_TRANSFORM_COUNT" × price) in float.
    static int32_t Mileage(int32_t price);
    // "Txt_Mileage" + "+" + the mileage, or "Txt_Summon_Banner_Mileage" for a ticket pull (< 0).
    static std::string MileageText(int32_t mileage);
    // The "not today" answer of the gem question, per player.
    static std::string GemAskKey();

protected:
    void Pull(int32_t option);
    void Send(int32_t option);
};

// The pull panel of every banner but the two confirm kinds: the banner's large picture, its kind's
// caption, the time left of an event banner, its character story and the pulls of its first product.
class UISummon_NormalTypeCom : public UISummonTypeCom {
public:
    enum class SummonTypeTextLabel : int32_t { NewUser = 1, Knight = 10, Spell = 20, SpecialKnight = 70 };
    struct SummonTypeText {
        SummonTypeTextLabel type{};
        engine::Ref<engine::GameObject> txtObj;
    };

    engine::Ref<engine::ui::UITexture> largeTex;
    std::vector<SummonTypeText> SummonTypeTextObj;
    engine::Ref<engine::ui::UILabel> remainTime, label_Title;
    engine::Ref<engine::GameObject> btn_ConfirmdSummon;
    // An event banner's character story: its button, or its locked twin while the character
    // stories are closed.
    engine::Ref<engine::GameObject> gMovieStory, gMovieStoryLock;

    void Setting(bool reInit) override;
    void SummonOnlyItemCation() override;
    void SetMoveStoryLock(bool isLock);
    void OnClick_ConfrimedGacha();
    engine::Transform* Tr_ConfirmSummonBtn() const {
        return btn_ConfirmdSummon.get() ? btn_ConfirmdSummon->transform() : nullptr;
    }
    // The caption shown: the first filter plus ten times the product's type.
    static int32_t TypeTextValue(const qoDB::Gacha& banner, const qoDB::GachaProduct& product);
};

// The pull panel of a spell-symbol banner: one symbol per product, each paid only with its own
// summon ticket; nothing is pulled before a symbol is chosen, and the choice stays when the
// player comes back to the banner.
class UISummon_SpellSymbolConfirmTypeCom : public UISummonTypeCom {
public:
    struct SymbolButton {
        EUtil::SkillDeckType SymbolType{};
        std::shared_ptr<qoDB::GachaProduct> gachaProduct;
        engine::Ref<engine::GameObject> btn_Symbol, obj_Select, obj_TIcketInfo;
        engine::Ref<engine::ui::UILabel> label_TicketCount;
        engine::Ref<engine::ui::UITexture> tex_Symbol;
    };
    std::vector<SymbolButton> SymbolBtnCom;
    engine::Ref<engine::GameObject> obj_SelectSymbolText, obj_RateInfoBtn, obj_MainSymbolVfx;
    engine::Ref<engine::ui::UILabel> label_MainSymbolText;
    engine::Ref<engine::ui::UITexture> tex_MainSymbol;
    // The chosen symbol's entrance: played from its start on every choice.
    engine::Ref<engine::Animation> ani_MainSymbol;
    static constexpr const char* kMainSymbolClip = "Summon_MainSymbol";

    void Setting(bool reInit) override;
    void SummonOnlyItemCation() override;
    void OnClick_SymbolGacha(size_t index);
    void SelectSymbol(size_t index);
    void ButtonCurreny();
};

// One spell card of the spell-group panel: the large card of its product's guaranteed spell (at
// level 1), the chosen and touched effects; a tap chooses it, its information button opens the
// spell's details.
class SummonSpellGroupCardCom : public engine::MonoBehaviour {
public:
    engine::Ref<UIListItem_SkillCard_L> skillCard;
    engine::Ref<engine::ui::UIButton> button;  // the card's tap
    engine::Ref<engine::GameObject> vfx_Select, vfx_Touch;
    std::shared_ptr<qoDB::Skill> skillInfo;
    std::function<void(const qoDB::Skill&)> cbEv;
    std::shared_ptr<qoDB::GachaProduct> gachaProduct;

    const std::shared_ptr<qoDB::GachaProduct>& GachaProduct() const { return gachaProduct; }
    // Keeps the information callback, shows the spell and makes click the card's only tap.
    void SetSkillCard(std::function<void()> click, int32_t skillId, std::function<void(const qoDB::Skill&)> info);
    // The spell at level 1 on the card; nothing changes for a spell the table lacks.
    void SetSkillInfo(int32_t skillId);
    void OnClick_Info();
    void DestoryCenterEx();
};

// The pull panel of a spell-group banner: one face-up spell card per product (its box's first
// preview item), laid out by the number of products; a card chosen enlarges and leads the pulls.
// The choice is dropped on a full set-up and kept on the set-up after a pull.
class UISummon_SpellGroupConfirmTypeCom : public UISummonTypeCom {
public:
    // One layout per number of cards: the card slots used, in product order, their places and turns.
    struct OpenCardInfo {
        int32_t cardCount = 0;
        std::vector<int32_t> openIndex;
        std::vector<engine::Vector3> positions, rotations;
    };
    std::vector<engine::Ref<SummonSpellGroupCardCom>> SpellCardCom;
    std::vector<OpenCardInfo> UIOpenCardInfos;
    std::array<float, 2> scale{1.15f, 0.9f};  // the chosen card's, every other card's
    engine::Ref<engine::GameObject> obj_SelectSpellText, obj_RateInfoBtn;
    engine::Ref<SkillInfoPressCom> skillInfoCom;

    SkillInfoPressCom* SkillInfoCom() const { return skillInfoCom.get(); }
    void Setting(bool reInit) override;
    void InitSkillCard(bool reInit);
    void OnClick_SkillCard(SummonSpellGroupCardCom* card);
    void SelectSkillCard(SummonSpellGroupCardCom* card);  // none: every card unchosen
    void OnClick_UnSelect() { ResetSelectSkillCard(); }
    void ResetSelectSkillCard();
    void SkillInfo_Open(const qoDB::Skill& skill);
    bool SkillInfoShown() const;
    void ButtonCurreny();
    const OpenCardInfo* GetUICardInfo(int32_t count) const;
};

// The premium point gauge: segments worth the banner's condition value each, the counter and
// the star; it fills segment by segment when a presentation ends.
class UISummonPremiumCom : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSegments = 5;

    struct TitleObj {
        EUtil::GACHA_PRODUCT_TYPE type;
        engine::Ref<engine::GameObject> obj_Title;
    };
    // One title per banner kind; the banner's kind shows its own.
    std::vector<TitleObj> titleObjs;
    std::vector<engine::Ref<engine::ui::UISlider>> progressCom;
    engine::Ref<engine::ui::UILabel> label_CurPoint;
    engine::Ref<engine::GameObject> starIcon, starVfx, btn_Receive, btn_RewardReview;
    std::shared_ptr<qoDB::Gacha> gachaInfo;
    int32_t currentPoint = -1;
    int32_t curSliderNum = 0;
    bool isValueChangePlay = false;

    void SetInfo(std::shared_ptr<qoDB::Gacha> banner, bool progressUpdate);
    void SetTitleObjEnable(EUtil::GACHA_PRODUCT_TYPE type);
    void SetProgressInfo();
    void SetCurrentPoint();
    void SetButtonInfo(bool receivePossible);
    void SetProgressPlay();
    void OnClick_Receive();
    void OnClick_RewardReview() { OnClick_Receive(); }

    int32_t Points() const;
    int32_t PerSegment() const;

protected:
    // A fill cut short (the next presentation covers the screen) lands on the banner's points, so
    // the gauge never comes back showing a stale value.
    void OnDisable() override;

private:
    engine::Routine WaitNextSlider();
    engine::Coroutine play_;
};

class UISummonPopup : public UIPopupBase<UISummonPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISummonPopup"};
    static constexpr int32_t kSpecialKnightTicket = 8100301;
    // Which pull panel a banner uses.
    enum class GachaUIType : int32_t { Normal = 0, SpellSymbolConfirm = 1, SpellGroupConfirm = 2 };

    std::vector<std::shared_ptr<qoDB::Gacha>> Gachas;
    std::vector<engine::Ref<UIListItem_Summon>> _banneritems, _nitems;
    engine::Ref<UISummon_NormalTypeCom> normalTypeUI;
    engine::Ref<UISummon_SpellSymbolConfirmTypeCom> spellSymbolConfirmTypeUI;
    engine::Ref<UISummon_SpellGroupConfirmTypeCom> spellGroupConfirmTypeUI;
    engine::Ref<UISummonPremiumCom> summonPremiumCom;
    engine::Ref<engine::ui::UILabel> gem, summonTicket, label_Mileage;
    engine::Ref<engine::GameObject> obj_Ticket;
    engine::Ref<engine::ui::UISprite> spr_Ticket, spr_Gem, spr_Mileage;
    engine::Ref<engine::ui::UIGrid> uTable;
    SocketJSONObject::Ptr data;
    std::shared_ptr<qoDB::Gacha> selectInfo;
    int32_t productType = -1;  // the banner type to jump to once open; -1 none
    // The mileage the counter shows (-1 before it is first drawn), and what the last pull added.
    int64_t shownMileage = -1;
    int32_t lastMileageGain = 0;
    engine::Ref<MileageChangeEffect> mileageEffect;

    static void SetActive(bool bActive, const SocketJSONObject::Ptr& s_data, int32_t type);
    using UIPopupBase<UISummonPopup>::SetActive;

    void OnStartAfter() override;
    void OnDestroyAfter() override;
    // The back key closes an open spell detail panel first.
    bool EscapeCloseEvent() override;
    void InitS();
    void SelectItem_OnClick(UIListItem_Summon* row);
    // Selects that banner, with no lock test, and sets its panel up (the tutorial's choice).
    void SelectItem_OnClick_(std::shared_ptr<qoDB::Gacha> select);
    void SelectSetting(bool reInit);
    void GoToListItemFromType(int32_t type);
    // The currency bar; a mileage total above the one shown plays the change effect on the counter.
    void SetSummonCurrency() { SetSummonCurrency(gachaUIType()); }
    void SetSummonCurrency(GachaUIType type);
    // The mileage the last pull from the open screen added (0 without one).
    static int32_t PullMileage();
    void ReInitialize();
    // The red dots of the spell-symbol banners' normal rows.
    void SymbolGachaReddotCheck();
    void SetGachaPremiumPoint(const qoDB::GachaPremium& premium, bool progressUpdate);
    void SetPremiumComPlay();
    void DestroyTutorialTableItem();
    // The row of the tutorial banner (type 999), or none.
    engine::GameObject* GetTutorialTableItem() const;
    void Yes_After();
    void OnCloseClick();
    // The banner's character story: the screen closes and the story list is asked for; the
    // locked twin explains the lock.
    void OnClickStoryCh();
    void OnClickStoryCh_Lock();

    const std::shared_ptr<qoDB::Gacha>& SelectInfo() const { return selectInfo; }
    // The selected banner's panel kind (Normal when none is selected).
    GachaUIType gachaUIType() const;
    // The panel the selected banner pulls with.
    UISummonTypeCom* ShownPanel() const;

private:
    engine::Routine CloseLater();
    void MarkSelected();
};
