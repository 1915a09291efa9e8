/*
 * Builds and runs the summon screen: a list of banners on the left, and for the chosen banner one
 * of three pull panels plus a premium point gauge. OnStartAfter turns the stored reply into sorted
 * banners, InitS makes their rows and picks the first listed one, and SelectSetting shows the
 * matching panel and calls its Setting. The panels share selectInfo through the screen instance
 * and keep their own selectGachaProduct, which must be set before prices are drawn or a pull is
 * sent. A pull goes through Pull and Send to a socket request; the named calls at the end bring
 * later currency and point changes back in.
 */
#include "screens/shop/summon/UISummonPopup.h"

#include "ui/framework/UILayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/DungeonDataBase.h"
#include "net/CharStoryRequests.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/ContentLocks.h"
#include "core/CFunc_LinkFlags.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/summon/UIPremiumRewardlPopup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "screens/shop/rows/StoreRows.h"
#include "ui/framework/UICommon2Popup.h"
#include "state/RPro.h"
#include "state/SummonRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UINotice_Popup.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "state/Skill.h"
#include "data/SkillCommonData.h"

using engine::GameObject;
using engine::ui::Build;
using GT = EUtil::GACHA_PRODUCT_TYPE;

namespace {

// Without loaded player tables the count is 0, so ticket prices read as unaffordable and red dots
// stay off.
int64_t TicketsHeld(int32_t ticketId) {
    const qoTables* t = RPro::LT();
    return t ? t->GetItemCount(EUtil::ItemType::SummonTicket, ticketId) : 0;
}

// Null for a banner without products, and also when the first entry itself is null, so a caller
// has one test to make.
const qoDB::GachaProduct* FirstProduct(const qoDB::Gacha& g) {
    return g.gachaProducts.empty() ? nullptr : g.gachaProducts.front().get();
}

// A condition id of 0 counts as no premium. A true result also proves that both pointers are set,
// which SetGachaPremiumPoint relies on when it reads the condition's id without testing again.
bool HasPremium(const qoDB::Gacha& g) {
    return g.gachaPremium && g.gachaPremium->gachaPremiumCondition && g.gachaPremium->gachaPremiumCondition->id != 0;
}

// The sprite name comes from a hook that may not be installed; the name is then empty rather than
// the call failing.
std::string TicketSprite(int32_t ticketId) {
    const auto& hook = UICommon2Popup::neighbours().itemSprite;
    return hook ? hook(EUtil::ItemType::SummonTicket, ticketId, 0) : std::string();
}

// The label and its component sit on the same object, so SetButtonCurrency hides the whole line by
// switching off the component's object. The spell-symbol panel gets no such line, and
// SetButtonCurrency accepts a null there.
UISummon_MileageCom* MakeMileage(GameObject* panel, const char* name, float x) {
    // One line over its pull button, as wide as the button: a longer text (a ticket pull's) shrinks
    // rather than wrapping down onto the button.
    auto* label = Build::At(Build::Label(panel, name, "", 18, 300), {x, -140, 0});
    label->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    label->set_height(24);
    auto* m = label->gameObject()->AddComponent<UISummon_MileageCom>();
    m->label_Mileage = label;
    return m;
}

// The two pull buttons every pull panel has, each with its price over its face.
void MakePullButtons(GameObject* panel, UISummonTypeCom* com) {
    // Both handlers belong to the UISummonTypeCom base, so the three panels share one pull path
    // and differ in their Setting, in which product is selected and in the notice shown when
    // tickets are short.
    auto* one = Build::At(Build::Button(panel, "btn_OneSummon", "", com, &UISummonTypeCom::OnClick_OneSummon, 260, 90, 3),
                          {-160, -200, 0});
    auto* ten = Build::At(Build::Button(panel, "btn_TenSummon", "", com, &UISummonTypeCom::OnClick_TenSummon, 260, 90, 3),
                          {160, -200, 0});
    com->btn_OneSummon = one->gameObject();
    com->btn_TenSummon = ten->gameObject();
    com->spr_Price1 = Build::At(Build::Sprite(one->gameObject(), "spr_Price1", "", 36, 36, 4), {-60, -10, 0});
    com->label_Price1 = Build::At(Build::Label(one->gameObject(), "label_Price1", "", 22, 120), {20, -10, 0});
    com->label_Price1->set_depth(4);  // over its button's face (3)
    com->spr_Price2 = Build::At(Build::Sprite(ten->gameObject(), "spr_Price2", "", 36, 36, 4), {-60, -10, 0});
    com->label_Price2 = Build::At(Build::Label(ten->gameObject(), "label_Price2", "", 22, 120), {20, -10, 0});
    com->label_Price2->set_depth(4);  // over its button's face (3)
    // A price the player cannot pay turns red: a dark outline keeps it readable on the slate face.
    for (engine::ui::UILabel* price : {com->label_Price1.get(), com->label_Price2.get()}) {
        price->effectStyle = engine::ui::UILabel::Effect::Outline;
        price->effectColor = engine::Color::black();
    }
}

// Makes the whole object tree once, with sprites and texts mostly blank; they are filled when a
// banner is chosen. Parts that depend on a choice start hidden, so nothing of another banner's
// kind shows before the first SelectSetting.
void BuildSummon(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* p = root.AddComponent<UISummonPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 5;
    // The oversized background carries a collider, so touches that miss the screen's own controls
    // land on it.
    Build::Collider(Build::Sprite(root, "BG", "summon_bg", 4000, 4000, 0));
    GameObject* top = Build::At(Build::Child(root, "gTop"), {0, 320, 0});
    // Each amount beside its currency's icon.
    p->spr_Gem = Build::At(Build::Sprite(top, "spr_Gem", "", 36, 36, 2), {30, 0, 0});
    p->gem = Build::At(Build::Label(top, "gem", "", 22, 120), {110, 0, 0});
    // The ticket icon and count hang under one object, so SetSummonCurrency can hide both at once
    // for a banner that takes no ticket.
    p->obj_Ticket = Build::At(Build::Child(top, "obj_Ticket"), {220, 0, 0});
    p->spr_Ticket = Build::Sprite(p->obj_Ticket.get(), "spr_Ticket", "", 36, 36, 2);
    p->summonTicket = Build::At(Build::Label(p->obj_Ticket.get(), "summonTicket", "", 22, 100), {75, 0, 0});
    p->spr_Mileage = Build::At(Build::Sprite(top, "spr_Mileage", "", 36, 36, 2), {390, 0, 0});
    p->label_Mileage = Build::At(Build::Label(top, "label_Mileage", "", 22, 120), {470, 0, 0});
    Build::At(Build::Button(top, "btn_Exit", "X", p, &UISummonPopup::OnCloseClick, 70, 70, 3), {590, 0, 0});
    p->uTable = Build::At(Build::Grid(root, "uTable", 300, 110, 1), {-480, 220, 0});

    // The normal pull panel.
    GameObject* panel = Build::At(Build::Child(root, "normalTypeUI"), {160, -40, 0});
    auto* n = panel->AddComponent<UISummon_NormalTypeCom>();
    p->normalTypeUI = n;
    n->largeTex = Build::At(Build::Texture(panel, "largeTex", 620, 200, 1), {0, 20, 0});
    n->label_Title = Build::At(Build::Label(panel, "label_Title", "", 28, 600), {0, 200, 0});
    n->remainTime = Build::At(Build::Label(panel, "remainTime", "", 20, 300), {0, 160, 0});
    // One caption per banner kind; the banner's own is shown.
    const std::pair<UISummon_NormalTypeCom::SummonTypeTextLabel, const char*> captions[] = {
        {UISummon_NormalTypeCom::SummonTypeTextLabel::NewUser, "Txt_Summon_Type_NewUser"},
        {UISummon_NormalTypeCom::SummonTypeTextLabel::Knight, "Txt_Summon_Type_Knight"},
        {UISummon_NormalTypeCom::SummonTypeTextLabel::Spell, "Txt_Summon_Type_Spell"},
        {UISummon_NormalTypeCom::SummonTypeTextLabel::SpecialKnight, "Txt_Summon_Type_SpecialKnight"}};
    // The enum value doubles as the lookup number: Setting compares it with TypeTextValue, so a
    // new caption needs a value built by the same formula (ten times the product type plus the
    // first filter).
    for (const auto& [type, key] : captions) {
        auto* caption = Build::At(Build::Label(panel, "SummonTypeText_" + std::to_string(static_cast<int32_t>(type)),
                                               qoLocalization::Get(key), 20, 300),
                                  {0, -90, 0});
        caption->set_depth(3);
        caption->gameObject()->SetActive(false);
        n->SummonTypeTextObj.push_back({type, caption->gameObject()});
    }
    MakePullButtons(panel, n);
    n->gMovieStory = Build::At(Build::Button(panel, "gMovieStory", qoLocalization::Get("Txt_CharStory"), p,
                                             &UISummonPopup::OnClickStoryCh, 220, 60, 3),
                               {330, 160, 0})->gameObject();
    // The locked button takes the same place as the open one. Setting hides both, and
    // SetMoveStoryLock then shows exactly one of them if the banner's story is running.
    auto* storyLock = Build::At(Build::Button(panel, "gMovieStoryLock", qoLocalization::Get("Txt_CharStory"), p,
                                              &UISummonPopup::OnClickStoryCh_Lock, 220, 60, 3),
                                {330, 160, 0});
    Build::At(Build::Sprite(storyLock->gameObject(), "lock", "Icon_Lock", 30, 30, 5), {-95, 0, 0});
    n->gMovieStoryLock = storyLock->gameObject();
    n->gMovieStory->SetActive(false);
    n->gMovieStoryLock->SetActive(false);
    // No pull to offer before a banner is chosen (Setting shows the banner's own).
    n->btn_OneSummon->SetActive(false);
    n->btn_TenSummon->SetActive(false);
    n->mileageCom[0] = MakeMileage(panel, "label_Mileage1", -160);
    n->mileageCom[1] = MakeMileage(panel, "label_Mileage2", 160);
    // Lies between the two pull buttons and is shown in their stead: Setting switches the three by
    // whether the banner is a tutorial one.
    n->btn_ConfirmdSummon = Build::At(Build::Button(panel, "btn_ConfirmdSummon", qoLocalization::Get("Txt_Summon"), n,
                                                    &UISummon_NormalTypeCom::OnClick_ConfrimedGacha, 260, 90, 3),
                                      {0, -200, 0})->gameObject();
    n->btn_ConfirmdSummon->SetActive(false);  // a tutorial banner's own
    Build::At(Build::Button(panel, "btn_RateInfo", "?", n, &UISummonTypeCom::OnClick_DetailInfo, 60, 60, 3),
              {300, 200, 0});

    // The spell-symbol pull panel.
    GameObject* symbols = Build::At(Build::Child(root, "spellSymbolConfirmTypeUI"), {160, -40, 0});
    auto* sy = symbols->AddComponent<UISummon_SpellSymbolConfirmTypeCom>();
    p->spellSymbolConfirmTypeUI = sy;
    sy->label_MainSymbolText = Build::At(Build::Label(symbols, "label_MainSymbolText", "", 26, 400), {0, 200, 0});
    sy->tex_MainSymbol = Build::At(Build::Texture(symbols, "tex_MainSymbol", 110, 110, 3), {0, -60, 0});
    // The animation sits on the symbol's own texture object, so that object has to be active
    // before SelectSymbol plays the clip.
    sy->ani_MainSymbol = sy->tex_MainSymbol->gameObject()->AddComponent<engine::Animation>();
    {
        auto clip = std::make_shared<engine::AnimationClip>();
        // The clip is registered under the constant SelectSymbol plays it by; the two must stay
        // the same name. It runs once for 0.6 seconds and does not loop.
        clip->name = UISummon_SpellSymbolConfirmTypeCom::kMainSymbolClip;
        clip->length = 0.6f;
        clip->wrapMode = engine::WrapMode::Once;
        sy->ani_MainSymbol->AddClip(clip);
        sy->ani_MainSymbol->defaultClip = clip->name;
    }
    sy->obj_MainSymbolVfx = Build::At(Build::Sprite(symbols, "obj_MainSymbolVfx", "fx_Glow", 180, 180, 2), {0, -60, 0})->gameObject();
    sy->obj_SelectSymbolText = Build::At(Build::Label(symbols, "obj_SelectSymbolText", qoLocalization::Get("Txt_Summon_Symbol_Select"), 22, 500),
                                         {0, 200, 0})->gameObject();
    // The order matters: Setting pairs button i with the banner's product i, so this list must
    // follow the order in which the products arrive.
    const EUtil::SkillDeckType kinds[] = {EUtil::SkillDeckType::Destory, EUtil::SkillDeckType::Holy,
                                          EUtil::SkillDeckType::Dark, EUtil::SkillDeckType::Protect,
                                          EUtil::SkillDeckType::Wild};
    for (size_t i = 0; i < std::size(kinds); ++i) {
        UISummon_SpellSymbolConfirmTypeCom::SymbolButton b;
        b.SymbolType = kinds[i];
        // The click holds a Ref and looks the panel up when it fires, so a click after the panel
        // is gone does nothing.
        engine::Ref<UISummon_SpellSymbolConfirmTypeCom> panelRef(sy);
        // Five buttons 120 apart, centred on the panel: x runs -240, -120, 0, 120, 240.
        auto* button = Build::At(Build::Button(symbols, "btn_Symbol_" + std::to_string(i), "", 100, 100, 3),
                                 {-240.0f + 120.0f * static_cast<float>(i), 60, 0});
        button->onClick.push_back({sy, [panelRef, i] {
                                       if (UISummon_SpellSymbolConfirmTypeCom* s = panelRef.get()) s->OnClick_SymbolGacha(i);
                                   }});
        b.btn_Symbol = button->gameObject();
        b.tex_Symbol = Build::Texture(button->gameObject(), "tex_Symbol", 80, 80, 4);
        b.obj_Select = Build::Sprite(button->gameObject(), "obj_Select", "Frame_Select", 110, 110, 5)->gameObject();
        b.obj_TIcketInfo = Build::At(Build::Child(button->gameObject(), "obj_TIcketInfo"), {0, -60, 0});
        b.label_TicketCount = Build::Label(b.obj_TIcketInfo.get(), "label_TicketCount", "", 16, 80);
        sy->SymbolBtnCom.push_back(b);
    }
    MakePullButtons(symbols, sy);
    sy->obj_RateInfoBtn = Build::At(Build::Button(symbols, "btn_RateInfo", "?", sy, &UISummonTypeCom::OnClick_DetailInfo,
                                                  60, 60, 3), {300, 200, 0})->gameObject();
    symbols->SetActive(false);

    // The spell-group pull panel: up to five cards, laid out for one to five products.
    GameObject* group = Build::At(Build::Child(root, "spellGroupConfirmTypeUI"), {160, -40, 0});
    auto* sg = group->AddComponent<UISummon_SpellGroupConfirmTypeCom>();
    p->spellGroupConfirmTypeUI = sg;
    // A wide blank button at a lower depth than the cards' buttons: a touch that lands beside the
    // cards reaches it and goes to OnClick_UnSelect.
    Build::Button(group, "obj_UnSelect", "", sg, &UISummon_SpellGroupConfirmTypeCom::OnClick_UnSelect, 700, 420, 1);
    sg->obj_SelectSpellText = Build::At(Build::Label(group, "obj_SelectSpellText", qoLocalization::Get("Txt_Summon_Spell_Select"), 22, 500), {0, 200, 0})
                                  ->gameObject();
    GameObject* cards = Build::At(Build::Child(group, "SpellCards"), {0, 50, 0});
    // The slots are only holders with their glows and info button. The spell card itself is made
    // by SetSkillInfo when a slot first gets a spell, and is reused after that.
    for (size_t i = 0; i < 5; ++i) {
        GameObject* slot = Build::Child(cards, "SpellCard_" + std::to_string(i));
        auto* c = slot->AddComponent<SummonSpellGroupCardCom>();
        // The chosen and touched glows frame the card from behind.
        c->vfx_Select = Build::Sprite(slot, "vfx_Select", "fx_select", 136, 196, 1)->gameObject();
        c->vfx_Touch = Build::Sprite(slot, "vfx_Touch", "fx_touch", 144, 204, 0)->gameObject();
        engine::Ref<SummonSpellGroupCardCom> cardRef(c);
        Build::At(Build::Button(slot, "btn_Info", "i", 30, 30, 9), {0, -110, 0})
            ->onClick.push_back({c, [cardRef] {
                                     if (SummonSpellGroupCardCom* card = cardRef.get()) card->OnClick_Info();
                                 }});
        c->vfx_Select->SetActive(false);
        c->vfx_Touch->SetActive(false);
        slot->SetActive(false);
        sg->SpellCardCom.emplace_back(c);
    }
    // Layouts for one to five cards: a row, the outer cards slightly turned.
    for (int32_t n = 1; n <= 5; ++n) {
        UISummon_SpellGroupConfirmTypeCom::OpenCardInfo layout;
        layout.cardCount = n;
        for (int32_t i = 0; i < n; ++i) {
            // Distance from the middle of the row in card widths. Four cards give -1.5, -0.5, 0.5,
            // 1.5, so x is -225, -75, 75, 225 and the turn 6, 2, -2, -6 degrees. Three give -1, 0,
            // 1, and the middle card is raised by 8. The test against zero is exact because halves
            // have an exact float form; an even count has no middle card to raise.
            const float offset = static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f;
            layout.openIndex.push_back(i);
            layout.positions.push_back({150.0f * offset, offset == 0.0f ? 8.0f : 0.0f, 0});
            layout.rotations.push_back({0, 0, -4.0f * offset});
        }
        sg->UIOpenCardInfos.push_back(layout);
    }
    MakePullButtons(group, sg);
    sg->mileageCom[0] = MakeMileage(group, "label_Mileage1", -160);
    sg->mileageCom[1] = MakeMileage(group, "label_Mileage2", 160);
    sg->obj_RateInfoBtn = Build::At(Build::Button(group, "btn_RateInfo", "?", sg, &UISummonTypeCom::OnClick_DetailInfo,
                                                  60, 60, 3), {300, 200, 0})->gameObject();
    sg->skillInfoCom = SkillInfoPressCom::Build(group, "skillInfoCom");
    sg->skillInfoCom->transform()->set_localPosition({0, 40, 0});
    // The details dim the screen under them; a touch beside them closes them.
    auto* dim = Build::Sprite(sg->skillInfoCom->gameObject(), "Dim", "blank", 4000, 4000, 38);
    dim->set_color(engine::Color(0, 0, 0, 0.6f));
    Build::Collider(dim);
    dim->gameObject()->AddComponent<engine::ui::UIButton>()->onClick.push_back(
        {sg->skillInfoCom.get(), [info = engine::Ref<SkillInfoPressCom>(sg->skillInfoCom.get())] {
             if (SkillInfoPressCom* i = info.get()) i->OnClick_Close();
         }});
    Build::At(Build::Button(sg->skillInfoCom->gameObject(), "btn_Close", "X", sg->skillInfoCom.get(),
                            &SkillInfoPressCom::OnClick_Close, 40, 40, 45),
              {160, 130, 0});
    group->SetActive(false);

    // The premium point gauge.
    GameObject* gauge = Build::At(Build::Child(root, "summonPremiumCom"), {160, 120, 0});
    auto* g = gauge->AddComponent<UISummonPremiumCom>();
    p->summonPremiumCom = g;
    // The segments are made in order from left to right, and the gauge code uses their index as
    // the number of full segments that come before them.
    for (int32_t i = 0; i < UISummonPremiumCom::kSegments; ++i) {
        g->progressCom.emplace_back(
            Build::At(UILayout::Gauge(gauge, "progress_" + std::to_string(i), 110, 20, 2), {-240.0f + 120.0f * i, 0, 0}));
    }
    // Titles are made from the reward popup's own table, so gauge and popup name a premium kind
    // alike. They are stacked in one place and SetTitleObjEnable shows at most one.
    for (const auto& t : UIPremiumRewardlPopup::textInfos) {
        engine::ui::UILabel* title = Build::At(Build::Label(gauge, "obj_Title_" + std::to_string(static_cast<int32_t>(t.type)),
                                                qoLocalization::Get(t.titleKey), 20, 300),
                                   {-240, 36, 0});
        title->gameObject()->SetActive(false);
        g->titleObjs.push_back({t.type, engine::Ref<GameObject>(title->gameObject())});
    }
    // The star's frame, lit once the first segment is full.
    Build::At(Build::Sprite(gauge, "starObj", "Icon_Star_Dis", 40, 40, 2), {-320, 0, 0});
    // The points collected, under the star they fill towards (right of the gauge the buttons cover them).
    g->label_CurPoint = Build::At(Build::Label(gauge, "label_CurPoint", "", 18, 120), {-320, -30, 0});
    g->starIcon = Build::At(Build::Sprite(gauge, "starIcon", "Icon_Star", 40, 40, 3), {-320, 0, 0})->gameObject();
    g->starVfx = Build::At(Build::Sprite(gauge, "vfx", "fx_star", 60, 60, 4), {-320, 0, 0})->gameObject();
    g->btn_Receive = Build::At(Build::Button(gauge, "btn_Receive", "Receive", g, &UISummonPremiumCom::OnClick_Receive, 140, 50, 3),
                               {405, 0, 0})->gameObject();
    // Shares its place with the receive button; SetButtonInfo shows one or the other, never both.
    g->btn_RewardReview = Build::At(Build::Button(gauge, "btn_RewardReview", "Reward", g,
                                                  &UISummonPremiumCom::OnClick_RewardReview, 140, 50, 3),
                                    {405, 0, 0})->gameObject();
    // Stays hidden until SelectSetting finds a banner with premium data.
    gauge->SetActive(false);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISummonPopup, BuildSummon);

// ---- rows ----

UIListItem_Summon* UIListItem_Summon::Make(GameObject* parent, bool banner) {
    // One builder serves both row shapes. A banner row gets one wide picture, a normal row a faint
    // background, a small picture, two icons and a title shadow. The parts a shape lacks stay
    // null, so the code that fills a row tests them before use.
    GameObject* root = Build::Child(parent, banner ? "ListItem_Summon_Banner" : "ListItem_Summon_Normal");
    root->set_layer(Build::kUILayer);
    // Both branches must yield the same pointer type, hence the cast on one of them; the real
    // component is still the subclass for the row's shape.
    UIListItem_Summon* row = banner ? static_cast<UIListItem_Summon*>(root->AddComponent<UIListItem_Summon_Banner>())
                                    : root->AddComponent<UIListItem_Summon_Normal>();
    row->isBanner = banner;
    auto* button = Build::Button(root, "btn_Row", "", 280, 100, 5);
    row->button = button;
    GameObject* face = button->gameObject();
    if (banner) {
        row->s_img = Build::Texture(face, "s_img", 264, 84, 5);  // inside the chosen mark's frame
    } else {
        row->uBgTex = Build::Texture(face, "uBgTex", 276, 96, 2);
        row->uBgTex->set_color(engine::Color(1, 1, 1, 0.35f));
        row->uTex = Build::At(Build::Texture(face, "uTex", 72, 72, 5), {100, 0, 0});
        row->uIcon = Build::At(Build::Sprite(face, "uIcon", "", 40, 40, 7), {-110, 10, 0});
        row->uIcon2 = Build::At(Build::Sprite(face, "uIcon2", "", 24, 24, 7), {-110, -28, 0});
        // The name and its shadow keep between the mileage icons (to -90) and the picture (from 64),
        // a longer name shrunk to fit.
        row->uTitleback = Build::At(UILayout::FitLabel(Build::Label(face, "uTitleback", "", 20), 148, 28), {-11, -2, 0});
        row->uTitleback->set_color(engine::Color(0, 0, 0, 0.4f));
        row->uTitleback->set_depth(5);
    }
    // The narrower width and the shift to the left on a normal row leave room for the small
    // picture at its right edge.
    row->uTitle = Build::At(Build::OverPicture(Build::Label(face, "uTitle", "", 20, banner ? 260 : 180)), {banner ? 0.0f : -13.0f, 0, 0});
    if (!banner) UILayout::FitLabel(row->uTitle.get(), 148, 28);
    row->uRemainTime = Build::At(Build::Label(face, "uRemainTime", "", 16, 260), {0, -35, 0});
    // Read over the selected row's mark.
    row->uTitle->set_depth(6);
    row->uRemainTime->set_depth(6);
    row->obj_CheckMark = Build::Sprite(button->gameObject(), "obj_CheckMark", "tab_select", 280, 100, 4)->gameObject();
    row->gLock = Build::At(Build::Sprite(button->gameObject(), "gLock", "icon_lock", 30, 30, 7), {-120, 0, 0})->gameObject();
    row->Reddot = Build::At(Build::Sprite(button->gameObject(), "Reddot", "reddot", 20, 20, 7), {125, 40, 0})->gameObject();
    // A fresh row is unlocked and unmarked. InitS switches the lock on where needed and
    // MarkSelected sets the mark, both after the row is made.
    row->gLock->SetActive(false);
    row->obj_CheckMark->SetActive(false);
    return row;
}

// The row shares ownership of the banner rather than copying it. MarkSelected and
// SelectItem_OnClick compare these pointers, so a copy made here would never count as the selected
// banner.
void UIListItem_Summon::Initalize(std::shared_ptr<qoDB::Gacha> data) {
    _data = std::move(data);
    InitData();
}

std::string UIListItem_Summon::RemainText(const qoDB::Gacha& g) {
    // An end date in 2099 or later stands for a banner without an end, and gives no text; callers
    // hide the label when the text is empty.
    if (!(g.endTime < base::DateTime(2099, 1, 1))) return {};
    const base::DateTime soon = CFunc::Now().AddMinutes(1);
    // The end is held at least one minute ahead of now. A banner ending in 20 seconds, or already
    // over, is therefore shown with a minute left instead of a zero or negative time.
    return CFunc::TimeString_RemainTime(g.endTime > soon ? g.endTime : soon);
}

void UIListItem_Summon::InitData() {
    // Comes before the null check on purpose of state: with no banner, SetReddot hides the dot, so
    // an empty row does not keep an old one.
    SetReddot();
    if (!_data) return;
    const qoDB::GachaProduct* first = FirstProduct(*_data);
    // The title belongs to the banner's first product, not to the banner; without a product the
    // title and its shadow are blank.
    const std::string title = first ? qoLocalization::Get(first->title) : std::string();
    ShopUi::SetLabel(uTitle, title);
    ShopUi::SetLabel(uTitleback, title);
    // The image name carries a language suffix, so each supported language needs its own picture
    // file for a banner.
    const engine::TexturePtr picture = UI::LoadTexture("banner", _data->s_imgurl + CFunc::GetBannerLangName());
    // The same picture goes into whichever texture slots this row shape has.
    for (engine::ui::UITexture* t : {uTex.get(), uBgTex.get(), s_img.get()})
        if (t) t->mainTexture = picture;
    // Spell and knight banners have an icon; for other types the sprite names are left untouched.
    const char* icon = _data->type == GT::SPELL ? "Icon_CardWhite" : _data->type == GT::KNIGHT ? "Icon_Menu_Helmet" : nullptr;
    if (icon)
        for (engine::ui::UISprite* sp : {uIcon.get(), uIcon2.get()})
            if (sp) sp->set_spriteName(icon);
    // The time left is shown on banner rows alone; a normal row gets an empty text and its label
    // is hidden.
    const std::string left = isBanner ? RemainText(*_data) : std::string();
    ShopUi::SetLabel(uRemainTime, left);
    engine::Show(uRemainTime.get() ? uRemainTime->gameObject() : nullptr, !left.empty());
}

void UIListItem_Summon::SetReddot() {
    const qoDB::GachaProduct* first = _data ? FirstProduct(*_data) : nullptr;
    // A normal spell-symbol row has a different ticket for its products, so its first product
    // alone says too little. The dot is switched off here and decided by SetReddot_Spell_Symbol,
    // which therefore has to run after this method.
    const bool skip = !isBanner && _data && _data->type == GT::SPELL_SYMBOL_CONFIRM;
    // The dot means enough tickets for at least ten: 9 held leaves it off, 10 turns it on. A
    // ticket id of 0 means the product takes no ticket and never lights it.
    engine::Show(Reddot, !skip && first && first->gachaPriceType[0].itemType != 0 &&
                             TicketsHeld(first->gachaPriceType[0].itemType) > 9);
}

void UIListItem_Summon::SetReddot_Spell_Symbol() {
    // Does nothing for other rows, so it can be called on the whole normal list without disturbing
    // dots that SetReddot has set.
    if (isBanner || !_data || _data->type != GT::SPELL_SYMBOL_CONFIRM) return;
    const auto& products = _data->gachaProducts;
    // One symbol with ten or more of its own tickets is enough. Counts are not added up: 6 of one
    // ticket and 6 of another leave the dot off.
    engine::Show(Reddot, std::any_of(products.begin(), products.end(), [](const auto& p) {
                     return p && p->gachaPriceType[0].itemType != 0 && TicketsHeld(p->gachaPriceType[0].itemType) > 9;
                 }));
}

void UISummonPopup::SymbolGachaReddotCheck() {
    // Walks the normal rows alone, since InitS files a spell-symbol banner there. Call it after
    // SetReddot has run on the rows, or the dot it sets is cleared again.
    for (const auto& r : _nitems)
        if (UIListItem_Summon* row = r.get()) row->SetReddot_Spell_Symbol();
}

// ---- the normal pull panel ----

int32_t UISummonTypeCom::Mileage(int32_t price) {
    // A missing config table gives a rate of 0 and a negative rate is raised to 0, so the result
    // is not negative for a normal price. Fractions are dropped: a price of 25 at a rate of 0.5 is
    // 12.5 and yields 12.
    const float rate = ConfigDataBase::HasInstance() ? ConfigDataBase::I().GetConfigData("MILEAGE_TRANSFORM_COUNT") : 0.0f;
    return static_cast<int32_t>(std::floor(std::max(0.0f, rate) * static_cast<float>(price)));
}

std::string UISummonTypeCom::MileageText(int32_t mileage) {
    // A negative amount is the marker for a ticket pull and picks the general mileage text without
    // a number; 0 is a real amount and shows as +0.
    if (mileage < 0) return qoLocalization::Get("Txt_Summon_Banner_Mileage");
    return qoLocalization::Get("Txt_Mileage") + "+" + CFunc::T(mileage, true);
}

std::string UISummonTypeCom::GemAskKey() {
    // The player's id is part of the key, so the "already asked today" note of one account does
    // not silence the question for another on the same device.
    return "SummonGemAsk" + std::to_string(CFunc::PlayerObjectID());
}

void UISummon_MileageCom::SetMiileage(int32_t mileage) {
    ShopUi::SetLabel(label_Mileage, UISummonTypeCom::MileageText(mileage));
}

void UISummonTypeCom::Setting(bool /*reInit*/) {
    // The base versions merely log; each pull panel overrides Setting with its own.
    Debug::Log("Need Setting", DLogType::Log);
}

void UISummonTypeCom::SummonOnlyItemCation() {
    Debug::Log("Need Setting", DLogType::Log);
}

// Picks what one pull button shows: the ticket price, the currency price or nothing. The choice
// follows the same tests as Pull, so the button names the payment Pull will take; change the two
// together. With a ticket price of 10 and 12 held the ticket is shown. With 3 held a normal banner
// falls back to the currency price, while a ticket-only banner keeps the ticket price in red.
void UISummonTypeCom::SetButtonCurrency(const qoDB::GachaPriceType& option, UISummon_MileageCom* mileage,
                                        engine::ui::UILabel* labelPrice, engine::ui::UISprite* sprPrice) {
    std::string sprite, text;
    bool red = false;
    bool mileageShown = false;
    int32_t mileageValue = -1;
    const bool ticket = option.itemType != 0;
    const bool enoughTickets = ticket && TicketsHeld(option.itemType) >= option.itemPrice;
    if (ticket) {
        sprite = TicketSprite(option.itemType);
        text = CFunc::T(option.itemPrice, true);
        red = !enoughTickets;
        mileageShown = true;
        // A ticket pull has no amount to compute, so -1 asks MileageText for the general text.
        mileageValue = -1;
    }
    // Overwrites everything the ticket branch set. This is the fallback for a product without a
    // ticket as well as for one whose tickets are too few.
    if (!enoughTickets && !isOnlyItem) {
        sprite = ShopUi::CurrencySprite(option.currencyType);
        text = CFunc::T(option.price, true);
        red = !ShopUi::CanPay(option.currencyType, option.price);
        // A free pull earns nothing, so its mileage line is hidden instead of showing +0.
        mileageShown = option.price > 0;
        mileageValue = Mileage(option.price);
    } else if (!ticket && isOnlyItem) {
        sprite.clear();
        text.clear();
        red = false;
    }
    // Sprite, label and mileage line are each optional, as panels differ in which of them they
    // have.
    if (labelPrice) {
        labelPrice->set_color(red ? engine::Color::red() : engine::Color::white());
        labelPrice->set_text(text);
    }
    if (sprPrice) sprPrice->set_spriteName(sprite);
    if (mileage) {
        mileage->gameObject()->SetActive(mileageShown);
        // The text is set only while the line is visible; a hidden line keeps its old text until
        // it is next shown.
        if (mileageShown) mileage->SetMiileage(mileageValue);
    }
}

void UISummon_NormalTypeCom::Setting(bool /*reInit*/) {
    UISummonPopup* screen = UISummonPopup::GetInst();
    const auto banner = screen ? screen->SelectInfo() : nullptr;
    if (!banner) return;
    // This panel has no choice of product: the banner's first one is what its buttons sell. An
    // empty banner clears the selection, which also makes Pull and the rate button do nothing.
    selectGachaProduct = banner->gachaProducts.empty() ? nullptr : banner->gachaProducts.front();
    // Must be settled before SetButtonCurrency below, which reads it to decide whether a shortage
    // of tickets may fall back to currency.
    isOnlyItem = banner->type == GT::SPECIAL_KNIGHT;
    const std::string left = banner->type == GT::EVENT ? UIListItem_Summon::RemainText(*banner) : std::string();
    ShopUi::SetLabel(remainTime, left);
    engine::Show(remainTime.get() ? remainTime->gameObject() : nullptr, !left.empty());
    // The character story of an event banner whose story is running.
    bool story = false;
    if (banner->type == GT::EVENT && banner->storyId >= 1)
        if (const auto row = BattleDataBase::I().GetCharacterStoryData(banner->storyId)) story = row->IsProgress();
    // Both are hidden first because SetMoveStoryLock runs only for a running story; otherwise the
    // button of the banner chosen before would remain.
    engine::Show(gMovieStory, false);
    engine::Show(gMovieStoryLock, false);
    if (story) SetMoveStoryLock(!ContentLocks::IsContentOpen(EUtil::UserContents::ChStory));
    const bool tutorial = banner->type == GT::TUTORIAL;
    engine::Show(btn_ConfirmdSummon, tutorial);
    engine::Show(btn_OneSummon, !tutorial);
    engine::Show(btn_TenSummon, !tutorial);
    if (auto* t = largeTex.get()) t->mainTexture = UI::LoadTexture("banner", banner->l_imgurl + CFunc::GetBannerLangName());
    ShopUi::SetLabel(label_Title, selectGachaProduct ? qoLocalization::Get(selectGachaProduct->title) : std::string());
    // -1 stands for no product, so that no caption is picked.
    const int32_t typeText = selectGachaProduct ? TypeTextValue(*banner, *selectGachaProduct) : -1;
    for (const auto& t : SummonTypeTextObj) engine::Show(t.txtObj, static_cast<int32_t>(t.type) == typeText);
    screen->SetSummonCurrency();
    if (!selectGachaProduct) return;
    // Price option 0 is the single pull and option 1 the ten-pull; the same order holds for the
    // mileage lines and in Pull.
    SetButtonCurrency(selectGachaProduct->gachaPriceType[0], mileageCom[0].get(), label_Price1.get(), spr_Price1.get());
    SetButtonCurrency(selectGachaProduct->gachaPriceType[1], mileageCom[1].get(), label_Price2.get(), spr_Price2.get());
}

void UISummon_NormalTypeCom::SetMoveStoryLock(bool isLock) {
    engine::Show(gMovieStory, !isLock);
    engine::Show(gMovieStoryLock, isLock);
}

int32_t UISummon_NormalTypeCom::TypeTextValue(const qoDB::Gacha& banner, const qoDB::GachaProduct& product) {
    // The first filter fills the ones place and the product type the tens: type 2 with filter 1
    // gives 21. A missing or empty filter list counts as 0. The captions' enum values are built on
    // this sum.
    const int32_t filter =
        banner.filterList && !banner.filterList->empty() ? static_cast<int32_t>(banner.filterList->front()) : 0;
    return filter + 10 * product.type;
}

// Takes 0 for one pull and 1 for ten, and settles how it is paid before sending. Tickets go first
// if they cover the price, then currency, and currency is confirmed by the player. sendCostType is
// a member because the request is made later in OneSummon or TenSummon, possibly after the confirm
// popup.
void UISummonTypeCom::Pull(int32_t option) {
    if (!selectGachaProduct) return;
    const qoDB::GachaPriceType& o = selectGachaProduct->gachaPriceType[static_cast<size_t>(option)];
    const auto currency = option == 0 ? SendCostType::Currency1 : SendCostType::Currency10;
    const auto item = option == 0 ? SendCostType::Item1 : SendCostType::Item10;
    // A ticket id of 0 never counts as enough, even for a ticket price of 0.
    const bool enoughTickets = o.itemType != 0 && TicketsHeld(o.itemType) >= o.itemPrice;
    // A ticket-only product never reaches the currency branch: it is paid in tickets or ends in
    // the panel's own notice.
    if (isOnlyItem) {
        sendCostType = item;
        if (!enoughTickets) return SummonOnlyItemCation();
        return Send(option);
    }
    sendCostType = currency;
    if (enoughTickets) {
        // Replaces the currency value set just above, and skips the confirm question since no
        // currency is spent.
        sendCostType = item;
        return Send(option);
    }
    if (!ShopUi::CanPay(o.currencyType, o.price)) {
        // Too little currency leads to a yes/no popup; yes opens the cash shop through Yes_After.
        // The screen is looked up again in the callback, as it may have closed while the popup was
        // up.
        UICommonPopup::SetActive(
            true,
            [] {
                if (UISummonPopup::IsInst()) UISummonPopup::GetInst()->Yes_After();
            },
            nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get("Txt_Gem_Insufficient_CashShop_Move"),
            EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    const std::string key = GemAskKey();
    // The question is skipped once the check for today's key holds. The same key is handed to the
    // popup, so question and check refer to one note.
    if (!CFunc::TodayLocalSaveCheck(key)) {
        engine::Ref<UISummonTypeCom> self(this);
        const std::string text = qoLocalization::FormatOrText(qoLocalization::Get("Txt_Alret_Gacha_Confirm"), o.price,
                                                              option == 0 ? 1 : 10);
        UICommon4Popup::SetActive(
            true,
            [self, option] {
                if (UISummonTypeCom* p = self.get()) p->Send(option);
            },
            nullptr, text, key);
        return;
    }
    Send(option);
}

void UISummonTypeCom::Send(int32_t option) {
    // Cleared before each request so that PullMileage reports the gain of this pull.
    // SetSummonCurrency fills it again when the mileage total is seen to rise.
    if (UISummonPopup* screen = UISummonPopup::GetInst()) screen->lastMileageGain = 0;
    option == 0 ? OneSummon() : TenSummon();
}

void UISummonTypeCom::OneSummon() {
    if (!selectGachaProduct) return;
    // The currency type is sent even for a ticket pull; sendCostType is what tells the two apart.
    // Without a socket nothing is sent.
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendGetSummon(*m, selectGachaProduct->gachaPriceType[0].currencyType, selectGachaProduct->id,
                                       static_cast<int32_t>(sendCostType));
}

void UISummonTypeCom::TenSummon() {
    if (!selectGachaProduct) return;
    // Differs from the single pull in taking its currency from price option 1; the product id is
    // the same, and sendCostType carries the ten-pull value set in Pull.
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendGetSummon(*m, selectGachaProduct->gachaPriceType[1].currencyType, selectGachaProduct->id,
                                       static_cast<int32_t>(sendCostType));
}

void UISummonTypeCom::OnClick_DetailInfo() {
    if (!selectGachaProduct) return;
    // The rates shown are those of the single pull's box.
    UIProbabilityInfoPopup::Open(selectGachaProduct->gachaPriceType[0].boxId,
                                 UIProbabilityInfoPopup::ProbabilityInfoType::Default);
}

void UISummon_NormalTypeCom::OnClick_ConfrimedGacha() {
    // The tutorial banner's draw. It bypasses Pull, so neither tickets nor currency are checked
    // and no question is asked.
    UISummonPopup* screen = UISummonPopup::GetInst();
    const auto banner = screen ? screen->SelectInfo() : nullptr;
    if (!banner || banner->gachaProducts.empty()) return;
    screen->lastMileageGain = 0;
    // The banner's comment lines go with the draw to its result screen, in the reply's form.
    SocketJSONObject::Ptr comments = SocketJSONObject::arr();
    if (banner->commentList)
        for (const auto& c : *banner->commentList) {
            if (!c) continue;
            auto line = SocketJSONObject::obj();
            line->AddField("no", c->num);
            line->AddField("type", static_cast<int32_t>(c->itemType));
            line->AddField("id", c->itemId);
            line->AddField("text", std::string_view(c->textKey));
            comments->Add(line);
        }
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendConfirmedGacha(*m, banner->gachaProducts.front()->id, false, comments);
}

void UISummon_NormalTypeCom::SummonOnlyItemCation() {
    // The notice appears if the product too is of the special-knight type; the panel's ticket-only
    // flag comes from the banner's type instead.
    if (selectGachaProduct && selectGachaProduct->type == static_cast<int32_t>(GT::SPECIAL_KNIGHT))
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Get_Ticket_Event"));
}

// ---- the spell-symbol pull panel ----

void UISummon_SpellSymbolConfirmTypeCom::Setting(bool reInit) {
    UISummonPopup* screen = UISummonPopup::GetInst();
    const auto banner = screen ? screen->SelectInfo() : nullptr;
    if (!banner) return;
    // Starts from the nothing-chosen view with the prompt visible. If an earlier choice still
    // applies, SelectSymbol reverses these three lines further down, so they have to come first.
    engine::Show(tex_MainSymbol.get() ? tex_MainSymbol->gameObject() : nullptr, false);
    engine::Show(label_MainSymbolText.get() ? label_MainSymbolText->gameObject() : nullptr, false);
    engine::Show(obj_SelectSymbolText, true);
    // Symbols are paid in tickets alone; set before the prices are drawn below.
    isOnlyItem = true;
    // Pairs buttons and products by position and stops at the shorter list, so with three products
    // the last two buttons are not touched.
    for (size_t i = 0; i < SymbolBtnCom.size() && i < banner->gachaProducts.size(); ++i) {
        SymbolButton& b = SymbolBtnCom[i];
        engine::Show(b.obj_Select, false);
        b.gachaProduct = banner->gachaProducts[i];
        const int32_t ticket = b.gachaProduct ? b.gachaProduct->gachaPriceType[0].itemType : 0;
        const int64_t held = ticket ? TicketsHeld(ticket) : 0;
        // The count is shown for one ticket or more; a symbol with none has its count hidden.
        engine::Show(b.obj_TIcketInfo, held > 0);
        ShopUi::SetLabel(b.label_TicketCount, CFunc::T(held, true));
        if (auto* t = b.tex_Symbol.get())
            t->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(static_cast<int32_t>(b.SymbolType), false);
    }
    // The chosen symbol stays chosen on coming back to the banner.
    if (selectGachaProduct) {
        bool found = false;
        for (size_t i = 0; i < SymbolBtnCom.size() && !found; ++i)
            if (SymbolBtnCom[i].gachaProduct == selectGachaProduct) {
                SelectSymbol(i);
                found = true;
            }
        if (!found) selectGachaProduct = nullptr;
    }
    screen->SetSummonCurrency();
    ButtonCurreny();
    // SelectSymbol may just have started the effect and the clip. Both are stopped here, so
    // restoring a choice shows the symbol at rest; they play when the player taps a symbol.
    engine::Show(obj_MainSymbolVfx, false);
    if (engine::Animation* ani = ani_MainSymbol.get()) {
        // A refresh also disables the component; SelectSymbol enables it again before the next
        // play.
        if (reInit) ani->set_enabled(false);
        ani->Stop();
    }
    engine::Show(obj_RateInfoBtn, selectGachaProduct != nullptr);
}

void UISummon_SpellSymbolConfirmTypeCom::OnClick_SymbolGacha(size_t index) {
    if (index >= SymbolBtnCom.size() || !SymbolBtnCom[index].gachaProduct) return;
    const SymbolButton& b = SymbolBtnCom[index];
    Debug::Log("Symbol : " + std::to_string(static_cast<int32_t>(b.SymbolType)) +
                   " | GachaData : " + std::to_string(b.gachaProduct->id),
               DLogType::Log);
    // Assigned before SelectSymbol, which redraws the ticket counter and the prices from it.
    selectGachaProduct = b.gachaProduct;
    SelectSymbol(index);
    engine::Show(obj_RateInfoBtn, true);
}

// Redraws the panel for a symbol but does not set the product: the caller must have put it in
// selectGachaProduct, or the buttons would show the earlier price.
void UISummon_SpellSymbolConfirmTypeCom::SelectSymbol(size_t index) {
    if (index >= SymbolBtnCom.size()) return;
    // The frame follows the symbol type rather than the index, so buttons of the same type would
    // light together.
    for (auto& b : SymbolBtnCom) engine::Show(b.obj_Select, b.SymbolType == SymbolBtnCom[index].SymbolType);
    const auto symbol = static_cast<int32_t>(SymbolBtnCom[index].SymbolType);
    if (engine::ui::UITexture* t = tex_MainSymbol.get()) {
        // Active before the clip is played, because the animation lives on this object.
        t->gameObject()->SetActive(true);
        t->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(symbol, false);
    }
    engine::Show(label_MainSymbolText.get() ? label_MainSymbolText->gameObject() : nullptr, true);
    engine::Show(obj_SelectSymbolText, false);
    if (engine::Animation* ani = ani_MainSymbol.get()) {
        ani->set_enabled(true);
        // Stopping first makes the clip start from its beginning when symbols are tapped faster
        // than its 0.6 seconds.
        ani->Stop();
        ani->Play(kMainSymbolClip);
    }
    // The effect starts over for the new symbol.
    engine::Show(obj_MainSymbolVfx, false);
    engine::Show(obj_MainSymbolVfx, true);
    ShopUi::SetLabel(label_MainSymbolText, UnitFormulas::GetSymbolText(symbol));
    // The ticket shown at the top is that of the chosen symbol, so it changes with each choice.
    if (UISummonPopup* screen = UISummonPopup::GetInst()) screen->SetSummonCurrency();
    ButtonCurreny();
}

void UISummon_SpellSymbolConfirmTypeCom::ButtonCurreny() {
    if (!UISummonPopup::GetInst() || !UISummonPopup::GetInst()->SelectInfo()) return;
    // With no symbol chosen there is no price to show, so the pull buttons are hidden and their
    // old texts left alone.
    const bool chosen = selectGachaProduct != nullptr;
    if (chosen) {
        SetButtonCurrency(selectGachaProduct->gachaPriceType[0], mileageCom[0].get(), label_Price1.get(), spr_Price1.get());
        SetButtonCurrency(selectGachaProduct->gachaPriceType[1], mileageCom[1].get(), label_Price2.get(), spr_Price2.get());
    }
    engine::Show(btn_OneSummon, chosen);
    engine::Show(btn_TenSummon, chosen);
}

void UISummon_SpellSymbolConfirmTypeCom::SummonOnlyItemCation() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Err_Popup_Ticket_choice_Lack"));
}

// ---- the spell-group pull panel ----

void SummonSpellGroupCardCom::SetSkillCard(std::function<void()> click, int32_t skillId,
                                           std::function<void(const qoDB::Skill&)> info) {
    cbEv = std::move(info);
    // Must come before the click is bound: on the first spell this call creates the card and finds
    // its button, and without it button is still null and the click is not attached.
    SetSkillInfo(skillId);
    if (engine::ui::UIButton* b = button.get()) {
        // Slots are reused from banner to banner. Clearing first replaces the old click; adding to
        // it would run the handlers of earlier banners too.
        b->onClick.clear();
        b->onClick.push_back({this, std::move(click)});
    }
}

void SummonSpellGroupCardCom::SetSkillInfo(int32_t skillId) {
    const auto row = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillData(skillId) : std::nullopt;
    // An unknown spell leaves the slot as it was, with no new card and no change to skillInfo.
    if (!row) return;
    skillInfo = std::make_shared<qoDB::Skill>(skillId, 1, 0, 0);
    if (UIListItem_SkillCard_L* card = skillCard.get()) {
        // An existing card is filled anew instead of making a second one in the slot.
        card->InitInfo(*row, false, false, 1, 0, 0, qoDB::BattleMode::Turn);
        return;
    }
    // The card is made on its first spell; it sits half size in its slot, under the effects.
    UIListItem_SkillCard_L* card = UIListItem_SkillCard_L::Make(gameObject(), *row, false, false, 1, 0, 0,
                                                                qoDB::BattleMode::Turn);
    if (!card) return;
    card->transform()->set_localScale({0.5f, 0.5f, 1.0f});
    card->gameObject()->set_name("skillCard");
    skillCard = card;
    // The click belongs on the card's inner face button, found by name. If the name is not found,
    // button stays null and the card cannot be chosen.
    if (engine::Transform* face = card->transform()->Find("btn_SkillCard"))
        button = face->gameObject()->GetComponent<engine::ui::UIButton>();
}

void SummonSpellGroupCardCom::OnClick_Info() {
    // Needs both the callback and a known spell, so the info button of a slot that was never
    // filled does nothing.
    if (cbEv && skillInfo) cbEv(*skillInfo);
}

void SummonSpellGroupCardCom::DestoryCenterEx() {
    if (UICenterOnClickEx* center = GetComponent<UICenterOnClickEx>()) engine::Object::Destroy(center);
}

void UISummon_SpellGroupConfirmTypeCom::Setting(bool reInit) {
    UISummonPopup* screen = UISummonPopup::GetInst();
    if (!screen || !screen->SelectInfo()) return;
    // Comes first because without reInit it drops the old choice, and the counter, prices and rate
    // button after it depend on that.
    InitSkillCard(reInit);
    screen->SetSummonCurrency();
    ButtonCurreny();
    engine::Show(obj_RateInfoBtn, selectGachaProduct != nullptr);
}

const UISummon_SpellGroupConfirmTypeCom::OpenCardInfo* UISummon_SpellGroupConfirmTypeCom::GetUICardInfo(int32_t count) const {
    for (const auto& l : UIOpenCardInfos)
        if (l.cardCount == count) return &l;
    // Null means no arrangement for this count; the caller then shows no card.
    return nullptr;
}

// Fills the slots from the banner's products. reInit true is a refresh of the same banner and
// keeps the choice; false is a new banner, so the slots are hidden and the choice is cleared
// before they are filled again.
void UISummon_SpellGroupConfirmTypeCom::InitSkillCard(bool reInit) {
    for (const auto& c : SpellCardCom)
        if (c.get()) engine::Show(c->vfx_Touch, false);
    if (!reInit) {
        for (const auto& c : SpellCardCom)
            if (SummonSpellGroupCardCom* card = c.get()) {
                card->gameObject()->SetActive(false);
                card->DestoryCenterEx();
            }
        if (selectGachaProduct) {
            // Cleared before SelectSkillCard, which reads it through ButtonCurreny: with null in
            // both, each card takes the unselected scale and the pull buttons disappear.
            selectGachaProduct = nullptr;
            SelectSkillCard(nullptr);
        }
    }
    UISummonPopup* screen = UISummonPopup::GetInst();
    const auto banner = screen ? screen->SelectInfo() : nullptr;
    if (!banner) return;
    const auto n = static_cast<int32_t>(banner->gachaProducts.size());
    const OpenCardInfo* layout = GetUICardInfo(n);
    if (!layout) return;  // no layout for this many products: no card
    engine::Ref<UISummon_SpellGroupConfirmTypeCom> self(this);
    for (size_t i = 0; i < layout->openIndex.size(); ++i) {
        const int32_t slot = layout->openIndex[i];
        // A layout naming a slot that does not exist is skipped, and the other cards are still
        // placed.
        if (slot < 0 || slot >= static_cast<int32_t>(SpellCardCom.size())) continue;
        SummonSpellGroupCardCom* c = SpellCardCom[static_cast<size_t>(slot)].get();
        if (!c) continue;
        if (static_cast<int32_t>(i) < n && banner->gachaProducts[i]) {
            const auto& product = banner->gachaProducts[i];
            // The spell on the card is the first item in the product's single-pull box, so the
            // order of the box's items decides which face is shown.
            const auto preview = ItemDataBase::HasInstance() ? ItemDataBase::I().GetItemData(product->gachaPriceType[0].boxId)
                                                              : std::vector<ItemData>{};
            if (!preview.empty()) {
                // Stored on the card because OnClick_SkillCard learns from it which product was
                // chosen.
                c->gachaProduct = product;
                engine::Ref<SummonSpellGroupCardCom> card(c);
                c->SetSkillCard(
                    [self, card] {
                        if (UISummon_SpellGroupConfirmTypeCom* p = self.get()) p->OnClick_SkillCard(card.get());
                    },
                    preview.front().ItemID,
                    [self](const qoDB::Skill& skill) {
                        if (UISummon_SpellGroupConfirmTypeCom* p = self.get()) p->SkillInfo_Open(skill);
                    });
                engine::Transform* tr = c->transform();
                // Position and turn come from the layout for this many cards; scale is left to
                // SelectSkillCard, which marks the choice with it.
                if (i < layout->positions.size()) tr->set_localPosition(layout->positions[i]);
                if (i < layout->rotations.size()) tr->set_localEulerAngles(layout->rotations[i]);
            }
        }
        c->gameObject()->SetActive(true);
    }
}

void UISummon_SpellGroupConfirmTypeCom::OnClick_SkillCard(SummonSpellGroupCardCom* card) {
    // Tapping the chosen card again is ignored, so its glow does not start over; releasing a
    // choice goes through ResetSelectSkillCard.
    if (!card || !card->gachaProduct || card->gachaProduct == selectGachaProduct) return;
    Debug::Log("GroupCard" + std::to_string(card->gachaProduct->id), DLogType::Log);
    selectGachaProduct = card->gachaProduct;
    SelectSkillCard(card);
}

// Takes null to mean no card, which resets them all. It reads selectGachaProduct for the prices
// and does not set it, so callers change that first.
void UISummon_SpellGroupConfirmTypeCom::SelectSkillCard(SummonSpellGroupCardCom* card) {
    for (const auto& ref : SpellCardCom) {
        SummonSpellGroupCardCom* c = ref.get();
        if (!c) continue;
        const bool chosen = c == card;
        // The first scale is the chosen card's, the second that of the rest; both act on the slot,
        // so the glows grow with the card.
        const float k = chosen ? scale[0] : scale[1];
        c->transform()->set_localScale({k, k, 1.0f});
        engine::Show(c->vfx_Select, chosen);
        // Off and then on makes the touch effect start again on the chosen card; on the others it
        // just stays off.
        engine::Show(c->vfx_Touch, false);
        engine::Show(c->vfx_Touch, chosen);
    }
    if (UISummonPopup* screen = UISummonPopup::GetInst()) screen->SetSummonCurrency();
    ButtonCurreny();
    engine::Show(obj_RateInfoBtn, selectGachaProduct != nullptr);
}

void UISummon_SpellGroupConfirmTypeCom::ResetSelectSkillCard() {
    if (!selectGachaProduct) return;
    // Must precede the call below, which shows or hides the pull and rate buttons by it.
    selectGachaProduct = nullptr;
    SelectSkillCard(nullptr);
}

void UISummon_SpellGroupConfirmTypeCom::SkillInfo_Open(const qoDB::Skill& skill) {
    SkillInfoPressCom* info = skillInfoCom.get();
    // Needs the panel, the skill's own data and the spell table; if one is missing the details do
    // not open.
    if (!info || !skill.Data || !SkillDataBase::HasInstance()) return;
    const auto row = SkillDataBase::I().GetSkillData(skill.SkillID);
    if (!row) return;
    info->SetSkillInfo(*skill.Data, *row);
    // Shown after it is filled, so the details of the spell viewed before do not flash up.
    info->gameObject()->SetActive(true);
}

bool UISummon_SpellGroupConfirmTypeCom::SkillInfoShown() const {
    return skillInfoCom.get() && skillInfoCom->gameObject()->activeSelf();
}

void UISummon_SpellGroupConfirmTypeCom::ButtonCurreny() {
    // Same rule as on the symbol panel: no choice, no pull buttons.
    const bool chosen = selectGachaProduct != nullptr;
    if (chosen) {
        SetButtonCurrency(selectGachaProduct->gachaPriceType[0], mileageCom[0].get(), label_Price1.get(), spr_Price1.get());
        SetButtonCurrency(selectGachaProduct->gachaPriceType[1], mileageCom[1].get(), label_Price2.get(), spr_Price2.get());
    }
    engine::Show(btn_OneSummon, chosen);
    engine::Show(btn_TenSummon, chosen);
}

// ---- the premium point gauge ----

int32_t UISummonPremiumCom::Points() const {
    // The banner's stored points, as last received. currentPoint is what the gauge shows, and lags
    // behind this until the bars are redrawn or played.
    return gachaInfo && gachaInfo->gachaPremium ? gachaInfo->gachaPremium->point : 0;
}

int32_t UISummonPremiumCom::PerSegment() const {
    const auto& p = gachaInfo ? gachaInfo->gachaPremium : nullptr;
    // 0 when the banner has no premium condition; callers treat that as a gauge with nothing to
    // draw, which also avoids dividing by it.
    return p && p->gachaPremiumCondition ? p->gachaPremiumCondition->value : 0;
}

// With progressUpdate the gauge jumps to the banner's points. Without it the bars and currentPoint
// keep their old values, which gives SetProgressPlay a point to animate from.
void UISummonPremiumCom::SetInfo(std::shared_ptr<qoDB::Gacha> banner, bool progressUpdate) {
    gachaInfo = std::move(banner);
    if (gachaInfo) SetTitleObjEnable(gachaInfo->type);
    if (progressUpdate) {
        currentPoint = Points();
        SetProgressInfo();
    }
    SetCurrentPoint();
}

void UISummonPremiumCom::SetTitleObjEnable(EUtil::GACHA_PRODUCT_TYPE type) {
    // All titles go off first, so a type without a title leaves none showing.
    for (auto& t : titleObjs) engine::Show(t.obj_Title, false);
    for (auto& t : titleObjs)
        if (t.type == type && t.obj_Title) {
            engine::Show(t.obj_Title, true);
            return;
        }
}

void UISummonPremiumCom::SetProgressInfo() {
    const int32_t v = PerSegment();
    if (v <= 0) return;
    const int32_t c = currentPoint;
    // Segment i covers the points from i*v to (i+1)*v. At 100 a segment and 250 points, segments 0
    // and 1 are full, segment 2 is half full, and those from 300 on are hidden. At exactly 200,
    // segment 2 is shown but empty. curSliderNum ends as the last full segment, here 1.
    for (size_t i = 0; i < progressCom.size(); ++i) {
        engine::ui::UISlider* s = progressCom[i].get();
        if (!s) continue;
        const int32_t from = static_cast<int32_t>(i) * v;
        s->gameObject()->SetActive(from <= c);
        if (from + v <= c) curSliderNum = static_cast<int32_t>(i);
        // The clamp keeps full segments at 1 and those not reached at 0.
        s->set_value(std::clamp(static_cast<float>(c - from) / static_cast<float>(v), 0.0f, 1.0f));
    }
    engine::Show(starIcon, Points() >= v);
    engine::Show(starVfx, false);
    // One full segment is enough for the receive button to replace the review button.
    SetButtonInfo(c >= v);
}

void UISummonPremiumCom::SetCurrentPoint() {
    ShopUi::SetLabel(label_CurPoint, CFunc::T(std::max(0, currentPoint), true));
}

void UISummonPremiumCom::SetButtonInfo(bool receivePossible) {
    engine::Show(btn_Receive, receivePossible);
    engine::Show(btn_RewardReview, !receivePossible);
}

void UISummonPremiumCom::SetProgressPlay() {
    // A second play takes over from the first, so two routines do not move the same bars.
    if (play_) StopCoroutine(play_);
    play_ = StartCoroutine(WaitNextSlider());
}

// Fills the bars one at a time from the old points to the new. From 50 to 250 at 100 a segment:
// segment 0 fills to 100, segment 1 to 200, segment 2 to 250, each after half a second, and later
// segments stay hidden.
engine::Routine UISummonPremiumCom::WaitNextSlider() {
    isValueChangePlay = true;
    const int32_t v = PerSegment();
    const int32_t p = Points();
    int32_t start = currentPoint;
    if (v > 0) {
        for (size_t i = 0; i < progressCom.size(); ++i) {
            engine::ui::UISlider* s = progressCom[i].get();
            const int32_t from = static_cast<int32_t>(i) * v;
            // The points this segment can show: its own end, or the total if that comes first.
            const int32_t fill = std::min(p, from + v);
            if (s) s->gameObject()->SetActive(from <= fill);
            // True for the segment the shown points stand in. Since currentPoint moves on to fill,
            // the next segment starts where this one ended and passes the test in turn; segments
            // already full are passed over without a wait.
            if (from <= currentPoint && currentPoint <= fill) {
                Debug::Log("premium gauge " + std::to_string(i) + " " + std::to_string(start) + " " +
                               std::to_string(fill) + " " + std::to_string(from + v),
                           DLogType::Log);
                co_await engine::WaitForSeconds{0.5};
                if (s) s->set_value(std::clamp(static_cast<float>(fill - from) / static_cast<float>(v), 0.0f, 1.0f));
                // Only the first segment lights the star, since the star marks the first full
                // segment.
                if (i == 0 && fill >= v) {
                    engine::Show(starIcon, true);
                    engine::Show(starVfx, true);
                }
                currentPoint = start = fill;
            }
        }
    }
    // Also covers totals beyond the last segment and a gauge without a segment size, where the
    // loop did not get this far.
    currentPoint = p;
    // Leaves the star's effect on screen for half a second before it is hidden and the button and
    // number are brought up to date.
    co_await engine::WaitForSeconds{0.5};
    isValueChangePlay = false;
    engine::Show(starVfx, false);
    SetButtonInfo(v > 0 && currentPoint >= v);
    SetCurrentPoint();
}

void UISummonPremiumCom::OnDisable() {
    // Hiding the gauge during a play jumps to the end result, so it is not left half filled when
    // it is next shown. With no play running there is nothing to settle.
    if (!isValueChangePlay) return;
    isValueChangePlay = false;
    currentPoint = Points();
    SetProgressInfo();
    SetCurrentPoint();
}

void UISummonPremiumCom::OnClick_Receive() {
    if (!gachaInfo) return;
    UIPremiumRewardlPopup::SetActive(true);
    // The popup is opened first and looked up afterwards, as it is its instance that receives the
    // banner.
    if (UIPremiumRewardlPopup* popup = UIPremiumRewardlPopup::GetInst()) popup->Initialize(gachaInfo);
}

// ---- the screen ----

void UISummonPopup::SetActive(bool bActive, const SocketJSONObject::Ptr& s_data, int32_t type) {
    if (!bActive) return SetActive(false);
    UISummonPopup* p = Inst();
    if (!p) return;
    // Stored for OnStartAfter, which reads both; they have to be in place before it runs.
    p->data = s_data;
    p->productType = type;
}

void UISummonPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    // Without a reply the banner list is left as it is; a reply that lacks a products array
    // empties it.
    if (data) {
        Gachas.clear();
        if (auto list = data->IsObject() && data->HasField("products") ? data->GetField("products") : nullptr;
            list && list->IsArray()) {
            for (const auto& e : list->list()) {
                // Each banner is read in its own try block, so one unreadable entry is logged and
                // left out while the rest still appear.
                try {
                    if (e && e->IsObject()) Gachas.push_back(std::make_shared<qoDB::Gacha>(*e));
                } catch (const std::exception& ex) {
                    Debug::LogError(std::string("UISummonPopup: a banner is unreadable: ") + ex.what());
                }
            }
        }
    }
    // A stable sort: banners with the same sort value keep the order of the reply.
    std::stable_sort(Gachas.begin(), Gachas.end(), [](const auto& a, const auto& b) { return a->sort < b->sort; });
    InitS();
    // After InitS, because it searches the rows made there; it replaces the default choice of the
    // first row.
    GoToListItemFromType(productType);
}

void UISummonPopup::OnDestroyAfter() {
    Gachas.clear();
    _banneritems.clear();
    _nitems.clear();
}

bool UISummonPopup::EscapeCloseEvent() {
    UISummon_SpellGroupConfirmTypeCom* group = spellGroupConfirmTypeUI.get();
    // The first press closes the open spell details and reports false; with no details showing,
    // the result is true. The group panel must itself be visible, so details left open on a hidden
    // panel do not swallow the press.
    if (group && group->gameObject()->activeSelf() && group->SkillInfoShown()) {
        group->skillInfoCom->OnClick_Close();
        return false;
    }
    return true;
}

namespace {
// The content's last unlock step is still ahead of the player; a world whose tables hold no step
// for it keeps it open.
bool LastStepAhead(EUtil::UserContents content) {
    return ContentLocks::FirstRow(content) && !ContentLocks::IsLastParamContentOpen(content);
}
}  // namespace

// Rebuilds the list from Gachas, drops the old choice and selects the first banner that is listed.
// A banner left out here stays in Gachas.
void UISummonPopup::InitS() {
    StoreLayout::ClearGrid(uTable);
    _banneritems.clear();
    _nitems.clear();
    selectInfo = nullptr;
    engine::Ref<UISummonPopup> self(this);
    for (const auto& g : Gachas) {
        if (!g) continue;
        bool listed = true, banner = false;
        switch (g->type) {
            case GT::EVENT: banner = true; break;
            case GT::SPELL_GROUP_CONFIRM: banner = true; break;
            // The special-knight banner is listed while the player holds at least one of its
            // tickets, as it cannot be paid in any other way.
            case GT::SPECIAL_KNIGHT: listed = TicketsHeld(kSpecialKnightTicket) > 0; break;
            case GT::TUTORIAL:
                // The tutorial banner exists for the player only while the tutorial runs.
                listed = UIFrameworkHooks::IsTutorial();
                banner = true;
                break;
            default: break;
        }
        if (!listed) continue;
        // Rows are made in sorted order in one table; the two lists merely remember which shape
        // each row has.
        UIListItem_Summon* row = UIListItem_Summon::Make(uTable->gameObject(), banner);
        (banner ? _banneritems : _nitems).emplace_back(row);
        row->Initalize(g);
        // The lock marks: the spell summon's while its last unlock step is ahead, the symbol's on
        // the group banner; the symbol banner never shows one.
        if (g->type == GT::SPELL && LastStepAhead(EUtil::UserContents::SpellGacha)) engine::Show(row->gLock, true);
        if (g->type == GT::SPELL_GROUP_CONFIRM) engine::Show(row->gLock, LastStepAhead(EUtil::UserContents::Symbol));
        if (g->type == GT::SPELL_SYMBOL_CONFIRM) engine::Show(row->gLock, false);
        // The click holds Refs to both screen and row: either may be destroyed before it fires,
        // and a missing row is then ignored by SelectItem_OnClick.
        engine::Ref<UIListItem_Summon> rowRef(row);
        row->button->onClick.clear();
        row->button->onClick.push_back({row, [self, rowRef] {
                                            if (UISummonPopup* p = self.get()) p->SelectItem_OnClick(rowRef.get());
                                        }});
        if (!selectInfo) selectInfo = g;
    }
    // Has to wait until the rows are filled, since filling them switches the symbol row's dot off.
    SymbolGachaReddotCheck();
    if (engine::ui::UIGrid* g = uTable.get()) g->Reposition();
    // With no banner listed there is nothing to mark and the panels keep their blank start state.
    if (!selectInfo) return;
    MarkSelected();
    SelectSetting(false);
}

void UISummonPopup::MarkSelected() {
    for (auto* list : {&_banneritems, &_nitems})
        for (const auto& r : *list)
            if (UIListItem_Summon* row = r.get()) row->SetOn(row->_data == selectInfo);
}

void UISummonPopup::SelectItem_OnClick(UIListItem_Summon* row) {
    if (!row || !row->_data) return;
    // A spell banner before the spell summon opens: the choice stays where it was and says why.
    const bool spell = row->_data->type == GT::SPELL || row->_data->type == GT::SPELL_GROUP_CONFIRM;
    // The lock covers the spell and spell-group banners. selectInfo is not changed here, so
    // marking and setting again restores the view of the banner that was already chosen.
    if (spell && LastStepAhead(EUtil::UserContents::SpellGacha)) {
        MarkSelected();
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellGacha);
        SelectSetting(false);
        return;
    }
    // Tapping the selected row again is ignored; going on would reset the panel and drop a chosen
    // spell card.
    if (row->_data == selectInfo) return;
    SelectItem_OnClick_(row->_data);
}

