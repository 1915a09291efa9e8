/*
 * Runs the altar hub and the unit altar with its tabs for change, synthesis, extraction and
 * alchemy. SetToggleUI is the centre of the flow: it resets the state, shows one page and calls
 * that tab's Init function, which fills currentUnitList and builds the cards. Taps change
 * selectUnitList, syntheticMainUnit, extractionUnit or alchemyTuples, and an Update function
 * redraws slots, prices and rows from them. A confirmed action sends a request and sets isPacket;
 * the answer comes back through a registered call, plays a routine and ends in another
 * SetToggleUI, which clears isPacket.
 */
#include "screens/altar/UIAltarPopup.h"
#include "screens/altar/AltarOpeners.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "state/NotifyManager.h"
#include "enums/ItemEnums.h"
#include "data/AltarDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "net/AltarRequests.h"
#include "net/ContentRequests.h"
#include "net/DispatchRequests.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIOutside.h"
#include "screens/altar/AltarAlchemyPopups.h"
#include "screens/altar/AltarSlots.h"
#include "screens/altar/AltarSyntheticEvent.h"
#include "screens/formation/UIPlaceInfo.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialGroup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/units/UnitInfoPressCom.h"
#include "state/SummonRecords.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/UnitModels.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using Tab = UIAltarPopup::ToggleUIType;
using UC = EUtil::UserContents;

