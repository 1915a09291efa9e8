/*
 * Turns collected letters into rewards for a word event: the rules for counting letters, the
 * builders for the rows and popups, and the code that fills them. The panel looks up its season's
 * word shop in the shared tables, sorts the words and fills a recycling list at the end of the
 * frame. A click on a row goes back to the panel through the row's callback, and the panel sends
 * the purchase or opens the popup for leftover letters. The counts held come from the shop's coin
 * list, and the word costs from the exchange database. Both popups build their own letter list
 * from the same shop record.
 */
#include "screens/events/minigames/WordPanels.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "data/CollectExchangeDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ExchangeEventRequests.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

// ---- the rules -----------------------------------------------------------------------------------------

namespace WordExchange {

// Returns a copy of the first match, or nullopt for an unknown id. Letters uses it as its
// duplicate test.
std::optional<NumData> GetNumData(const std::vector<NumData>& list, int32_t id) {
    for (const NumData& n : list)
        if (n.NeedId == id) return n;
    return std::nullopt;
}

// Collects the letters that the shop's words ask for, one entry per letter however many words
// share it. Words needing A, B and B, C give A, B, C. Letters with a count of zero stay in the
// list, so callers that want held letters must filter by Amount. The result is empty without the
// database.
std::vector<NumData> Letters(const qoDB::CollectEventShopInfo& shop) {
    std::vector<NumData> out;
    if (!CollectExchangeDataBase::HasInstance()) return out;
    const CollectExchangeDataBase& db = CollectExchangeDataBase::I();
    for (const auto& e : shop.mInfoList) {
        if (!e) continue;
        const auto word = db.GetExchangeData(e->seasonId, e->shopId);
        if (!word) continue;
        for (const auto& need : word->needs) {
            if (GetNumData(out, need.needPointId)) continue;
            NumData n;
            n.NeedId = need.needPointId;
            n.Amount = static_cast<int32_t>(MiniGameKit::Coin(shop.ecInfoList, need.needPointId));
            n.Seq = db.GetEventCurrency(e->seasonId, need.needPointId);
            out.push_back(n);
        }
    }
    // Display order follows the currency's Seq. The stable sort leaves letters of equal Seq in the
    // order in which the words first named them.
    std::stable_sort(out.begin(), out.end(), [](const NumData& a, const NumData& b) { return a.Seq < b.Seq; });
    return out;
}

// Adds up the entries that name this letter, since a word may list it more than once. Two entries
// of 1 for the same letter give 2, and a letter the word lacks gives 0.
int32_t NeedOf(const ExchangeData& word, int32_t letter) {
    int32_t need = 0;
    for (const auto& n : word.needs)
        if (n.needPointId == letter) need += n.needPointAmount;
    return need;
}

// Compares the coins with the word's total for the letter, not with the single entry. With one O
// held and two entries of one O, each entry alone would pass, but the total of 2 rightly fails. A
// word without needs counts as affordable.
bool Affordable(const ExchangeData& word, const qoDB::EventCoinList& coins) {
    for (const auto& n : word.needs)
        if (MiniGameKit::Coin(coins, n.needPointId) < NeedOf(word, n.needPointId)) return false;
    return true;
}

// One flag per place in the word, true for a letter and false for a gap. "ooxo" gives true, true,
// false, true. Other characters are skipped and take no place.
std::vector<bool> Tiles(const std::string& spacing) {
    std::vector<bool> out;
    for (char c : spacing) {
        if (c == 'o') out.push_back(true);
        if (c == 'x') out.push_back(false);
    }
    return out;
}

}  // namespace WordExchange

