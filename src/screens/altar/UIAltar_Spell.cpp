/*
 * Builds and runs the spell altar, a full-screen popup whose three tabs combine spells, extract a
 * grown spell, or break spell copies down, all sharing one card list and one selection. A tap on a
 * card passes through an optional caution into the selection, and the tab's update method redraws
 * slots, buttons, prices and card marks from that state. An action button sends one request and
 * sets isPacket; the reply arrives through the named calls at the end and starts a presentation
 * coroutine. SetToggleUI closes the cycle: it clears isPacket and rebuilds the current tab from
 * the user's tables, dropping the selection. Code that changes the synthesis main spell must set
 * or clear its slot before refilling the list, because MainSet decides which candidates are
 * listed.
 */
#include "screens/altar/UIAltar_Spell.h"
#include "screens/altar/AltarOpeners.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/AltarDataBase.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "net/AltarRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketRequests.h"
#include "screens/altar/AltarSlots.h"
#include "screens/altar/AltarSyntheticEvent.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "data/SkillCommonData.h"
#include "state/SummonRecords.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using SpellTab = UIAltar_Spell::ToggleUIType;

namespace {

// Below the reward popup (120), which shows over the altar.
constexpr int32_t kSpellAltarDepth = 100;
// Item id of the upgrade item counted in the first currency label; OnStartAfter looks up its icon
// with the same id.
constexpr int32_t kSpellMaterial = 7100002;
// With the cell size below, the list's view is 6 * 100 = 600 wide and 4 * 130 = 520 high.
constexpr int32_t kSpellListColumns = 6, kSpellListLines = 4;
constexpr int32_t kSpellCellW = 100, kSpellCellH = 130;
// The index in this table is the ToggleUIType value, and the lock contents, lock buttons, lock
// handlers and pages use the same order. Reordering one of them alone would pair a tab with
// another tab's page or lock. ToggleTypeOfName also matches these names against the pressed
// object's name, so they serve as keys as well as labels.
const char* const kSpellTabNames[] = {"Toggle_Synthesis", "Toggle_Extraction", "Toggle_Disassemble"};
constexpr EUtil::UserContents kSpellTabLocks[] = {EUtil::UserContents::Altar_Spell_Synthetic,
                                                  EUtil::UserContents::Altar_Spell_Extraciton,
                                                  EUtil::UserContents::Altar_Spell_Disassemble};

// Lookup for places where a missing row is an error worth logging; it hands back its own copy of
// the row. SpellAltarRarity below does the quiet lookup instead.
std::optional<SkillData> SpellAltarRow(const qoDB::Skill& s) {
    auto row = SkillDataBase::I().GetSkillData(s.SkillID);
    if (!row) Debug::LogError("UIAltar_Spell: no spell row for " + std::to_string(s.SkillID));
    return row;
}
// A spell without a row gets rarity 0, so the "> 1" filters of the extraction and disassembly
// lists leave it out, and it does not trigger the Hero caution.
int32_t SpellAltarRarity(const qoDB::Skill& s) {
    const SkillData* row = SkillDataBase::I().FindSkillData(s.SkillID);
    return row ? static_cast<int32_t>(row->Rarity) : 0;
}
// Before the user tables exist the balance reads as 0, so an action with a positive price counts
// as unaffordable.
int64_t SpellAltarCurrency(EUtil::CurrencyType c) {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(c) : 0;
}
// A reply whose rewards do not parse into a list gives an empty one, and the presentations then
// skip the reward popup but still rebuild the tab.
UIAltar_Spell::Rewards SpellAltarRewardsOf(const SocketJSONObject::Ptr& arg) {
    return qoDB::InGameReward::GetInGameRewards(ContentRequests::Opt(arg, "rewards"))
        .value_or(UIAltar_Spell::Rewards{});
}

// A page's action button (and its greyed twin) under the page's own caption.
template <class M>
GameObject* SpellAltarButton(GameObject* parent, const char* name, const char* textKey, UIAltar_Spell* p, M m) {
    // Both twins get the same position, so exactly one of them should be shown at a time; the
    // update methods switch them as a pair.
    return Build::At(Build::Button(parent, name, qoLocalization::Get(textKey), p, m, 180, 60, 3), {0, -250, 0})
        ->gameObject();
}

// Creates the popup's whole object tree once and stores the references the methods work with. What
// depends on the chosen tab, a chosen spell or a running effect starts hidden, and Initialize,
// SetToggleUI and the update methods turn it on.
void BuildSpellAltar(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIAltar_Spell>(root, kSpellAltarDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIAltar_Spell::OnClick_Exit, 50, 50, 3), {600, 320, 0});
    // Each tab with the lock button that stands in its place while its content is locked.
    static constexpr void (UIAltar_Spell::*kLockClicks[3])() = {
        &UIAltar_Spell::OnClick_LockSynthetic, &UIAltar_Spell::OnClick_LockExtraction, &UIAltar_Spell::OnClick_LockDisassemble};
    const char* const lockNames[] = {"btn_LockSynthetic", "btn_LockExtraction", "btn_LockDisassemble"};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand 160 apart, at x = -450, -290 and -130. The toggle and its lock button
        // share the spot, since just one of the two is shown.
        const engine::Vector3 at{-450.0f + 160.0f * static_cast<float>(i), 300, 0};
        // Adding 7 skips "Toggle_", so "Toggle_Extraction" is captioned "Extraction" while the
        // object keeps the full name that ToggleTypeOfName needs.
        GameObject* t = Build::At(Build::Button(root, kSpellTabNames[i], kSpellTabNames[i] + 7, p,
                                                &UIAltar_Spell::OnClick_MainToggle, 150, 50, 3),
                                  at)
                            ->gameObject();
        // The toggle doubles as the place a tutorial points at, so both references hold the same
        // object.
        p->toggles.push_back({static_cast<UIAltar_Spell::ToggleUIType>(i), t, t});
        auto* lock = Build::At(Build::Button(root, lockNames[i], "Locked", 150, 50, 3), at);
        // The handler differs by index, so it is attached by hand here. Capturing i by value
        // matters: the loop variable is gone by the time the button is pressed.
        lock->onClick.push_back({p, [p, i] { (p->*kLockClicks[i])(); }});
        Build::At(Build::Sprite(lock->gameObject(), "spr_Lock", "Icon_Lock", 20, 20, 4), {60, 0, 0});
        // Hidden until Initialize knows whether the tab's content is open.
        p->lockButtons[i] = Hidden(lock->gameObject());
    }
    // The list of every tab: six cards a line, four lines in view, the rest scrolled to.
    auto* sv = Build::At(Build::ScrollView(root, "scrollView_SpellList", kSpellListColumns * kSpellCellW,
                                           kSpellListLines * kSpellCellH, engine::ui::UIScrollView::Movement::Vertical,
                                           kSpellAltarDepth + 1),
                         {-290, -20, 0});
    // The offset is (4 - 1) * 130 / 2 = 195, which puts the first line's centre half a cell (65)
    // below the top edge of the 520 high view, 260 above its middle.
    auto* grid = Build::At(Build::Grid(sv, "grid_List", kSpellCellW, kSpellCellH, kSpellListColumns),
                           {0, static_cast<float>((kSpellListLines - 1) * kSpellCellH) / 2.0f, 0});
    p->grid_List = grid->gameObject();
    // The scrolling component draws the list with pooled rows. It needs the grid, the cell size
    // and the number of cards per line before BuildList first initialises it.
    auto* list = sv->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    list->ItemSize = engine::Vector2(static_cast<float>(kSpellCellW), static_cast<float>(kSpellCellH));
    list->SetGroupSize(kSpellListColumns);
    engine::Ref<GameObject> gridRef(grid->gameObject());
    // Makes one pooled row: a bare spell card plus the row component that carries its index. The
    // card gets its content later in OnItemUpdate. A card that cannot be made yields null instead
    // of a row.
    list->Instantiator = [gridRef]() -> UIScrollView3Item* {
        UIListItem_Item_Middle* card = UIListItem_Item_Middle::Make(gridRef.get(), nullptr);
        return card ? card->gameObject()->AddComponent<UIScrollView3Item>() : nullptr;
    };
    p->scrollView_SpellList = list;
    p->obj_EmptyLabel = Hidden(Build::At(Build::Label(root, "obj_EmptyLabel", qoLocalization::Get("Txt_Inventory_Empty"), 18),
                                         {-290, 0, 0})->gameObject());
    p->label_Currency1 = Build::At(Build::Label(root, "label_Currency1", "", 18), {220, 330, 0});
    p->label_Currency2 = Build::At(Build::Label(root, "label_Currency2", "", 18), {340, 330, 0});
    p->label_Currency3 = Build::At(Build::Label(root, "label_Currency3", "", 18), {460, 330, 0});
    // Each amount after the picture of what it counts (drawn once the tables name it).
    const char* const currencyIcons[] = {"spr_Currency1", "spr_Currency2", "spr_Currency3"};
    // The icons sit at x = 165, 285 and 405, each 55 left of its label. They have no picture here;
    // OnStartAfter names it from the item table.
    for (int i = 0; i < 3; ++i)
        Build::At(Build::Sprite(root, currencyIcons[i], "", 26, 26, 3), {165.0f + 120.0f * static_cast<float>(i), 330, 0});
    const char* pageNames[] = {"page_Synthetic", "page_Extraction", "page_Disassemble"};
    // The pages are stored by tab value, which SetToggleUI relies on when it compares the index
    // with the current tab.
    for (int i = 0; i < 3; ++i)
        p->pages[i] = Hidden(Build::At(Build::Child(root, pageNames[i])->transform(), {300, 0, 0})->gameObject());
    GameObject* synth = p->pages[0].get();
    p->btn_Synthetic = SpellAltarButton(synth, "btn_Synthetic", "Txt_Synthesis", p, &UIAltar_Spell::OnClick_Synthetic);
    p->btn_Synthetic_Dis =
        SpellAltarButton(synth, "btn_Synthetic_Dis", "Txt_Synthesis", p, &UIAltar_Spell::OnClick_Synthetic_Dis);
    // Each price rides on its button, so only the shown button's price shows.
    p->label_BtnPrice = Build::At(Build::Label(p->btn_Synthetic.get(), "label_BtnPrice", "", 18), {0, 50, 0});
    p->label_BtnPrice_Dis = Build::At(Build::Label(p->btn_Synthetic_Dis.get(), "label_BtnPrice_Dis", "", 18), {0, 50, 0});
    // Each price after the picture of what it is paid in: gold for a synthesis, gems for an extraction.
    for (GameObject* b : {p->btn_Synthetic.get(), p->btn_Synthetic_Dis.get()})
        Build::At(Build::Sprite(b, "spr_PriceGold", "Icon_Gold", 24, 24, 4), {-45, 50, 0});
    // The auto-add button and its greyed twin also share one position; InitSyntheticUI decides
    // which of them is shown.
    p->btn_SyntheticAutoAdd = Build::At(Build::Button(synth, "btn_SyntheticAutoAdd", "Auto", p,
                                                      &UIAltar_Spell::OnClick_SyntheticAutoAdd, 120, 50, 3),
                                        {-220, -250, 0})->gameObject();
    p->btn_SyntheticAutoAdd_Dis = Build::At(Build::Button(synth, "btn_SyntheticAutoAdd_Dis", "Auto", p,
                                                          &UIAltar_Spell::OnClick_SyntheticAutoAdd_Dis, 120, 50, 3),
                                            {-220, -250, 0})->gameObject();
    p->btn_SyntheticProbability = Build::At(Build::Button(synth, "btn_SyntheticProbability", "%", p,
                                                          &UIAltar_Spell::OnClick_SyntheticProbability, 50, 50, 3),
                                            {220, -250, 0})->gameObject();
    // The effects start hidden and are switched on by PresentSynthetic; InitSyntheticUI hides them
    // again, so an effect from the last synthesis does not stay on the rebuilt tab.
    p->vfx_Synthetic = Hidden(Build::Child(synth, "vfx_Synthetic"));
    p->vfx_Synthetic_Fail = Hidden(Build::Child(synth, "vfx_Synthetic_Fail"));
    p->vfx_Synthetic_NoResult = Hidden(Build::Child(synth, "vfx_Synthetic_NoResult"));
    p->SyntheticMain = AltarCircleSpellComponent::Build(*synth, "SyntheticMain");
    GameObject* magic = Build::At(Build::Child(synth, "SyntheticMagicCircle")->transform(), {0, 20, 0})->gameObject();
    for (int32_t i = 0; i < UIAltar_Spell::kSyntheticSlots; ++i) {
        auto* slot = AltarCircleSpellComponent::Build(*magic, "SyntheticSlot" + std::to_string(i));
        // The slots are spread evenly on a circle of radius 170. Sine drives x and cosine y, so
        // slot 0 stands at the top (0, 170) and the rest follow clockwise; a slot a quarter of the
        // way round lands at (170, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(UIAltar_Spell::kSyntheticSlots);
        slot->transform()->set_localPosition(engine::Vector3(170.0f * std::sin(angle), 170.0f * std::cos(angle), 0));
        p->SyntheticMagicCircle.emplace_back(slot);
    }
    // The result preview stands beside the circle, clear of its top and right slots.
    p->tr_ListItemSynteticMain =
        Hidden(Build::At(Build::Child(synth, "tr_ListItemSynteticMain")->transform(), {260, 150, 0})->gameObject());
    GameObject* extract = p->pages[1].get();
    p->btn_Extraction =
        SpellAltarButton(extract, "btn_Extraction", "Txt_Extraction", p, &UIAltar_Spell::OnClick_Extraction);
    p->btn_Extraction_Dis =
        SpellAltarButton(extract, "btn_Extraction_Dis", "Txt_Extraction", p, &UIAltar_Spell::OnClick_Extraction_Dis);
    // Each price stands over its own button, so the one shown carries it.
    // Edged dark: a price short of gems reads in its red on the page.
    p->label_Extraction_BtnPrice = Build::At(
        Build::OverPicture(Build::Label(p->btn_Extraction.get(), "label_Extraction_BtnPrice", "", 18)), {0, 50, 0});
    p->label_Extraction_BtnPrice_Dis = Build::At(
        Build::OverPicture(Build::Label(p->btn_Extraction_Dis.get(), "label_Extraction_BtnPrice_Dis", "", 18)), {0, 50, 0});
    for (GameObject* b : {p->btn_Extraction.get(), p->btn_Extraction_Dis.get()})
        Build::At(Build::Sprite(b, "spr_PriceGem", "Icon_Gem", 24, 24, 4), {-45, 50, 0});
    // Where the chosen spell's card stands, until a spell is chosen.
    p->label_ExtractionLabel = Build::At(Build::Label(extract, "label_ExtractionLabel",
                                                      qoLocalization::Get("Err_Popup_Skill_1Under"), 20, 300),
                                         {0, 90, 0});
    // The chosen spell's info and what it gives back, each shown only while a spell is chosen.
    GameObject* spellInfo = Hidden(Build::Child(extract, "obj_SpellInfo"));
    p->obj_SpellInfo = spellInfo;
    // Right of the large card: the name on its rarity plate with the engrave badge before it, the
    // level under it, then the kind and the symbol, each after its mark.
    p->obj_Rarity = Build::At(Build::Child(spellInfo, "obj_Rarity")->transform(), {160, 230, 0})->gameObject();
    // Adding 7 skips "Rarity_", so "Rarity_Hero" uses the sprite "Frame_Name_Hero". All six plates
    // start hidden, and UpdateExtractionUI sets the one for the chosen spell's rarity.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster", "Rarity_Event"})
        Hidden(Build::Sprite(p->obj_Rarity.get(), r, std::string("Frame_Name_") + (r + 7), 200, 36, 3)->gameObject());
    p->label_ExtractionSpellName = Build::At(Build::Label(spellInfo, "label_ExtractionSpellName", "", 18, 180), {160, 230, 0});
    // The plates are drawn at depth 3, so the name needs a higher depth to stay readable on top of
    // them.
    p->label_ExtractionSpellName->set_depth(5);
    p->tex_ExtractionImprinting = Build::At(Build::Texture(spellInfo, "tex_ExtractionImprinting", 32, 32, 5), {40, 230, 0});
    p->label_ExtractionSpellLevel = Build::At(Build::Label(spellInfo, "label_ExtractionSpellLevel", "", 16), {160, 195, 0});
    p->tex_ExtractionSpellType = Build::At(Build::Texture(spellInfo, "tex_ExtractionSpellType", 28, 28, 4), {60, 155, 0});
    p->label_ExtractionSpellType = Build::At(Build::Label(spellInfo, "label_ExtractionSpellType", "", 16), {170, 155, 0});
    p->tex_ExtractionSpellSymbol =
        Build::At(Build::Texture(spellInfo, "tex_ExtractionSpellSymbol", 28, 28, 4), {60, 120, 0});
    p->label_ExtractionSpellSymbol = Build::At(Build::Label(spellInfo, "label_ExtractionSpellSymbol", "", 16), {170, 120, 0});
    p->vfx_Extraction = Hidden(Build::Child(extract, "vfx_Extraction"));
    GameObject* resultInfo = Hidden(Build::Child(extract, "obj_ExtractionResultInfo"));
    p->obj_ExtractionResultInfo = resultInfo;
    p->grid_ExtractionResult = Build::At(Build::Grid(resultInfo, "grid_ExtractionResult", 100, 110), {60, 20, 0})
                                   ->gameObject();
    // Empty anchor for the large card. UpdateExtractionUI destroys its children and makes a new
    // card, so nothing permanent should be placed under it.
    p->tr_ExtractionSpellCardPos =
        Build::At(Build::Child(extract, "tr_ExtractionSpellCardPos")->transform(), {-150, 90, 0})->gameObject();
    p->skillInfoCom = SkillInfoPressCom::Build(&root, "SkillInfoPressCom");
    // Over the list's own panel.
    Build::Panel(*p->skillInfoCom->gameObject(), kSpellAltarDepth + 5);
    GameObject* dis = p->pages[2].get();
    p->btn_Disassemble =
        SpellAltarButton(dis, "btn_Disassemble", "Txt_Disassemble", p, &UIAltar_Spell::OnClick_Disassemble);
    p->btn_Disassemble_Dis =
        SpellAltarButton(dis, "btn_Disassemble_Dis", "Txt_Disassemble", p, &UIAltar_Spell::OnClick_DisassembleDis);
    p->label_DisassembleResultNum = Build::At(Build::Label(dis, "label_DisassembleResultNum", "", 18), {60, -180, 0});
    Build::At(Build::Label(dis, "label_DisassembleResultCaption", qoLocalization::Get("Txt_Reward"), 18), {-60, -180, 0});
    p->vfx_Disassemble = Hidden(Build::Child(dis, "vfx_Disassemble"));
    GameObject* circle = Build::At(Build::Child(dis, "DisassembleSlots")->transform(), {0, 20, 0})->gameObject();
    for (int32_t i = 0; i < UIAltar_Spell::kDisassembleSlots; ++i) {
        auto* slot = AltarCircleSpellComponent::Build(*circle, "DisassembleSlot" + std::to_string(i));
        // The same layout as the synthesis circle: slot 0 at the top, then clockwise in equal
        // steps.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(UIAltar_Spell::kDisassembleSlots);
        slot->transform()->set_localPosition(engine::Vector3(170.0f * std::sin(angle), 170.0f * std::cos(angle), 0));
        p->disassembleSlots.emplace_back(slot);
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAltar_Spell, BuildSpellAltar);

