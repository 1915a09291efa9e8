#include "roads/SummonRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "battle/board/BoardPresenter.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UILabel.h"
#include "net/EconomyRequests.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "screens/shop/summon/UIPremiumRewardlPopup.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitPresentations.h"
#include "state/EventManager.h"
#include "state/ShopRecords.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the summon road

struct SummonRoadState {
    int32_t step = 0;
    int32_t presentations = 0;
    bool refused = false;  // the gem pull's refusal was answered
    bool ratesSeen = false;  // the unit banner's published chances were looked at
    bool premiumSeen = false;  // the premium reward was looked at
    bool spellInfoSeen = false;  // a spell-group card's details were looked at
    bool resultUnitSeen = false;  // a unit of the first result was looked at
    size_t soundsHeard = 0;  // the one-shots of the audio stand-in already reported
    bool shortOfGems = false;  // a pull asked for more gems than held: the road goes back and says so
    bool thirdLeftOut = false;  // neither the gems nor the tickets shown pay a third pull
    int64_t ticketsShown = 0;  // the summon tickets the screen showed last
    // The spell-group banner's single pull: its presentation walked (the book, the card turned),
    // a result row's spell read, the draw received; or left when the gold shown does not pay it.
    bool spellPulled = false, spellRowSeen = false, spellDone = false, spellLeft = false;
    // The first gem pull's question is cancelled once (nothing is pulled, the screen read), then
    // the same button is touched again and the question answered.
    bool declined = false, pulledAgain = false;
    std::string pullPath;  // the pull button touched last
};
SummonRoadState& SummonRoad() {
    static SummonRoadState s;
    return s;
}

// The summon tickets the summon screen shows beside the gems (those of the banner chosen); once
// the screen is closed, or on a banner paid without tickets, the count it showed last.
int64_t SummonTickets() {
    UISummonPopup* p = UISummonPopup::GetActive() ? UISummonPopup::GetInst() : nullptr;
    if (p && p->obj_Ticket.get() && p->obj_Ticket->activeSelf() && p->summonTicket.get()) {
        int64_t n = 0;
        bool any = false;
        for (const char c : p->summonTicket->text())
            if (c >= '0' && c <= '9') {
                n = n * 10 + (c - '0');
                any = true;
            }
        if (any) SummonRoad().ticketsShown = n;
    }
    return SummonRoad().ticketsShown;
}

// The number a label shows ("1,200" reads 1200); -1 when it shows none.
int64_t ShownNumber(const engine::ui::UILabel* label) {
    if (!label) return -1;
    int64_t n = 0;
    bool any = false;
    for (const char c : label->text())
        if (c >= '0' && c <= '9') {
            n = n * 10 + (c - '0');
            any = true;
        }
    return any ? n : -1;
}

// Whether the summon screen's wallet pays the pull whose price label is given, as the player
// reads them (a price or a wallet that shows no number is taken as paid: the server decides).
bool ShownWalletPays(bool ten) {
    UISummonPopup* p = UISummonPopup::GetActive() ? UISummonPopup::GetInst() : nullptr;
    UISummon_NormalTypeCom* n = p ? p->normalTypeUI.get() : nullptr;
    if (!n) return true;
    const int64_t price = ShownNumber(ten ? n->label_Price2.get() : n->label_Price1.get());
    const int64_t held = ShownNumber(p->gem.get());
    return price < 0 || held < 0 || held >= price;
}

// The spell presentation's driver while it shows.
UIGachaPlay_Spell* SpellDriver() {
    UIGacha_Spell* g = UIGacha_Spell::GetActive() ? UIGacha_Spell::GetInst() : nullptr;
    UIGachaPlay_Spell* d = g ? g->play.get() : nullptr;
    return d && d->gameObject()->activeSelf() ? d : nullptr;
}

// The summon screen is open and shown, no presentation or question is up and no pull is waiting.
bool SummonIdle() {
    return UISummonPopup::GetActive() && UISummonPopup::GetInst()->SelectInfo() && !UIGacha::IsInst() && !UIGacha_Spell::IsInst() &&
           !UICommon4Popup::GetActive() && !MessageOpen() && EconomyRequests::State().summon.empty();
}

}  // namespace