void UISummonPopup::SelectItem_OnClick_(std::shared_ptr<qoDB::Gacha> select) {
    if (!select) return;
    selectInfo = std::move(select);
    // selectInfo is already the new banner at this point; both calls read it.
    MarkSelected();
    SelectSetting(false);
}

// Brings panel and gauge in line with selectInfo. reInit false means the banner was newly chosen;
// true means a refresh, in which panels keep their choice and the gauge its old fill.
void UISummonPopup::SelectSetting(bool reInit) {
    if (!selectInfo) return;
    UISummonTypeCom* panelShown = ShownPanel();
    for (UISummonTypeCom* panel : {static_cast<UISummonTypeCom*>(normalTypeUI.get()),
                                   static_cast<UISummonTypeCom*>(spellSymbolConfirmTypeUI.get()),
                                   static_cast<UISummonTypeCom*>(spellGroupConfirmTypeUI.get())})
        if (panel) panel->gameObject()->SetActive(panel == panelShown);
    // Called after the panel is active, since a panel may start an animation while it sets itself
    // up.
    if (panelShown) panelShown->Setting(reInit);
    UISummonPremiumCom* gauge = summonPremiumCom.get();
    if (!gauge) return;
    // A tutorial banner never shows the gauge, even if it carries premium data.
    const bool shown = selectInfo->type != GT::TUTORIAL && HasPremium(*selectInfo);
    gauge->gameObject()->SetActive(shown);
    // On a refresh the bars are not moved, so SetPremiumComPlay can still animate from the points
    // shown before the pull.
    if (shown) gauge->SetInfo(selectInfo, !reInit);
}