namespace {

// A row's background is drawn 6 shorter than the row height, and a tile's sprite 4 smaller than
// the tile. Those differences are the gaps between neighbours.
constexpr int32_t kWordRowHeight = 110, kWordTile = 44;

// Runs from the last child to the first, so the indexes still to visit stay valid even if a
// destroyed child leaves the parent at once. Each child is switched off first, which hides it
// before new children are placed in the same grid.
void ClearWordGrid(GameObject* grid) {
    if (!grid) return;
    for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* child = grid->transform()->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

// A letter is a currency: its sprite is the currency's.
std::string WordLetterSprite(int32_t currency) {
    return UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, currency);
}

// The reward group's icons under the grid, without names; none without a group.
void WordRewards(engine::ui::UIGrid* grid, int32_t group) {
    if (!grid) return;
    // An early return alone would leave a recycled row showing the reward of the entry it held
    // before, so the grid is emptied here.
    if (!ItemDataBase::HasInstance() || group <= 0) {
        ClearWordGrid(grid->gameObject());
        return;
    }
    UICommon::SetReward(grid, group, false, false, false);
}

// One letter with its count.
template <class R>
void BuildLetterRow(GameObject& root) {
    // Fits a row class R that has uSprite and uNum. Both start blank and are filled by the row's
    // Initialize.
    auto* row = LobbyUi::RowRoot<R>(root);
    row->uSprite = Build::Sprite(root, "uSprite", "", 60, 60, 3);
    row->uNum = Build::At(Build::Label(root, "uNum", "", 14), {0, -40, 0});
}

// The letters of the list under the grid, eight to a line.
template <class R>
std::vector<engine::Ref<R>> LetterRows(GameObject* grid, const std::vector<WordExchange::NumData>& letters) {
    std::vector<engine::Ref<R>> rows;
    for (size_t i = 0; i < letters.size() && grid; ++i) {
        GameObject* go = engine::Templates::Instantiate(R::kTemplate, grid->transform());
        auto* row = go ? go->GetComponent<R>() : nullptr;
        // Stops at the first letter whose template can't be made, so the result may be shorter
        // than the letter list. A null grid gives an empty result.
        if (!row) break;
        go->set_name("Letter_" + std::to_string(i));
        // Column is i % 8 and line is i / 8, so letter 9 sits at x 80, y -90, the second place of
        // the second line.
        go->transform()->set_localPosition({80.0f * static_cast<float>(i % 8), -90.0f * static_cast<float>(i / 8), 0});
        row->Initialize(letters[i]);
        rows.emplace_back(row);
    }
    return rows;
}

void BuildWordRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_CollectionEvent_03>(root);
    // OnItemUpdate is handed this component and finds the row through GetComponent, so both have
    // to sit on the same object.
    root.AddComponent<UIScrollView3Item>();  // a row of the panel's recycling list
    Build::Sprite(root, "BG", "listitem_bg", 820, kWordRowHeight - 6, 0);  // under the row's own texts
    row->gAlphabets = Build::Child(root, "gAlphabets");
    // The tiles hang under gAlphabets, as does the special mark below, so hiding that one object
    // clears the whole word when the row shows the leftover entry.
    row->uGrid = Build::At(Build::Child(row->gAlphabets.get(), "uGrid")->transform(), {-380, 0, 0})->gameObject();
    // The special word's mark in the row's corner, above its letters.
    row->gVip = Hidden(Build::At(Build::Sprite(row->gAlphabets.get(), "gVip", "Icon_Vip", 28, 28, 4), {-394, 36, 0})->gameObject());
    row->gRemainAll = Hidden(Build::At(Build::Label(root, "gRemainAll", qoLocalization::Get("Txt_Exchange_RemainWord"), 18),
                                       {-250, 0, 0})->gameObject());
    row->uGridReward = Build::At(Build::Grid(root, "uGridReward", 110, 110), {90, 0, 0});
    row->uGridReward->transform()->set_localScale({0.6f, 0.6f, 1});
    row->uChangeText = Build::At(Build::Label(root, "uChangeText", "", 14), {-250, -40, 0});
    // The live button, its greyed twin and the completed label share this spot. All three start
    // hidden, and the row's update code decides which one is shown.
    const engine::Vector3 at{330, 0, 0};
    row->btn_Change = Hidden(Build::At(Build::Button(root, "btn_Change", qoLocalization::Get("Txt_Exchange"), row,
                                                     &UIListItem_CollectionEvent_03::OnClick_Change, 140, 50, 3),
                                       at)->gameObject());
    row->btn_ChangeDis = Hidden(Build::At(Build::Sprite(root, "btn_ChangeDis", "btn_disabled", 140, 50, 3), at)->gameObject());
    // The greyed exchange says what it would do, as its live twin does.
    Build::Label(row->btn_ChangeDis.get(), "label", qoLocalization::Get("Txt_Exchange"), 20)->set_depth(4);
    row->btn_ChangeColplete =
        Hidden(Build::At(Build::Label(root, "btn_ChangeColplete", qoLocalization::Get("Txt_Exchange_Complete"), 14), at)->gameObject());
}

void BuildWordPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type102>(root);
    p->uBG = Build::Texture(root, "uBG", 900, 540, 0);
    Build::At(Build::Button(root, "btn_GetInfo", qoLocalization::Get("Txt_CollectWord_Info"), p,
                            &UIListItem_EventPackage_Type102::OnClick_GetInfo, 140, 44, 3),
              {330, 170, 0});
    // The list gets the same height constant that BuildWordRow uses for its background. Change the
    // two together, or rows will overlap or drift apart.
    p->uView = MiniGameKit::ExchangeList(root, kWordRowHeight, &p->uGrid);
}

void BuildCollectWordPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICollectWordPopup>(root, 740);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 760, 460, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_CollectWord"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICollectWordPopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 350, frame.title.y, 0});
    // Eight columns 80 apart span 560 from first to last, so starting at -280 centres a full line
    // about the popup's middle.
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-280, frame.bodyTop.y - 60, 0})->gameObject();
    Build::At(Build::Button(root, "btn_Info", qoLocalization::Get("Txt_GetPlace"), p, &UICollectWordPopup::OnClick_Info, 170, 54, 3),
              {0, frame.buttons.y, 0});
}

void BuildRemainWordPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIChangeRemainWordPopup>(root, 740);
    // Opened over the word panel, whose title would read through beside the window.
    const UILayout::Frame frame = UILayout::DimmedWindow(root, 760, 500);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Exchange_RemainWord"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIChangeRemainWordPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 350, frame.title.y, 0});
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-280, frame.bodyTop.y - 60, 0})->gameObject();
    // The letters held in all, under its caption.
    Build::At(Build::Label(root, "label_CountCaption", qoLocalization::Get("Txt_Have"), 18), {-260, frame.buttons.y + 70, 0});
    p->label_Count = Build::At(Build::Label(root, "label_Count", "", 20), {-200, frame.buttons.y + 70, 0});
    p->trReward = Build::At(Build::Child(root, "trReward")->transform(), {150, frame.buttons.y + 80, 0})->gameObject();
    Build::At(Build::Button(root, "btn_ChangeAll", qoLocalization::Get("Txt_Exchange"), p, &UIChangeRemainWordPopup::OnClick_ChangeAll, 170,
                            54, 3),
              {0, frame.buttons.y, 0});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_03, UIListItem_CollectionEvent_03::kTemplate, BuildWordRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionItem, UIListItem_CollectionItem::kTemplate, BuildLetterRow<UIListItem_CollectionItem>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_RemainWord, UIListItem_RemainWord::kTemplate, BuildLetterRow<UIListItem_RemainWord>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type102, "listitem/ListItem_EventPackage_Type102", BuildWordPanel);
TOV_UI_POPUP_TEMPLATE(UICollectWordPopup, BuildCollectWordPopup);
TOV_UI_POPUP_TEMPLATE(UIChangeRemainWordPopup, BuildRemainWordPopup);

// ---- a tile --------------------------------------------------------------------------------------------

void UIListItem_Alphabet::IsGrayScale(bool isGrey) {
    // Sets the state rather than asking for it, in spite of the name. The flag is stored even when
    // there is no sprite to tint.
    grey = isGrey;
    if (uSprite) uSprite->set_color(isGrey ? falseColor : trueColor);
}

// ---- a row ---------------------------------------------------------------------------------------------

void UIListItem_CollectionEvent_03::Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop,
                                               const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info) {
    // Rows are recycled, so this one may have shown the leftover entry before. Each switch made
    // here has its opposite in InitializeRemain, and an element added to one needs its counterpart
    // in the other.
    Show(gAlphabets.get(), true);
    Show(gRemainAll.get(), false);
    Show(uChangeText ? uChangeText->gameObject() : nullptr, true);
    eShopInfo = shop;
    uInfo = info;
    UpdateData();
}