namespace {

// Below the reward popup (120), which shows over the altars.
constexpr int32_t kAltarDepth = 100;
// Under the unit altar's 100, so the altar opens over the hub and the hub is there again when it
// closes.
constexpr int32_t kAltarMainDepth = 80;
// Ids of the UpgradeItem type: kPowder is the bar's first figure and what the change gives,
// kUnitMaterial the second figure. WaitMaterialGrid writes the same two numbers out, so a change
// has to be made in both places.
constexpr int32_t kPowder = 7100003;
constexpr int32_t kUnitMaterial = 7100001;

// The index is the ToggleUIType value, so the order may not change on its own. The names serve
// twice: ToggleTypeOfName finds the tab by them, and the caption is the name from the eighth
// character on, so Toggle_Alchemy reads Alchemy.
const char* const kTabNames[] = {"Toggle_Disassemble", "Toggle_Synthesis", "Toggle_Extraction", "Toggle_Alchemy"};

engine::Ref<engine::ui::UILabel> AltarLabel(GameObject* parent, const char* name, engine::Vector3 at) {
    return Build::At(Build::Label(parent, name, "", 18), at);
}

// An item's icon beside a figure; its picture is set once the tables are read.
engine::Ref<engine::ui::UISprite> AltarIcon(GameObject* parent, const char* name, engine::Vector3 at) {
    return Build::At(Build::Sprite(parent, name, "", 28, 28, 4), at);
}

template <class M>
GameObject* AltarButton(GameObject* parent, const char* name, const std::string& caption, UIAltarPopup* p, M m,
                        engine::Vector3 at) {
    return Build::At(Build::Button(parent, name, caption, p, m, 180, 60, 3), at)->gameObject();
}

// Slots set around a circle on a tab page, all empty.
void AltarCircle(GameObject& page, const char* name, int32_t count, float radius,
                 std::vector<engine::Ref<AltarCircleUnitComponent>>& out) {
    GameObject* circle = Build::At(Build::Child(page, std::string(name) + "s")->transform(), {0, 20, 0})->gameObject();
    for (int32_t i = 0; i < count; ++i) {
        auto* slot = AltarCircleUnitComponent::Build(*circle, name + std::to_string(i));
        // Slot 0 stands at the top and the rest follow at equal angles, because x takes the sine
        // and y the cosine. With eight slots and radius 170, slot 0 is at (0, 170) and slot 2, a
        // quarter turn on, at (170, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        slot->transform()->set_localPosition(engine::Vector3(radius * std::sin(angle), radius * std::cos(angle), 0));
        out.emplace_back(slot);
    }
}

void BuildAltar(GameObject& root) {
    // The component comes first, because the buttons below bind their handlers to it and its
    // fields receive the parts.
    auto* p = LobbyUi::PopupRoot<UIAltarPopup>(root, kAltarDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIAltarPopup::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    for (int i = 0; i < 4; ++i) {
        GameObject* t = Build::At(Build::Button(root, kTabNames[i], kTabNames[i] + 7, p, &UIAltarPopup::OnClick_MainToggle,
                                                150, 50, 3),
                                  {-450.0f + 160.0f * static_cast<float>(i), 300, 0})
                            ->gameObject();
        if (i == 0) p->Toggle_Disassemble = t;
        if (i == 3) p->Toggle_Alchemy = t;
        // The tab's button is both the object that is switched on and off and the tutorial's
        // target.
        p->toggles.push_back({static_cast<UIAltarPopup::ToggleUIType>(i), t, t});
    }
    // The locked twins lie exactly on their tabs: tab 0 at -450 and tab 3 at -450 + 160 * 3 = 30.
    // SetTabLocks shows one of each pair.
    p->gChangeBtn = Hidden(AltarButton(&root, "gChangeBtn", "Locked", p, &UIAltarPopup::OnClick_LockChange, {-450, 300, 0}));
    p->gAlchemyBtn =
        Hidden(AltarButton(&root, "gAlchemyBtn", "Locked", p, &UIAltarPopup::OnClick_LockAlchemy, {30, 300, 0}));
    // Five lines of six cards in view; a longer list is dragged up into it.
    auto* sv = Build::At(Build::ScrollView(root, "scrollView_List", 600, 500, engine::ui::UIScrollView::Movement::Vertical,
                                           kAltarDepth + 1),
                         {-300, 20, 0});
    sv->contentPivot = engine::ui::Pivot::Top;
    p->scrollView_List = sv;
    p->grid_List = Build::At(Build::Child(sv, "grid_List")->transform(), {0, -20, 0})->gameObject();
    p->obj_EmptyLabel = Hidden(AltarLabel(&root, "obj_EmptyLabel", {-300, 0, 0})->gameObject());
    p->label_Currency1 = AltarLabel(&root, "label_Currency1", {100, 330, 0});
    p->label_Currency2 = AltarLabel(&root, "label_Currency2", {200, 330, 0});
    p->label_Currency3 = AltarLabel(&root, "label_Currency3", {300, 330, 0});
    p->label_Currency4 = AltarLabel(&root, "label_Currency4", {400, 330, 0});
    // Each figure of the bar stands beside its good's icon.
    p->spr_Currency1 = AltarIcon(&root, "spr_Currency1", {55, 330, 0});
    p->spr_Currency2 = AltarIcon(&root, "spr_Currency2", {155, 330, 0});
    p->spr_Currency3 = AltarIcon(&root, "spr_Currency3", {240, 330, 0});
    p->spr_Currency4 = AltarIcon(&root, "spr_Currency4", {365, 330, 0});

    // pages is indexed by ToggleUIType, so these names follow the enum's order. The four pages
    // share one place and start hidden; SetToggleUI shows the current one.
    const char* pageNames[] = {"page_Change", "page_Synthetic", "page_Extraction", "page_Alchemy"};
    for (int i = 0; i < 4; ++i)
        p->pages[i] = Hidden(Build::At(Build::Child(root, pageNames[i])->transform(), {300, 0, 0})->gameObject());
    GameObject* change = p->pages[0].get();
    AltarButton(change, "btn_ChangeInfo", "i", p, &UIAltarPopup::OnClick_ChangeInfo, {220, 250, 0});
    // The active button and its _Dis twin share one spot, here and on the other pages. The Update
    // functions show one of the two, and the twin answers a tap with a toast.
    p->btn_Change = AltarButton(change, "btn_Change", qoLocalization::Get("Txt_Change"), p, &UIAltarPopup::OnClick_Change,
                                {0, -250, 0});
    p->btn_Change_Dis = AltarButton(change, "btn_Change_Dis", qoLocalization::Get("Txt_Change"), p,
                                    &UIAltarPopup::OnClick_Change_Dis, {0, -250, 0});
    p->vfx_Change = Hidden(Build::Child(change, "vfx_Change"));
    p->label_ChangeResultNum = AltarLabel(change, "label_ChangeResultNum", {0, -180, 0});
    p->spr_ChangeResult = AltarIcon(change, "spr_ChangeResult", {-50, -180, 0});
    p->label_ChangeListNum = AltarLabel(change, "label_ChangeListNum", {0, 250, 0});
    AltarCircle(*change, "ChangeSlot", UIAltarPopup::kChangeSlots, 170.0f, p->changeSlots);

    GameObject* synth = p->pages[1].get();
    AltarButton(synth, "btn_SyntheticInfo", "i", p, &UIAltarPopup::OnClick_SyntheticInfo, {220, 250, 0});
    // Hidden until a main unit is chosen, and the slot goes with it because it is a child.
    p->obj_SyntheticMain = Hidden(Build::Child(synth, "SyntheticMainUnit"));
    p->syntheticMainSlot = AltarCircleUnitComponent::Build(*p->obj_SyntheticMain.get(), "SyntheticMainSlot");
    p->tr_TutoSyntheticMainUnitPos = p->syntheticMainSlot->gameObject();
    AltarCircle(*synth, "SyntheticSlot", UIAltarPopup::kSyntheticSlots, 170.0f, p->syntheticSlots);
    p->label_SyntheticListNum = AltarLabel(synth, "label_SyntheticListNum", {0, 250, 0});
    // Under the result preview: what the synthesis makes.
    p->obj_ResultType_Unit = AltarLabel(synth, "obj_ResultType_Unit", {260, 60, 0})->gameObject();
    engine::ui::SetText(p->obj_ResultType_Unit->GetComponent<engine::ui::UILabel>(), "Result: a unit");
    p->obj_ResultType_AlmightyPiece2 =
        Hidden(AltarLabel(synth, "obj_ResultType_AlmightyPiece2", {260, 60, 0})->gameObject());
    engine::ui::SetText(p->obj_ResultType_AlmightyPiece2->GetComponent<engine::ui::UILabel>(),
                        "Result: almighty pieces");
    // The result preview stands beside the circle, clear of its top and right slots.
    p->tr_ListItemSynteticMain =
        Hidden(Build::At(Build::Child(synth, "tr_ListItemSynteticMain")->transform(), {260, 150, 0})->gameObject());
    p->btn_Synthetic = AltarButton(synth, "btn_Synthetic", qoLocalization::Get("Txt_Synthesis"), p,
                                   &UIAltarPopup::OnClick_Synthetic, {0, -250, 0});
    p->btn_Synthetic_Dis = AltarButton(synth, "btn_Synthetic_Dis", qoLocalization::Get("Txt_Synthesis"), p,
                                       &UIAltarPopup::OnClick_Synthetic_Dis, {0, -250, 0});
    p->label_BtnPrice = AltarLabel(synth, "label_BtnPrice", {0, -200, 0});
    p->spr_SyntheticPrice = AltarIcon(synth, "spr_SyntheticPrice", {-55, -200, 0});
    p->btn_SyntheticAutoAdd = AltarButton(synth, "btn_SyntheticAutoAdd", "Auto", p, &UIAltarPopup::OnClick_SyntheticAutoAdd,
                                          {-220, -250, 0});
    p->btn_SyntheticAutoAdd_Dis = Hidden(AltarButton(synth, "btn_SyntheticAutoAdd_Dis", "Auto", p,
                                                     &UIAltarPopup::OnClick_SyntheticAutoAdd_Dis, {-220, -250, 0}));
    p->btn_SyntheticProbability = AltarButton(synth, "btn_SyntheticProbability", "%", p,
                                              &UIAltarPopup::OnClick_SyntheticProbability, {220, -250, 0});
    // Stands where btn_Synthetic stands but sends the tutorial's own request;
    // TutorialSyntheticCircleUI swaps the buttons.
    p->tr_SyntheticBtnPos = Hidden(AltarButton(synth, "tr_SyntheticBtnPos", qoLocalization::Get("Txt_Synthesis"), p,
                                               &UIAltarPopup::TutorialSyntheticPacket, {0, -250, 0}));
    p->vfx_Synthetic = Hidden(Build::Child(synth, "vfx_Synthetic"));
    p->vfx_SyntheticFail = Hidden(Build::Child(synth, "vfx_SyntheticFail"));
    // The tutorial's effect: its result is fixed, so it shows neither success nor failure.
    p->vfx_Syntetic_NoResult = Hidden(Build::Child(synth, "vfx_Syntetic_NoResult"));

    GameObject* extract = p->pages[2].get();
    AltarButton(extract, "btn_ExtractionInfo", "i", p, &UIAltarPopup::OnClick_ExtractioInfo, {220, 250, 0});
    p->btn_Extraction = AltarButton(extract, "btn_Extraction", qoLocalization::Get("Txt_Extraction"), p,
                                    &UIAltarPopup::OnClick_Extraction, {0, -250, 0});
    p->btn_Extraction_Dis = AltarButton(extract, "btn_Extraction_Dis", qoLocalization::Get("Txt_Extraction"), p,
                                        &UIAltarPopup::OnClick_Extraction_Dis, {0, -250, 0});
    // Each price stands over its own button, so the one shown carries it.
    // The prices are edged dark: a price short of gems reads in its red on the page.
    p->label_Extraction_BtnPrice = AltarLabel(p->btn_Extraction.get(), "label_Extraction_BtnPrice", {0, 50, 0});
    p->label_Extraction_BtnPrice_Dis = AltarLabel(p->btn_Extraction_Dis.get(), "label_Extraction_BtnPrice_Dis", {0, 50, 0});
    Build::OverPicture(p->label_Extraction_BtnPrice.get());
    Build::OverPicture(p->label_Extraction_BtnPrice_Dis.get());
    p->spr_ExtractionPrice = AltarIcon(p->btn_Extraction.get(), "spr_ExtractionPrice", {-45, 50, 0});
    p->spr_ExtractionPrice_Dis = AltarIcon(p->btn_Extraction_Dis.get(), "spr_ExtractionPrice_Dis", {-45, 50, 0});
    // The chosen unit's info stands under its model, hidden until a unit is chosen.
    // The chosen unit's info block under its model, clear of the count above.
    p->obj_ChInfo = Hidden(Build::At(Build::Child(extract, "obj_ChInfo")->transform(), {0, 25, 0})->gameObject());
    GameObject* info = p->obj_ChInfo.get();
    p->spr_ExtractionCharJob = Build::At(Build::Sprite(info, "spr_ExtractionCharJob", "", 36, 36, 4), {-150, 20, 0});
    p->label_ExtractionCharName = AltarLabel(info, "label_ExtractionCharName", {0, 20, 0});
    p->label_ExtractionCharLevel = AltarLabel(info, "label_ExtractionCharLevel", {150, 20, 0});
    p->rarity_ExtractionRarity = Build::At(Build::Child(info, "rarity_ExtractionRarity")->transform(), {-70, -20, 0})
                                     ->gameObject();
    // r + 7 cuts off "Rarity_", so Rarity_Hero takes the sprite Frame_Name_Hero. The frames start
    // hidden; UpdateExtractionUI sets the chosen unit's rarity on them.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        Hidden(Build::Sprite(p->rarity_ExtractionRarity.get(), r, std::string("Frame_Name_") + (r + 7), 60, 30, 4)->gameObject());
    p->spr_ExtractionCharGrade = Build::At(Build::Sprite(info, "spr_ExtractionCharGrade", "", 120, 24, 4), {60, -20, 0});
    p->label_ExtractionListNum = AltarLabel(extract, "label_ExtractionListNum", {-190, 250, 0});
    p->vfx_Extraction = Hidden(Build::Child(extract, "vfx_Extraction"));
    p->tr_ExtractionSpinePos = Build::At(Build::Child(extract, "tr_ExtractionSpinePos")->transform(), {0, 95, 0})
                                   ->gameObject();
    p->obj_ExtractionSpineLabel = Build::Child(extract, "obj_ExtractionSpineLabel");
    p->obj_ExtractionResultInfo = Hidden(Build::Child(extract, "obj_ExtractionResultInfo"));
    p->grid_ExtractionResult =
        Build::At(Build::Grid(p->obj_ExtractionResultInfo.get(), "grid_ExtractionResult", 100, 110), {-150, -80, 0})
            ->gameObject();

    p->altarUnitInfoCom = UnitInfoPressCom::Build(&root, "UnitInfoPressCom");
    GameObject* alchemy = p->pages[3].get();
    p->btn_Alchemy = AltarButton(alchemy, "btn_Alchemy", qoLocalization::Get("Txt_Alchemy"), p,
                                 &UIAltarPopup::OnClick_Alchemy, {0, -250, 0});
    p->btn_Alchemy_Dis = AltarButton(alchemy, "btn_Alchemy_Dis", qoLocalization::Get("Txt_Alchemy"), p,
                                     &UIAltarPopup::OnClick_Alchemy_Dis, {0, -250, 0});
    // The count and its piece icon stand together right of the page's middle: the piece count
    // popup, centred on the screen, ends there: it leaves the count beside its icon, not cut off.
    p->label_AlmightyPieceNum = AltarLabel(alchemy, "label_AlmightyPieceNum", {60, -180, 0});
    p->spr_AlmightyPiece = AltarIcon(alchemy, "spr_AlmightyPiece", {25, -180, 0});
    AltarButton(alchemy, "btn_AchemyAchieve", "?", p, &UIAltarPopup::OnClick_AchemyAchieve, {220, -180, 0});
    p->vfx_Alchemy = Hidden(Build::Child(alchemy, "vfx_Alchemy"));
    p->tr_AlchemyBtnPos = Hidden(AltarButton(alchemy, "tr_AlchemyBtnPos", qoLocalization::Get("Txt_Alchemy"), p,
                                             &UIAltarPopup::TutorialAlchemyPacket, {0, -250, 0}));
    // With radius 130 around a centre 20 up, no slot's middle goes below 20 - 130 = -110, which
    // leaves the count at -180 free.
    AltarCircle(*alchemy, "AlchemySlot", UIAltarPopup::kAlchemySlots, 130.0f, p->alchemySlots);
}

void BuildAltarMain(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIAltarMain>(root, kAltarMainDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIAltarMain::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    int i = 0;
    // Each altar's tile reads its altar's name.
    const auto caption = [](UC c) {
        return qoLocalization::Get(c == UC::Altar_Unit    ? "Txt_Info_Altar_Knight_Title"
                                   : c == UC::Altar_Spell ? "Txt_Info_Altar_Skill_Title"
                                                          : "Txt_Info_Altar_Item_Title");
    };
    for (UC c : {UC::Altar_Unit, UC::Altar_Spell, UC::Altar_Equip}) {
        GameObject* go = Build::Child(root, std::string("Tile_") + base::EnumToString(c));
        // i grows inside the expression, so the tiles stand at x = -300, 0 and 300 in the order of
        // the list above.
        go->transform()->set_localPosition(engine::Vector3(static_cast<float>(-300 + 300 * i++), 0, 0));
        auto* tile = go->AddComponent<UIListItem_Dailydungeon>();
        tile->contents = c;
        tile->button = Build::Button(go, "btn_Enter", caption(c), tile, &UIListItem_Dailydungeon::OnClick_Enter,
                                     240, 300, 3)
                           ->gameObject();
        // A button this tall gets no drawn face of its own.
        tile->tex_bg = Build::Sprite(tile->button.get(), "tex_bg", "list_bg", 240, 300, 2)->gameObject();
        tile->obj_active = Build::Child(go, "obj_active");
        tile->obj_lock = Hidden(Build::Child(go, "obj_lock"));
        tile->label_lockLevel = Build::Label(tile->obj_lock.get(), "label_lockLevel", "", 16)->gameObject();
        tile->label_Title = Build::At(Build::Label(go, "label_Title", "", 18), {0, 170, 0})->gameObject();
        tile->tex_Icon1 = Build::Label(go, "tex_Icon1", "", 14)->gameObject();
        p->ListItems.push_back(engine::Ref<UIListItem_Dailydungeon>(tile));
    }
}

// The unit row of a record; a record without one is a data error (logged once per look-up).
std::optional<UnitMetaData> AltarUnitRow(const qoDB::Unitinfo& u) {
    auto row = UnitDataBase::GetUnitMetaData(u.UnitID);
    if (!row) Debug::LogError("UIAltarPopup: no unit row for " + std::to_string(u.UnitID));
    return row;
}
// The synthesis preview's rarity: the next one, and Legend for a Legend main unit.
EUtil::Rarity AltarPreviewRarity(EUtil::Rarity success) {
    // The argument is already the main unit's rarity plus one, so a Legend main unit arrives as
    // Legend + 1 and is cut back to Legend.
    return static_cast<EUtil::Rarity>(std::min(static_cast<int32_t>(success), static_cast<int32_t>(EUtil::Rarity::Legend)));
}
// Rarity as a number for comparing and sorting. A unit without a row counts as 0 and, unlike in
// AltarUnitRow, nothing is logged.
int32_t AltarRarity(const qoDB::Unitinfo& u) {
    const auto row = UnitDataBase::GetUnitMetaData(u.UnitID);
    return row ? static_cast<int32_t>(row->Rarity) : 0;
}
// Missing player tables count as an empty purse, so a price above zero then shows as unaffordable.
int64_t AltarCurrency(EUtil::CurrencyType c) {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(c) : 0;
}
// When no reward list can be read the result is an empty one; the presentations take that as
// nothing to show in the reward popup.
UIAltarPopup::Rewards AltarRewardsOf(const SocketJSONObject::Ptr& arg) {
    return qoDB::InGameReward::GetInGameRewards(ContentRequests::Opt(arg, "rewards")).value_or(UIAltarPopup::Rewards{});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAltarPopup, BuildAltar);
TOV_UI_POPUP_TEMPLATE(UIAltarMain, BuildAltarMain);

// The tutorial's targets: the hub's tiles (by content), the unit altar's tabs (a tap switches the
// tab), the synthesis main slot and its result preview.
[[maybe_unused]] const bool kAltarTutorialTargets = [] {
    using Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    // The lobby's altar button, in its unlocked form, once the HUD has wired it (a press before
    // that would reach nothing while the step went on).
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Open, [](int32_t) -> GameObject* {
        UIHud_Lobby* hud = UIHud_Lobby::Get();
        if (!hud) return nullptr;
        for (const auto& lock : hud->Locks.Components)
            if (lock && lock->Contents == UC::Altar && lock->Ev) {
                GameObject* open = lock->UnLock.get();
                // A button that exists but is not on screen gives null like a missing one, so the
                // tutorial does not point at something hidden.
                return open && open->activeInHierarchy() ? open : nullptr;
            }
        return nullptr;
    });
    // The step's own number is the content to open, and the matching tile is the target; without
    // an open hub there is none.
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Open_2, [](int32_t content) -> GameObject* {
        UIAltarMain* hub = UIAltarMain::GetActive() ? UIAltarMain::GetInst() : nullptr;
        UIListItem_Dailydungeon* tile = hub ? hub->GetListItem(static_cast<EUtil::UserContents>(content)) : nullptr;
        return tile ? tile->gameObject() : nullptr;
    });
    // Registers one tab. index is captured by value because the target function runs after this
    // helper has returned, and it is cast back to ToggleUIType there.
    auto tab = [](AlarmPosition pos, int index) {
        TutorialFunc::RegisterTarget(pos, [index](int32_t) -> GameObject* {
            UIAltarPopup* p = UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
            return p ? p->GetToggleBtnTutoTransform(static_cast<UIAltarPopup::ToggleUIType>(index)) : nullptr;
        });
    };
    tab(AlarmPosition::UIAltar_Change, 0);
    tab(AlarmPosition::UIAltar_Synthetic, 1);
    tab(AlarmPosition::UIAltar_Extraction, 2);
    tab(AlarmPosition::UIAltar_Alchemy, 3);
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Synthetic_MainUnit, [](int32_t) -> GameObject* {
        UIAltarPopup* p = UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
        return p ? p->tr_TutoSyntheticMainUnitPos.get() : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Synthetic_ResultUnit, [](int32_t) -> GameObject* {
        UIAltarPopup* p = UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
        return p ? p->tr_TutoSyntheticResultPos() : nullptr;
    });
    // The free buttons, shown only on the tutorial's tabs.
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Synthetic_Free, [](int32_t) -> GameObject* {
        UIAltarPopup* p = UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
        GameObject* b = p ? p->tr_SyntheticBtnPos.get() : nullptr;
        return b && b->activeInHierarchy() ? b : nullptr;
    });
    TutorialFunc::RegisterTarget(AlarmPosition::UIAltar_Alchemy_Btn, [](int32_t) -> GameObject* {
        UIAltarPopup* p = UIAltarPopup::GetActive() ? UIAltarPopup::GetInst() : nullptr;
        GameObject* b = p ? p->tr_AlchemyBtnPos.get() : nullptr;
        return b && b->activeInHierarchy() ? b : nullptr;
    });
    return true;
}();

// ---- the hub --------------------------------------------------------------------------------------

void UIAltarMain::Open() {
    SetActive(true);
    // Runs at each opening, so the tiles are set up anew and not just when the hub is first made.
    if (UIAltarMain* p = GetInst()) p->Initialize();
}

void UIAltarMain::OnStartAfter() {
    IsFullScreenPopup = true;
}

void UIAltarMain::Initialize() {
    for (auto& tile : ListItems)
        if (UIListItem_Dailydungeon* t = tile.get()) t->Initialize();
}

// First tile with that content, or null; the tutorial takes null as no target.
UIListItem_Dailydungeon* UIAltarMain::GetListItem(UC contents) const {
    for (const auto& tile : ListItems)
        if (tile && tile->Contents() == contents) return tile.get();
    return nullptr;
}

void UIAltarMain::OnClick_Exit() {
    Close();
}