// The tab is clamped to 0..2, so -1 opens synthesis and 7 opens disassembly. That matters because
// the value comes in as a plain number through OpenAltarSpell and is later compared with table
// indices. The popup is activated first, and Initialize runs only if an instance is there.
void UIAltar_Spell::Open(ToggleUIType toggleType) {
    SetActive(true);
    if (UIAltar_Spell* p = GetInst())
        p->Initialize(static_cast<ToggleUIType>(std::clamp(static_cast<int32_t>(toggleType), 0, 2)));
}

// Names the three currency icons. The order of the pairs (material, gold, gem) must match the
// labels filled by UpdateCurrency, or an amount would stand beside the wrong picture.
void UIAltar_Spell::OnStartAfter() {
    IsFullScreenPopup = true;
    const std::pair<EUtil::ItemType, int32_t> shown[] = {{EUtil::ItemType::UpgradeItem, kSpellMaterial},
                                                         {EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gold)},
                                                         {EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem)}};
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* t = transform()->Find("spr_Currency" + std::to_string(i + 1)))
            if (auto* icon = t->gameObject()->GetComponent<engine::ui::UISprite>()) {
                // An item the table does not draw leaves its amount alone rather than an empty frame.
                const auto row = ExtraItemDataBase::I().GetData(shown[i].first, shown[i].second);
                // A missing row and a row without a sprite name end the same way: the name is
                // emptied and the icon is switched off.
                icon->set_spriteName(row ? row->spriteName : std::string());
                icon->gameObject()->SetActive(row && !row->spriteName.empty());
            }
    UpdateCurrency();
}