// From the lobby's summon button into the summon screen, the unit banner chosen, a gem pull
// after the day's question (cancelled once, nothing pulled, then asked again and answered for the
// rest of the day) whose presentation is walked card by
// card, a ticket pull, a gem ten-pull skipped to their result, each received; the unit banner's
// premium reward, a spell-group banner's card and its details; and back to the lobby.
// A refused gem pull's notice is answered and the same pull is made again on the same screen.
HeadlessScript::Script SummonRoadScript() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "summon-road";
    SummonRoad() = {};
    auto at = [](int32_t n) { return [n] { return SummonRoad().step == n; }; };
    // Every button of the road is touched (the window's mouse with --window); what the road
    // notes and its step go with the touch, before it lands.
    auto touch = [](std::string name, std::function<std::string()> target, int32_t times = 1) {
        HeadlessScript::Rule r{std::move(name), {}, times};
        r.target = std::move(target);
        return r;
    };
    auto driver = []() -> UIGachaPlay* {
        return UIGacha::GetActive() && UIGacha::GetInst()->play.get() && UIGacha::GetInst()->play->gameObject()->activeSelf()
                   ? UIGacha::GetInst()->play.get()
                   : nullptr;
    };
    auto knightSelected = [] {
        const auto info = UISummonPopup::GetActive() ? UISummonPopup::GetInst()->SelectInfo() : nullptr;
        return info && info->type == EUtil::GACHA_PRODUCT_TYPE::KNIGHT;
    };
    RetryFromState(s, SummonRoad);
    s.beforeClick = [driver](const std::string& r) {
        if (r == "summon: too few gems, no shop") {
            Say("summon-road: the pull asks for more gems than held: " + ScreenTexts("UICommonPopup"));
            SummonRoad().shortOfGems = true;
        } else if (r == "summon presentation: open the box") {
            Say("summon-road: the first card waits in its box");
        } else if (r == "summon presentation: the piece card's OK") {
            if (UIGachaPlay* d = driver(); d && d->CurrentComponent.get())
                if (auto* piece = dynamic_cast<GachaPlayComponent_UIGachaPiece*>(d->CurrentComponent.get()))
                    Say("summon-road: card " + std::to_string(d->CurrentGachaIndex) + " is a piece card of " +
                        LabelText(piece->label_ItemName.get()) + " (" + LabelText(piece->label_Rarity.get()) + ")");
        } else if (r == "summon presentation: tap the step") {
            if (UIGachaPlay* d = driver(); d && d->CurrentComponent.get())
                Say("summon-road: card " + std::to_string(d->CurrentGachaIndex) + " step " +
                    d->CurrentComponent->gameObject()->name());
        } else if (r == "summon: a gem pull") {
            SummonRoad().pullPath = "UISummonPopup/normalTypeUI/btn_OneSummon";
            UISummonPopup* p = UISummonPopup::GetInst();
            UISummon_NormalTypeCom* n = p->normalTypeUI.get();
            Say("summon-road: summon screen with " + std::to_string(p->Gachas.size()) + " banner(s), single pull \"" +
                n->label_Price1->text() + "\", ten-pull \"" + n->label_Price2->text() + "\", tickets " +
                std::to_string(SummonTickets()));
            SummonRoad().step = 2;
        } else if (r == "summon: close the chances") {
            UIProbabilityInfoPopup* p = UIProbabilityInfoPopup::GetInst();
            Say("summon-road: the chances of box " + std::to_string(p->ratioInfo) + ": " + std::to_string(p->rows.size()) +
                " row(s): " + ScreenTexts("UIProbabilityInfoPopup"));
            SummonRoad().ratesSeen = true;
        } else if (r == "summon: the day's question declined") {
            Say("summon-road: question \"" + UICommon4Popup::GetInst()->popupDesc + "\" cancelled");
            SummonRoad().declined = true;
        } else if (r == "summon: the pull again after the cancel") {
            UISummonPopup* p = UISummonPopup::GetInst();
            Say("summon-road: nothing pulled after the cancel: the screen shows \"" + (p->gem.get() ? p->gem->text() : std::string()) +
                "\" gems, tickets " + std::to_string(SummonTickets()) + "; the same pull again");
            SummonRoad().pulledAgain = true;
        } else if (r == "summon: the day's question") {
            Say("summon-road: question \"" + UICommon4Popup::GetInst()->popupDesc + "\"");
            if (SummonRoad().step == 2) SummonRoad().step = 3;
        } else if (r == "summon: a ticket pull") {
            Say("summon-road: tickets " + std::to_string(SummonTickets()) + " before the ticket pull");
            SummonRoad().step = 4;
        } else if (r == "summon: a gem ten-pull") {
            SummonRoad().pullPath = "UISummonPopup/normalTypeUI/btn_TenSummon";
            Say("summon-road: tickets " + std::to_string(SummonTickets()) + " after the ticket pull");
            SummonRoad().step = 5;
        } else if (r == "summon: a single pull, the ten-pull too dear") {
            SummonRoad().pullPath = "UISummonPopup/normalTypeUI/btn_OneSummon";
            UISummonPopup* p = UISummonPopup::GetInst();
            Say("summon-road: the ten-pull costs \"" + p->normalTypeUI->label_Price2->text() + "\", the screen shows \"" +
                (p->gem.get() ? p->gem->text() : std::string()) + "\" gems: a single pull for \"" +
                p->normalTypeUI->label_Price1->text() + "\" instead");
            SummonRoad().step = 5;
        } else if (r == "summon: the premium reward") {
            SummonTickets();  // the unit banner's tickets after its pulls, before another banner is chosen
            const UISummonPremiumCom* g = UISummonPopup::GetInst()->summonPremiumCom.get();
            Say("summon-road: premium points " + g->label_CurPoint->text() + " of " + std::to_string(g->PerSegment()));
        } else if (r == "summon: close the premium reward") {
            UIPremiumRewardlPopup* p = UIPremiumRewardlPopup::GetInst();
            const UIListItem_Goods* g = p->goods_Reward.get();
            Say("summon-road: the premium reward: " + (g ? g->label_Name->text() + " " + g->label_Amount->text() : std::string("none")));
            SummonRoad().premiumSeen = true;
        } else if (r == "summon: a spell card") {
            UISummon_SpellGroupConfirmTypeCom* g = UISummonPopup::GetInst()->spellGroupConfirmTypeUI.get();
            std::string cards;
            for (const auto& c : g->SpellCardCom)
                if (c.get() && c->gameObject()->activeSelf() && c->skillCard.get())
                    cards += (cards.empty() ? "" : ", ") + c->skillCard->label_Name->text();
            Say("summon-road: the spell-group banner's cards: " + cards);
        } else if (r == "summon: close the spell's details") {
            SkillInfoPressCom* info = UISummonPopup::GetInst()->spellGroupConfirmTypeUI->SkillInfoCom();
            Say("summon-road: the spell's details: " + info->label_SkillName->text());
            SummonRoad().spellInfoSeen = true;
        } else if (r == "summon presentation: close the result unit's details") {
            UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst();
            Say("summon-road: the result row's unit: " + LabelText(p->label_Name.get()));
            SummonRoad().resultUnitSeen = true;
        } else if (r == "summon: a spell pull") {
            UISummon_SpellGroupConfirmTypeCom* g = UISummonPopup::GetInst()->spellGroupConfirmTypeUI.get();
            Say("summon-road: the spell pull for \"" + LabelText(g->label_Price1.get()) + "\" with " +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " gold held");
            SummonRoad().spellPulled = true;
        } else if (r == "spell presentation: turn the card") {
            UIGachaPlay_Spell* d = SpellDriver();
            Say("summon-road: the spell book opened, " + std::to_string(d ? d->GachaRewards.size() : 0) + " card(s) face down");
        } else if (r == "spell presentation: close the spell's information") {
            UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
            Say("summon-road: the spell result row's spell: " + LabelText(p->label_SkillName.get()));
            SummonRoad().spellRowSeen = true;
        } else if (r == "spell presentation: receive") {
            UIGachaPlay_Spell* d = SpellDriver();
            // The first row as drawn: a new spell's name, level and cost in picture digits, or
            // the pieces drawn.
            engine::GameObject* first = d && d->UIResult.get() && !d->UIResult->obj_Items.empty() ? d->UIResult->obj_Items.front().get() : nullptr;
            if (auto* row = first ? first->GetComponent<UIListItem_Spell_Summon>() : nullptr) {
                std::string cost;
                if (UIImageNumberFont* font = row->label_Skill_aPoint)
                    for (const auto& slot : font->spr_Number)
                        if (slot.get() && slot->gameObject()->activeSelf() && slot->spriteName().rfind(font->SpriteKey, 0) == 0)
                            cost += slot->spriteName().substr(font->SpriteKey.size());
                Say("summon-road: the spell result row: " + LabelText(row->label_SkillName) + ", level " +
                    LabelText(row->lbl_Level) + ", cost " + (cost.empty() ? "not drawn" : cost));
            } else if (auto* pieces = first ? first->GetComponent<UIListItem_Spell_Summon_Piece>() : nullptr) {
                Say("summon-road: the spell result row: pieces of " + LabelText(pieces->label_SkillName) + " " +
                    LabelText(pieces->lbl_Num));
            }
            Say("summon-road: spell result of " + std::to_string(d && d->UIResult.get() ? d->UIResult->obj_Items.size() : 0) +
                " row(s) received");
            SummonRoad().spellDone = true;
        } else if (r == "summon: back to the lobby") {
            if (!SummonRoad().declined) Say("summon-road: no gem pull asked the day's question: nothing to cancel");
            SummonRoad().step = 6;
        } else if (r == "lobby: summon") {
            SummonRoad().step = 1;
        } else if (r == "notice: ok" && SummonRoad().step == 3 && SummonRoad().presentations == 0) {
            Say("summon-road: the pull was refused: " + ScreenTexts("UICommonPopup"));
            SummonRoad().refused = true;
        } else if (r == "summon: the gem pull again") {
            Say("summon-road: the refused pull is made again, tickets " + std::to_string(SummonTickets()));
        }
        if (r != "summon presentation: receive" || !UIGacha::IsInst()) return;
        // Tickets held pay the single pull before gems: no question was asked, the ten-pull asks it.
        if (SummonRoad().step == 2) {
            Say("summon-road: the single pull was paid with tickets, no question asked");
            SummonRoad().step = 3;
        }
        if (UIGacha::GetInst()->play->UIResult.get())
            Say("summon-road: result of " + std::to_string(UIGacha::GetInst()->play->UIResult->obj_Items.size()) + " row(s)");
        std::string shakes;
        for (const auto& [amount, seconds] : UIGacha::GetInst()->play->shakes)
            shakes += (shakes.empty() ? "" : ", ") + base::CsFormat::Format("{0}/{1}s", amount, seconds);
        Say("summon-road: effect camera shakes " + (shakes.empty() ? std::string("none") : shakes));
        // What the audio stand-in played since the last presentation, and the music meanwhile.
        std::string sounds;
        const auto& heard = engine::Audio::OneShotSource()->oneShots();
        for (size_t i = SummonRoad().soundsHeard; i < heard.size(); ++i)
            if (heard[i].clip && heard[i].clip->name.starts_with("Fx_Gacha"))
                sounds += (sounds.empty() ? "" : ", ") + heard[i].clip->name;
        SummonRoad().soundsHeard = heard.size();
        SoundManager* music = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
        Say("summon-road: sounds " + (sounds.empty() ? std::string("none") : sounds) + "; music " +
            (music ? std::string(SoundManager::TrackName(music->CurrentPlaySound())) : std::string("none")));
        Say("summon-road: presentation of " + std::to_string(UIGacha::GetInst()->play->GachaRewards.size()) + " card(s) received");
        ++SummonRoad().presentations;
    };
    // The first presentation is walked card by card (its box opened, each step tapped); the
    // later ones are skipped to their result.
    std::erase_if(s.rules, [](const HeadlessScript::Rule& r) { return r.name == "summon presentation: skip"; });
    auto when = [](std::function<bool()> holds, std::string path) {
        return [holds = std::move(holds), path = std::move(path)] { return holds() ? path : std::string(); };
    };
    std::vector<HeadlessScript::Rule> rules;
    rules.push_back(touch("summon presentation: open the box", when([driver] {
        UIGachaPlay* d = driver();
        return d && SummonRoad().presentations == 0 && d->waitingBox;
    }, "UIGacha/UIGachaPlay/Box/btn_Enter")));
    // The first presentation's portal is entered by a tap on it; a piece card is closed by its OK.
    auto firstStep = [driver]() -> GachaPlayComponent* {
        UIGachaPlay* d = driver();
        GachaPlayComponent* step = d ? d->CurrentComponent.get() : nullptr;
        return SummonRoad().presentations == 0 && step && !step->IsEnd && step->gameObject()->activeInHierarchy() &&
                       step->currentTime > 0.3f && !d->waitingBox
                   ? step
                   : nullptr;
    };
    rules.push_back(touch("summon presentation: enter the portal", when([firstStep] {
        return dynamic_cast<GachaPlayComponent_UIGachaArtwork*>(firstStep()) != nullptr;
    }, "UIGacha/UIGachaPlay/UIGachaArtwork/Artwork")));
    rules.push_back(touch("summon presentation: the piece card's OK", when([firstStep] {
        return dynamic_cast<GachaPlayComponent_UIGachaPiece*>(firstStep()) != nullptr;
    }, "UIGacha/UIGachaPlay/UIGachaPiece/btn_Exit"), 10));
    rules.push_back(touch("summon presentation: tap the step", when([driver] {
        UIGachaPlay* d = driver();
        GachaPlayComponent* step = d ? d->CurrentComponent.get() : nullptr;
        return SummonRoad().presentations == 0 && step && step->TouchPossible && !step->IsEnd &&
               step->gameObject()->activeInHierarchy() && step->currentTime > 0.3f && !d->waitingBox;
    }, "UIGacha/UIGachaPlay/btn_Next"), 40));
    rules.push_back(touch("summon presentation: skip to the result", when([driver] {
        UIGachaPlay* d = driver();
        return d && SummonRoad().presentations > 0 && d->obj_Skip.get() && d->obj_Skip->activeInHierarchy();
    }, "UIGacha/UIGachaPlay/obj_Skip"), 20));
    rules.push_back(touch("lobby: summon", when([at] { return at(0)() && InLobby(); }, "UIDown/Btn_Gacha")));
    // The unit banner is chosen when another one is shown first.
    rules.push_back(touch("summon: the unit banner", when([at, knightSelected] {
        if (!at(1)() || !SummonIdle() || knightSelected()) return false;
        for (const auto& r : UISummonPopup::GetInst()->_nitems)
            if (r.get() && r->gameObject()->activeInHierarchy())
                return r->_data && r->_data->type == EUtil::GACHA_PRODUCT_TYPE::KNIGHT;
        return false;
    }, "ListItem_Summon_Normal/btn_Row")));
    // The unit banner's chances are looked at before pulling.
    rules.push_back(touch("summon: the chances", when([at, knightSelected] {
        return at(1)() && SummonIdle() && knightSelected() && !SummonRoad().ratesSeen && !UIProbabilityInfoPopup::GetActive();
    }, "UISummonPopup/normalTypeUI/btn_RateInfo")));
    rules.push_back(touch("summon: close the chances", when([at] {
        return at(1)() && UIProbabilityInfoPopup::GetActive() && !MessageOpen();
    }, "UIProbabilityInfoPopup/btn_Exit")));
    rules.push_back(touch("summon: a gem pull", when([at, knightSelected] {
        return at(1)() && SummonIdle() && knightSelected() && SummonRoad().ratesSeen && !UIProbabilityInfoPopup::GetActive();
    }, "UISummonPopup/normalTypeUI/btn_OneSummon")));
    // The question is answered for the rest of the day: its box ticked, then yes.
    // Asked of the first gem pull: the single one, or the ten-pull when tickets paid the singles.
    auto asking = [at] { return (at(2)() || at(5)()) && UICommon4Popup::GetActive(); };
    rules.push_back(touch("summon: the day's question declined", when([asking] {
        return asking() && !SummonRoad().declined;
    }, "UICommon4Popup/btn_No")));
    rules.push_back(touch("summon: the pull again after the cancel", [at] {
        const auto& run = SummonRoad();
        return (at(2)() || at(5)()) && SummonIdle() && run.declined && !run.pulledAgain ? run.pullPath : std::string();
    }));
    rules.push_back(touch("summon: not again today", when([asking] {
        return asking() && UICommon4Popup::GetInst()->toggleCheck.get() &&
               !UICommon4Popup::GetInst()->toggleCheck->value();
    }, "UICommon4Popup/toggleCheck")));
    rules.push_back(touch("summon: the day's question", when([asking] {
        return asking() &&
               (!UICommon4Popup::GetInst()->toggleCheck.get() || UICommon4Popup::GetInst()->toggleCheck->value());
    }, "UICommon4Popup/btn_Yes")));
    rules.push_back(touch("summon: the gem pull again", when([at] {
        return at(3)() && SummonIdle() && SummonRoad().refused && SummonRoad().presentations == 0;
    }, "UISummonPopup/normalTypeUI/btn_OneSummon")));
    rules.push_back(touch("summon: a ticket pull", when([at] { return at(3)() && SummonIdle() && SummonRoad().presentations > 0; },
                                                      "UISummonPopup/normalTypeUI/btn_OneSummon")));
    rules.push_back(touch("summon: a gem ten-pull", when([at] {
        return at(4)() && SummonIdle() && SummonRoad().presentations > 1 && ShownWalletPays(true);
    }, "UISummonPopup/normalTypeUI/btn_TenSummon")));
    // A ten-pull dearer than the gems the screen shows: the single pull the wallet pays instead.
    rules.push_back(touch("summon: a single pull, the ten-pull too dear", when([at] {
        return at(4)() && SummonIdle() && SummonRoad().presentations > 1 && !ShownWalletPays(true) &&
               (ShownWalletPays(false) || SummonTickets() > 0);
    }, "UISummonPopup/normalTypeUI/btn_OneSummon")));
    // Nothing shown pays a third pull (an account that has spent its gems and tickets on earlier
    // days): the road says so and goes on to the banners' other panels with the two pulls made.
    HeadlessScript::Rule noThird{"summon: no third pull paid", {}, 1};
    noThird.when = [at] {
        return at(4)() && SummonIdle() && SummonRoad().presentations > 1 && !ShownWalletPays(true) && !ShownWalletPays(false) &&
               SummonTickets() <= 0;
    };
    noThird.act = [] {
        UISummonPopup* p = UISummonPopup::GetInst();
        Say("summon-road: the screen shows \"" + (p->gem.get() ? p->gem->text() : std::string()) +
            "\" gems and no ticket, short of the single pull's \"" + p->normalTypeUI->label_Price1->text() +
            "\": no third pull");
        SummonRoad().thirdLeftOut = true;
        SummonRoad().step = 5;
    };
    rules.push_back(noThird);
    // After the pulls: the premium reward is looked at, then a spell-group card and its details.
    auto groupPanel = []() -> UISummon_SpellGroupConfirmTypeCom* {
        const auto info = UISummonPopup::GetActive() ? UISummonPopup::GetInst()->SelectInfo() : nullptr;
        return info && info->type == EUtil::GACHA_PRODUCT_TYPE::SPELL_GROUP_CONFIRM
                   ? UISummonPopup::GetInst()->spellGroupConfirmTypeUI.get()
                   : nullptr;
    };
    auto pulled = [at] { return at(5)() && SummonIdle() && (SummonRoad().presentations > 2 || SummonRoad().thirdLeftOut); };
    // The gauge is read once its fill has come to rest, as a player sees it.
    rules.push_back(touch("summon: the premium reward", when([pulled, knightSelected] {
        const UISummonPremiumCom* gauge = UISummonPopup::GetActive() ? UISummonPopup::GetInst()->summonPremiumCom.get() : nullptr;
        return pulled() && knightSelected() && !SummonRoad().premiumSeen && !UIPremiumRewardlPopup::GetActive() && gauge &&
               !gauge->isValueChangePlay;
    }, "UISummonPopup/summonPremiumCom/btn_RewardReview")));
    rules.push_back(touch("summon: close the premium reward", when([at] {
        return at(5)() && UIPremiumRewardlPopup::GetActive() && !MessageOpen();
    }, "UIPremiumRewardlPopup/btn_Exit")));
    rules.push_back(touch("summon: the spell-group banner", when([pulled, groupPanel] {
        return pulled() && SummonRoad().premiumSeen && !UIPremiumRewardlPopup::GetActive() && !groupPanel();
    }, "ListItem_Summon_Banner/btn_Row")));
    rules.push_back(touch("summon: a spell card", when([pulled, groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        return pulled() && g && !g->SelectGachaProduct() && !SummonRoad().spellInfoSeen;
    }, "SpellCard_1/skillCard/btn_SkillCard")));
    rules.push_back(touch("summon: the spell's details", when([pulled, groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        return pulled() && g && g->SelectGachaProduct() && !g->SkillInfoShown() && !SummonRoad().spellInfoSeen;
    }, "SpellCard_1/btn_Info")));
    rules.push_back(touch("summon: close the spell's details", when([pulled, groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        return pulled() && g && g->SkillInfoShown();
    }, "spellGroupConfirmTypeUI/skillInfoCom/btn_Close")));
    // The chosen spell's single pull, where the gold the player holds pays its price.
    auto spellPrice = [groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        return g ? ShownNumber(g->label_Price1.get()) : -1;
    };
    auto spellReady = [pulled, groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        const auto& run = SummonRoad();
        return pulled() && run.spellInfoSeen && g && g->SelectGachaProduct() && !g->SkillInfoShown() && !run.spellPulled &&
               !run.spellLeft && g->btn_OneSummon.get() && g->btn_OneSummon->activeInHierarchy();
    };
    rules.push_back(touch("summon: a spell pull", when([spellReady, spellPrice] {
        const int64_t price = spellPrice();
        return spellReady() && price >= 0 && price <= PlayerCurrency(EUtil::CurrencyType::Gold);
    }, "UISummonPopup/spellGroupConfirmTypeUI/btn_OneSummon")));
    HeadlessScript::Rule spellLeft{"summon: no spell pull paid", {}, 1};
    spellLeft.when = [spellReady, spellPrice] {
        const int64_t price = spellPrice();
        return spellReady() && (price < 0 || price > PlayerCurrency(EUtil::CurrencyType::Gold));
    };
    spellLeft.act = [groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        Say("summon-road: the spell pull costs \"" + LabelText(g ? g->label_Price1.get() : nullptr) + "\", the player holds " +
            std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " gold: no spell pull");
        SummonRoad().spellLeft = true;
    };
    rules.push_back(spellLeft);
    // Its presentation: the book opened by a tap, the card turned, a result row's spell read.
    rules.push_back(touch("spell presentation: tap the book", when([] {
        UIGachaPlay_Spell* d = SpellDriver();
        GachaPlayComponent* step = d ? d->CurrentComponent.get() : nullptr;
        return d && step && step == d->com_SpellBook.get() && step->TouchPossible && !step->IsEnd &&
               step->gameObject()->activeInHierarchy() && step->currentTime > 0.3f;
    }, "UIGacha_Spell/UIGachaPlay/btn_Next"), 3));
    rules.push_back(touch("spell presentation: turn the card", when([] {
        UIGachaPlay_Spell* d = SpellDriver();
        GachaPlayComponent_SpellOpen* table = d ? d->com_SpellOpen.get() : nullptr;
        return table && table->gameObject()->activeInHierarchy() && table->obj_CardOne.get() && table->obj_CardOne->activeSelf() &&
               table->One.get() && !table->One->IsOpen && !table->IsAllOpenProc();
    }, "UIGacha_Spell/UIGachaPlay/SpellOpen/obj_CardOne/Card/obj_Back")));
    rules.push_back(touch("spell presentation: open all the cards", when([] {
        UIGachaPlay_Spell* d = SpellDriver();
        GachaPlayComponent_SpellOpen* table = d ? d->com_SpellOpen.get() : nullptr;
        return table && table->gameObject()->activeInHierarchy() && table->obj_CardTen.get() && table->obj_CardTen->activeSelf() &&
               !table->IsAllOpenProc();
    }, "UIGacha_Spell/UIGachaPlay/SpellOpen/obj_OpenBtn")));
    rules.push_back(touch("spell presentation: a result row's spell", [] {
        UIGachaPlay_Spell* d = SpellDriver();
        if (!d || !d->ResultShown() || SummonRoad().spellRowSeen || UISpellInfoShowPopup::GetActive() || !d->UIResult.get() ||
            d->UIResult->obj_Items.empty() || !d->UIResult->obj_Items.front().get())
            return std::string();
        return "UIGacha_Spell/UIGachaPlay/UIResult/grid_Item/" + d->UIResult->obj_Items.front()->name() + "/btn_Info";
    }));
    rules.push_back(touch("spell presentation: close the spell's information", when([] {
        return UISpellInfoShowPopup::GetActive() && UIGacha_Spell::IsInst() && !SummonRoad().spellRowSeen && !MessageOpen();
    }, "UISpellInfoShowPopup/btn_Exit")));
    rules.push_back(touch("spell presentation: receive", when([] {
        UIGachaPlay_Spell* d = SpellDriver();
        return d && d->ResultShown() && SummonRoad().spellRowSeen && !UISpellInfoShowPopup::GetActive();
    }, "UIGacha_Spell/UIGachaPlay/UIResult/type_Receive/btn_Receive")));
    rules.push_back(touch("summon: back to the lobby", when([pulled, groupPanel] {
        UISummon_SpellGroupConfirmTypeCom* g = groupPanel();
        const auto& run = SummonRoad();
        return pulled() && run.spellInfoSeen && g && !g->SkillInfoShown() && (run.spellDone || run.spellLeft);
    }, "UISummonPopup/gTop/btn_Exit")));
    // A pull that costs more gems than the account holds (one that has pulled before) asks
    // whether to go to the gem shop: the road declines, goes back to the lobby and says why it
    // ends there. Ahead of the login's rule that answers every question yes.
    HeadlessScript::Rule shortOfGems{"summon: too few gems, no shop", {}, 1};
    shortOfGems.target = [] {
        const bool asked = UISummonPopup::GetActive() && UICommonPopup::GetActive() && UICommonPopup::GetInst()->twoConfirm.get() &&
                           UICommonPopup::GetInst()->twoConfirm->activeInHierarchy();
        return asked ? std::string("UICommonPopup/twoConfirm/btn_No") : std::string();
    };
    s.rules.insert(s.rules.begin(), shortOfGems);
    // The first result's unit row is looked at (its detail over the hidden presentation, which
    // comes back when the detail closes) before the draw is received: ahead of the receive rule.
    std::vector<HeadlessScript::Rule> first;
    first.push_back(touch("summon presentation: a result row's unit", [driver]() -> std::string {
        UIGachaPlay* d = driver();
        if (!d || SummonRoad().presentations != 0 || SummonRoad().resultUnitSeen || UIChInfoShowPopup::GetActive() ||
            !d->ResultShown() || !d->UIResult.get())
            return {};
        for (const auto& o : d->UIResult->obj_Items)
            if (GameObject* row = o.get(); row && (row->GetComponent<UIListItem_Ch_Summon>() || row->GetComponent<UIListItem_Piece>()))
                return "UIResult/grid_Item/" + row->name() + "/btn_Info";
        return {};
    }));
    first.push_back(touch("summon presentation: close the result unit's details", when([] {
        return UIChInfoShowPopup::GetActive() && UIGacha::IsInst() && !SummonRoad().resultUnitSeen && !MessageOpen();
    }, "UIChInfoShowPopup/btn_Exit")));
    s.rules.insert(s.rules.begin(), first.begin(), first.end());
    rules.push_back(touch("summon: back to the lobby, too few gems", when([] {
        return SummonRoad().shortOfGems && UISummonPopup::GetActive() && !MessageOpen() && !UIGacha::IsInst();
    }, "UISummonPopup/gTop/btn_Exit")));
    s.rules.insert(s.rules.end(), rules.begin(), rules.end());
    s.unavailable = [] {
        if (!SummonRoad().shortOfGems || !InLobby() || UISummonPopup::IsInst()) return std::string();
        return "the account holds " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " gems and " +
               std::to_string(SummonTickets()) + " tickets, too few for the pull";
    };
    s.goal = [] { return SummonRoad().step == 6 && InLobby() && !UISummonPopup::IsInst(); };
    s.goalText = "back in the lobby after three summons";
    s.goalReport = [] {
        const qoTables* t = Tables();
        if (!t || !t->Userinfo) return LobbyReport();
        const int64_t pieces = t->GetItemCount(EUtil::ItemType::UnitPiece, 1002);
        SoundManager* music = Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
        return LobbyReport() + "; gems " + std::to_string(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem)) +
               ", tickets " + std::to_string(SummonTickets()) + ", unit 1002 pieces " + std::to_string(pieces) + "; music " +
               (music ? std::string(SoundManager::TrackName(music->CurrentPlaySound())) : std::string("none"));
    };
    return s;
}

}  // namespace RoadKit