void UIAltarMain::OnDisableAfter() {
    // Back to the content the hub was reached from; its art is let go; the lobby's marks come back.
    RegisterBeforeUIContentsGo();
    CFunc::UnLoadBundle("lobby_uialtarmain");
    // The HUD may be gone when the hub closes, and then there are no marks to bring back.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        NotifyManager::Current().Show(Notify::ShowPosition::HudLobby);
        hud->SetManagerReddot();
    }
}

// ---- the unit altar: frame ------------------------------------------------------------------------

void UIAltarPopup::Open(const std::vector<int32_t>& units, int32_t toggleType) {
    SetActive(true);
    // Told between the opening and the first build: a tutorial's unit-set step then finds the
    // altar open, and the first build already shows its units.
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::AltarEnter);
    // The clamp keeps the cast inside the enum: 7 becomes 3, Alchemy, and -1 becomes 0,
    // Disassemble.
    if (UIAltarPopup* p = GetInst()) p->Initialize(units, static_cast<ToggleUIType>(std::clamp(toggleType, 0, 3)));
}

void UIAltarPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    const ConfigDataBase& config = ConfigDataBase::I();
    // Read from the config when the popup starts, not at each tab change. alchemyQuantity is a
    // divisor in SetAlchemyState, so it has to be above zero.
    alchemyRarity = AltarRules::AlchemyRarity(config.GetConfigData("Alchemy_Rarity"));
    alchemyQuantity = AltarRules::AlchemyQuantity(config.GetConfigData("Alchemy_Quantity"));
    UpdateCurrency();
}

void UIAltarPopup::Initialize(std::vector<int32_t> _dispatchUnits, ToggleUIType toggleType) {
    // Set directly rather than through SetToggleChange, which returns early when the tab stays the
    // same and would leave the list unbuilt.
    toggleUIType = toggleType;
    dispatchUnits = std::move(_dispatchUnits);
    SetTabLocks();
    // The price is known before SetToggleUI runs, since the extraction tab reads it while it is
    // built; without a price its button stays disabled.
    extractionGem = AltarRules::ExtractionPrice("EXTRACTION_COST_GEM_KNIGHT");
    SetFigureIcons();
    UpdateCurrency();
    SetToggleUI();
}

void UIAltarPopup::SetFigureIcons() {
    using IT = EUtil::ItemType;
    const auto set = [](const engine::Ref<engine::ui::UISprite>& s, const std::string& name) {
        if (engine::ui::UISprite* sprite = s.get()) sprite->set_spriteName(name);
    };
    // A good the tables lack keeps an empty icon (the look-up logs nothing here).
    const auto sprite = [](IT type, int32_t id) {
        const auto row = ExtraItemDataBase::HasInstance() ? ExtraItemDataBase::I().GetData(type, id) : std::nullopt;
        return row ? row->spriteName : std::string();
    };
    // Looked up once and used in several places: gold for the bar and the synthesis price, the gem
    // for the bar and both extraction prices, the powder for the bar and the change result.
    const std::string gold = sprite(IT::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold));
    const std::string gem = sprite(IT::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem));
    const std::string powder = sprite(IT::UpgradeItem, kPowder);
    set(spr_Currency1, powder);
    set(spr_Currency2, sprite(IT::UpgradeItem, kUnitMaterial));
    set(spr_Currency3, gold);
    set(spr_Currency4, gem);
    set(spr_SyntheticPrice, gold);
    set(spr_ExtractionPrice, gem);
    set(spr_ExtractionPrice_Dis, gem);
    // The change gives the powder.
    set(spr_ChangeResult, powder);
}

void UIAltarPopup::SetAlmightyPieceIcon() {
    // The legend almighty piece, or the one of the rarity the alchemy lists; without either, the
    // pieces' mark.
    auto row = ItemListDatabase::I().GetGlobalPieceData(1, static_cast<int32_t>(EUtil::Rarity::Legend));
    if (!row) row = ItemListDatabase::I().GetGlobalPieceData(1, static_cast<int32_t>(alchemyRarity));
    if (engine::ui::UISprite* sprite = spr_AlmightyPiece.get())
        sprite->set_spriteName(row && !row->icon.empty() ? row->icon : std::string("Icon_Piece_Mark"));
}

UIAltarPopup::ToggleUIType UIAltarPopup::ToggleTypeOfName(const std::string& name) {
    // The name comes from the tapped object, so it matches what BuildAltar gave the tab; an
    // unknown or empty name falls back to Synthetic.
    for (int i = 0; i < 4; ++i)
        if (name == kTabNames[i]) return static_cast<ToggleUIType>(i);
    return ToggleUIType::Synthetic;
}

void UIAltarPopup::OnClick_MainToggle(GameObject* toggle) {
    const ToggleUIType type = ToggleTypeOfName(toggle ? toggle->name() : std::string());
    // A tap on the open tab does nothing, so the choices made in it stay; another tab is built
    // from scratch.
    if (type == toggleUIType) return;
    toggleUIType = type;
    SetToggleUI();
}

// A closed content's tab is hidden and its locked twin stands in its place; a tap on the twin
// explains the lock. Synthesis and extraction have no lock of their own here.
void UIAltarPopup::SetTabLocks() {
    const bool changeOpen = ContentLocks::IsContentOpen(UC::AlterChange);
    if (GameObject* toggle = GetToggleFromType(ToggleUIType::Disassemble)) toggle->SetActive(changeOpen);
    engine::Show(gChangeBtn, !changeOpen);
    const bool alchemyOpen = ContentLocks::IsContentOpen(UC::Altar_UnitAlchemy);
    if (GameObject* toggle = GetToggleFromType(ToggleUIType::Alchemy)) toggle->SetActive(alchemyOpen);
    engine::Show(gAlchemyBtn, !alchemyOpen);
}

// Changes the tab from code. For the tab already shown nothing happens, not even a refresh of the
// locks.
void UIAltarPopup::SetToggleChange(ToggleUIType toggleType) {
    if (toggleType == toggleUIType) return;
    toggleUIType = toggleType;
    // A tutorial may open a tab's content while the altar stands open: its lock goes then.
    SetTabLocks();
    SetToggleUI();
}

void UIAltarPopup::SetToggleUI() {
    // A presentation still running would go on lighting slots and opening the reward popup over
    // the new tab, so it is stopped first. A routine held in currentProc that ends in this
    // function clears it beforehand, or it would stop itself.
    if (!currentProc.done()) StopCoroutine(currentProc);
    currentProc = {};
    // A rebuild ends whatever action was under way, so the altar accepts the next one.
    isPacket = false;
    // The held card is about to be replaced and may send no release, so the info panel is closed
    // here.
    ListItem_ReleaseCallBack();
    // i is the ToggleUIType value; the page at that index is shown and the other three are hidden.
    for (int i = 0; i < 4; ++i) engine::Show(pages[i], i == static_cast<int>(toggleUIType));
    switch (toggleUIType) {
        case ToggleUIType::Disassemble: return InitChangeUI();
        case ToggleUIType::Synthetic: return InitSyntheticUI();
        case ToggleUIType::Extraction: return InitExtractionUI();
        case ToggleUIType::Alchemy: return InitAlchemyUI();
    }
}

// Falls back to the first tab for a type that is not listed, and gives null when there are no
// tabs. GetToggleBtnTutoTransform gives null for an unlisted type instead, so the tutorial is not
// sent to the wrong tab.
GameObject* UIAltarPopup::GetToggleFromType(ToggleUIType type) const {
    for (const MainToggle& t : toggles)
        if (t.type == type) return t.toggle.get();
    return toggles.empty() ? nullptr : toggles.front().toggle.get();
}

GameObject* UIAltarPopup::GetToggleBtnTutoTransform(ToggleUIType type) const {
    for (const MainToggle& t : toggles)
        if (t.type == type) return t.tutoPos.get();
    return nullptr;
}

void UIAltarPopup::OnClick_ChangeInfo() { OpenPlaceInfo(); }
void UIAltarPopup::OnClick_SyntheticInfo() { OpenPlaceInfo(); }
void UIAltarPopup::OnClick_ExtractioInfo() { OpenPlaceInfo(); }

void UIAltarPopup::OpenPlaceInfo() {
    // Units placed in a deck are kept out of the altar; the placement popup takes them out.
    UIPlaceInfoContentsPopup::SetActive(true);
    if (UIPlaceInfoContentsPopup* p = UIPlaceInfoContentsPopup::GetInst()) p->Initialize();
}

void UIAltarPopup::OnClick_AchemyAchieve() {
    if (!IsNextActionPoissible()) return;
    const auto row = ItemListDatabase::I().GetGlobalPieceData(1, static_cast<int32_t>(EUtil::Rarity::Legend));
    if (!row) return Debug::LogError("UIAltarPopup: no almighty piece of rarity Legend");
    // A made-up item of amount 1, so the info popup has something to describe; it is not added to
    // the player's items.
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = EUtil::ItemType::GlobalPiece;
    item->ItemID = item->ID = row->itemId;
    item->FreeAmount = item->ShowAmount = 1;
    UIGoodsInfoPopup::Open(item);
}

void UIAltarPopup::OnClick_LockChange() {
    if (IsNextActionPoissible()) ContentLocks::ShowContentsLock(UC::AlterChange);
}
void UIAltarPopup::OnClick_LockAlchemy() {
    if (IsNextActionPoissible()) ContentLocks::ShowContentsLock(UC::Altar_UnitAlchemy);
}

void UIAltarPopup::UpdateCurrency() {
    const qoTables* t = RPro::LT();
    // The order of the four figures, powder, unit material, gold and gem, has to match the icons
    // of SetFigureIcons. Without player tables the figures read 0.
    engine::ui::SetText(label_Currency1, CFunc::T(t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kPowder) : 0, true));
    engine::ui::SetText(label_Currency2,
                        CFunc::T(t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kUnitMaterial) : 0, true));
    engine::ui::SetText(label_Currency3, CFunc::T(AltarCurrency(EUtil::CurrencyType::Gold), true));
    engine::ui::SetText(label_Currency4, CFunc::T(AltarCurrency(EUtil::CurrencyType::Gem), true));
}

