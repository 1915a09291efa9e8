/*
 * Builds and runs the shop for guild war buffs: one popup lists the buff groups, a second lists
 * the ways to pay for one group. Initialize on the shop takes the owned ids and the war state and
 * makes a row per group; a row's buy button hands its group id to the options popup, whose own
 * rows send the purchase request. Calls registered by name then rebuild the shop from a new list
 * of owned ids or close the options popup. Rows are not stored apart from the grids, so each
 * Initialize clears its grid before filling it.
 */
#include "screens/guildwar/UIGuildWarBuffPopup.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using BuffState = qoDB::GuildBattleInfo::GuildBattleState;

namespace {

// The check mark and the two buy buttons sit on the same spot and all start hidden. The row's
// Initialize shows exactly one of them, so a new state placed here must keep the three conditions
// exclusive.
void BuildBuffShopRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListitem_GuildWar_Buff>(root);
    Build::Sprite(root, "BG", "list_bg", 760, 90, 0);  // under the row's own texts
    r->tex_Icon = Build::At(Build::Texture(root, "tex_Icon", 64, 64, 2), {-330, 0, 0});
    r->label_Title = Build::At(Build::Label(root, "label_Title", "", 18), {-150, 20, 0});
    r->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 14, 360), {-100, -20, 0});
    r->label_Cost = Build::At(Build::Label(root, "label_Cost", "0", 16), {180, 0, 0});
    r->go_Active = Hidden(Build::At(Build::Sprite(root, "go_Active", "Icon_Check", 40, 40, 3), {300, 0, 0})->gameObject());
    r->btn_Buy = Hidden(Build::At(Build::Button(root, "btn_Buy", qoLocalization::Get("Txt_Buy"), r, &UIListitem_GuildWar_Buff::OnClick_Buy,
                                                120, 46, 3),
                                  {300, 0, 0})->gameObject());
    r->btn_BuyDis = Hidden(Build::At(Build::Button(root, "btn_BuyDis", qoLocalization::Get("Txt_Buy"), r,
                                                   &UIListitem_GuildWar_Buff::OnClick_BuyDis, 120, 46, 3),
                                     {300, 0, 0})->gameObject());
}

// The left icon and label show what is held, the right ones the price. Both sprites start blank
// because the currency is known only when Initialize receives the option. The buy button is not
// stored in the row, as nothing toggles it later.
void BuildBuffOptionRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListitem_GuildWar_BuffActive>(root);
    Build::Sprite(root, "BG", "list_bg", 520, 70, 0);  // under the row's own texts
    r->spr_HasIcon = Build::At(Build::Sprite(root, "spr_HasIcon", "", 30, 30, 2), {-220, 0, 0});
    r->label_HasCost = Build::At(Build::Label(root, "label_HasCost", "", 14), {-140, 0, 0});
    r->spr_Icon = Build::At(Build::Sprite(root, "spr_Icon", "", 30, 30, 2), {-20, 0, 0});
    r->label_Cost = Build::At(Build::Label(root, "label_Cost", "", 16), {50, 0, 0});
    Build::At(Build::Button(root, "btn_Buy", qoLocalization::Get("Txt_Buy"), r, &UIListitem_GuildWar_BuffActive::OnClick_Buy, 120, 46, 3),
              {190, 0, 0});
}

void BuildBuffShop(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarBuffPopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 860, 600, 0);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Guildwar_Buff"), 22), {0, 270, 0});
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarBuffPopup::OnClick_Close, 50, 50, 3), {400, 270, 0});
    p->label_GuildCoin = Build::At(Build::Label(root, "label_GuildCoin", "", 18), {-300, 270, 0});
    p->grid_Buff = Build::At(Build::Child(root, "grid_Buff")->transform(), {0, 200, 0})->gameObject();
}

void BuildBuffOptions(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildWarBuffActivePopup>(root, 50);
    Build::Sprite(root, "BG", "popup_bg", 600, 400, 0);
    Build::At(Build::Button(root, "btn_Close", "X", p, &UIGuildWarBuffActivePopup::OnClick_Close, 50, 50, 3), {270, 170, 0});
    p->grid_Buy = Build::At(Build::Child(root, "grid_Buy")->transform(), {0, 100, 0})->gameObject();
}

void BuffShopToast(const char* key) {
    GuildUi::Toast(key);
}

// A missing argument, a missing "buffs" field or a field that is not an array gives an empty list,
// and elements that are not numbers are skipped. AfterBuyBuff shows an empty list as nothing
// owned.
std::vector<int32_t> BuffIdsOf(const SocketJSONObject::Ptr& arg) {
    std::vector<int32_t> ids;
    if (!arg) return ids;
    if (SocketJSONObject::Ptr list = arg->GetField("buffs"); list && list->IsArray())
        for (const SocketJSONObject::Ptr& el : list->list())
            if (el && el->IsNumber()) ids.push_back(static_cast<int32_t>(el->n()));
    return ids;
}