// Prepares an opened altar: locks first, then the extraction price, then the tab itself. The price
// has to be read before SetToggleUI, because the extraction tab draws its button from it. The
// tutorial is told last, once the toggles and the page are in place for it to point at.
void UIAltar_Spell::Initialize(ToggleUIType toggleType) {
    toggleUIType = toggleType;
    for (int i = 0; i < 3; ++i) {
        const bool open = ContentLocks::IsContentOpen(kSpellTabLocks[i]);
        if (GameObject* toggle = GetToggleFromType(static_cast<ToggleUIType>(i))) toggle->SetActive(open);
        // The lock takes the opposite state of its toggle, so a locked tab keeps a button that can
        // explain its condition.
        engine::Show(lockButtons[i], !open);
    }
    // The price is optional. Without it UpdateExtractionUI writes "-" and keeps the greyed button,
    // so extraction is off rather than free.
    extractionGem = AltarRules::ExtractionPrice("EXTRACTION_COST_GEM_SPELL");
    UpdateCurrency();
    SetToggleUI();
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::Altar_Spell);
}

// Falls back to the first tab for an unknown type and gives null only when no toggles were built.
GameObject* UIAltar_Spell::GetToggleFromType(ToggleUIType type) const {
    for (const MainToggle& t : toggles)
        if (t.type == type) return t.toggle.get();
    return toggles.empty() ? nullptr : toggles.front().toggle.get();
}

// Unlike GetToggleFromType this has no fallback: an unknown type gives null, so a tutorial does
// not end up pointing at the wrong tab.
GameObject* UIAltar_Spell::GetToggleBtnTutoTransform(ToggleUIType type) const {
    for (const MainToggle& t : toggles)
        if (t.type == type) return t.tutoPos.get();
    return nullptr;
}

// Each lock tells the condition of the content that locks its own tab.
void UIAltar_Spell::OnClick_LockSynthetic() {
    // The lock popups wait for a running request or presentation, like the other actions.
    if (IsNextActionPoissible()) ContentLocks::ShowContentsLock(kSpellTabLocks[0]);
}
void UIAltar_Spell::OnClick_LockExtraction() {
    if (IsNextActionPoissible()) ContentLocks::ShowContentsLock(kSpellTabLocks[1]);
}
void UIAltar_Spell::OnClick_LockDisassemble() {
    if (IsNextActionPoissible()) ContentLocks::ShowContentsLock(kSpellTabLocks[2]);
}

// A name that matches no tab, including an empty one, counts as synthesis.
UIAltar_Spell::ToggleUIType UIAltar_Spell::ToggleTypeOfName(const std::string& name) {
    for (int i = 0; i < 3; ++i)
        if (name == kSpellTabNames[i]) return static_cast<ToggleUIType>(i);
    return ToggleUIType::Synthetic;
}

// Pressing the toggle of the current tab does nothing, which keeps the player's selection; going
// on to SetToggleUI would clear it.
void UIAltar_Spell::OnClick_MainToggle(GameObject* toggle) {
    const ToggleUIType type = ToggleTypeOfName(toggle ? toggle->name() : std::string());
    if (type == toggleUIType) return;
    toggleUIType = type;
    SetToggleUI();
}

// The same switch for callers that know the type instead of the pressed object, with the same
// early return for the current tab.
void UIAltar_Spell::SetToggleChange(ToggleUIType toggleType) {
    if (toggleType == toggleUIType) return;
    toggleUIType = toggleType;
    SetToggleUI();
}

// The one entry for building a tab, used on opening, on a tab change and at the end of the
// presentations. Besides showing the page it ends the busy state, so a presentation that stopped
// without reaching it would leave the altar refusing actions. The Init methods start from an empty
// selection and read the user's spells again, which is how spent pieces disappear from the list.
void UIAltar_Spell::SetToggleUI() {
    isPacket = false;
    for (int i = 0; i < 3; ++i) engine::Show(pages[i], i == static_cast<int>(toggleUIType));
    switch (toggleUIType) {
        case ToggleUIType::Synthetic: return InitSyntheticUI();
        case ToggleUIType::Extraction: return InitExtractionUI();
        case ToggleUIType::Disassemble: return InitDisassembleUI();
    }
}

// Writes the three amounts from the user tables, with 0 for tables that are not there yet. The
// presentations call it again after a reply so that the bar shows the new balances.
void UIAltar_Spell::UpdateCurrency() {
    const qoTables* t = RPro::LT();
    engine::ui::SetText(label_Currency1,
                        CFunc::T(t ? t->GetItemCount(EUtil::ItemType::UpgradeItem, kSpellMaterial) : 0, true));
    engine::ui::SetText(label_Currency2, CFunc::T(SpellAltarCurrency(EUtil::CurrencyType::Gold), true));
    engine::ui::SetText(label_Currency3, CFunc::T(SpellAltarCurrency(EUtil::CurrencyType::Gem), true));
}