void UIAltarPopup::Toast(const char* key) const {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

void UIAltarPopup::Ask(const char* key, std::function<void()> yes) {
    // The second callback is null, so a refusal runs nothing and the choice stays as it was.
    UICommonPopup::SetActive(true, std::move(yes), nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// ---- the list ---------------------------------------------------------------------------------------

void UIAltarPopup::SortList() {
    const qoTables* t = RPro::LT();
    // Collects what the order depends on for one unit; it runs anew for both sides of each
    // comparison. How the keys rank against each other is decided in AltarRules::UnitOrderBefore.
    auto keys = [&](const Unit& u) {
        AltarRules::UnitOrderKeys k;
        k.inDeck = t && t->ContainSlotUnit(u->UnitID);
        k.onDispatch = std::find(dispatchUnits.begin(), dispatchUnits.end(), u->UnitID) != dispatchUnits.end();
        k.rarity = AltarRarity(*u);
        k.grade = u->Grade;
        k.level = u->SyncLevel();
        return k;
    };
    // A stable sort, so units with equal keys keep the order of the player's own list.
    std::stable_sort(currentUnitList.begin(), currentUnitList.end(),
                     [&](const Unit& a, const Unit& b) { return AltarRules::UnitOrderBefore(keys(a), keys(b)); });
}

// Pieces a list card shows: those held less those the current choice uses up. In the alchemy a
// unit with 50 pieces and a pick of 30 shows 20. Change and synthesis count in copies, and the
// synthesis also reports whether the unit stands in the main slot. The extraction uses no pieces
// and falls to the default.
int32_t UIAltarPopup::ShownPieces(const qoDB::Unitinfo& u) const {
    switch (toggleUIType) {
        case ToggleUIType::Disassemble:
            return AltarRules::RemainingPieces(u.Piece(), selectUnitList.Times(u.UnitID), false);
        case ToggleUIType::Synthetic:
            return AltarRules::RemainingPieces(u.Piece(), selectUnitList.Times(u.UnitID),
                                               syntheticMainUnit && syntheticMainUnit->UnitID == u.UnitID);
        case ToggleUIType::Alchemy: {
            for (const auto& pick : alchemyTuples)
                if (pick.unitId == u.UnitID) return u.Piece() - pick.count;
            return u.Piece();
        }
        default: return u.Piece();
    }
}

// Each tab keeps its choice in its own place: extractionUnit, alchemyTuples or selectUnitList. The
// synthesis main unit is not covered, so OnItemUpdate_ tests it separately.
bool UIAltarPopup::IsSelectUnit(int32_t unitID) const {
    if (toggleUIType == ToggleUIType::Extraction) return extractionUnit && extractionUnit->UnitID == unitID;
    if (toggleUIType == ToggleUIType::Alchemy)
        return std::any_of(alchemyTuples.begin(), alchemyTuples.end(), [&](const auto& p) { return p.unitId == unitID; });
    return selectUnitList.Times(unitID) > 0;
}

void UIAltarPopup::BuildList() {
    // Detached at once, so the refilled list never shows the old cards under the new ones.
    if (GameObject* grid = grid_List.get()) Util::UI::DestoryChildren(grid->transform());
    // Counts the cards made, not the units, so a card that cannot be made leaves no gap in the
    // lines.
    int32_t i = 0;
    for (const Unit& u : currentUnitList) {
        UIListItem_Ch_S_Middle* card = UIListItem_Ch_S_Middle::Make_(grid_List.get(), u);
        if (!card) continue;
        card->gameObject()->set_name("Unit_" + std::to_string(u->UnitID));
        card->transform()->set_localPosition(
            engine::Vector3(static_cast<float>(-240 + 100 * (i % 6)), static_cast<float>(220 - 100 * (i / 6)), 0));
        ++i;
        engine::Ref<engine::Object> self(this);
        if (auto* b = card->btn_Card ? card->btn_Card->GetComponent<engine::ui::UIButton>() : nullptr) {
            // Earlier handlers are replaced, so a tap in the altar means choosing the unit. The
            // handler holds the record by value, and the record stays alive as long as the button
            // keeps the handler.
            b->onClick.clear();
            b->onClick.push_back({this, [this, u] { Click_AltarListItemCheck(u); }});
        }
        if (auto* b = card->btn_Remove ? card->btn_Remove->GetComponent<engine::ui::UIButton>() : nullptr) {
            b->onClick.clear();
            b->onClick.push_back({this, [this, u] { OnClick_AltarListItemRemove(u); }});
        }
        card->SetPressReleaseCallBack([this](const Unit& held) { ListItem_PressCallBack(held); },
                                      [this] { ListItem_ReleaseCallBack(); });
    }
    engine::Show(obj_EmptyLabel, currentUnitList.empty());
    // The new cards do not reflect the current choice yet; this pass sets their piece counts and
    // marks from it.
    SetScrollViewUpdateItem();
    // The count of the last build is kept for each of three tabs. When the same tab is rebuilt
    // with the same number of cards the scroll position stays; another tab or count, say 12
    // materials after 40 main units, goes back to the top.
    int32_t* built = toggleUIType == ToggleUIType::Disassemble ? &changeUnitCount
                     : toggleUIType == ToggleUIType::Synthetic  ? &syntheticUnitCount
                     : toggleUIType == ToggleUIType::Extraction ? &extractionUnitCount
                                                                : nullptr;
    const int32_t count = static_cast<int32_t>(currentUnitList.size());
    // The alchemy list starts from the top at every build.
    if (!built || *built != count || listBuiltTab != toggleUIType)
        if (engine::ui::UIScrollView* sv = scrollView_List.get()) sv->ResetPosition();
    if (built) *built = count;
    listBuiltTab = toggleUIType;
}

// Repaints the cards that are already there, without touching their number or order. It is enough
// after a choice; when currentUnitList changes, BuildList has to run.
void UIAltarPopup::SetScrollViewUpdateItem() {
    GameObject* grid = grid_List.get();
    if (!grid) return;
    engine::Transform* tr = grid->transform();
    for (int32_t i = 0; i < tr->childCount(); ++i)
        if (auto* card = tr->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_S_Middle>()) OnItemUpdate_(*card);
}

// Works out a list card's marks afresh from the current tab and choice, so running it twice gives
// the same card.
void UIAltarPopup::OnItemUpdate_(UIListItem_Ch_S_Middle& card) {
    if (!card.UnitInfo()) return;
    const qoTables* t = RPro::LT();
    const qoDB::Unitinfo& u = *card.UnitInfo();
    // The synthesis main unit counts as chosen too, though it is not in selectUnitList.
    const bool selected = IsSelectUnit(u.UnitID) ||
                          (toggleUIType == ToggleUIType::Synthetic && syntheticMainUnit &&
                           syntheticMainUnit->UnitID == u.UnitID);
    const bool extraction = toggleUIType == ToggleUIType::Extraction;
    const bool dispatch =
        extraction && std::find(dispatchUnits.begin(), dispatchUnits.end(), u.UnitID) != dispatchUnits.end();
    card.SetListPiece(!extraction, selected, ShownPieces(u));
    // The extraction's chosen unit carries only its remove button: the tab shows it on its own.
    card.SelectItem(selected && !extraction);
    card.SetListLevel(extraction, u.Level);
    card.SetListGrade(extraction && u.Grade > 0, u.Grade);
    card.SetDispatch(dispatch);
    // A dispatched unit shows the dispatch mark instead of the deck mark, even if it also stands
    // in a deck.
    card.SetEquip(extraction && !dispatch && t && t->ContainSlotUnit(u.UnitID));
    // No remove button in the alchemy: there a tap on the card opens the count chooser again, and
    // a count of zero takes the unit out.
    engine::Show(card.btn_Remove, selected && toggleUIType != ToggleUIType::Alchemy);
}

void UIAltarPopup::Click_AltarListItemCheck(const Unit& unit) {
    if (!unit || !IsNextActionPoissible()) return;
    const qoTables* t = RPro::LT();
    const bool extraction = toggleUIType == ToggleUIType::Extraction;
    const bool dispatch =
        extraction && std::find(dispatchUnits.begin(), dispatchUnits.end(), unit->UnitID) != dispatchUnits.end();
    // The first check, because a dispatched unit cannot be chosen for extraction at all: a yes
    // leaves the altar for the dispatch screen instead of selecting it.
    if (dispatch) return Ask("Txt_Alarm_Altar_Unit_Unable_03", [this] { OnClick_Dispatch(); });
    // A unit placed in a deck may still be chosen, after the player agrees.
    if (extraction && t && t->ContainSlotUnit(unit->UnitID))
        return Ask("Txt_Arrange_knight_team_info", [this, unit] { SelectListUnit(unit); });
    // Hero and above draw the caution; a unit without a row has rarity 0 and does not.
    const bool hero = AltarRarity(*unit) >= static_cast<int32_t>(EUtil::Rarity::Hero);
    // The caution counts as answered only on "yes": a "no" asks again on the next tap.
    if (extraction && !isExtractionCaution && hero)
        return Ask("Dat_Altar_Text_4", [this, unit] {
            isExtractionCaution = true;
            SelectListUnit(unit);
        });
    // With the circle full no caution is shown, since SelectListUnit would refuse the unit with a
    // toast anyway.
    if (toggleUIType == ToggleUIType::Disassemble && static_cast<int32_t>(selectUnitList.Size()) < kChangeSlots &&
        !isChangeCaution && hero)
        return Ask("Dat_Altar_Text_2", [this, unit] {
            isChangeCaution = true;
            SelectListUnit(unit);
        });
    SelectListUnit(unit);
}

// Carries out the choice for the current tab once the questions of Click_AltarListItemCheck are
// settled; a refused choice changes nothing.
void UIAltarPopup::SelectListUnit(const Unit& unit) {
    if (!unit) return;
    switch (toggleUIType) {
        case ToggleUIType::Disassemble:
            // The limit comes before the copy check, so a full circle tells the player why, while
            // a unit that has run out of copies is passed over in silence.
            if (static_cast<int32_t>(selectUnitList.Size()) >= kChangeSlots) return Toast("Dat_Altar_Text_1");
            if (!AltarRules::CanTakeCopy(unit->Piece(), selectUnitList.Times(unit->UnitID), false)) return;
            selectUnitList.Add(unit);
            UpdateChangeCircleUI();
            return SetScrollViewUpdateItem();
        case ToggleUIType::Synthetic: {
            // The first unit chosen becomes the main unit; those after it are materials, up to
            // syntheticSubAmount.
            if (!syntheticMainUnit) return SyntheticSelectMainUnit(unit);
            if (static_cast<int32_t>(selectUnitList.Size()) >= syntheticSubAmount) return Toast("Dat_Altar_Text_1");
            // The last argument reports that this same unit already stands in the main slot, where
            // it takes up pieces that a material copy cannot use again.
            if (!AltarRules::CanTakeCopy(unit->Piece(), selectUnitList.Times(unit->UnitID),
                                         syntheticMainUnit->UnitID == unit->UnitID))
                return;
            selectUnitList.Add(unit);
            SetScrollViewUpdateItem();
            return UpdateSyntheticCircleUI();
        }
        case ToggleUIType::Extraction:
            // One unit at a time: a new choice replaces the last one.
            extractionUnit = unit;
            return UpdateExtractionUI();
        case ToggleUIType::Alchemy: {
            const bool chosen = IsSelectUnit(unit->UnitID);
            // A full circle refuses new units but lets a chosen one through, so its count can
            // still be changed.
            if (!chosen && static_cast<int32_t>(alchemyTuples.size()) >= kAlchemySlots) return Toast("Dat_Altar_Text_1");
            // The count chooser starts at every piece held; choosing the unit again starts there again.
            UIAlmightPieceSelectPopup::SetActive(true);
            if (UIAlmightPieceSelectPopup* p = UIAlmightPieceSelectPopup::GetInst()) p->Initialize(unit, 0, unit->Piece());
            return;
        }
    }
}

void UIAltarPopup::OnClick_AltarListItemRemove(const Unit& unit) {
    // false means the list and not the main slot: a unit that is main and material at once loses a
    // material copy first.
    RemoveSelectUnit(unit, false);
}

void UIAltarPopup::RemoveSelectUnit(const Unit& unit, bool isMainSyntheticUnit) {
    if (!unit || !IsNextActionPoissible()) return;
    switch (toggleUIType) {
        case ToggleUIType::Disassemble:
            // Nothing is redrawn when the unit was not among the chosen.
            if (selectUnitList.RemoveOne(unit->UnitID)) {
                UpdateChangeCircleUI();
                SetScrollViewUpdateItem();
            }
            return;
        case ToggleUIType::Synthetic: {
            if (!syntheticMainUnit) return;
            const bool isMain = syntheticMainUnit->UnitID == unit->UnitID;
            // The main unit goes when its own slot was tapped or when no material copy of it is
            // left. With the same unit as main and as two materials, three taps on its list card's
            // remove button take the two copies and then the main unit.
            if (isMain && (isMainSyntheticUnit || selectUnitList.Times(unit->UnitID) == 0))
                return RemoveSyntheticMainUnit();
            if (selectUnitList.RemoveOne(unit->UnitID)) {
                SetScrollViewUpdateItem();
                UpdateSyntheticCircleUI();
            }
            return;
        }
        case ToggleUIType::Extraction:
            extractionUnit.reset();
            return UpdateExtractionUI();
        case ToggleUIType::Alchemy: {
            auto it = std::find_if(alchemyTuples.begin(), alchemyTuples.end(),
                                   [&](const auto& p) { return p.unitId == unit->UnitID; });
            if (it == alchemyTuples.end()) return;
            // Orders stay 1 to n without gaps, because a new pick takes size + 1 as its order.
            // Removing order 2 from 1, 2, 3 turns 3 into 2, and the slots close up.
            const int32_t order = it->order;
            alchemyTuples.erase(it);
            for (auto& p : alchemyTuples)
                if (p.order > order) --p.order;
            return UpdateAlchemyUI();
        }
    }
}

// ---- change ------------------------------------------------------------------------------------------

void UIAltarPopup::InitChangeUI() {
    engine::Show(vfx_Change, false);
    selectUnitList.Clear();
    currentUnitList.clear();
    // One copy costs PIECE_COUNT pieces, so a unit with fewer is not listed; a unit without a
    // table row is left out as well.
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->Piece() >= PIECE_COUNT && AltarUnitRow(*u)) currentUnitList.push_back(u);
    // Sorted before the cards are made, since BuildList places them in list order.
    SortList();
    BuildList();
    UpdateChangeCircleUI();
}

// Adds up the amounts of the reward group for each chosen copy's rarity: copies worth 5 and 10
// give 15, and a unit chosen twice counts twice. A copy without a unit row or convert row adds
// nothing.
int64_t UIAltarPopup::ChangeResultCount() const {
    int64_t total = 0;
    for (const auto& e : selectUnitList.Entries()) {
        const auto row = e.record ? UnitDataBase::GetUnitMetaData(e.record->UnitID) : std::nullopt;
        if (!row) continue;
        const auto convert = AltarDataBase::I().GetUnitConvertData(row->Rarity, 0, 1);
        if (!convert) continue;
        for (const auto& item : ItemDataBase::I().GetItemData(convert->RewardGroupId)) total += item.Amount;
    }
    return total;
}

void UIAltarPopup::UpdateChangeCircleUI() {
    // Slot i shows the i-th chosen copy; the others stand empty.
    const auto& chosen = selectUnitList.Entries();
    for (size_t i = 0; i < changeSlots.size(); ++i) {
        AltarCircleUnitComponent* slot = changeSlots[i].get();
        if (!slot) continue;
        if (i < chosen.size()) {
            slot->SetListItem(chosen[i].record, false, false, "");
            slot->SetObjActive(true);
        } else {
            slot->Clear();
        }
    }
    // A single copy is enough to offer the change.
    engine::Show(btn_Change, !selectUnitList.Empty());
    engine::Show(btn_Change_Dis, selectUnitList.Empty());
    engine::ui::SetText(label_ChangeResultNum, CFunc::T(ChangeResultCount(), true));
    const qoTables* t = RPro::LT();
    // Listed units over the units in the player's table, for example 12/80.
    engine::ui::SetText(label_ChangeListNum,
                        std::to_string(currentUnitList.size()) + "/" + std::to_string(t ? t->Units.size() : 0));
}

void UIAltarPopup::OnClick_Change() {
    if (!IsNextActionPoissible() || selectUnitList.Empty()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    AltarRequests::SendUnitChange(*socket, selectUnitList.Ids<int64_t>());
    // Goes up after the request is sent; without a socket the method has returned and the altar
    // stays free. It comes down in RecvRefused, in the tab rebuild that ends the presentation, or
    // on closing.
    isPacket = true;
}

void UIAltarPopup::OnClick_Change_Dis() {
    Toast("Txt_Error_Lack_Manument");
}

// Plays the change and alchemy results: the slots light up, the effect follows after first seconds
// and the rewards after second more. The arguments are taken by value, since the routine goes on
// after the caller's objects are gone.
engine::Routine UIAltarPopup::PlayPresentation(engine::Ref<GameObject> vfx, float first, float second,
                                               Rewards rewards) {
    // The shown slots of the tab light up first.
    auto light = [](const std::vector<engine::Ref<AltarCircleUnitComponent>>& slots) {
        // Cleared slots have their body hidden and are passed over.
        for (const auto& sl : slots)
            if (AltarCircleUnitComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    };
    if (toggleUIType == ToggleUIType::Disassemble) light(changeSlots);
    if (toggleUIType == ToggleUIType::Alchemy) light(alchemySlots);
    if (toggleUIType == ToggleUIType::Synthetic) {
        light(syntheticSlots);
        light({syntheticMainSlot});
    }
    co_await engine::WaitForSeconds{first};
    engine::Show(vfx, true);
    co_await engine::WaitForSeconds{second};
    // The tab rebuild below must not stop this routine, which is ending anyway.
    currentProc = {};
    // The reward popup opens and the tab is rebuilt behind it at once; ShowRewardsThenRebuild
    // waits for the popup to close instead.
    if (!rewards.empty()) UIStoreResultPopup::SetActive(true, rewards, nullptr);
    UpdateCurrency();
    SetToggleUI();
}

void UIAltarPopup::ShowRewardsThenRebuild(const Rewards& rewards) {
    // The tab is rebuilt (and the altar free again) when the reward popup closes; at once
    // when there is nothing to show.
    if (!rewards.empty()) UIStoreResultPopup::SetActive(true, rewards, nullptr);
    UIStoreResultPopup* popup = UIStoreResultPopup::GetActive() ? UIStoreResultPopup::GetInst() : nullptr;
    if (!popup || rewards.empty()) return SetToggleUI();
    // The popup can close after the altar has gone, so the handler asks self and the active state
    // before it touches the altar.
    engine::Ref<UIAltarPopup> self(this);
    popup->onClose = [self] {
        if (self.get() && UIAltarPopup::GetActive()) self->SetToggleUI();
    };
}

void UIAltarPopup::RecvChange(const Rewards& rewards) {
    if (!currentProc.done()) StopCoroutine(currentProc);
    // The next change asks about Hero units again.
    isChangeCaution = false;
    // Kept in currentProc so that a change of tab or closing the altar can stop it.
    currentProc = StartCoroutine(PlayPresentation(vfx_Change, circleEffetFirst, circleEffetSecond, rewards));
}

void UIAltarPopup::ListItem_PressCallBack(const Unit& unit) {
    UnitInfoPressCom* panel = altarUnitInfoCom.get();
    if (!panel || !unit) return;
    // The press signal can repeat while the card is held; the info is filled on the first one, and
    // later ones just keep the panel shown.
    if (!isInfoComOpen) {
        panel->SetInfo(*unit);
        isInfoComOpen = true;
    }
    panel->gameObject()->SetActive(true);
}

void UIAltarPopup::ListItem_ReleaseCallBack() {
    // Lets the next press fill the panel with its own unit.
    isInfoComOpen = false;
    if (UnitInfoPressCom* panel = altarUnitInfoCom.get()) panel->gameObject()->SetActive(false);
}

void UIAltarPopup::RecvRefused() {
    // The request layer has shown the refusal; the altar takes the next action.
    isPacket = false;
}

// ---- synthesis -------------------------------------------------------------------------------------

void UIAltarPopup::ClearSyntheticCircle() {
    for (const auto& slot : syntheticSlots)
        if (AltarCircleUnitComponent* sl = slot.get()) sl->Clear();
    if (AltarCircleUnitComponent* main = syntheticMainSlot.get()) main->Clear();
    if (GameObject* anchor = tr_ListItemSynteticMain.get()) {
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        anchor->SetActive(false);
    }
    // UpdateSyntheticCircleUI makes a preview when this is empty, so without the reset the next
    // main unit would keep the old rarity's preview.
    syntheticPreview = nullptr;
}

void UIAltarPopup::InitSyntheticUI() {
    ClearSyntheticCircle();
    // From here the tab stands without a main unit: no materials needed, no price, and success
    // rarity None, until a main unit is set.
    syntheticMainUnit.reset();
    syntheticSubAmount = syntheticGold = 0;
    syntheticSuccessRarity = EUtil::Rarity::None;
    engine::Show(obj_SyntheticMain, false);
    engine::Show(vfx_Synthetic, false);
    engine::Show(vfx_SyntheticFail, false);
    engine::Show(vfx_Syntetic_NoResult, false);
    engine::Show(tr_SyntheticBtnPos, false);
    engine::Show(obj_ResultType_Unit, true);
    engine::Show(obj_ResultType_AlmightyPiece2, false);
    // The tutorial fills the tab with its own units in place of the player's; both branches leave
    // a built list and a drawn circle.
    if (IsTutoSynthetic()) {
        TutorialSyntheticScrollView();
        TutorialSyntheticCircleUI();
    } else {
        UpdateSyntheticMainUnitScrollView();
        UpdateSyntheticCircleUI();
    }
    // Auto-add is offered when some rarity's candidates make a whole synthesis; the tutorial's
    // lists hold only its own units, so there it shows its disabled twin.
    const bool available = AltarRules::AutoRarity(allAutoUnitTuples, [](int32_t rarity) -> std::optional<int32_t> {
                               // The candidates carry a rarity but no job, so the amount is read
                               // from the Warrior row; this expects the rows of one rarity to
                               // agree in SubAmount.
                               const auto row = AltarDataBase::I().GetUnitCombineData(
                                   static_cast<EUtil::Rarity>(rarity), EUtil::UnitJobType::Warrior);
                               return row ? std::optional<int32_t>(row->SubAmount) : std::nullopt;
                           }).has_value();
    engine::Show(btn_SyntheticAutoAdd, available);
    engine::Show(btn_SyntheticAutoAdd_Dis, !available);
}

void UIAltarPopup::UpdateSyntheticMainUnitScrollView() {
    selectUnitList.Clear();
    currentUnitList.clear();
    // curAutoUnitTuples stays empty while no main unit is chosen; allAutoUnitTuples gets the main
    // candidates of whatever rarity, and auto-add picks a rarity from them.
    curAutoUnitTuples.clear();
    allAutoUnitTuples.clear();
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->Piece() >= PIECE_COUNT)
                if (const auto row = AltarUnitRow(*u); row && row->CombineOn) {
                    currentUnitList.push_back(u);
                    allAutoUnitTuples.push_back({static_cast<int32_t>(row->Rarity), u->UnitID, u->Piece()});
                }
    SortList();
    BuildList();
}

void UIAltarPopup::SyntheticSelectMainUnit(const Unit& unit) {
    const auto row = AltarUnitRow(*unit);
    // Without a table row nothing has changed yet, and the tab stays without a main unit.
    if (!row) return;
    syntheticMainUnit = unit;
    engine::Show(obj_SyntheticMain, true);
    if (AltarCircleUnitComponent* main = syntheticMainSlot.get()) {
        main->SetListItem(unit, true, false, "");
        main->SetObjActive(true);
    }
    const auto combine = AltarDataBase::I().GetUnitCombineData(row->Rarity, static_cast<EUtil::UnitJobType>(row->JobType));
    // A missing combine row leaves the amount at 0 and the material list empty; the synthesis
    // button then stays disabled, because it needs at least one material.
    syntheticSubAmount = combine ? combine->SubAmount : 0;
    syntheticGold = combine ? combine->Gold : 0;
    // The rarity above the main unit's counts as success; above Legend there is none, so a Legend
    // synthesis succeeds only through almighty pieces.
    syntheticSuccessRarity = static_cast<EUtil::Rarity>(static_cast<int32_t>(row->Rarity) + 1);
    // The materials: units of the rarity the row asks for.
    selectUnitList.Clear();
    // The list changes from main candidates to materials. allAutoUnitTuples is left alone, so
    // auto-add can still start over with another rarity.
    currentUnitList.clear();
    curAutoUnitTuples.clear();
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->Piece() >= PIECE_COUNT)
                if (const auto r = UnitDataBase::GetUnitMetaData(u->UnitID);
                    r && r->CombineOn && combine && r->Rarity == combine->RaritySub) {
                    currentUnitList.push_back(u);
                    curAutoUnitTuples.push_back({static_cast<int32_t>(r->Rarity), u->UnitID, u->Piece()});
                }
    SortList();
    BuildList();
    UpdateSyntheticCircleUI();
}

void UIAltarPopup::RemoveSyntheticMainUnit() {
    // The materials depend on the main unit's rarity, so they go with it and the whole tab starts
    // again.
    InitSyntheticUI();
}

void UIAltarPopup::UpdateSyntheticCircleUI() {
    const auto mainRow = syntheticMainUnit ? AltarUnitRow(*syntheticMainUnit) : std::nullopt;
    // The result preview: an empty card of the next rarity (a Legend keeps Legend).
    if (mainRow && !syntheticPreview.get())
        if (GameObject* anchor = tr_ListItemSynteticMain.get()) {
            for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
            syntheticPreview = UIListItem_Ch_S_Middle::MakeAltarSynctheticDefault(
                anchor, AltarPreviewRarity(syntheticSuccessRarity), false, static_cast<EUtil::UnitJobType>(mainRow->JobType), false);
            anchor->SetActive(true);
        }
    const auto& chosen = selectUnitList.Entries();
    // Three kinds of slot: with syntheticSubAmount 3 and one material chosen, slot 0 shows the
    // unit, slots 1 and 2 open placeholders, and slot 3 onwards locked ones. Without a main unit
    // and materials the slots are cleared.
    for (size_t i = 0; i < syntheticSlots.size(); ++i) {
        AltarCircleUnitComponent* slot = syntheticSlots[i].get();
        if (!slot) continue;
        if (i < chosen.size()) {
            slot->SetListItem(chosen[i].record, false, false, "");
            slot->SetObjActive(true);
        } else if (mainRow) {
            slot->SetListItemSyncDefault(mainRow->Rarity, static_cast<int32_t>(i) >= syntheticSubAmount,
                                         static_cast<EUtil::UnitJobType>(mainRow->JobType), false);
            slot->SetObjActive(true);
        } else {
            slot->Clear();
        }
    }
    // The count has to match exactly. The test for at least 1 keeps the button disabled with no
    // main unit, when 0 == 0 would hold.
    const bool ready = syntheticSubAmount >= 1 && static_cast<int32_t>(selectUnitList.Size()) == syntheticSubAmount;
    engine::Show(btn_Synthetic, ready);
    engine::Show(btn_Synthetic_Dis, !ready);
    engine::ui::SetText(label_BtnPrice, CFunc::T(syntheticGold, true));
    // Short gold colours the price but does not disable the button: a tap then offers the way to
    // the shop.
    if (engine::ui::UILabel* l = label_BtnPrice.get())
        l->set_color(AltarCurrency(EUtil::CurrencyType::Gold) < syntheticGold ? engine::Color(1, 0, 0, 1)
                                                                              : engine::Color::white());
    const qoTables* t = RPro::LT();
    engine::ui::SetText(label_SyntheticListNum,
                        std::to_string(currentUnitList.size()) + "/" + std::to_string(t ? t->Units.size() : 0));
    const auto combine = mainRow ? AltarDataBase::I().GetUnitCombineData(
                                       mainRow->Rarity, static_cast<EUtil::UnitJobType>(mainRow->JobType))
                                 : std::nullopt;
    // A row with almightyPiece set yields pieces instead of a unit, and the caption under the
    // preview says so.
    const bool pieces = combine && combine->almightyPiece;
    engine::Show(obj_ResultType_AlmightyPiece2, pieces);
    engine::Show(obj_ResultType_Unit, !pieces);
}

void UIAltarPopup::OnClick_Synthetic() {
    // In the altar tutorial this button does nothing; tr_SyntheticBtnPos sends the tutorial's own
    // request.
    if (!IsNextActionPoissible() || !syntheticMainUnit ||
        Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::ALTAR))
        return;
    if (AltarCurrency(EUtil::CurrencyType::Gold) < syntheticGold)
        return UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop,
                                         EUtil::ItemAcquisitionTargetValue::Gold);
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // The main unit's id goes first and the materials follow, so main 5 with two copies of 7 is
    // sent as 5, 7, 7. The position tells them apart.
    std::vector<int32_t> ids{syntheticMainUnit->UnitID};
    for (int32_t id : selectUnitList.Ids<int32_t>()) ids.push_back(id);
    AltarRequests::SendUnitSyntheticRe(*socket, ids);
    isPacket = true;
}