// Reads the rows back from the grid's children, in child order, and skips children without the Row
// component. The pointers do not own the rows, which belong to the grid.
template <class Row>
std::vector<Row*> BuffRowsUnder(GameObject* grid) {
    std::vector<Row*> out;
    if (!grid) return out;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
        if (auto* r = grid->transform()->GetChild(i)->gameObject()->GetComponent<Row>()) out.push_back(r);
    return out;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildWarBuffPopup, BuildBuffShop);
TOV_UI_POPUP_TEMPLATE(UIGuildWarBuffActivePopup, BuildBuffOptions);
// The row builders are registered under the same kTemplate that the Initialize methods pass to
// GuildUi::Row; the two must match for a row to be made.
TOV_UI_BUILTIN_TEMPLATE(Listitem_GuildWar_Buff, UIListitem_GuildWar_Buff::kTemplate, BuildBuffShopRow);
TOV_UI_BUILTIN_TEMPLATE(Listitem_GuildWar_BuffActive, UIListitem_GuildWar_BuffActive::kTemplate, BuildBuffOptionRow);

TOV_CONTENT_SCREEN("UIGuildWarBuffPopup", [] { return UIGuildWarBuffPopup::GetActive(); });
TOV_CONTENT_SCREEN("UIGuildWarBuffActivePopup", [] { return UIGuildWarBuffActivePopup::GetActive(); });
// Does nothing unless the shop is active, so a purchase that completes after the shop was closed
// leaves it alone.
TOV_CONTENT_CALL("UIGuildWarBuffPopup.AfterBuyBuff", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildWarBuffPopup::GetActive()) UIGuildWarBuffPopup::GetInst()->AfterBuyBuff(BuffIdsOf(arg));
});
TOV_CONTENT_CALL("UIGuildWarBuffActivePopup.Close", [](const SocketJSONObject::Ptr&) { UIGuildWarBuffActivePopup::SetActive(false); });

namespace GuildWarBuffShop {
// The balance is the guild's donation value, not one of the user's currencies. It reads as 0 while
// the tables, the guild or its base record is absent.
int64_t GuildCoins() {
    qoTables* t = GuildUi::Tables();
    return t && t->MyGuild && t->MyGuild->gBase ? t->MyGuild->gBase->donation : 0;
}
}  // namespace GuildWarBuffShop

void UIGuildWarBuffPopup::Initialize(std::vector<int32_t> owned, BuffState state) {
    // The list and the state are kept in the popup because AfterBuyBuff receives only new ids and
    // reuses the stored state.
    hasBuffList = std::move(owned);
    battleState = state;
    SetText(label_GuildCoin, CFunc::T(GuildWarBuffShop::GuildCoins(), true));
    GuildUi::Clear(grid_Buff.get());
    int32_t n = 0;
    for (const GuildWarSkillGroupData& g : *GuildDataBase::I().GetDataList<GuildWarSkillGroupData>()) {
        // Owned ids are matched against group ids, not option ids. With owned {3, 5}, the row of
        // group 3 gets true and that of group 4 false.
        const bool has = std::find(hasBuffList.begin(), hasBuffList.end(), g.id) != hasBuffList.end();
        GameObject* go = GuildUi::Row(UIListitem_GuildWar_Buff::kTemplate, grid_Buff.get(), "Buff_" + std::to_string(n++), 96);
        if (go) go->GetComponent<UIListitem_GuildWar_Buff>()->Initialize(g, has, battleState);
    }
}

// Rebuilds every row with the state given when the shop was opened; a change of war phase
// meanwhile shows only after Initialize is called with the new state.
void UIGuildWarBuffPopup::AfterBuyBuff(std::vector<int32_t> owned) {
    Initialize(std::move(owned), battleState);
}

std::vector<UIListitem_GuildWar_Buff*> UIGuildWarBuffPopup::Rows() const {
    return BuffRowsUnder<UIListitem_GuildWar_Buff>(grid_Buff.get());
}

void UIGuildWarBuffPopup::OnClick_Close() {
    SetActive(false);
}