// Shows a yes/no question. The "no" side gets no callback, so declining leaves the altar's state
// as it was.
void UIAltar_Spell::Ask(const char* key, std::function<void()> yes) {
    UICommonPopup::SetActive(true, std::move(yes), nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, qoLocalization::Get(key),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// ---- the list ---------------------------------------------------------------------------------------

void UIAltar_Spell::SortList() {
    // Sorts by rarity, then UseUnitID, Engrave and Level, highest first. A rarity 4 spell at level
    // 1 stands before a rarity 3 spell at level 9, because the level counts only between spells
    // equal in the first three. Spells without a row get 0 for the first two values and sink to
    // the end. The list must hold no null entries here; the fill loops check for that.
    auto key = [](const Spell& s) {
        const SkillData* row = SkillDataBase::I().FindSkillData(s->SkillID);
        return std::make_tuple(row ? static_cast<int32_t>(row->Rarity) : 0, row ? row->UseUnitID : 0, s->Engrave,
                               s->Level);
    };
    // The stable sort keeps fully equal spells in the order of the user's table, so they do not
    // swap places between rebuilds.
    std::stable_sort(currentSkillList.begin(), currentSkillList.end(),
                     [&](const Spell& a, const Spell& b) { return key(a) > key(b); });
}

// The pieces a card shows after what is already committed: one entry for each chosen copy, plus
// the main spell's own share. The main counts only on the synthesis tab, since its record can
// outlast a change to another tab.
int32_t UIAltar_Spell::ShownPieces(const qoDB::Skill& s) const {
    const bool isMain = toggleUIType == ToggleUIType::Synthetic && syntheticMainSkill &&
                        syntheticMainSkill->SkillID == s.SkillID;
    return AltarRules::RemainingPieces(s.Piece, selectSkillList.Times(s.SkillID), isMain);
}

// The main counts as set when both its record exists and its slot is shown. InitSyntheticUI and
// RemoveSyntheticMain therefore clear the slot as well as the record, and SyntheticSelectMainSkill
// fills both before it refreshes the list.
bool UIAltar_Spell::MainSet() const {
    return syntheticMainSkill && SyntheticMain.get() && SyntheticMain->GetObjActive();
}

// Hands the current list to the scroll view and shows the empty hint when nothing qualifies. It
// must follow each refill of currentSkillList, since the rows find their spell by index.
void UIAltar_Spell::BuildList() {
    UIScrollView3* list = scrollView_SpellList.get();
    if (list) {
        // The pool is made once; a rebuild binds its rows to the new list from the top.
        const auto count = static_cast<int32_t>(currentSkillList.size());
        // The row callback lives on inside the list, so it holds a Ref and does nothing once the
        // altar is gone.
        engine::Ref<UIAltar_Spell> self(this);
        if (list->items.empty())
            list->Initialize(count, [self](UIScrollView3Item* row) {
                if (UIAltar_Spell* p = self.get()) p->OnItemUpdate(row);
            });
        else
            list->SetTotalSize(count);
    }
    engine::Show(obj_EmptyLabel, currentSkillList.empty());
}

// A row shows the spell at its index with the current tab's marks; its presses read the spell the
// row shows when pressed, so a recycled row never acts on an earlier one.
void UIAltar_Spell::OnItemUpdate(UIScrollView3Item* row) {
    // A row whose index lies outside the current list is left alone, which keeps the lookup below
    // within bounds after the list has shrunk.
    if (!row || row->Index < 0 || static_cast<size_t>(row->Index) >= currentSkillList.size()) return;
    auto* card = row->gameObject()->GetComponent<UIListItem_Item_Middle>();
    const Spell& s = currentSkillList[static_cast<size_t>(row->Index)];
    if (!card || !s) return;
    card->gameObject()->set_name("Spell_" + std::to_string(s->SkillID));
    card->InitInfo(s);
    engine::Ref<UIListItem_Item_Middle> ref(card);
    if (auto* b = card->btn_ListItem ? card->btn_ListItem->GetComponent<engine::ui::UIButton>() : nullptr) {
        // Rows are bound again and again, so the old handler is removed first; otherwise one tap
        // would run as many handlers as the row has had bindings.
        b->onClick.clear();
        b->onClick.push_back({this, [this, ref] {
                                  if (ref.get() && ref->skillInfo) OnClick_AltarListItem(ref->skillInfo);
                              }});
    }
    if (auto* b = card->btn_Remove ? card->btn_Remove->GetComponent<engine::ui::UIButton>() : nullptr) {
        b->onClick.clear();
        // The remove handler follows the same pattern: it reads the card's spell at the moment of
        // the press and does nothing if the card has been destroyed.
        b->onClick.push_back({this, [this, ref] {
                                  if (ref.get() && ref->skillInfo) OnClick_AltarListItemRemove(ref->skillInfo);
                              }});
    }
    const qoTables* t = RPro::LT();
    // Both marks are worked out for every tab, but isMain is read only in the synthesis case, so a
    // main spell left over from that tab does not mark cards elsewhere.
    const bool isMain = syntheticMainSkill && syntheticMainSkill->SkillID == s->SkillID;
    const bool chosen = selectSkillList.Times(s->SkillID) > 0;
    switch (toggleUIType) {
        case ToggleUIType::Synthetic:
            card->SetListPiece(true, isMain || chosen, ShownPieces(*s));
            // While no main is set the list offers main candidates, so there is nothing to take
            // back and the remove button stays hidden.
            engine::Show(card->btn_Remove, MainSet() && (chosen || isMain));
            break;
        case ToggleUIType::Extraction:
            card->SetListLevel(true, s->Level);
            card->SetListGrade(true, s->Engrave);
            // Marks a spell that sits in one of the user's slots; the mark does not stop it from
            // being chosen.
            card->SetEquip(t && t->ContainSlotSkill(s->SkillID));
            engine::Show(card->btn_Remove, extractionSkill && extractionSkill->SkillID == s->SkillID);
            break;
        case ToggleUIType::Disassemble:
            card->SetListPiece(true, chosen, ShownPieces(*s));
            engine::Show(card->btn_Remove, chosen);
            break;
    }
}

// Refreshes the rows already bound, for when just the marks have changed. BuildList is for a list
// whose contents have changed.
void UIAltar_Spell::UpdateScrollViewItem() {
    if (UIScrollView3* list = scrollView_SpellList.get()) list->UpdateItems();
}

// Shows the info panel for a held card. The panel is filled on the first call and isSkillInfoOpen
// makes later calls skip the work until SkillInfo_Close. If the spell's data cannot be made, it
// returns before setting the flag, so the next call tries again.
void UIAltar_Spell::SkillInfo_Open(const Spell& skill) {
    SkillInfoPressCom* panel = skillInfoCom.get();
    if (!panel || !skill) return;
    if (!isSkillInfoOpen) {
        const SkillData* row = SkillDataBase::I().FindSkillData(skill->SkillID);
        auto common = row ? CommonModel::SkillCommonData::Create(skill->SkillID, skill->Level, skill->Grade,
                                                                 skill->Engrave, qoDB::BattleMode::Turn)
                          : nullptr;
        if (!common) return;
        panel->SetSkillInfo(*common, *row);
        isSkillInfoOpen = true;
    }
    panel->gameObject()->SetActive(true);
}

// Clearing the flag is what lets the next hold fill the panel with another spell.
void UIAltar_Spell::SkillInfo_Close() {
    if (SkillInfoPressCom* panel = skillInfoCom.get()) panel->gameObject()->SetActive(false);
    isSkillInfoOpen = false;
}

// Tells whether the selection is full for the current tab. On the synthesis tab without a main,
// syntheticSubAmount is 0 and this is true even with nothing chosen (0 >= 0), so
// Click_AltarListItem tests MainSet first. Extraction holds a single spell that a new tap
// replaces, so it has no limit.
bool UIAltar_Spell::IsMaxSelectCheck() const {
    switch (toggleUIType) {
        case ToggleUIType::Synthetic: return static_cast<int32_t>(selectSkillList.Size()) >= syntheticSubAmount;
        case ToggleUIType::Disassemble: return static_cast<int32_t>(selectSkillList.Size()) >= kDisassembleSlots;
        default: return false;
    }
}

// First stage of a tap: a spell of rarity Hero or above needs one confirmation before
// Click_AltarListItem acts on it. Each tab has its own flag, which stays set after a "yes" and is
// reset by that tab's successful reply, so a player filling several slots is asked once per
// action.
void UIAltar_Spell::OnClick_AltarListItem(const Spell& skill) {
    if (!skill) return;
    const bool hero = SpellAltarRarity(*skill) >= static_cast<int32_t>(EUtil::Rarity::Hero);
    // A caution counts as answered only on "yes": after a "no" the next Hero spell asks again.
    switch (toggleUIType) {
        case ToggleUIType::Synthetic:
            if (hero && !isSyntheticCaution)
                return Ask("Dat_Altar_Text_7", [this, skill] {
                    isSyntheticCaution = true;
                    Click_AltarListItem(skill);
                });
            break;
        case ToggleUIType::Extraction:
            if (hero && !isExtractionCaution)
                return Ask("Dat_Altar_Text_6", [this, skill] {
                    isExtractionCaution = true;
                    Click_AltarListItem(skill);
                });
            break;
        case ToggleUIType::Disassemble:
            // With the slots already full the question is skipped, because the tap can only end in
            // the toast that says so.
            if (hero && !IsMaxSelectCheck() && !isDisassembleCaution)
                return Ask("Dat_Altar_Text_8", [this, skill] {
                    isDisassembleCaution = true;
                    Click_AltarListItem(skill);
                });
            break;
    }
    Click_AltarListItem(skill);
}

// Second stage of a tap, also run directly by the caution's "yes". It changes the selection by the
// current tab's rules and lets that tab's update method redraw everything that depends on it.
void UIAltar_Spell::Click_AltarListItem(const Spell& skill) {
    if (!skill) return;
    switch (toggleUIType) {
        case ToggleUIType::Extraction:
            // A tap on another spell simply replaces the earlier choice.
            extractionSkill = skill;
            return UpdateExtractionUI();
        case ToggleUIType::Disassemble:
            if (IsMaxSelectCheck()) return SocketRequestsDetail::Toast(qoLocalization::Get("Dat_Altar_Text_1"));
            // The same spell may be taken several times while its pieces last. The count already
            // chosen is passed in, and the tap is ignored when no further copy can be paid for.
            if (!AltarRules::CanTakeCopy(skill->Piece, selectSkillList.Times(skill->SkillID), false)) return;
            selectSkillList.Add(skill);
            return UpdateDisassembleUI();
        case ToggleUIType::Synthetic:
            // The first tap on this tab picks the main spell, and later taps add materials until
            // the combine row's amount is reached.
            if (!MainSet()) return SyntheticSelectMainSkill(skill);
            if (IsMaxSelectCheck()) return SocketRequestsDetail::Toast(qoLocalization::Get("Dat_Altar_Text_1"));
            // If the main spell is also tapped as a material, the last argument says so, because
            // one share of its pieces is already spoken for by the main slot.
            if (!AltarRules::CanTakeCopy(skill->Piece, selectSkillList.Times(skill->SkillID),
                                         syntheticMainSkill->SkillID == skill->SkillID))
                return;
            selectSkillList.Add(skill);
            return UpdateSyntheticUI();
    }
}

// The card's own button passes false, so on the synthesis tab material copies go before the main
// spell does.
void UIAltar_Spell::OnClick_AltarListItemRemove(const Spell& skill) {
    RemoveSelectSkill(skill, false);
}

// Takes back one step of the selection. On the synthesis tab isMainSynthetic removes the main at
// once, whereas a press on its list card first uses up its material copies. If a spell is the main
// and also chosen twice as material, three presses on its card drop one copy, the other copy, and
// then the main.
void UIAltar_Spell::RemoveSelectSkill(const Spell& skill, bool isMainSynthetic) {
    if (!skill) return;
    switch (toggleUIType) {
        case ToggleUIType::Extraction:
            ClearExtraction();
            return UpdateExtractionUI();
        case ToggleUIType::Disassemble:
            if (selectSkillList.RemoveOne(skill->SkillID)) UpdateDisassembleUI();
            return;
        case ToggleUIType::Synthetic:
            if (!MainSet()) return;
            if (syntheticMainSkill->SkillID == skill->SkillID &&
                (isMainSynthetic || selectSkillList.Times(skill->SkillID) == 0))
                return RemoveSyntheticMain();
            // The list stays the same when a material is removed, since the candidates depend on
            // the main spell alone; a redraw of the marks is enough.
            if (selectSkillList.RemoveOne(skill->SkillID)) UpdateSyntheticUI();
            return;
    }
}

engine::Routine UIAltar_Spell::Present(engine::Ref<GameObject> vfx, float first, float second, Rewards rewards,
                                       bool rebuildOnClose) {
    // Presentation shared by extraction and disassembly: slot effects, a wait, the tab's effect, a
    // second wait, then the rewards. The rewards are taken by value because the coroutine runs on
    // after the reply handler that started it has returned.
    if (toggleUIType == ToggleUIType::Disassemble)
        for (const auto& sl : disassembleSlots)
            if (AltarCircleSpellComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    co_await engine::WaitForSeconds{first};
    engine::Show(vfx, true);
    co_await engine::WaitForSeconds{second};
    if (!rewards.empty()) UIStoreResultPopup::SetActive(true, rewards, nullptr);
    // The balances are refreshed while the rewards are shown, before the tab is rebuilt.
    UpdateCurrency();
    UIStoreResultPopup* popup = UIStoreResultPopup::GetActive() ? UIStoreResultPopup::GetInst() : nullptr;
    // The extracted spell stays on view (and the altar busy) until its rewards are closed; the
    // disassembly's tab is rebuilt under its rewards.
    if (!rebuildOnClose || !popup || rewards.empty()) {
        // Without a popup to wait for, the rebuild has to happen right here, or isPacket would
        // stay set and the altar would accept no further action.
        SetToggleUI();
        co_return;
    }
    engine::Ref<UIAltar_Spell> self(this);
    // The popup can outlive the altar, so the callback checks that the altar still exists and is
    // the active screen before rebuilding it.
    popup->onClose = [self] {
        if (self.get() && UIAltar_Spell::GetActive()) self->SetToggleUI();
    };
}

// The selection is left as it was, so the player can press the button again.
void UIAltar_Spell::RecvRefused() {
    // The request layer has shown the refusal; the altar takes the next action.
    isPacket = false;
}

// ---- synthesis -------------------------------------------------------------------------------------

void UIAltar_Spell::InitSyntheticUI() {
    // Resets the tab to no main spell. The main slot and record are cleared before the list is
    // filled, because UpdateSyntheticScrollView asks MainSet which kind of list to build. Its fill
    // of allAutoUnitTuples is then what the auto-add check at the end reads, so that check has to
    // stay last.
    for (const auto& slot : SyntheticMagicCircle)
        if (AltarCircleSpellComponent* sl = slot.get()) sl->Clear();
    curAutoUnitTuples.clear();
    allAutoUnitTuples.clear();
    syntheticGold = syntheticSubAmount = 0;
    for (const auto* vfx : {&vfx_Synthetic, &vfx_Synthetic_Fail, &vfx_Synthetic_NoResult}) engine::Show(*vfx, false);
    engine::Show(tr_ListItemSynteticMain, false);
    // Forgetting the preview card makes UpdateSyntheticUI create a new one for the next main
    // spell.
    listItem_SyntheticMain = nullptr;
    syntheticSuccessRarity = EUtil::Rarity::None;
    if (AltarCircleSpellComponent* main = SyntheticMain.get()) main->Clear();
    syntheticMainSkill.reset();
    UpdateSyntheticScrollView();
    UpdateSyntheticUI();
    // Auto-add is offered when some rarity's candidates make a whole synthesis.
    const bool available = AltarRules::AutoRarity(allAutoUnitTuples, [](int32_t rarity) -> std::optional<int32_t> {
                               // The callback gives the material amount for a rarity from the
                               // kAutoSymbol row; a rarity without such a row reports none instead
                               // of a need of 0.
                               const auto row = AltarDataBase::I().GetSkillCombineData(
                                   static_cast<EUtil::Rarity>(rarity), kAutoSymbol);
                               return row ? std::optional<int32_t>(row->subAmount) : std::nullopt;
                           }).has_value();
    engine::Show(btn_SyntheticAutoAdd, available);
    engine::Show(btn_SyntheticAutoAdd_Dis, !available);
}

// Refills the list and empties the selection. Without a main it lists every combinable spell with
// at least PIECE_COUNT pieces; with a main it keeps those whose rarity equals the combine row's
// raritySub. Beside the list it writes the tuples of rarity, id and pieces that auto-add works
// from. Because the selection is lost, materials must be added after this call.
void UIAltar_Spell::UpdateSyntheticScrollView() {
    currentSkillList.clear();
    selectSkillList.Clear();
    const qoTables* t = RPro::LT();
    if (MainSet()) {
        curAutoUnitTuples.clear();
        const SkillData* main = SkillDataBase::I().FindSkillData(syntheticMainSkill->SkillID);
        const auto combine = main ? AltarDataBase::I().GetSkillCombineData(main->Rarity, main->UseUnitID) : std::nullopt;
        // A main spell without a combine row leaves the list empty, so no materials can be added
        // to it.
        if (t && combine)
            for (const auto& s : t->HeroSkills)
                if (const SkillData* r = s ? SkillDataBase::I().FindSkillData(s->SkillID) : nullptr;
                    r && s->Piece >= PIECE_COUNT && r->combineOn && r->Rarity == combine->raritySub) {
                    currentSkillList.push_back(s);
                    // The tuple stores the full piece count, including what the main spell itself
                    // will use. The auto-add handler accounts for that when it compares totals.
                    curAutoUnitTuples.push_back({static_cast<int32_t>(r->Rarity), s->SkillID, s->Piece});
                }
    } else {
        // The tuples of all candidates are refreshed only in this branch, so choosing a main
        // leaves them in place for a later automatic fill.
        allAutoUnitTuples.clear();
        if (t)
            for (const auto& s : t->HeroSkills)
                if (const SkillData* r = s ? SkillDataBase::I().FindSkillData(s->SkillID) : nullptr;
                    r && s->Piece >= PIECE_COUNT && r->combineOn) {
                    currentSkillList.push_back(s);
                    allAutoUnitTuples.push_back({static_cast<int32_t>(r->Rarity), s->SkillID, s->Piece});
                }
    }
    SortList();
    BuildList();
}

// Makes a spell the main one. A spell without a data row is refused before anything changes. The
// slot is filled and shown before the list is refreshed, so that MainSet is already true and the
// list narrows to materials.
void UIAltar_Spell::SyntheticSelectMainSkill(const Spell& skill) {
    const auto row = SpellAltarRow(*skill);
    if (!row) return;
    syntheticMainSkill = skill;
    if (AltarCircleSpellComponent* main = SyntheticMain.get()) {
        main->SetListItem(skill, true);
        main->SetObjActive(true);
    }
    const auto combine = AltarDataBase::I().GetSkillCombineData(row->Rarity, row->UseUnitID);
    if (!combine)
        Debug::LogError("UIAltar_Spell: no combine row for rarity " + std::to_string(static_cast<int32_t>(row->Rarity)) +
                        " and symbol " + std::to_string(row->UseUnitID));
    // Without a combine row both values become 0, and UpdateSyntheticUI then keeps the synthesis
    // button greyed, because it requires an amount of at least 1.
    syntheticSubAmount = combine ? combine->subAmount : 0;
    syntheticGold = combine ? combine->gold : 0;
    UpdateSyntheticScrollView();
    UpdateSyntheticUI();
}

// Returns the tab to choosing a main spell. The chosen materials go too, since
// UpdateSyntheticScrollView empties the selection; they were picked for the old main's combine
// row.
void UIAltar_Spell::RemoveSyntheticMain() {
    if (AltarCircleSpellComponent* main = SyntheticMain.get()) main->Clear();
    syntheticMainSkill.reset();
    listItem_SyntheticMain = nullptr;
    syntheticSuccessRarity = EUtil::Rarity::None;
    if (GameObject* anchor = tr_ListItemSynteticMain.get()) {
        // Counting down keeps the remaining indices valid whether a destroyed child leaves its
        // parent at once or later.
        for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
        anchor->SetActive(false);
    }
    syntheticGold = syntheticSubAmount = 0;
    for (const auto& slot : SyntheticMagicCircle)
        if (AltarCircleSpellComponent* sl = slot.get()) sl->Clear();
    UpdateSyntheticScrollView();
    UpdateSyntheticUI();
}

// Redraws the tab from the selection: buttons, result preview, slots, price and card marks. It is
// safe to repeat, since the preview is made only when it is missing. With an amount of 3, two
// chosen materials keep the greyed button and the third brings up the real one.
void UIAltar_Spell::UpdateSyntheticUI() {
    const bool ready = syntheticSubAmount >= 1 && static_cast<int32_t>(selectSkillList.Size()) == syntheticSubAmount;
    engine::Show(btn_Synthetic, ready);
    engine::Show(btn_Synthetic_Dis, !ready);
    const SkillData* main = MainSet() ? SkillDataBase::I().FindSkillData(syntheticMainSkill->SkillID) : nullptr;
    // The result preview: an empty card of the next rarity.
    if (main && !listItem_SyntheticMain.get())
        if (GameObject* anchor = tr_ListItemSynteticMain.get()) {
            for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
            // The preview's rarity is one step above the main's, for example 3 gives 4. The same
            // value is kept as syntheticSuccessRarity, which PresentSynthetic compares with the
            // rewards to tell success from failure.
            const auto next = static_cast<EUtil::Rarity>(static_cast<int32_t>(main->Rarity) + 1);
            listItem_SyntheticMain = UIListItem_Item_Middle::MakeAltarSynctheticDefault(anchor, next, false,
                                                                                        main->UseUnitID, false);
            syntheticSuccessRarity = next;
            anchor->SetActive(true);
        }
    const auto& chosen = selectSkillList.Entries();
    // Three states per slot: a chosen copy, a placeholder while a main is set, or off.
    // Placeholders from syntheticSubAmount on carry a true flag: with an amount of 3, slots 0 to 2
    // get false and slot 3 onward gets true.
    for (size_t i = 0; i < SyntheticMagicCircle.size(); ++i) {
        AltarCircleSpellComponent* slot = SyntheticMagicCircle[i].get();
        if (!slot) continue;
        if (i < chosen.size()) {
            slot->SetListItem(chosen[i].record, false);
            slot->SetObjActive(true);
        } else if (main) {
            slot->SetListItemSyncDefault(main->Rarity, static_cast<int32_t>(i) >= syntheticSubAmount, main->UseUnitID,
                                         false);
            slot->SetObjActive(true);
        } else {
            slot->SetObjActive(false);
        }
    }
    // A price above the gold held turns red on both buttons. Without a main the price is 0, which
    // is not above any balance, so it stays white.
    const bool poor = SpellAltarCurrency(EUtil::CurrencyType::Gold) < syntheticGold;
    for (const auto* label : {&label_BtnPrice, &label_BtnPrice_Dis}) {
        engine::ui::SetText(*label, CFunc::T(syntheticGold, true));
        if (engine::ui::UILabel* l = label->get()) l->set_color(poor ? engine::Color(1, 0, 0, 1) : engine::Color::white());
    }
    UpdateScrollViewItem();
}

// Sends the synthesis when the tab is idle, the gold suffices and the number of materials is
// exact. A lack of gold is checked first and offers the way to the shop. If there is no socket the
// press does nothing and the altar does not become busy.
void UIAltar_Spell::OnClick_Synthetic() {
    if (!IsNextActionPoissible()) return;
    if (SpellAltarCurrency(EUtil::CurrencyType::Gold) < syntheticGold)
        return UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop,
                                         EUtil::ItemAcquisitionTargetValue::Gold);
    if (!MainSet() || static_cast<int32_t>(selectSkillList.Size()) != syntheticSubAmount) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // The main spell's id goes first and the materials follow, with a repeated id for each further
    // copy, so an amount of 4 sends 5 ids.
    std::vector<int32_t> ids{syntheticMainSkill->SkillID};
    for (int32_t id : selectSkillList.Ids<int32_t>()) ids.push_back(id);
    AltarRequests::SendSkillSyntheticRe(*socket, ids);
    // Blocks further actions until SetToggleUI or RecvRefused clears it.
    isPacket = true;
}

void UIAltar_Spell::OnClick_Synthetic_Dis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Error_Lack_Manument"));
}

// Turns automatic picks into the same steps as taps. The first pick becomes the main when none is
// set, and the later ones are added as materials. Choosing the main rebuilds currentSkillList and
// the tuples of its materials, so callers pass in their own copy of the entries instead of a
// member vector.
void UIAltar_Spell::SyntheticAutoAddCalc(const AltarRules::AutoEntries& entries, int32_t needAuto) {
    AltarRules::AutoFill<qoDB::Skill>(
        entries, needAuto,
        [this](int32_t id) -> Spell {
            // The search runs on the list as it is at that moment; once a main is set, it finds
            // just the spells that fit as its materials.
            for (const Spell& s : currentSkillList)
                if (s && s->SkillID == id) return s;
            return nullptr;
        },
        [this](const Spell& s) {
            if (MainSet())
                selectSkillList.Add(s);
            else
                SyntheticSelectMainSkill(s);
        });
    UpdateSyntheticUI();
}

// Fills up the current synthesis if the main's rarity has enough pieces; otherwise it starts over
// with a main and materials of its own choosing. A selection that is already complete is left
// alone.
void UIAltar_Spell::OnClick_SyntheticAutoAdd() {
    if (!IsNextActionPoissible()) return;
    if (MainSet()) {
        if (static_cast<int32_t>(selectSkillList.Size()) >= syntheticSubAmount) return;
        const SkillData* main = SkillDataBase::I().FindSkillData(syntheticMainSkill->SkillID);
        const int32_t rarity = main ? static_cast<int32_t>(main->Rarity) : 0;
        AltarRules::AutoEntries entries = AltarRules::AutoOfRarity(curAutoUnitTuples, rarity);
        // The total must cover the main as well as the materials, hence the + 1: an amount of 4
        // asks for 5 * PIECE_COUNT pieces. The entries still hold full piece counts, so what is
        // already taken belongs in this sum.
        if (AltarRules::AutoPieces(entries, rarity) >= (syntheticSubAmount + 1) * PIECE_COUNT) {
            std::vector<int32_t> taken{syntheticMainSkill->SkillID};
            for (int32_t id : selectSkillList.Ids<int32_t>()) taken.push_back(id);
            // After the total has passed, the main and the chosen copies are deducted, so the fill
            // does not offer the same pieces twice. With an amount of 4 and one material chosen, 3
            // more are requested.
            AltarRules::AutoSpendTaken(entries, taken);
            return SyntheticAutoAddCalc(entries, syntheticSubAmount - static_cast<int32_t>(selectSkillList.Size()));
        }
    }
    // Reached without a main, or when the main's rarity falls short: looks for a rarity that can
    // supply a whole synthesis by itself.
    const auto pick = AltarRules::AutoRarity(allAutoUnitTuples, [](int32_t rarity) -> std::optional<int32_t> {
        const auto row = AltarDataBase::I().GetSkillCombineData(static_cast<EUtil::Rarity>(rarity), kAutoSymbol);
        return row ? std::optional<int32_t>(row->subAmount) : std::nullopt;
    });
    if (!pick) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Not_Enough_Material"));
    AltarRules::AutoEntries entries = AltarRules::AutoOfRarity(allAutoUnitTuples, pick->rarity);
    // A Hero fill asks first; the caution counts as answered only on "yes".
    if (pick->rarity == static_cast<int32_t>(EUtil::Rarity::Hero) && !isSyntheticCaution) {
        // The answer comes later, so the picked entries are kept in a member until then. After a
        // "no" they stay unused until the next Hero fill replaces them or closing the altar clears
        // them.
        autoConfirmArgs = AutoConfirmArgs{std::move(entries), pick->need};
        return Ask("Dat_Altar_Text_7", [this] {
            isSyntheticCaution = true;
            AutoClickConfirmFunc();
        });
    }
    // The old main and its materials are dropped first, so that the first pick becomes the new
    // main rather than a material of the old one.
    RemoveSyntheticMain();
    SyntheticAutoAddCalc(entries, pick->need);
}

// Runs the fill that waited for the caution's "yes". The arguments are moved out and cleared
// before use, so a second call, or one after the altar was closed, finds nothing to do.
void UIAltar_Spell::AutoClickConfirmFunc() {
    if (!autoConfirmArgs) return;
    AutoConfirmArgs args = std::move(*autoConfirmArgs);
    autoConfirmArgs.reset();
    RemoveSyntheticMain();
    SyntheticAutoAddCalc(args.entries, args.count);
}

void UIAltar_Spell::OnClick_SyntheticAutoAdd_Dis() {
    if (IsNextActionPoissible()) SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Not_Enough_Material"));
}

// The odds belong to the combine row of the main spell, so a main must be chosen first; without
// one the player gets a toast.
void UIAltar_Spell::OnClick_SyntheticProbability() {
    if (!IsNextActionPoissible()) return;
    const SkillData* main = MainSet() ? SkillDataBase::I().FindSkillData(syntheticMainSkill->SkillID) : nullptr;
    if (!main) return SocketRequestsDetail::Toast(qoLocalization::Get("Err_Popup_Skill_1Under"));
    const auto combine = AltarDataBase::I().GetSkillCombineData(main->Rarity, main->UseUnitID);
    if (!combine) return;
    UIProbabilityInfoPopup::Open(combine->ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::Default);
}

// Plays the synthesis: slot effects, a wait, the success or failure effect, another wait, then the
// queued result event. The altar stays busy until that event's callback calls SetToggleUI. The
// rewards are held by value, because the coroutine outlives the reply.
engine::Routine UIAltar_Spell::PresentSynthetic(Rewards rewards) {
    for (const auto& sl : SyntheticMagicCircle)
        if (AltarCircleSpellComponent* slot = sl.get(); slot && slot->GetObjActive()) slot->SetVfxActive(true);
    if (AltarCircleSpellComponent* main = SyntheticMain.get(); main && main->GetObjActive()) main->SetVfxActive(true);
    co_await engine::WaitForSeconds{circleEffetFirst};
    std::vector<std::shared_ptr<qoDB::GachaItemInfo>> entries;
    try {
        entries = qoDB::GachaItemInfo::GetGachaItemInfos(rewards);
    } catch (const std::exception& e) {
        // The error is logged and the sequence goes on with no entries. It then plays as a
        // failure, but the event is still queued, so its callback can free the altar.
        Debug::LogError(std::string("UIAltar_Spell: the synthesis result cannot be shown: ") + e.what());
    }
    bool success = false;
    // One reward of the previewed rarity is enough for a success. If the preview promised rarity
    // 4, a reward of rarity 3 alone plays the failure effect. This must be settled before the tab
    // is rebuilt, since InitSyntheticUI resets the expected rarity.
    for (const auto& e : entries)
        if (e && e->Item && UnitFormulas::GetItemRef(e->Item->ItemType, e->Item->ItemID).rarity == syntheticSuccessRarity)
            success = true;
    engine::Show(success ? vfx_Synthetic : vfx_Synthetic_Fail, true);
    co_await engine::WaitForSeconds{circleEffetEndWait_Synthetic};
    engine::Ref<UIAltar_Spell> self(this);
    AltarSyntheticEvent::Queue(std::make_shared<AltarSyntheticEvent>(
        0, entries,
        [self] {
            // The result event may finish after the altar has been closed, so the rebuild is
            // skipped unless this altar is still the active one.
            if (self.get() && UIAltar_Spell::GetActive()) self->SetToggleUI();
        },
        AltarSyntheticEvent::GachaEventType::Spell, success));
    UpdateCurrency();
}

// A finished synthesis uses up the Hero confirmation, so the next one asks again.
void UIAltar_Spell::RecvSynthetic(const Rewards& rewards) {
    isSyntheticCaution = false;
    StartCoroutine(PresentSynthetic(rewards));
}

// ---- extraction ------------------------------------------------------------------------------------

void UIAltar_Spell::ClearExtraction() {
    // Returns the page to its state without a spell: effect, info and results hidden, hint shown.
    // The buttons, price and card marks are not touched here, so callers go on to
    // UpdateExtractionUI.
    engine::Show(vfx_Extraction, false);
    engine::Show(obj_SpellInfo, false);
    engine::Show(obj_ExtractionResultInfo, false);
    if (engine::ui::UILabel* hint = label_ExtractionLabel.get()) hint->gameObject()->SetActive(true);
    extractionSkill.reset();
}

// Lists the grown spells and starts with none chosen. A spell at level 1 with Engrave 0 is left
// out, while level 2, or level 1 with Engrave 1, qualifies. Pieces play no part here, unlike on
// the other two tabs.
void UIAltar_Spell::InitExtractionUI() {
    ClearExtraction();
    selectSkillList.Clear();
    currentSkillList.clear();
    // A grown spell above Normal: levelled past 1 or engraved.
    if (const qoTables* t = RPro::LT())
        for (const auto& s : t->HeroSkills)
            if (s && SpellAltarRarity(*s) > 1 && (s->Level >= 2 || s->Engrave > 0)) currentSkillList.push_back(s);
    SortList();
    BuildList();
    UpdateExtractionUI();
}

// Redraws the whole page for the chosen spell or for none; every block handles both cases, so it
// can follow any change of extractionSkill.
void UIAltar_Spell::UpdateExtractionUI() {
    // A shortage of gems does not grey the button. The price turns red instead, and pressing the
    // button leads to the shop popup in OnClick_Extraction.
    const bool can = extractionSkill && extractionGem.has_value();
    engine::Show(btn_Extraction, can);
    engine::Show(btn_Extraction_Dis, !can);
    const std::string price = extractionGem ? CFunc::T(*extractionGem, true) : std::string("-");
    const bool short_ = extractionGem && SpellAltarCurrency(EUtil::CurrencyType::Gem) < *extractionGem;
    for (engine::ui::UILabel* l : {label_Extraction_BtnPrice.get(), label_Extraction_BtnPrice_Dis.get()}) {
        engine::ui::SetText(l, price);
        if (l) l->set_color(short_ ? engine::Color(1, 0, 0, 1) : engine::Color::white());
    }
    if (engine::ui::UILabel* hint = label_ExtractionLabel.get()) hint->gameObject()->SetActive(!extractionSkill);
    engine::Show(obj_SpellInfo, extractionSkill != nullptr);
    engine::Show(obj_ExtractionResultInfo, extractionSkill != nullptr);
    std::string name, level, type, symbol;
    engine::TexturePtr typeIcon, symbolIcon;
    // Null both without a chosen spell and for a spell that has no data row; the blocks below use
    // it to leave their texts empty and their marks hidden.
    const SkillData* shownRow = extractionSkill ? SkillDataBase::I().FindSkillData(extractionSkill->SkillID) : nullptr;
    if (GameObject* frame = obj_Rarity.get()) {
        frame->SetActive(shownRow != nullptr);
        if (shownRow) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(frame), shownRow->Rarity);
    }
    // With no spell the badge is set with Engrave 0, so it does not keep the last spell's mark.
    if (engine::ui::UITexture* badge = tex_ExtractionImprinting.get())
        UnitIconWidgets::SetSkillImprinting(badge->gameObject(), badge, shownRow ? extractionSkill->Engrave : 0, false);
    if (extractionSkill)
        if (const SkillData* row = shownRow) {
            typeIcon = SkillPanelWidgets::GetTextureSkillType(*row, true);
            symbolIcon = SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false);
            name = qoLocalization::Get(row->NameID);
            level = "Lv." + std::to_string(extractionSkill->Level);
            // The text key is made from the icon name by swapping the prefix: "Icon_Attack" would
            // become "Dat_Spell_Attack". The search goes on 10 characters later, the length of
            // "Dat_Spell_", and so continues just after the inserted text.
            std::string typeKey = row->TypeIconName;
            for (size_t at = typeKey.find("Icon_"); at != std::string::npos; at = typeKey.find("Icon_", at + 10))
                typeKey.replace(at, 5, "Dat_Spell_");
            if (!row->TypeIconName.empty()) type = qoLocalization::Get(typeKey);
            symbol = UnitFormulas::GetSymbolText(row->UseUnitID);
        }
    // The texts are written even when empty, which wipes those of the spell shown before.
    engine::ui::SetText(label_ExtractionSpellName, name);
    engine::ui::SetText(label_ExtractionSpellLevel, level);
    engine::ui::SetText(label_ExtractionSpellType, type);
    engine::ui::SetText(label_ExtractionSpellSymbol, symbol);
    // A mark without a picture is hidden rather than drawn as an empty square.
    for (auto [tex, icon] : {std::pair{tex_ExtractionSpellType.get(), typeIcon},
                             std::pair{tex_ExtractionSpellSymbol.get(), symbolIcon}})
        if (tex) {
            tex->mainTexture = icon;
            tex->gameObject()->SetActive(icon != nullptr);
        }
    // What the spell gives back: its pieces, then the table's items.
    if (GameObject* grid = grid_ExtractionResult.get()) {
        // The old reward rows go first, because the page is redrawn for each choice and the rows
        // would otherwise pile up.
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(grid->transform()->GetChild(i)->gameObject());
        const SkillData* row = extractionSkill ? SkillDataBase::I().FindSkillData(extractionSkill->SkillID) : nullptr;
        std::optional<SkillExtractionData> data;
        // The yield depends on rarity, level and Engrave together. When the table has no entry for
        // that combination the grid stays empty, though the spell's card is still shown.
        if (row) data = AltarDataBase::I().GetSkillExtractionData(row->Rarity, extractionSkill->Level, extractionSkill->Engrave);
        // The spell on a large card that cannot be tapped.
        if (GameObject* anchor = tr_ExtractionSpellCardPos.get()) {
            for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(anchor->transform()->GetChild(i)->gameObject());
            listitem_ExtractionSkillCard = nullptr;
            if (row) {
                listitem_ExtractionSkillCard =
                    UIListItem_SkillCard_L::Make(anchor, *row, false, false, extractionSkill->Level, extractionSkill->Grade,
                                                 extractionSkill->Engrave, qoDB::BattleMode::Turn);
                if (UIListItem_SkillCard_L* card = listitem_ExtractionSkillCard.get()) {
                    // The card gets its own sorting layer and depth, and its button loses its
                    // handlers so that the card is display only.
                    card->SetSortingLayer("UIPartice");
                    card->SetDepth(94);
                    if (GameObject* b = CFunc::FindDeepChild(card->gameObject(), "btn_SkillCard"))
                        if (auto* button = b->GetComponent<engine::ui::UIButton>()) button->onClick.clear();
                }
            }
        }
        if (row && data) {
            const int32_t pieces = data->piece;
            // The pieces row is flagged true and carries no sprite name; the item rows are flagged
            // false and bring their own. Amounts below 1 get no row in either case.
            if (pieces > 0) UIListItem_AltarReward::Make_Spell(grid, true, row->Rarity, "", pieces);
            for (const auto& item : ItemDataBase::I().GetItemData(data->rewardGroupId))
                if (item.Amount >= 1)
                    UIListItem_AltarReward::Make_Spell(grid, false, row->Rarity,
                                                       UnitFormulas::GetItemSprite(item.ItemType, item.ItemID),
                                                       item.Amount);
        }
        // The grid arranges its rows after the last one has been added.
        if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
    }
    // Moves the remove button to the newly chosen card and away from the earlier one.
    UpdateScrollViewItem();
}