void UIAltarPopup::OnClick_Synthetic_Dis() {
    Toast("Txt_Error_Lack_Manument");
}

void UIAltarPopup::SyntheticAutoAddCalc(const AltarRules::AutoEntries& entries, int32_t needAuto) {
    // AutoFill asks for a unit by id and hands it over through the two functions below. With no
    // main unit set, the first one becomes the main unit; that rebuilds currentUnitList, and
    // look-ups after it search the material list.
    AltarRules::AutoFill<qoDB::Unitinfo>(
        entries, needAuto,
        [this](int32_t id) -> Unit {
            for (const Unit& u : currentUnitList)
                if (u && u->UnitID == id) return u;
            return nullptr;
        },
        [this](const Unit& u) {
            if (syntheticMainUnit)
                selectUnitList.Add(u);
            else
                SyntheticSelectMainUnit(u);
        });
    // Add alone draws nothing, so list and circle are redrawn once after the whole fill.
    SetScrollViewUpdateItem();
    UpdateSyntheticCircleUI();
}

void UIAltarPopup::OnClick_SyntheticAutoAdd() {
    if (!IsNextActionPoissible()) return;
    if (syntheticMainUnit) {
        if (static_cast<int32_t>(selectUnitList.Size()) >= syntheticSubAmount) return;
        const int32_t rarity = AltarRarity(*syntheticMainUnit);
        AltarRules::AutoEntries entries = AltarRules::AutoOfRarity(curAutoUnitTuples, rarity);
        // Enough pieces for the whole synthesis, main unit included: with three materials, four
        // copies' worth. The copies already taken are then spent from the candidates, and just the
        // missing ones are filled in, such as 3 - 1 = 2.
        if (AltarRules::AutoPieces(entries, rarity) >= (syntheticSubAmount + 1) * PIECE_COUNT) {
            std::vector<int32_t> taken{syntheticMainUnit->UnitID};
            for (int32_t id : selectUnitList.Ids<int32_t>()) taken.push_back(id);
            AltarRules::AutoSpendTaken(entries, taken);
            return SyntheticAutoAddCalc(entries, syntheticSubAmount - static_cast<int32_t>(selectUnitList.Size()));
        }
    }
    // No main unit, or too few pieces of its rarity: start over with a rarity that makes a whole
    // synthesis. allAutoUnitTuples still holds the candidates of the tab without a main unit.
    const auto pick = AltarRules::AutoRarity(allAutoUnitTuples, [](int32_t rarity) -> std::optional<int32_t> {
        const auto row =
            AltarDataBase::I().GetUnitCombineData(static_cast<EUtil::Rarity>(rarity), EUtil::UnitJobType::Warrior);
        return row ? std::optional<int32_t>(row->SubAmount) : std::nullopt;
    });
    if (!pick) return Toast("Txt_Not_Enough_Material");
    // The candidates of the empty tab, kept before the rebuild empties them.
    const AltarRules::AutoEntries entries = AltarRules::AutoOfRarity(allAutoUnitTuples, pick->rarity);
    if (syntheticMainUnit) RemoveSyntheticMainUnit();
    SyntheticAutoAddCalc(entries, pick->need);
}