void UIListItem_CollectionEvent_03::UpdateData() {
    // al_List points at tiles inside the grid, so it is emptied along with them. Otherwise
    // SetAlphabet would reach tiles that are being destroyed.
    al_List.clear();
    gaps = 0;
    ClearWordGrid(uGrid.get());
    if (!uInfo) return;
    const auto word = CollectExchangeDataBase::I().GetExchangeData(uInfo->seasonId, uInfo->shopId);
    if (!word) {
        Debug::Log("GetSeasonMissionGroupData  Null~~!!!" + std::to_string(uInfo->seasonId) + " | " + std::to_string(uInfo->shopId),
                   DLogType::Log);
        // Without the word's data no state can be worked out, and a recycled row could still carry
        // the button of its earlier entry, so all three are hidden.
        for (GameObject* b : {btn_Change.get(), btn_ChangeDis.get(), btn_ChangeColplete.get()}) Show(b, false);
        return;
    }
    Show(gVip.get(), word->rewardType != 0);
    const std::vector<bool> tiles = WordExchange::Tiles(word->spacing);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Gaps get a tile as well, with the sprite switched off, but stay out of al_List. For
        // "oxo" the list holds the tiles at x 0 and x 88, and gaps is 1. This lets SetAlphabet
        // match the second need to the second letter, not to the gap.
        GameObject* tile = Build::Child(uGrid.get(), "ListItem_Alphabet_" + std::to_string(i));
        tile->transform()->set_localPosition({static_cast<float>(kWordTile) * static_cast<float>(i), 0, 0});
        auto* a = tile->AddComponent<UIListItem_Alphabet>();
        a->uSprite = Build::Sprite(tile, "uSprite", "", kWordTile - 4, kWordTile - 4, 3);
        a->uSprite->gameObject()->SetActive(tiles[i]);
        if (tiles[i])
            al_List.emplace_back(a);
        else
            ++gaps;
    }
    // Has to follow the tile loop, because it colours what al_List holds by then.
    SetAlphabet();
    // A limit of -1 means no limit, so there is no count to show. Otherwise the text takes the
    // times bought and the limit.
    SetText(uChangeText.get(), word->exchangeLimit == -1
                                   ? qoLocalization::Get("Txt_Exchange_Unlimited")
                                   : qoLocalization::FormatOrText(qoLocalization::Get("Txt_Exchange_Limit"), uInfo->buyCount, word->exchangeLimit));
    WordRewards(uGridReward.get(), word->rewardGroupId);
}

void UIListItem_CollectionEvent_03::SetAlphabet() {
    if (!uInfo) return;
    const auto word = CollectExchangeDataBase::I().GetExchangeData(uInfo->seasonId, uInfo->shopId);
    if (!word) return;
    const qoDB::EventCoinList coins = eShopInfo ? eShopInfo->ecInfoList : qoDB::EventCoinList{};
    // A spacing with fewer letter places than costs shows the letters it has places for.
    for (size_t i = 0; i < word->needs.size() && i < al_List.size(); ++i) {
        const int32_t letter = word->needs[i].needPointId;
        if (al_List[i]->uSprite) al_List[i]->uSprite->set_spriteName(WordLetterSprite(letter));
        // The tint depends on the whole word's need for the letter. With one O held and two
        // needed, both O tiles turn grey, not just the second.
        al_List[i]->IsGrayScale(MiniGameKit::Coin(coins, letter) < WordExchange::NeedOf(*word, letter));
    }
    const bool affordable = WordExchange::Affordable(*word, coins);
    // The -1 test guards the comparison, since any count from 0 up is above -1 and an unlimited
    // word would look used up. With a limit of 3, the third purchase makes this true.
    const bool soldOut = word->exchangeLimit != -1 && uInfo->buyCount >= word->exchangeLimit;
    // Being used up wins over being affordable. The three conditions exclude each other and cover
    // every case, so exactly one of the shared-place elements is shown.
    Show(btn_ChangeColplete.get(), soldOut);
    Show(btn_Change.get(), !soldOut && affordable);
    Show(btn_ChangeDis.get(), !soldOut && !affordable);
}