// Sends the extraction after checking, in this order, that the altar is idle, a spell is chosen, a
// price is known and the gems suffice.
void UIAltar_Spell::OnClick_Extraction() {
    if (!IsNextActionPoissible() || !extractionSkill) return;
    if (!extractionGem) return SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Error_Lack_Manument"));
    if (SpellAltarCurrency(EUtil::CurrencyType::Gem) < *extractionGem)
        return UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop,
                                         EUtil::ItemAcquisitionTargetValue::Gem);
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // This request names the spell by ObjectID, whereas synthesis and disassembly send SkillID
    // values.
    AltarRequests::SendSkillExtract(*socket, {extractionSkill->ObjectID});
    isPacket = true;
}

void UIAltar_Spell::OnClick_Extraction_Dis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Error_Lack_Manument"));
}

// There are no slots to light up here, so the first wait is 0 and the effect starts at once. The
// final true delays the rebuild until the rewards are closed.
void UIAltar_Spell::RecvExtract(const Rewards& rewards) {
    isExtractionCaution = false;
    StartCoroutine(Present(vfx_Extraction, 0.0f, circleEffetSecond, rewards, true));
}

// ---- disassembly -----------------------------------------------------------------------------------

void UIAltar_Spell::InitDisassembleUI() {
    // Lists spells above rarity 1 that hold at least PIECE_COUNT pieces and have a data row, and
    // starts with an empty selection. The selection is cleared before BuildList, so the cards show
    // their full piece counts.
    engine::Show(vfx_Disassemble, false);
    selectSkillList.Clear();
    currentSkillList.clear();
    if (const qoTables* t = RPro::LT())
        for (const auto& s : t->HeroSkills)
            if (s && s->Piece >= PIECE_COUNT && SpellAltarRarity(*s) > 1 && SpellAltarRow(*s))
                currentSkillList.push_back(s);
    SortList();
    BuildList();
    UpdateDisassembleUI();
}