UISummonPopup::GachaUIType UISummonPopup::gachaUIType() const {
    // Two banner types have a panel of their own; other types, and no selection at all, use the
    // normal panel.
    if (selectInfo && selectInfo->type == GT::SPELL_SYMBOL_CONFIRM) return GachaUIType::SpellSymbolConfirm;
    if (selectInfo && selectInfo->type == GT::SPELL_GROUP_CONFIRM) return GachaUIType::SpellGroupConfirm;
    return GachaUIType::Normal;
}

UISummonTypeCom* UISummonPopup::ShownPanel() const {
    switch (gachaUIType()) {
        case GachaUIType::SpellSymbolConfirm: return spellSymbolConfirmTypeUI.get();
        case GachaUIType::SpellGroupConfirm: return spellGroupConfirmTypeUI.get();
        case GachaUIType::Normal: break;
    }
    return normalTypeUI.get();
}

void UISummonPopup::GoToListItemFromType(int32_t type) {
    // -1 is the value for no wish, and is also the default when the call names no type.
    if (type == -1) return;
    // Normal rows are searched before banners, and the first match wins. If no row has the type,
    // the choice made by InitS stands.
    for (auto* list : {&_nitems, &_banneritems})
        for (const auto& r : *list)
            if (UIListItem_Summon* row = r.get(); row && row->_data && static_cast<int32_t>(row->_data->type) == type) {
                selectInfo = row->_data;
                MarkSelected();
                SelectSetting(false);
                return;
            }
}