void UIAltarPopup::OnClick_SyntheticAutoAdd_Dis() {
    if (IsNextActionPoissible()) Toast("Txt_Not_Enough_Material");
}

void UIAltarPopup::OnClick_SyntheticProbability() {
    if (!IsNextActionPoissible()) return;
    const auto row = syntheticMainUnit ? AltarUnitRow(*syntheticMainUnit) : std::nullopt;
    // The odds belong to the main unit's rarity and job, so without one there is nothing to open.
    if (!row) return Toast("Err_Popup_Cha_1Under");
    const auto combine = AltarDataBase::I().GetUnitCombineData(row->Rarity, static_cast<EUtil::UnitJobType>(row->JobType));
    if (!combine) return;
    UIProbabilityInfoPopup::Open(combine->ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::Default);
}

// Lights the slots, decides between the success and the failure effect, then shows the result
// either in the reward popup or as a summon presentation. The tab is rebuilt when that ends.
engine::Routine UIAltarPopup::PresentSynthetic(Rewards rewards, bool isItem) {
    for (const auto& sl : syntheticSlots)
        if (AltarCircleUnitComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    if (AltarCircleUnitComponent* main = syntheticMainSlot.get(); main && main->GetObjActive()) main->SetVfxActive(true);
    co_await engine::WaitForSeconds{circleEffetFirst};
    const auto mainRow = syntheticMainUnit ? UnitDataBase::GetUnitMetaData(syntheticMainUnit->UnitID) : std::nullopt;
    const auto combine = mainRow ? AltarDataBase::I().GetUnitCombineData(
                                       mainRow->Rarity, static_cast<EUtil::UnitJobType>(mainRow->JobType))
                                 : std::nullopt;
    // Almighty pieces count as success, since a Legend main unit has no higher rarity that could
    // come out.
    const bool almighty = combine && combine->almightyPiece;
    std::vector<std::shared_ptr<qoDB::GachaItemInfo>> entries;
    // An item result has no units to present. Rewards that cannot be turned into summon entries
    // are logged and leave entries empty, and the reward popup takes over below.
    if (!isItem) try {
            entries = qoDB::GachaItemInfo::GetGachaItemInfos(rewards);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("UIAltarPopup: the synthesis result cannot be shown: ") + e.what());
        }
    bool success = almighty;
    // One unit of the rarity above the main unit's is enough for success.
    for (const auto& e : entries)
        if (e && e->Item && UnitFormulas::GetItemRef(e->Item->ItemType, e->Item->ItemID).rarity == syntheticSuccessRarity)
            success = true;
    engine::Show(success ? vfx_Synthetic : vfx_SyntheticFail, true);
    co_await engine::WaitForSeconds{circleEffetEndWait_Synthetic};
    UpdateCurrency();
    engine::Ref<UIAltarPopup> self(this);
    // Without units to present, the reward popup carries the result and its close rebuilds the
    // tab.
    if (almighty || isItem || entries.empty()) {
        ShowRewardsThenRebuild(rewards);
        co_return;
    }
    // The summon presentation takes over; its end runs the callback, which rebuilds the tab and so
    // clears isPacket. The altar stays busy until then.
    AltarSyntheticEvent::Queue(std::make_shared<AltarSyntheticEvent>(
        0, entries,
        [self] {
            if (self.get() && UIAltarPopup::GetActive()) self->SetToggleUI();
        },
        AltarSyntheticEvent::GachaEventType::Unit, success));
}

void UIAltarPopup::RecvSynthetic(const Rewards& rewards, bool isItem) {
    if (!currentProc.done()) StopCoroutine(currentProc);
    // Not stored in currentProc: SetToggleUI stops what is held there, and this routine can reach
    // it through ShowRewardsThenRebuild.
    StartCoroutine(PresentSynthetic(rewards, isItem));
}

// ---- extraction ------------------------------------------------------------------------------------

void UIAltarPopup::ClearExtraction() {
    engine::Show(vfx_Extraction, false);
    engine::Show(obj_ChInfo, false);
    engine::Show(obj_ExtractionResultInfo, false);
    extractionUnit.reset();
    // The model gets its owned colouring back while the reference still leads to it.
    if (GameObject* model = meshSpine.get()) UnitModels::SetCharHaveColor(model);
    meshSpine.reset();
    if (GameObject* anchor = tr_ExtractionSpinePos.get()) Util::UI::DestoryChildren(anchor->transform());
    // The label fills the place of the model until a unit is chosen.
    engine::Show(obj_ExtractionSpineLabel, true);
}

void UIAltarPopup::ClearExtractionMetrial() {
    // An empty list means no fade has coloured anything. The colour is reset before the list is
    // dropped, because a fade stopped halfway would leave the model tinted.
    if (Extract_mR.empty()) return;
    UnitModels::SetCharColor(Extract_mR, "_Black", engine::Color::black());
    Extract_mR.clear();
}

void UIAltarPopup::InitExtractionUI() {
    ClearExtraction();
    // The list takes units the player has raised: level 1 with grade 0 is left out, while level 1
    // with grade 1 or level 2 with grade 0 is in.
    currentUnitList.clear();
    // Only a grown unit gives anything back: owned, and levelled or graded.
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->Level >= 1 && (u->Level > 1 || u->Grade > 0) && AltarUnitRow(*u)) currentUnitList.push_back(u);
    SortList();
    BuildList();
    UpdateExtractionUI();
}

void UIAltarPopup::UpdateExtractionUI() {
    // Needs a unit and a known price. Too few gems do not disable the button; they redden the
    // price, and OnClick_Extraction offers the shop.
    const bool can = extractionUnit && extractionGem.has_value();
    engine::Show(btn_Extraction, can);
    engine::Show(btn_Extraction_Dis, !can);
    // An unknown price shows as a dash.
    const std::string price = extractionGem ? CFunc::T(*extractionGem, true) : std::string("-");
    const bool short_ = extractionGem && AltarCurrency(EUtil::CurrencyType::Gem) < *extractionGem;
    // Both buttons carry their own price label, and either may be the one shown.
    for (engine::ui::UILabel* l : {label_Extraction_BtnPrice.get(), label_Extraction_BtnPrice_Dis.get()}) {
        engine::ui::SetText(l, price);
        if (l) l->set_color(short_ ? engine::Color(1, 0, 0, 1) : engine::Color::white());
    }
    const qoTables* t = RPro::LT();
    engine::ui::SetText(label_ExtractionListNum,
                        std::to_string(currentUnitList.size()) + "/" + std::to_string(t ? t->Units.size() : 0));
    const auto row = extractionUnit ? UnitDataBase::GetUnitMetaData(extractionUnit->UnitID) : std::nullopt;
    engine::Show(obj_ChInfo, row.has_value());
    engine::Show(obj_ExtractionResultInfo, row.has_value());
    if (row) {
        engine::ui::SetText(label_ExtractionCharName, qoLocalization::Get(row->NameID));
        engine::ui::SetText(label_ExtractionCharLevel, "Lv." + std::to_string(extractionUnit->Level));
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity_ExtractionRarity.get()), row->Rarity);
        CFunc::SetStarGradeGauge(spr_ExtractionCharGrade.get(), extractionUnit->Grade);
        if (engine::ui::UISprite* job = spr_ExtractionCharJob.get())
            job->set_spriteName(UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)));
    }
    if (GameObject* grid = grid_ExtractionResult.get()) {
        // Counts down, so it works whether Destroy takes the child out at once or later.
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(grid->transform()->GetChild(i)->gameObject());
        if (extractionUnit)
            if (const auto row = UnitDataBase::GetUnitMetaData(extractionUnit->UnitID)) SetExtractionResult(*row);
    }
    if (extractionUnit) {
        engine::Show(obj_ExtractionSpineLabel, false);
        GameObject* anchor = tr_ExtractionSpinePos.get();
        // The previous unit's model goes before the new one is made at the same place.
        if (anchor) Util::UI::DestoryChildren(anchor->transform());
        meshSpine = UnitModels::GetSkeletonMesh_(extractionUnit->UnitID, anchor, false, extractionUnit->IsMonster,
                                                 false, true, false, false, -1);
        if (GameObject* model = meshSpine.get()) {
            UnitModels::SetSkeletonOrderlayer(model, 92, "UIPartice");
            if (InitSetting* setting = model->GetComponentInChildren<InitSetting>(true))
                setting->SetUI(EUtil::RTexturePosType::UIBase);
            UnitModels::SetCharHaveColor(model);
            UIFigureView::Show(model, 200.0f);
        }
    }
    SetScrollViewUpdateItem();
}