// Adds up what the chosen copies give. A spell chosen twice is counted twice, and the amounts of
// different items are summed into one number: two copies worth 5 each and one worth 20 show 30.
// The arguments 1 and 0 are fixed, so a spell's own level and Engrave do not change the result.
// Copies without a data or convert row add nothing.
int64_t UIAltar_Spell::DisassembleResultCount() const {
    int64_t total = 0;
    for (const auto& e : selectSkillList.Entries()) {
        const SkillData* row = e.record ? SkillDataBase::I().FindSkillData(e.record->SkillID) : nullptr;
        if (!row) continue;
        const auto convert = AltarDataBase::I().GetSkillConvertData(row->Rarity, 1, 0);
        if (!convert) continue;
        for (const auto& item : ItemDataBase::I().GetItemData(convert->rewardGroupId)) total += item.Amount;
    }
    return total;
}

// Redraws slots, buttons, result figure and card marks after a copy was added or removed.
void UIAltar_Spell::UpdateDisassembleUI() {
    // Slot i shows the i-th chosen copy; the others stand empty.
    const auto& chosen = selectSkillList.Entries();
    for (size_t i = 0; i < disassembleSlots.size(); ++i) {
        AltarCircleSpellComponent* slot = disassembleSlots[i].get();
        if (!slot) continue;
        if (i < chosen.size()) {
            slot->SetListItem(chosen[i].record, false);
            slot->SetObjActive(true);
        } else {
            // Clearing matters after a removal: the later copies move up one slot, and the last
            // slot would otherwise keep showing its old spell.
            slot->Clear();
        }
    }
    engine::Show(btn_Disassemble, !selectSkillList.Empty());
    engine::Show(btn_Disassemble_Dis, selectSkillList.Empty());
    engine::ui::SetText(label_DisassembleResultNum, CFunc::T(DisassembleResultCount(), true));
    UpdateScrollViewItem();
}