// Refreshes the ticket, gem and mileage counters, and detects a rise in mileage on the way. That
// makes it more than a redraw: it is what feeds lastMileageGain and the change effect.
void UISummonPopup::SetSummonCurrency(GachaUIType type) {
    if (!selectInfo) return;
    // The symbol panel's ticket is the chosen symbol's.
    const qoDB::GachaProduct* first = FirstProduct(*selectInfo);
    // Before a symbol is chosen this is null, so the ticket counter is hidden.
    if (type == GachaUIType::SpellSymbolConfirm)
        first = spellSymbolConfirmTypeUI.get() ? spellSymbolConfirmTypeUI->selectGachaProduct.get() : nullptr;
    const int32_t ticket = first ? first->gachaPriceType[0].itemType : 0;
    engine::Show(obj_Ticket, ticket != 0);
    if (ticket != 0) {
        if (auto* s = spr_Ticket.get()) s->set_spriteName(TicketSprite(ticket));
        ShopUi::SetLabel(summonTicket, CFunc::T(TicketsHeld(ticket), true));
    }
    const qoTables* t = RPro::LT();
    // Without player data both amounts are taken as 0.
    const int64_t gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    const int64_t mileage = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Mileage) : 0;
    if (auto* s = spr_Gem.get()) s->set_spriteName(ShopUi::CurrencySprite(static_cast<int32_t>(EUtil::CurrencyType::Gem)));
    if (auto* s = spr_Mileage.get())
        s->set_spriteName(ShopUi::CurrencySprite(static_cast<int32_t>(EUtil::CurrencyType::Mileage)));
    ShopUi::SetLabel(gem, CFunc::T(gems, true));
    ShopUi::SetLabel(label_Mileage, CFunc::T(mileage, true));
    // A negative shownMileage means no total has been shown yet, so the first call records the
    // total without reporting a gain. Later, going from 120 to 150 gives a gain of 30; a fall or
    // no change leaves the last gain as it is.
    if (shownMileage >= 0 && mileage > shownMileage) {
        // The totals are 64 bit and the gain 32 bit; the cap keeps a huge difference from wrapping
        // round.
        lastMileageGain = static_cast<int32_t>(std::min<int64_t>(mileage - shownMileage, INT32_MAX));
        // A newer change takes the place of one still showing.
        if (MileageChangeEffect* old = mileageEffect.get()) engine::Object::Destroy(old->gameObject());
        if (engine::ui::UISprite* icon = spr_Mileage.get())
            mileageEffect = MileageChangeEffect::Make(icon->gameObject(), lastMileageGain);
    }
    // Recorded after the comparison, so the next call measures from this total and the same gain
    // is not reported twice.
    shownMileage = mileage;
}