void UIListItem_CollectionEvent_03::InitializeRemain(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop,
                                                     const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info) {
    Show(gAlphabets.get(), false);
    Show(gRemainAll.get(), true);
    Show(uChangeText ? uChangeText->gameObject() : nullptr, false);
    eShopInfo = shop;
    uInfo = info;
    SetRemainData();
}

void UIListItem_CollectionEvent_03::SetRemainData() {
    // Without a shop or a season record this stays empty, which passes group 0 to WordRewards and
    // so clears the reward, and leaves the button greyed.
    const auto etc = eShopInfo ? CollectExchangeDataBase::I().GetExchangeETCData(eShopInfo->seasonId) : std::nullopt;
    WordRewards(uGridReward.get(), etc ? etc->rewardGroupId : 0);
    int64_t total = 0;
    if (eShopInfo)
        for (const auto& n : WordExchange::Letters(*eShopInfo)) total += n.Amount;
    // One held letter of any kind is enough. The completed label stays hidden, because no purchase
    // limit is looked at for the leftover entry.
    Show(btn_Change.get(), etc && total > 0);
    Show(btn_ChangeDis.get(), !etc || total == 0);
    Show(btn_ChangeColplete.get(), false);
}

void UIListItem_CollectionEvent_03::OnClick_Change() {
    // The row doesn't know which kind of exchange it stands for. The panel sets the callback each
    // time it fills the row, and passing the row lets the handler read the entry shown at the
    // moment of the click.
    if (onButton) onButton(this);
}

// ---- the panel -----------------------------------------------------------------------------------------

int32_t UIListItem_EventPackage_Type102::SortKey(const ExchangeData& word, int32_t buyCount, const qoDB::EventCoinList& coins) {
    // Gives the order in the list: 1 for a limited word that can be bought now, 2 for a limited
    // one still short of letters, 3 for an unlimited one, 4 for one used up. The unlimited test
    // must come first, because a count of 0 is already >= -1 and would sort the word as used up.
    if (word.exchangeLimit < 0) return 3;
    if (buyCount >= word.exchangeLimit) return 4;
    return WordExchange::Affordable(word, coins) ? 1 : 2;
}

void UIListItem_EventPackage_Type102::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // A missing event or event data gives season 0.
    seasonId = info && info->Data ? info->Data->Target : 0;
    Debug::Log("WordExChange EventID : " + std::to_string(info ? info->EventID : 0) + " || seasonId : " + std::to_string(seasonId),
               DLogType::Log);
    RefreshData();
    if (const auto image = CollectExchangeDataBase::I().GetExchangeEventImageData(seasonId); image && uBG)
        uBG->mainTexture = UI::LoadTexture("event", image->backgroundImage);
}

void UIListItem_EventPackage_Type102::RefreshData() {
    FindShopEvent(seasonId);
    SettingScrollView();
}

// Takes the first word-collect record of the season. If the table is absent or nothing matches,
// eShopInfo keeps what it held.
void UIListItem_EventPackage_Type102::FindShopEvent(int32_t season) {
    const qoTables* t = RPro::LT();
    if (!t || !t->CollectEventShopInfos) return;
    for (const auto& r : *t->CollectEventShopInfos)
        if (r && r->seasonId == season && r->isWordCollect) {
            eShopInfo = r;
            return;
        }
}

// Stores the sort key in isGet, so after this call the field holds 1 to 4 and not a yes or no. The
// entries are shared with the shop record, so the key is visible there too. Entries whose word is
// unknown keep their old value.
void UIListItem_EventPackage_Type102::GetShopEventGetCheck() {
    if (!eShopInfo) return;
    const auto& db = CollectExchangeDataBase::I();
    for (const auto& e : eShopInfo->mInfoList)
        if (e)
            if (const auto word = db.GetExchangeData(e->seasonId, e->shopId)) e->isGet = SortKey(*word, e->buyCount, eShopInfo->ecInfoList);
}