void UIAltarPopup::SetExtractionResult(const UnitMetaData& row) {
    GameObject* grid = grid_ExtractionResult.get();
    if (!grid || !extractionUnit) return;
    // What comes back depends on rarity, grade and level together; with no table entry the result
    // stays empty.
    const auto data = AltarDataBase::I().GetUnitExtractionData(row.Rarity, extractionUnit->Grade, extractionUnit->Level);
    if (!data) return;
    // Amounts of zero get no row, here and for the items below.
    if (data->Piece > 0)
        if (UIListItem_AltarReward* piece = UIListItem_AltarReward::Make(grid, true, "", data->Piece)) piece->SetPiece(row);
    for (const auto& item : ItemDataBase::I().GetItemData(data->RewardGroupId))
        if (item.Amount >= 1)
            UIListItem_AltarReward::Make(grid, false, UnitFormulas::GetItemSprite(item.ItemType, item.ItemID), item.Amount);
    // The grid has to be arranged after the rows are in.
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

engine::Routine UIAltarPopup::WaitMaterialGrid(int32_t pieceCount, UnitMetaData row, int32_t totalUnitUpgradeCount,
                                               int32_t totalMysteryPowderCount, int32_t totalGold) {
    co_await engine::WaitForEndOfFrame{};
    GameObject* grid = grid_ExtractionResult.get();
    if (!grid) co_return;
    Util::UI::DestoryChildren(grid->transform());
    if (pieceCount > 0)
        if (UIListItem_AltarReward* piece = UIListItem_AltarReward::Make(grid, true, "", pieceCount)) piece->SetPiece(row);
    UIListItem_AltarReward::Make(grid, false, UnitFormulas::GetItemSprite(EUtil::ItemType::UpgradeItem, 7100001),
                                 totalUnitUpgradeCount);
    if (totalMysteryPowderCount > 0)
        UIListItem_AltarReward::Make(grid, false, UnitFormulas::GetItemSprite(EUtil::ItemType::UpgradeItem, 7100003),
                                     totalMysteryPowderCount);
    if (totalGold > 0)
        UIListItem_AltarReward::Make(grid, false, UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 1), totalGold);
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void UIAltarPopup::OnClick_Extraction() {
    if (!IsNextActionPoissible() || !extractionUnit) return;
    // The price is tested before it is read, and a missing one ends in the same toast as the
    // disabled button.
    if (!extractionGem) return Toast("Txt_Error_Lack_Manument");
    if (AltarCurrency(EUtil::CurrencyType::Gem) < *extractionGem)
        return UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop,
                                         EUtil::ItemAcquisitionTargetValue::Gem);
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // The extraction names the unit by its ObjectID; the synthesis sends unit ids.
    AltarRequests::SendUnitExtract(*socket, {extractionUnit->ObjectID});
    isPacket = true;
}

void UIAltarPopup::OnClick_Extraction_Dis() {
    Toast("Txt_Error_Lack_Manument");
}

void UIAltarPopup::RecvExtract(const Rewards& rewards) {
    if (!currentProc.done()) StopCoroutine(currentProc);
    currentProc = {};
    // Not stored, for the same reason as in RecvSynthetic: the routine can end in SetToggleUI.
    StartCoroutine(ExtractionPresentation(rewards));
}

engine::Routine UIAltarPopup::ExtractionPresentation(Rewards rewards) {
    // The caution counts for one extraction; the next Hero unit asks again.
    isExtractionCaution = false;
    ClearExtractionMetrial();
    engine::Show(vfx_Extraction, true);
    GameObject* model = meshSpine.get();
    // A model without a skeleton skips the fade, and the rewards follow at once.
    if (model && model->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
        for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) Extract_mR.emplace_back(r);
        // The model fades in steps; the wait is spread over them (1.5 s in all).
        const int32_t steps = AltarRules::FadeSteps(colorChangeValue);
        // With ten steps one wait is 0.15 s. More steps make the fade finer, not longer.
        const float wait = 1.5f / static_cast<float>(steps);
        for (int32_t i = 1; i <= steps; ++i) {
            // The cap matters when the step does not divide 1 evenly: with 0.3 a fourth step would
            // give 1.2 and is cut to 1.
            const float v = std::min(1.0f, colorChangeValue * static_cast<float>(i));
            UnitModels::SetCharColor(Extract_mR, "_Black", {v, v, v, 1});
            co_await engine::WaitForSeconds{wait};
        }
    }
    // The model is looked up again after the waits and hidden before its colour is reset, so the
    // player does not see it flash back.
    if (GameObject* m = meshSpine.get()) m->SetActive(false);
    ClearExtractionMetrial();
    UpdateCurrency();
    ShowRewardsThenRebuild(rewards);
}

// ---- alchemy ----------------------------------------------------------------------------------------

void UIAltarPopup::InitAlchemyUI() {
    SetAlmightyPieceIcon();
    engine::Show(vfx_Alchemy, false);
    // Hidden before the branch below; the tutorial's path shows the free button again at its end.
    engine::Show(tr_AlchemyBtnPos, false);
    alchemyTuples.clear();
    currentUnitList.clear();
    // The tutorial's function builds the list and draws the circle itself.
    if (IsTutoAlchemy()) return TutorialAlchemyScrollView();
    UpdateAlchmeyScrollView();
    UpdateAlchemyUI();
}

void UIAltarPopup::UpdateAlchmeyScrollView() {
    // In the player's own order: the alchemy list is not sorted.
    currentUnitList.clear();
    // A single piece is enough here, unlike the tabs that work in whole copies; the limit is the
    // configured lowest rarity.
    if (const qoTables* t = RPro::LT())
        for (const auto& u : t->Units)
            if (u && u->Piece() > 0 && AltarRarity(*u) >= static_cast<int32_t>(alchemyRarity))
                currentUnitList.push_back(u);
    BuildList();
}

int32_t UIAltarPopup::alchemyTotalCount() const {
    int32_t total = 0;
    for (const auto& p : alchemyTuples) total += p.count;
    return total;
}

void UIAltarPopup::UpdateAlchemyPieceSelect(const Unit& unit, int32_t selectCount) {
    if (!unit) return;
    // Keeps the count between zero and the pieces held: 45 asked of a unit with 30 becomes 30.
    selectCount = std::clamp(selectCount, 0, unit->Piece());
    auto it = std::find_if(alchemyTuples.begin(), alchemyTuples.end(),
                           [&](const auto& p) { return p.unitId == unit->UnitID; });
    if (it != alchemyTuples.end()) {
        // A count of zero takes the unit out, which also renumbers the picks behind it.
        if (selectCount == 0) return RemoveSelectUnit(unit, false);
        it->count = selectCount;  // keeps its slot
    } else if (selectCount > 0) {
        // A new pick goes behind the others: with two picks it gets order 3.
        alchemyTuples.push_back({unit->UnitID, static_cast<int32_t>(alchemyTuples.size()) + 1, selectCount});
    }
    UpdateAlchemyUI();
}

void UIAltarPopup::UpdateAlchemyUI() {
    // Works on a copy, so alchemyTuples stays as it is; slot i shows the pick with order i + 1.
    std::vector<AltarRules::AlchemyPick> ordered = alchemyTuples;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    const qoTables* t = RPro::LT();
    for (size_t i = 0; i < alchemySlots.size(); ++i) {
        AltarCircleUnitComponent* slot = alchemySlots[i].get();
        if (!slot) continue;
        const Unit unit = i < ordered.size() && t ? t->GetUnit(ordered[i].unitId) : nullptr;
        if (unit) {
            slot->SetListItem(unit, false, true, std::to_string(ordered[i].count));
            slot->SetObjActive(true);
        } else {
            slot->Clear();
        }
    }
    SetAlchemyState();
    // The rows show the pieces held less those chosen.
    SetScrollViewUpdateItem();
}

void UIAltarPopup::SetAlchemyState() {
    const int32_t total = alchemyTotalCount();
    // Whole almighty pieces: with 10 pieces for one, 25 chosen give 25 / 10 = 2 and 5 are left
    // over.
    engine::ui::SetText(label_AlmightyPieceNum, std::to_string(total / alchemyQuantity));
    engine::Show(btn_Alchemy, total >= alchemyQuantity);
    engine::Show(btn_Alchemy_Dis, total < alchemyQuantity);
}

void UIAltarPopup::OnClick_Alchemy() {
    // In the alchemy tutorial the free button sends the request, so this one does nothing.
    if (!IsNextActionPoissible() || Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::ALTAR_ALCHEMY))
        return;
    if (alchemyTotalCount() < alchemyQuantity) return Toast("Txt_Error_Lack_Manument");
    // The confirmation shows the almighty pieces and the unit that keeps the leftover.
    const auto plan = AltarRules::PlanAlchemy(alchemyTuples, alchemyQuantity);
    // back stays null when nothing is left over or the unit is not found; the popup then gets a
    // leftover of 0.
    Unit back;
    if (plan.returnUnitId != 0 && plan.returnCount > 0)
        if (const qoTables* t = RPro::LT()) back = t->GetUnit(plan.returnUnitId);
    // Nothing is sent here; AlchemyOk sends the request once the player has agreed.
    UICommonAlchemyPopup::SetActive(true);
    if (UICommonAlchemyPopup* p = UICommonAlchemyPopup::GetInst())
        p->Initialize(alchemyTotalCount() / alchemyQuantity, back, back ? plan.returnCount : 0);
}

void UIAltarPopup::OnClick_Alchemy_Dis() {
    Toast("Txt_Error_Lack_Manument");
}

void UIAltarPopup::AlchemyOk() {
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // The plan is worked out again from the same picks, so what is sent matches what the
    // confirmation showed.
    AltarRequests::SendUnitAlchemy(*socket, AltarRules::PlanAlchemy(alchemyTuples, alchemyQuantity).sources);
    isPacket = true;
}

void UIAltarPopup::RecvAlchemy(Rewards rewards) {
    if (!currentProc.done()) StopCoroutine(currentProc);
    // The picks are still there, because the tab is rebuilt after the presentation; so the
    // leftover can be worked out once more.
    const auto plan = AltarRules::PlanAlchemy(alchemyTuples, alchemyQuantity);
    if (plan.returnUnitId != 0 && plan.returnCount > 0) {
        // The pieces that were not spent, shown with the rewards.
        auto back = std::make_shared<qoDB::InGameReward>();
        back->ItemType = EUtil::ItemType::UnitPiece;
        back->Id = back->ItemId = plan.returnUnitId;
        back->FreeAmount = back->ShowAmount = plan.returnCount;
        // Info repeats type, id and amount, so code that reads either the reward or its item sees
        // the same leftover.
        back->Info = std::make_shared<qoDB::ItemInfo>();
        back->Info->ItemType = EUtil::ItemType::UnitPiece;
        back->Info->ItemID = plan.returnUnitId;
        back->Info->ID = plan.returnUnitId;
        back->Info->FreeAmount = back->Info->ShowAmount = plan.returnCount;
        rewards.push_back(back);
    }
    currentProc = StartCoroutine(PlayPresentation(vfx_Alchemy, circleEffetFirst, alchemyEffectTime, rewards));
}

// ---- leaving -----------------------------------------------------------------------------------------

void UIAltarPopup::OnClick_Dispatch() {
    Close();
    // Altar and hub are both closed before the lobby opens the dispatch content.
    UIAltarMain::SetActive(false);
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_UnLockContents(UC::Dispatch);
}

void UIAltarPopup::OnClick_Exit() {
    Close();
}

void UIAltarPopup::OnDisableAfter() {
    // First, while the model is still held: a fade cut off by closing would otherwise leave its
    // colour changed.
    ClearExtractionMetrial();
    // The stored routine is stopped before the state it reads is cleared.
    if (!currentProc.done()) StopCoroutine(currentProc);
    currentProc = {};
    currentUnitList.clear();
    selectUnitList.Clear();
    alchemyTuples.clear();
    curAutoUnitTuples.clear();
    allAutoUnitTuples.clear();
    dispatchUnits.clear();
    ListItem_ReleaseCallBack();
    if (UnitInfoPressCom* panel = altarUnitInfoCom.get()) panel->DisableClear();
    // The chosen unit's model takes its owned colouring back before it is let go.
    if (GameObject* model = meshSpine.get()) UnitModels::SetCharHaveColor(model);
    meshSpine.reset();
    syntheticMainUnit.reset();
    extractionUnit.reset();
    // An answer still on its way must not block the next opening; AltarCall drops it while the
    // altar is closed.
    isPacket = false;
    // The art goes last, after the model and the records have been let go.
    CFunc::UnLoadBundle("lobby_uialtar");
}

// ---- joins -----------------------------------------------------------------------------------------

namespace {
// Answers can arrive after the altar has closed; they are dropped here. fn is a plain function
// pointer, so the lambdas passed in cannot capture and get the popup and the argument as
// parameters.
void AltarCall(void (*fn)(UIAltarPopup&, const SocketJSONObject::Ptr&), const SocketJSONObject::Ptr& arg) {
    if (UIAltarPopup::GetActive())
        if (UIAltarPopup* p = UIAltarPopup::GetInst()) fn(*p, arg);
}
[[maybe_unused]] const bool kAltarOpenHook = [] {
    // Runs during static initialization, so the hook is in place before the dispatch requests are
    // used.
    UIAltarPopup::WireHooks();
    return true;
}();
}  // namespace

void UIAltarPopup::WireHooks() {
    DispatchRequests::hooks().openAltar = [](const std::vector<int32_t>& units, int32_t tab) { Open(units, tab); };
}