int32_t UISummonPopup::PullMileage() {
    // 0 when the screen does not exist, so a result screen can ask without checking for it.
    return IsInst() ? GetInst()->lastMileageGain : 0;
}

// Refreshes the screen in place without rebuilding the list, so the chosen banner and the rows
// stay; a row whose listing rule has changed is not added or removed here.
void UISummonPopup::ReInitialize() {
    SelectSetting(true);
    for (auto* list : {&_banneritems, &_nitems})
        for (const auto& r : *list)
            if (UIListItem_Summon* row = r.get()) row->SetReddot();
    // Last, because SetReddot has just switched the symbol row's dot off.
    SymbolGachaReddotCheck();
}

void UISummonPopup::SetGachaPremiumPoint(const qoDB::GachaPremium& premium, bool progressUpdate) {
    // Without a condition the id is 0, which matches no banner, as HasPremium rejects an id of 0.
    const int32_t id = premium.gachaPremiumCondition ? premium.gachaPremiumCondition->id : 0;
    for (const auto& g : Gachas)
        if (g && HasPremium(*g) && g->gachaPremium->gachaPremiumCondition->id == id)
            g->gachaPremium->SetGachaPremiumInfo(premium);
    if (selectInfo && selectInfo->type != GT::TUTORIAL && HasPremium(*selectInfo))
        if (UISummonPremiumCom* gauge = summonPremiumCom.get()) gauge->SetInfo(selectInfo, progressUpdate);
}