void UIListitem_GuildWar_Buff::Initialize(const GuildWarSkillGroupData& group, bool owned, BuffState state) {
    buffID = group.id;
    SetText(label_Title, qoLocalization::Get(group.title));
    SetText(label_Desc, qoLocalization::FormatOrText(qoLocalization::Get(group.desc), group.value));
    if (auto* tex = tex_Icon.get()) tex->mainTexture = UI::LoadTexture("icon", group.icon);
    // The guild-coin price; the last such option counts, and none keeps the template's text.
    for (const GuildWarSkillData& o : GuildDataBase::I().GetGuildWarSkillData(group.id))
        if (o.costId == UIGuildWarBuffPopup::kGuildCoin) SetText(label_Cost, CFunc::T(o.costValue, true));
    qoTables* t = GuildUi::Tables();
    // Without tables the rank falls back to MEMBER, so the row offers no purchase.
    const auto rank = t ? t->MyGuildMemberType : EUtil::GuildMemberType::MEMBER;
    isMaster = rank == EUtil::GuildMemberType::LEADER || rank == EUtil::GuildMemberType::VICE_LEADER;
    isEdit = state == BuffState::StandBy;
    // Ownership wins over the other two flags. An unowned buff in StandBy shows btn_Buy to a vice
    // leader and btn_BuyDis to a plain member; outside StandBy both see btn_BuyDis.
    Show(go_Active, owned);
    Show(btn_Buy, !owned && isEdit && isMaster);
    Show(btn_BuyDis, !owned && !(isEdit && isMaster));
}

// Buys nothing yet: it opens the options popup on this row's group, where the currency is chosen.
void UIListitem_GuildWar_Buff::OnClick_Buy() {
    if (UIGuildWarBuffActivePopup* p = UIGuildWarBuffActivePopup::Inst()) p->Initialize(buffID);
}

// Rank is tested first, so a plain member outside StandBy gets only the no-master message.
void UIListitem_GuildWar_Buff::OnClick_BuyDis() {
    if (!isMaster) return BuffShopToast("Txt_Guildwar_Buff_No_Master");
    if (!isEdit) BuffShopToast("Txt_Guildwar_Buff_No_Purchase");
}

// Refills the popup for one group; a group without options leaves the grid empty.
void UIGuildWarBuffActivePopup::Initialize(int32_t groupId) {
    GuildUi::Clear(grid_Buy.get());
    int32_t n = 0;
    for (const GuildWarSkillData& o : GuildDataBase::I().GetGuildWarSkillData(groupId)) {
        GameObject* go = GuildUi::Row(UIListitem_GuildWar_BuffActive::kTemplate, grid_Buy.get(), "Option_" + std::to_string(n++), 76);
        if (go) go->GetComponent<UIListitem_GuildWar_BuffActive>()->Initialize(o);
    }
}

std::vector<UIListitem_GuildWar_BuffActive*> UIGuildWarBuffActivePopup::Rows() const {
    return BuffRowsUnder<UIListitem_GuildWar_BuffActive>(grid_Buy.get());
}

void UIGuildWarBuffActivePopup::OnClick_Close() {
    SetActive(false);
}

void UIListitem_GuildWar_BuffActive::Initialize(const GuildWarSkillData& data) {
    // Kept for OnClick_Buy, which needs the option's id after this call.
    option = data;
    const std::string sprite = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, data.costId);
    if (auto* s = spr_HasIcon.get()) s->set_spriteName(sprite);
    if (auto* s = spr_Icon.get()) s->set_spriteName(sprite);
    // Guild coins belong to the guild, so their balance and check are made here. With 120 coins
    // and a price of 150 the option is not affordable; with exactly 150 it is.
    if (data.costId == UIGuildWarBuffPopup::kGuildCoin) {
        const int64_t coins = GuildWarBuffShop::GuildCoins();
        SetText(label_HasCost, CFunc::T(coins, true));
        affordable = coins >= data.costValue;
    } else {
        qoTables* t = GuildUi::Tables();
        const int64_t held = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(static_cast<EUtil::CurrencyType>(data.costId)) : 0;
        SetText(label_HasCost, CFunc::T(held, true));
        // The verdict comes from the shared currency check, not from comparing the held amount
        // shown above.
        affordable = UnitFormulas::GetCurrencyAmountCheck(data.costId, data.costValue);
    }
    SetText(label_Cost, CFunc::T(data.costValue, true));
    // Sets the colour in both cases, white or red. This is the only effect of affordable here; the
    // button stays usable.
    if (auto* l = label_Cost.get()) l->set_color(affordable ? engine::Color(1, 1, 1, 1) : engine::Color(1, 0, 0, 1));
}

// Sends the option's id, not the group's, since the option also fixes the currency and price.
// Without a socket the click does nothing.
void UIListitem_GuildWar_BuffActive::OnClick_Buy() {
    // Sent whatever the balance: the server decides.
    if (SocketManager* m = GuildUi::Socket()) GuildWarRequests::SendGuildBattleBuyBuff(*m, option.id);
}