void UIListItem_EventPackage_Type102::SettingScrollView() {
    const qoDB::EventCoinList coins = eShopInfo ? eShopInfo->ecInfoList : qoDB::EventCoinList{};
    const auto& db = CollectExchangeDataBase::I();
    mCurrentInfoList.clear();
    // Must run before the sort below, which compares nothing but isGet.
    GetShopEventGetCheck();
    if (eShopInfo)
        for (const auto& e : eShopInfo->mInfoList)
            if (e) mCurrentInfoList.push_back(e);
    std::stable_sort(mCurrentInfoList.begin(), mCurrentInfoList.end(), [](const auto& a, const auto& b) { return a->isGet < b->isGet; });
    // Picks the first word in sorted order that can be exchanged now. It need not be at the top:
    // with two short limited words followed by an affordable unlimited one, index 2 is chosen.
    for (size_t i = 0; i < mCurrentInfoList.size(); ++i) {
        const auto& e = mCurrentInfoList[i];
        const auto word = db.GetExchangeData(e->seasonId, e->shopId);
        if (word && WordExchange::Affordable(*word, coins) && (word->exchangeLimit < 0 || e->buyCount < word->exchangeLimit)) {
            SelectIndex = static_cast<int32_t>(i);
            break;
        }
    }
    if (eShopInfo && db.GetExchangeETCData(seasonId)) {
        // The leftover entry is made here and added to the panel's own list, not to the shop's.
        // Adding it after the sort and the selection keeps it last and stops it from being the
        // selected row.
        auto remain = std::make_shared<qoDB::UserCollectExchangeShopInfo>();
        remain->SetRemainInfo(seasonId);
        mCurrentInfoList.push_back(remain);
    }
    if (UIScrollView3* list = uView.get()) {
        list->SetPrefab("listitem", "ListItem_CollectionEvent_03");
    }
    // A refresh within the frame replaces the fill still waiting, so the list is filled once.
    if (detail_) StopCoroutine(detail_);
    detail_ = StartCoroutine(SettingScrollViewDetail());
}

engine::Routine UIListItem_EventPackage_Type102::SettingScrollViewDetail() {
    co_await engine::WaitForEndOfFrame{};
    // The size and the selected index are read after the wait, so the fill uses the list as it
    // stands at the end of the frame.
    MiniGameKit::FillList(uView.get(), static_cast<int32_t>(mCurrentInfoList.size()), SelectIndex,
                          [this](UIScrollView3Item* item) { OnItemUpdate(item); });
}

void UIListItem_EventPackage_Type102::OnItemUpdate(UIScrollView3Item* item) {
    auto* row = item ? item->GetComponent<UIListItem_CollectionEvent_03>() : nullptr;
    // The index comes from the list widget, while the entries can be replaced or cleared by the
    // panel, so it is checked before use.
    if (!row || item->Index < 0 || item->Index >= static_cast<int32_t>(mCurrentInfoList.size())) return;
    // A recycled row takes the name of the entry it shows now.
    item->gameObject()->set_name("ListItem_CollectionEvent_03_" + std::to_string(item->Index));
    const auto& entry = mCurrentInfoList[static_cast<size_t>(item->Index)];
    // Both branches set the callback as well as the contents. A recycled row that kept the other
    // kind's handler would open the popup for a word, or send a purchase for the leftovers.
    if (entry->isRemain) {
        row->onButton = [this](UIListItem_CollectionEvent_03* r) { SelectRemain_OnClick(r); };
        row->InitializeRemain(eShopInfo, entry);
    } else {
        row->onButton = [this](UIListItem_CollectionEvent_03* r) { SelectReceive_OnClick(r); };
        row->Initialize(eShopInfo, entry);
    }
}

std::vector<UIListItem_CollectionEvent_03*> UIListItem_EventPackage_Type102::Rows() const {
    return MiniGameKit::ListRows<UIListItem_CollectionEvent_03>(uView.get());
}

void UIListItem_EventPackage_Type102::SelectReceive_OnClick(UIListItem_CollectionEvent_03* row) {
    // Nothing is sent when the row has no entry or CheckDate refuses.
    if (!row || !row->uInfo || !CheckDate()) return;
    // The click just sends the request. Counts and buttons on screen stay as they are until the
    // rows are filled again.
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeShopBuy(*m, row->uInfo->seasonId, row->uInfo->shopId, 0);
}