void UISummonPopup::SetPremiumComPlay() {
    if (!selectInfo || selectInfo->type == GT::TUTORIAL || !HasPremium(*selectInfo)) return;
    // The animation starts only on a gauge that is visible with all its parents.
    if (UISummonPremiumCom* gauge = summonPremiumCom.get(); gauge && gauge->gameObject()->activeInHierarchy())
        gauge->SetProgressPlay();
}

engine::GameObject* UISummonPopup::GetTutorialTableItem() const {
    // The tutorial banner is always filed with the banner rows, so the normal rows need no search.
    for (const auto& row : _banneritems)
        if (row && row->_data && row->_data->type == GT::TUTORIAL) return row->gameObject();
    return nullptr;
}

void UISummonPopup::DestroyTutorialTableItem() {
    for (auto it = _banneritems.begin(); it != _banneritems.end();) {
        UIListItem_Summon* row = it->get();
        if (row && row->_data && row->_data->type == GT::TUTORIAL) {
            engine::Object::Destroy(row->gameObject());
            // erase returns the following row, so the loop steps forward by itself only when
            // nothing was removed.
            it = _banneritems.erase(it);
        } else {
            ++it;
        }
    }
    if (engine::ui::UIGrid* g = uTable.get()) g->Reposition();
    if (Gachas.empty()) return;
    selectInfo = Gachas.front();
    MarkSelected();
    SelectSetting(false);
}