// Needs at least one chosen copy; the slots do not have to be full. There is no price to check on
// this tab.
void UIAltar_Spell::OnClick_Disassemble() {
    if (!IsNextActionPoissible() || selectSkillList.Empty()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // Spell ids, once per chosen copy, in the order chosen.
    AltarRequests::SendSkillDisassemble(*socket, selectSkillList.Ids<int64_t>());
    isPacket = true;
}

void UIAltar_Spell::OnClick_DisassembleDis() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Error_Lack_Manument"));
}

void UIAltar_Spell::RecvDisassemble(const Rewards& rewards) {
    // The next Hero spell is asked about again. The tab is rebuilt as soon as the rewards appear,
    // because the last argument is false.
    isDisassembleCaution = false;
    StartCoroutine(Present(vfx_Disassemble, circleEffetFirst, circleEffetSecond + circleEffetEndWait, rewards, false));
}

void UIAltar_Spell::OnClick_Exit() {
    Close();
}

// Drops what belongs to one visit, so the next opening starts without old choices. Clearing
// autoConfirmArgs keeps a late "yes" from filling a closed altar, and clearing isPacket keeps a
// request that was still open from blocking the next visit.
void UIAltar_Spell::OnDisableAfter() {
    curAutoUnitTuples.clear();
    allAutoUnitTuples.clear();
    autoConfirmArgs.reset();
    SkillInfo_Close();
    if (SkillInfoPressCom* panel = skillInfoCom.get()) panel->DisableClear();
    currentSkillList.clear();
    selectSkillList.Clear();
    syntheticMainSkill.reset();
    extractionSkill.reset();
    isPacket = false;
    CFunc::UnLoadBundle("lobby_uialtar_spell");
}