void UIListItem_EventPackage_Type102::SelectRemain_OnClick(UIListItem_CollectionEvent_03* row) {
    if (!row) return;
    // The leftover row carries no letters of its own, so the popup gets the panel's shop record
    // and counts them itself.
    if (UIChangeRemainWordPopup* p = UIChangeRemainWordPopup::Inst()) p->Initialize(eShopInfo);
}

void UIListItem_EventPackage_Type102::OnClick_GetInfo() {
    if (UICollectWordPopup* p = UICollectWordPopup::Inst()) p->InitSetting(eShopInfo);
}

void UIListItem_EventPackage_Type102::OnDestroy() {
    mCurrentInfoList.clear();
    eShopInfo.reset();
}

// ---- the letters popup ---------------------------------------------------------------------------------

void UICollectWordPopup::OnStartAfter() {
    IsFullScreenPopup = true;
}

// A null shop gives an empty list and an empty grid. The old letters are cleared before new ones
// are made, so the popup can be set up again while open.
void UICollectWordPopup::InitSetting(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop) {
    numList = shop ? WordExchange::Letters(*shop) : std::vector<WordExchange::NumData>{};
    ClearWordGrid(uGrid.get());
    rows = LetterRows<UIListItem_CollectionItem>(uGrid.get(), numList);
}

void UICollectWordPopup::OnClick_Info() {
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst()) p->Initialize(19, 400);
}

void UICollectWordPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the leftover letters ------------------------------------------------------------------------------

void UIChangeRemainWordPopup::Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop) {
    eShopInfo = shop;
    numList = shop ? WordExchange::Letters(*shop) : std::vector<WordExchange::NumData>{};
    // Summed in 64 bits, since the counts of single letters are 32-bit and their sum may not fit.
    int64_t total = 0;
    for (const auto& n : numList) total += n.Amount;
    SetText(label_Count.get(), CFunc::T(total, true));
    // Reset first, so a shop without a season record or reward items shows no amount from an
    // earlier call.
    rewardAmount = 0;
    ClearWordGrid(trReward.get());
    if (const auto etc = shop ? CollectExchangeDataBase::I().GetExchangeETCData(shop->seasonId) : std::nullopt;
        etc && ItemDataBase::HasInstance() && trReward) {
        const auto items = ItemDataBase::I().GetItemData(etc->rewardGroupId);
        if (!items.empty()) {
            // One icon of the reward, its amount one per letter converted.
            rewardAmount = total * items.front().Amount;
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = items.front().ItemType;
            info->ItemID = items.front().ItemID;
            info->FreeAmount = rewardAmount;
            // Equipment gets a record of its own, with EquipmentID taken from ItemID and ID from
            // the item row's ID. The two are different fields and must not be swapped.
            if (info->ItemType == EUtil::ItemType::EquipItem) {
                info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
                info->EquipmentItem->EquipmentID = items.front().ItemID;
                info->EquipmentItem->ID = items.front().ID;
            }
            rewardIcon = UIListItem_Item::Make(trReward->transform(), info, false);
        }
    }
    ClearWordGrid(uGrid.get());
    rows = LetterRows<UIListItem_RemainWord>(uGrid.get(), numList);
}

// ---- a letter ------------------------------------------------------------------------------------------

void UIListItem_CollectionItem::Initialize(const WordExchange::NumData& data) {
    if (uSprite) {
        uSprite->set_spriteName(WordLetterSprite(data.NeedId));
        // A letter the player has none of is still listed, in falseColor and with its count.
        uSprite->set_color(data.Amount < 1 ? falseColor : trueColor);
    }
    SetText(uNum.get(), CFunc::T(data.Amount, true));
}

void UIChangeRemainWordPopup::OnClick_ChangeAll() {
    std::vector<int32_t> ids;
    // The request carries letter ids without amounts, and letters with a count of zero are left
    // out.
    for (const auto& n : numList)
        if (n.Amount > 0) ids.push_back(n.NeedId);
    // With nothing to convert the popup stays open and no request is sent.
    if (ids.empty() || !eShopInfo) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeShopSell(*m, eShopInfo->seasonId, ids);
    // Closing comes last because it destroys the popup's object. It also happens when there was no
    // socket to send through.
    OnClick_Exit();
}

void UIChangeRemainWordPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}