void UISummonPopup::Yes_After() {
    // The shop is opened first and this screen closes half a second later, so it stays up during
    // the change.
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Gem,
                              EUtil::UserContents::Gacha);
    StartCoroutine(CloseLater());
}

engine::Routine UISummonPopup::CloseLater() {
    co_await engine::WaitForSeconds{0.5};
    Close();
}

void UISummonPopup::OnCloseClick() {
    // no
    Close();
}

void UISummonPopup::OnClickStoryCh() {
    // The screen closes before the story data is asked for; nothing of the screen is used after
    // this line.
    Close();
    if (SocketManager* m = ShopUi::Socket()) CharStoryRequests::SendCharStoryInfo(*m, 0, -1, true, false);
}

void UISummonPopup::OnClickStoryCh_Lock() {
    ContentLocks::ShowContentsLock(EUtil::UserContents::ChStory);
}

// ---- the socket layer's calls by name ----

namespace {

SocketJSONObject::Ptr FieldOf(const SocketJSONObject::Ptr& a, std::string_view key) {
    // Null stands for a missing argument, one that is not an object, or an absent field, so
    // callers need a single test.
    return a && a->IsObject() && a->HasField(key) ? a->GetField(key) : nullptr;
}

}  // namespace

// Open while it exists: a presentation hides it without closing it.
TOV_CONTENT_SCREEN("UISummonPopup", [] { return UISummonPopup::IsInst(); });
TOV_CONTENT_CALL("UISummonPopup.SetActive", [](const SocketJSONObject::Ptr& a) {
    // A call without a product type passes -1, which leaves the first listed banner selected.
    UISummonPopup::SetActive(true, FieldOf(a, "data"), a && a->IsObject() ? a->GetFieldInt("productType", -1) : -1);
});
TOV_CONTENT_CALL("UISummonPopup.SetGachaPremiumPoint", [](const SocketJSONObject::Ptr& a) {
    if (!UISummonPopup::IsInst()) return;
    const auto premium = FieldOf(a, "premium");
    const auto progress = FieldOf(a, "progressUpdate");
    if (!premium || !premium->IsObject()) return;
    try {
        // The flag counts as false when it is absent or not a boolean. The premium data is parsed
        // inside the try block, so unreadable points are logged and the old ones stay.
        UISummonPopup::GetInst()->SetGachaPremiumPoint(qoDB::GachaPremium(*premium), progress && progress->IsBool() && progress->b());
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("UISummonPopup: the premium points are unreadable: ") + ex.what());
    }
});
// The shop's purchase reply: the gem, ticket and mileage counters after a buy.
TOV_CONTENT_CALL("UISummonPopup.SetSummonCurrency", [](const SocketJSONObject::Ptr&) {
    if (UISummonPopup::IsInst()) UISummonPopup::GetInst()->SetSummonCurrency();
});
TOV_CONTENT_CALL("UISummonPopup.ReInitialize", [](const SocketJSONObject::Ptr&) {
    // Like the other refresh calls, it does nothing if the screen does not exist, and does not
    // open it.
    if (UISummonPopup::IsInst()) UISummonPopup::GetInst()->ReInitialize();
});
TOV_CONTENT_CALL("UISummonPopup.Hide", [](const SocketJSONObject::Ptr&) {
    // Hides the object but keeps the instance, so its banners and choice survive and the screen
    // still counts as open.
    if (UISummonPopup::IsInst()) UISummonPopup::GetInst()->gameObject()->SetActive(false);
});
TOV_CONTENT_CALL("UISummonPopup.DestroyTutorialTableItem", [](const SocketJSONObject::Ptr&) {
    if (UISummonPopup::IsInst()) UISummonPopup::GetInst()->DestroyTutorialTableItem();
});