TOV_CONTENT_SCREEN("UIAltarPopup", [] { return UIAltarPopup::GetActive(); });
TOV_CONTENT_SCREEN("UIAltarMain", [] { return UIAltarMain::GetActive(); });
// The call is registered under this text, so a new method name does not change it; the senders'
// text has to match.
TOV_CONTENT_CALL("UIAltarPopup.RecvChange", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr& a) { p.RecvChange(AltarRewardsOf(a)); }, arg);
});
TOV_CONTENT_CALL("UIAltarPopup.RecvSynthetic", [](const SocketJSONObject::Ptr& arg) {
    // "nonPiece": some reward is not a unit piece, so the result shows as items.
    AltarCall(
        [](UIAltarPopup& p, const SocketJSONObject::Ptr& a) {
            // A missing or non-boolean field counts as false, and the result is then presented as
            // units.
            const SocketJSONObject::Ptr nonPiece = a ? a->GetField("nonPiece") : nullptr;
            p.RecvSynthetic(AltarRewardsOf(a), nonPiece && nonPiece->IsBool() && nonPiece->b());
        },
        arg);
});
TOV_CONTENT_CALL("UIAltarPopup.RecvExtract", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr& a) { p.RecvExtract(AltarRewardsOf(a)); }, arg);
});
TOV_CONTENT_CALL("UIAltarPopup.RecvAlchemy", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr& a) { p.RecvAlchemy(AltarRewardsOf(a)); }, arg);
});
TOV_CONTENT_CALL("UIAltarPopup.RecvRefused", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr&) { p.RecvRefused(); }, arg);
});
void UIAltarPopup::SetTutoSyntheticUnitSet(int32_t mainId, const std::vector<int32_t>& materials) {
    // Just stores the ids; the next build of the synthesis tab shows them, if the altar tutorial
    // is running. The wait is released after they are stored, since the following step may rely on
    // them.
    tutoSyntheticMainId = mainId;
    tutoSyntheticmaterialId = materials;
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::AltarUnitSet);
}

void UIAltarPopup::SetTutoAlchemyUnitSet(const std::vector<int32_t>& materials) {
    // Same course for the alchemy tab; an empty list would leave the tab in its ordinary form.
    tutoAlchemyMaterialIds = materials;
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::AltarUnitSet);
}

// The tutorial's synthesis and alchemy end the tutorial step either way; the tab is rebuilt.
TOV_CONTENT_CALL("UIAltarPopup.RecvSynthetic_Tutorial", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr& a) {
        // Without a success field the answer counts as failed, and the step is then closed without
        // a presentation.
        p.RecvSynthetic_Tutorial(AltarRewardsOf(a), a && Tutorial::Fields::Bool(*a, "success", false));
    }, arg);
});
TOV_CONTENT_CALL("UIAltarPopup.RecvAlchemy_Tutorial", [](const SocketJSONObject::Ptr& arg) {
    AltarCall([](UIAltarPopup& p, const SocketJSONObject::Ptr& a) {
        p.RecvAlchemy_Tutorial(AltarRewardsOf(a), a && Tutorial::Fields::Bool(*a, "success", false));
    }, arg);
});

// ---- the tutorial's tabs ------------------------------------------------------------------------

namespace {
// The reward popup whose close finishes the tutorial's step (at once when it cannot open).
void AltarTutoRewardPopup(const UIAltarPopup::Rewards& rewards, std::function<void()> finish) {
    UIStoreResultPopup::SetActive(true, rewards, nullptr);
    UIStoreResultPopup* popup = UIStoreResultPopup::GetActive() ? UIStoreResultPopup::GetInst() : nullptr;
    if (popup)
        popup->onClose = std::move(finish);
    else
        finish();
}
// A made-up record that is not in the player's table: level 1, grade 0 and just the given pieces,
// enough for the cards to draw.
UIAltarPopup::Unit AltarTutoUnit(int32_t unitId, int32_t pieces) {
    auto u = std::make_shared<qoDB::Unitinfo>();
    u->UnitID = unitId;
    u->Grade = 0;
    u->Level = 1;
    u->piece = pieces;
    return u;
}
}  // namespace

bool UIAltarPopup::IsTutoSynthetic() const {
    // -1 stands for no lesson set and comes back in SyntheticEffect_TutoFin; the id alone is not
    // enough, the altar tutorial has to be running too.
    return tutoSyntheticMainId >= 0 && Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::ALTAR);
}
bool UIAltarPopup::IsTutoAlchemy() const {
    // The same two conditions, with the empty list playing the part of -1.
    return !tutoAlchemyMaterialIds.empty() &&
           Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::ALTAR_ALCHEMY);
}

// Does for the lesson what a player would do by tapping: main unit set, materials listed and
// already chosen. The auto-add lists stay empty, and the price stays at the 0 that InitSyntheticUI
// set.
void UIAltarPopup::TutorialSyntheticScrollView() {
    selectUnitList.Clear();
    currentUnitList.clear();
    curAutoUnitTuples.clear();
    allAutoUnitTuples.clear();
    // PIECE_COUNT pieces make exactly one copy, so main unit and materials have nothing left over.
    const Unit main = AltarTutoUnit(tutoSyntheticMainId, PIECE_COUNT);
    const auto row = AltarUnitRow(*main);
    syntheticMainUnit = main;
    engine::Show(obj_SyntheticMain, true);
    if (AltarCircleUnitComponent* slot = syntheticMainSlot.get()) {
        slot->SetListItem(main, true, false, "");
        slot->SetObjActive(true);
    }
    if (row) {
        const auto combine =
            AltarDataBase::I().GetUnitCombineData(row->Rarity, static_cast<EUtil::UnitJobType>(row->JobType));
        syntheticSubAmount = combine ? combine->SubAmount : 0;
        syntheticSuccessRarity = static_cast<EUtil::Rarity>(static_cast<int32_t>(row->Rarity) + 1);
    }
    currentUnitList.push_back(main);
    for (int32_t id : tutoSyntheticmaterialId) {
        const Unit material = AltarTutoUnit(id, PIECE_COUNT);
        currentUnitList.push_back(material);
        selectUnitList.Add(material);
    }
    BuildList();
}

void UIAltarPopup::TutorialSyntheticCircleUI() {
    // The lesson's own synthesis button stands where the page's is, in its place.
    engine::Show(btn_Synthetic, false);
    engine::Show(btn_Synthetic_Dis, false);
    engine::Show(tr_SyntheticBtnPos, true);
    const auto mainRow = syntheticMainUnit ? AltarUnitRow(*syntheticMainUnit) : std::nullopt;
    if (mainRow && !syntheticPreview.get())
        if (GameObject* anchor = tr_ListItemSynteticMain.get()) {
            // The anchor needs no clearing here, because InitSyntheticUI has done it before this
            // runs.
            syntheticPreview = UIListItem_Ch_S_Middle::MakeAltarSynctheticDefault(
                anchor, AltarPreviewRarity(syntheticSuccessRarity), false, static_cast<EUtil::UnitJobType>(mainRow->JobType), false);
            anchor->SetActive(true);
        }
    const auto& chosen = selectUnitList.Entries();
    for (size_t i = 0; i < syntheticSlots.size(); ++i)
        if (AltarCircleUnitComponent* slot = syntheticSlots[i].get()) {
            if (i < chosen.size()) {
                slot->SetListItem(chosen[i].record, false, false, "");
                slot->SetObjActive(true);
            } else {
                slot->Clear();
            }
        }
    // The lesson costs nothing, whatever the combine row asks; white replaces a red left from an
    // earlier price.
    engine::ui::SetText(label_BtnPrice, qoLocalization::Get("Txt_Free"));
    if (engine::ui::UILabel* l = label_BtnPrice.get()) l->set_color(engine::Color::white());
}

void UIAltarPopup::TutorialSyntheticPacket() {
    // A second tap before the answer sends nothing.
    if (isPacket) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    AltarRequests::SendUnitSynthetic_Tutorial(*socket);
    isPacket = true;
}

void UIAltarPopup::RecvSynthetic_Tutorial(const Rewards& rewards, bool notError) {
    // A failed request still ends the step, so the tutorial does not wait for a result that will
    // not come.
    if (!notError) return SyntheticEffect_TutoFin();
    if (!currentProc.done()) StopCoroutine(currentProc);
    StartCoroutine(PresentSynthetic_Tutorial(rewards));
}

engine::Routine UIAltarPopup::PresentSynthetic_Tutorial(Rewards rewards) {
    for (const auto& sl : syntheticSlots)
        if (AltarCircleUnitComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    if (AltarCircleUnitComponent* main = syntheticMainSlot.get(); main && main->GetObjActive()) main->SetVfxActive(true);
    co_await engine::WaitForSeconds{circleEffetFirst};
    engine::Show(vfx_Syntetic_NoResult, true);
    co_await engine::WaitForSeconds{circleEffetSecond};
    const auto mainRow = syntheticMainUnit ? UnitDataBase::GetUnitMetaData(syntheticMainUnit->UnitID) : std::nullopt;
    const auto combine = mainRow ? AltarDataBase::I().GetUnitCombineData(
                                       mainRow->Rarity, static_cast<EUtil::UnitJobType>(mainRow->JobType))
                                 : std::nullopt;
    std::vector<std::shared_ptr<qoDB::GachaItemInfo>> entries;
    // Almighty pieces have no units to present, so entries stay empty and the reward popup is
    // used.
    if (!(combine && combine->almightyPiece)) try {
            entries = qoDB::GachaItemInfo::GetGachaItemInfos(rewards);
        } catch (const std::exception& e) {
            Debug::LogError(std::string("UIAltarPopup: the tutorial synthesis result cannot be shown: ") + e.what());
        }
    UpdateCurrency();
    engine::Ref<UIAltarPopup> self(this);
    // Runs when the popup or the presentation closes; by then the altar may have gone, so it is
    // asked first.
    auto finish = [self] {
        if (self.get() && UIAltarPopup::GetActive()) self->SyntheticEffect_TutoFin();
    };
    if (entries.empty()) {
        // The almighty pieces (or a result without units) show in the reward popup; its close finishes.
        if (rewards.empty()) {
            SyntheticEffect_TutoFin();
            co_return;
        }
        AltarTutoRewardPopup(rewards, finish);
        co_return;
    }
    // success is fixed to true, which gives the full presentation.
    AltarSyntheticEvent::Queue(
        std::make_shared<AltarSyntheticEvent>(0, entries, finish, AltarSyntheticEvent::GachaEventType::Unit, true));
}

void UIAltarPopup::SyntheticEffect_TutoFin() {
    // The lesson's ids go before the rebuild, or SetToggleUI would build the lesson's tab again;
    // the tutorial moves on after the ordinary tab stands.
    tutoSyntheticMainId = -1;
    tutoSyntheticmaterialId.clear();
    SetToggleUI();
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::AltarUnitSynthetic);
}

void UIAltarPopup::TutorialAlchemyScrollView() {
    alchemyTuples.clear();
    currentUnitList.clear();
    int32_t order = 1;
    // Each material counts one piece and takes the next order: three ids get orders 1, 2 and 3.
    for (int32_t id : tutoAlchemyMaterialIds) {
        currentUnitList.push_back(AltarTutoUnit(id, 1));
        alchemyTuples.push_back({id, order++, 1});
    }
    BuildList();
    UpdateAlchemyUI();
    // Comes after UpdateAlchemyUI, which shows one of the ordinary buttons at the same place.
    engine::Show(tr_AlchemyBtnPos, true);
}

void UIAltarPopup::TutorialAlchemyPacket() {
    if (isPacket) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    AltarRequests::SendUnitAlchemy_Tutorial(*socket);
    isPacket = true;
}

void UIAltarPopup::RecvAlchemy_Tutorial(const Rewards& rewards, bool notError) {
    // Failure skips the presentation but not the end of the step.
    if (!notError) return AlchemyEffect_TutoFin();
    if (!currentProc.done()) StopCoroutine(currentProc);
    StartCoroutine(PresentAlchemy_Tutorial(rewards));
}

engine::Routine UIAltarPopup::PresentAlchemy_Tutorial(Rewards rewards) {
    for (const auto& sl : alchemySlots)
        if (AltarCircleUnitComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    co_await engine::WaitForSeconds{circleEffetFirst};
    engine::Show(vfx_Alchemy, true);
    co_await engine::WaitForSeconds{circleEffetSecond};
    engine::Ref<UIAltarPopup> self(this);
    auto finish = [self] {
        if (self.get() && UIAltarPopup::GetActive()) self->AlchemyEffect_TutoFin();
    };
    UpdateCurrency();
    // With nothing to show the step ends at once; otherwise the reward popup's close ends it.
    if (rewards.empty())
        AlchemyEffect_TutoFin();
    else
        AltarTutoRewardPopup(rewards, finish);
}

void UIAltarPopup::AlchemyEffect_TutoFin() {
    // Emptied first for the same reason as in the synthesis: the rebuild checks the list to choose
    // between lesson and ordinary tab.
    tutoAlchemyMaterialIds.clear();
    SetToggleUI();
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::AltarUnitSynthetic);
}

void OpenAltarMain() { UIAltarMain::Open(); }

void RefreshAltarList() {
    // Repaints the cards in place; which units are listed is not worked out again.
    if (UIAltarPopup::GetActive()) UIAltarPopup::GetInst()->SetScrollViewUpdateItem();
}