namespace {
// Passes a reply on only while the altar is the active screen; a reply that comes after closing is
// dropped. The handler is a plain function pointer, so the lambdas given to it cannot capture and
// receive the popup and the argument as parameters.
void SpellAltarCall(void (*fn)(UIAltar_Spell&, const SocketJSONObject::Ptr&), const SocketJSONObject::Ptr& arg) {
    if (UIAltar_Spell::GetActive())
        if (UIAltar_Spell* p = UIAltar_Spell::GetInst()) fn(*p, arg);
}
}  // namespace

// The registered names are the link to the request side, which reaches this screen by string.
// Renaming one here without its sender would leave the reply undelivered and the altar busy.
TOV_CONTENT_SCREEN("UIAltar_Spell", [] { return UIAltar_Spell::GetActive(); });
TOV_CONTENT_CALL("UIAltar_Spell.RecvDisassemble", [](const SocketJSONObject::Ptr& arg) {
    SpellAltarCall([](UIAltar_Spell& p, const SocketJSONObject::Ptr& a) { p.RecvDisassemble(SpellAltarRewardsOf(a)); },
                   arg);
});
TOV_CONTENT_CALL("UIAltar_Spell.RecvExtract", [](const SocketJSONObject::Ptr& arg) {
    SpellAltarCall([](UIAltar_Spell& p, const SocketJSONObject::Ptr& a) { p.RecvExtract(SpellAltarRewardsOf(a)); }, arg);
});
TOV_CONTENT_CALL("UIAltar_Spell.RecvSynthetic", [](const SocketJSONObject::Ptr& arg) {
    SpellAltarCall([](UIAltar_Spell& p, const SocketJSONObject::Ptr& a) { p.RecvSynthetic(SpellAltarRewardsOf(a)); },
                   arg);
});
// A refusal carries nothing the altar needs, so its argument is ignored.
TOV_CONTENT_CALL("UIAltar_Spell.RecvRefused", [](const SocketJSONObject::Ptr& arg) {
    SpellAltarCall([](UIAltar_Spell& p, const SocketJSONObject::Ptr&) { p.RecvRefused(); }, arg);
});

// Lets other screens open a tab by number without including this class; Open brings an
// out-of-range number back into 0..2.
void OpenAltarSpell(int32_t tab) {
    UIAltar_Spell::Open(static_cast<UIAltar_Spell::ToggleUIType>(tab));
}
