/*
 * Plays a unit summon from the drawn entries to the result screen and connects it to the lobby's
 * steps and the socket calls. UIGacha::Play covers the summon screen and hands entries, product
 * and step to the UIGachaPlay driver. The driver's coroutines run the intro, then one card after
 * another by index, and finish in Result, whose buttons return to the driver for a redraw or for
 * End. Taps and coroutines meet in CurrentComponent, currentProc and SkipGachaReward, so a
 * coroutine clears currentProc before it moves on. Ending the draw also ends the lobby step, once,
 * guarded by the ended flag.
 */
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/ShopOpeners.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "engine/Camera.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "ui/widgets/UIShakeEffect.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/summon/SummonPresentation.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/shop/summon/UIUSuggestionPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/ItemInfo.h"
#include "state/LobbyEvents.h"
#include "tutorial/TutorialController.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "story/StoryVideos.h"

using engine::GameObject;
using engine::ui::Build;
using PT = EUtil::GachaPlayType;

namespace {

// Builds the whole popup in code and fills the driver's fields. The order of the step lists is a
// contract with the coroutines, which address steps by position: FirstCom holds artwork, opening
// and count board at 0, 1 and 2; SecondCom holds box, flash and Legend effect at 0, 1 and 2.
void BuildGacha(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 120);
    auto* p = root.AddComponent<UIGacha>();
    Build::Collider(Build::Sprite(root, "BG", "gacha_bg", 4000, 4000, 0));
    GameObject* driverGo = Build::Child(root, "UIGachaPlay");
    auto* d = driverGo->AddComponent<UIGachaPlay>();
    p->play = d;
    d->subVideo = driverGo->AddComponent<engine::VideoPlayer>();
    d->subVideo->playOnAwake = false;
    d->subVideo->source = engine::VideoSource::Url;
    d->fxCamera = Build::Child(*driverGo, "fxCamera");
    d->fxCamera->AddComponent<engine::Camera>()->orthographic = true;
    d->fxCamera->AddComponent<ShakeTool>();
    // Stays off until PlayStart shows it.
    d->fxCamera->SetActive(false);
    // The tap area under every step: a tap ends the step on screen.
    Build::Button(*driverGo, "btn_Next", "", d, &UIGachaPlay::OnClick_Next, 1280, 720, 1);
    // The intro: the summon's artwork (the portal), the opening, the count board of the draw.
    GachaPlayComponent_UIGachaArtwork* artwork = GachaPlayComponent_UIGachaArtwork::Make(*driverGo);
    artwork->gameObject()->SetActive(false);
    d->FirstCom.emplace_back(artwork);
    d->FirstCom.emplace_back(GachaPlayComponent::MakeTimed(*driverGo, "Intro_Open", 1.0f));
    GachaPlayComponent* count = GachaPlayComponent::MakeTimed(*driverGo, "Intro_Count", 1.5f);
    count->GachaPlay.push_back({EUtil::Rarity::Normal, "Gacha_Count", 1.5f, {}});
    d->FirstCom.emplace_back(count);
    // The first card's closed box (a tap on it opens the card), the rarity flash, the Legend effect.
    GachaPlayComponent* box = GachaPlayComponent::MakeTimed(*driverGo, "Box", 1.0f);
    box->PlayTime = false;
    // Keeps the full-screen tap area from ending the box: OnClick_Next ignores a step with this
    // flag off, so only btn_Enter leads on to the card.
    box->TouchPossible = false;
    auto* enter = Build::Button(*box->gameObject(), "btn_Enter", "", d, &UIGachaPlay::OnClick_EnterBox, 400, 400, 5);
    Build::Sprite(*enter->gameObject(), "box", "gacha_box", 300, 300, 6);
    // The box in the first card's rarity: its colour and its word.
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend}) {
        const std::string word(base::EnumName(r));
        GameObject* look = Build::Child(*box->gameObject(), "Box_" + word);
        Build::Sprite(*look, "glow", "gacha_box_" + word, 440, 440, 4);
        Build::At(Build::Label(*look, "label_Rarity", word, 32, 400), {0, -270, 0})->set_depth(7);
        look->SetActive(false);
        box->GachaPlay.push_back({r, "", 1.0f, look});
    }
    d->SecondCom.emplace_back(box);
    GachaPlayComponent* flash = GachaPlayComponent::MakeTimed(*driverGo, "Flash", 0.6f);
    for (auto [r, name] : {std::pair{EUtil::Rarity::Normal, "Gacha_Flash_Normal"}, {EUtil::Rarity::Rare, "Gacha_Flash_Rare"},
                           {EUtil::Rarity::Hero, "Gacha_Flash_Hero"}, {EUtil::Rarity::Legend, "Gacha_Flash_Legend"}})
        flash->GachaPlay.push_back({r, name, r == EUtil::Rarity::Legend ? 1.2f : 0.6f, {}});
    d->SecondCom.emplace_back(flash);
    GachaPlayComponent* legend = GachaPlayComponent::MakeTimed(*driverGo, "Legend", 1.5f);
    legend->GachaPlay.push_back({EUtil::Rarity::Legend, "Gacha_Legend", 1.5f, {}});
    d->SecondCom.emplace_back(legend);
    d->obj_Skip = Build::At(Build::Button(*driverGo, "obj_Skip", "Skip", d, &UIGachaPlay::OnClick_Skip, 160, 60, 140), {540, 300, 0})
                      ->gameObject();
    // Over every step (their panels stand at 125 and 130, some with a full-screen tap area), under
    // the result: the skip takes a tap whatever step is on screen.
    Build::Panel(*d->obj_Skip.get(), 140);
    d->Sound1 = SummonSounds::Make(*driverGo, "Sound1", SummonSounds::kIntro);
    d->Sound2 = SummonSounds::Make(*driverGo, "Sound2", SummonSounds::kFlash);
    d->Sound3 = SummonSounds::Make(*driverGo, "Sound3", SummonSounds::kFlashLegend);
    // The result screen.
    GameObject* resultGo = Build::Child(*driverGo, "UIResult");
    Build::Panel(*resultGo, 150);
    auto* r = resultGo->AddComponent<UIGachaResult>();
    d->UIResult = r;
    Build::Collider(Build::Sprite(*resultGo, "BG", "gacha_result_bg", 1280, 720, 0));
    r->grid_Item = Build::At(Build::Grid(*resultGo, "grid_Item", 150, 170, 5), {-300, 180, 0});
    r->type_Reset = Build::Child(*resultGo, "type_Reset");
    auto* reset = Build::At(Build::Button(*r->type_Reset, "btn_Reset", "", r, &UIGachaResult::OnClick_Reset, 240, 80, 6), {-150, -280, 0});
    r->label_Reset = Build::Label(*reset->gameObject(), "label_Reset", "", 22, 220);
    r->type_Complete = Build::Child(*resultGo, "type_Complete");
    Build::At(Build::Button(*r->type_Complete, "btn_Complete", "OK", r, &UIGachaResult::OnClick_Complete, 240, 80, 6), {150, -280, 0});
    r->type_Receive = Build::Child(*resultGo, "type_Receive");
    Build::At(Build::Button(*r->type_Receive, "btn_Receive", "OK", r, &UIGachaResult::OnClick_Complete, 240, 80, 6), {0, -280, 0});
    r->obj_suggestionBtn =
        Build::At(Build::Button(*resultGo, "obj_suggestionBtn", qoLocalization::Get("Txt_Recommend"), r,
                                &UIGachaResult::OnClick_Suggestion, 180, 60, 6), {450, -280, 0})
            ->gameObject();
    r->resultSound = SummonSounds::Make(*resultGo, "resultSound", SummonSounds::kResult);
    r->tr_Mileage = Build::At(Build::Child(*resultGo, "tr_Mileage"), {-450, -256, 0});
    // Must start hidden: ResultShown reads this object's active flag, and Result returns early
    // while it is set.
    resultGo->SetActive(false);
}

// Gives null when no popup exists, so callers check the result. The buttons and hooks look the
// driver up at the moment they run instead of keeping a pointer to one that may be gone.
UIGachaPlay* OpenDriver() {
    UIGacha* g = UIGacha::IsInst() ? UIGacha::GetInst() : nullptr;
    return g ? g->play.get() : nullptr;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGacha, BuildGacha);

// ---- the draw ----

std::optional<std::vector<GachaEntry>> UIGacha::ReadEntries(const SocketJSONObject::Ptr& list) {
    try {
        const auto rewards = qoDB::InGameReward::GetInGameRewards(list);
        // No rewards is a valid empty draw and still plays through to its end. Only a list that
        // throws while being read gives nullopt, on which callers end their step or drop the call.
        if (!rewards) return std::vector<GachaEntry>{};
        return qoDB::GachaItemInfo::GetGachaItemInfos(*rewards);
    } catch (const std::exception& e) {
        Debug::Log(std::string("UIGacha: the draw cannot be shown: ") + e.what(), DLogType::Error);
        return std::nullopt;
    }
}

void UIGacha::Play(std::vector<GachaEntry> entries, EUtil::GachaPlayType type, bool resetable, int32_t product,
                   std::weak_ptr<CustomEvent> step, SocketJSONObject::Ptr comments) {
    // The summon screen waits hidden until the presentation ends.
    SummonPresentation::CoverSummonScreen();
    std::shared_ptr<CustomEvent> event = step.lock();
    // The driver ends the step (EndEvent); the popup does not hold it.
    UILobbyEventPopupBase::SetActive(true, std::weak_ptr<CustomEvent>{});
    UIGachaPlay* d = OpenDriver();
    if (!d) return;
    // EndEvent leaves the driver's object switched off, so it is switched on before PlayStart
    // starts a coroutine on it.
    d->gameObject()->SetActive(true);
    d->PlayStart(std::move(entries), resetable, product, std::move(event), type, std::move(comments));
}

// In the summon tutorial the key does nothing. Otherwise it acts as the OK button once the result
// is up, and as the Skip button before that.
bool UIGacha::EscapeCloseEvent() {
    // The back key skips, or on the result keeps the draw; it never closes the screen itself.
    if (Tutorial::TutorialController::IsTutorial_Type(EUtil::TutorialType::GACHA)) return false;
    if (UIGachaPlay* d = play.get()) {
        if (d->ResultShown())
            d->End();
        else
            d->OnClick_Skip();
    }
    return false;
}

// The step is ended first, even when a newer presentation has replaced this one. The return after
// it then keeps the summon screen covered and the bundle loaded for the newer one, as happens when
// a redraw opens while the old popup is still closing.
void UIGacha::OnDestroyAfter() {
    SummonPresentation::EndStepOnClose(play.get(), IsClosing());
    if (UIGacha::GetInst() && UIGacha::GetInst() != this) return;  // a new presentation took over
    SummonPresentation::UncoverSummonScreen(false);
    // The summon clip and the screen's assets are not kept once the presentation is gone.
    if (UIGachaPlay* d = play.get()) d->SetSubVideoStop();
    CFunc::UnLoadBundle("lobby_uigacha");
}

// ---- the driver ----

void UIGachaPlay::PlayStart(std::vector<GachaEntry> rewards, bool resetable, int32_t product,
                            std::shared_ptr<CustomEvent> event, EUtil::GachaPlayType playType,
                            SocketJSONObject::Ptr commendList) {
    // Sets up the driver for this draw before anything plays, then picks one of three starts by
    // play type: straight to the result, straight to the cards, or the full intro.
    UIGacha::SetLobbyBack(true);
    music.Enter();
    CurrentComponent = nullptr;
    gachaPlayType = playType;
    CurrentGachaIndex = 0;
    GachaRewards = std::move(rewards);
    productID = product;
    isResetable = resetable;
    ev = std::move(event);
    ended = false;
    waitingBox = false;
    // The redraw countdown starts here and not at the result: Update lowers it while the cards
    // play, so a long presentation may leave little or none of it.
    currentTIme = showLimitTime;
    if (UIResult.get()) {
        UIResult->CommendList = std::move(commendList);
        // Any value of 1 or more makes OnClick_Reset refuse taps until Update writes the seconds
        // really left.
        UIResult->time = 10;
    }
    engine::Show(fxCamera, true);
    targetRarity = EUtil::Rarity::Normal;
    targetCount_normal = targetCount_hero = 0;
    HideSteps();
    if (UIResult.get()) UIResult->gameObject()->SetActive(false);
    // The best rarity counts every unit, pieces included, but the two totals count only whole
    // units. A new Hero, a new Rare and a Legend in pieces give targetRarity Legend, one hero and
    // one normal.
    for (const auto& e : GachaRewards) {
        if (!e || !e->Item) continue;
        const auto row = UnitDataBase::GetUnitMetaData(e->Item->ItemID);
        const EUtil::Rarity r = row ? row->Rarity : EUtil::Rarity::None;
        targetRarity = std::max(targetRarity, r);
        if (e->IsPiece) continue;
        if (r >= EUtil::Rarity::Hero)
            ++targetCount_hero;
        else
            ++targetCount_normal;
    }
    if (playType == PT::OnlyResult) return Result();
    // The types that are neither Normal nor OnlyResult have no intro: they begin with the first
    // card and can be skipped from the start.
    if (playType != PT::Normal) {
        engine::Show(obj_Skip, true);
        return NextGacha();
    }
    engine::Show(obj_Skip, false);
    currentProc = StartCoroutine(GachaPlayRoutine());
}

// Only hides. Slots may be null because the intro steps and the box are destroyed once they have
// played.
void UIGachaPlay::HideSteps() {
    for (auto& s : FirstCom)
        if (s.get()) s->gameObject()->SetActive(false);
    for (auto& s : SecondCom)
        if (s.get()) s->gameObject()->SetActive(false);
}

// Clears the handle as well, so that a later stop does not act on a routine that is already
// finished.
void UIGachaPlay::StopProc() {
    StopCoroutine(currentProc);
    currentProc = {};
}

engine::Routine UIGachaPlay::GachaPlayRoutine() {
    for (size_t i = 0; i < FirstCom.size() && i < 3; ++i) {
        // Held through a Ref because the step can be destroyed while the routine waits; the Ref
        // then reads null and the checks below pass over it.
        engine::Ref<GachaPlayComponent> step = FirstCom[i];
        if (!step.get()) continue;
        if (i == 1) SummonSounds::Play(Sound1.get());
        // Only the count board needs the draw's best rarity and totals; the artwork and the
        // opening play the same for any draw.
        if (i == 2)
            step->Play(targetRarity, targetCount_normal, targetCount_hero);
        else
            step->Play();
        co_await WaitGacha(step.get());
        if (step.get()) {
            step->gameObject()->SetActive(false);
            engine::Object::Destroy(step->gameObject());
        }
    }
    currentProc = {};  // this routine is ending: a stop from here on must not reach it
    NextGacha();
}

// Chooses the next card and starts its coroutine, or finishes when none is left. Before a skip the
// cards come from the draw by rising Index; after a skip they come from the front of
// SkipGachaReward.
void UIGachaPlay::NextGacha() {
    Debug::Log("NextGacha, index + " + std::to_string(CurrentGachaIndex), DLogType::Log);
    FxCameraShake(40.0f, 0.5f);
    if (gachaPlayType == PT::Normal) SetSubVideoReady();
    std::vector<GachaEntry> taken;
    if (!SkipGachaReward) {
        // Only units are cards; anything else of the draw (a summon's bonus ticket) is listed on
        // the result alone.
        auto isCard = [this](const GachaEntry& e) {
            return e && e->Index > CurrentGachaIndex && e->Item && UnitDataBase::GetUnitMetaData(e->Item->ItemID);
        };
        // Zero means no card found, which works because a card's index must be above
        // CurrentGachaIndex, itself 0 at the start. With units at 1 and 3 and a ticket at 2, the
        // call after card 1 goes straight to 3.
        int32_t next = 0;
        for (const auto& e : GachaRewards)
            if (isCard(e) && (next == 0 || e->Index < next)) next = e->Index;
        CurrentGachaIndex = next ? next : CurrentGachaIndex + 1;
        // If entries share an index, only the first one gathered is shown as a card; the next call
        // looks for a higher index. With no card found nothing is gathered.
        for (const auto& e : GachaRewards)
            if (next && e && e->Index == CurrentGachaIndex) taken.push_back(e);
    } else if (!SkipGachaReward->empty()) {
        taken.push_back(SkipGachaReward->front());
        SkipGachaReward->erase(SkipGachaReward->begin());
    }
    // Out of cards: OnlyGetEffect closes at once without a result screen, the other types go on to
    // the result.
    if (taken.empty()) {
        if (gachaPlayType == PT::OnlyGetEffect) return End();
        return Result();
    }
    currentTarget = taken.front();
    // The first card of a Normal draw waits in its closed box. No coroutine starts here;
    // OnClick_EnterBox starts it on the tap. If the first unit's index is not 1, for instance
    // because a ticket holds it, the card plays without a box.
    if (gachaPlayType == PT::Normal && CurrentGachaIndex == 1 && !SkipGachaReward && SecondCom.size() > 0 && SecondCom[0].get()) {
        const auto row = currentTarget->Item ? UnitDataBase::GetUnitMetaData(currentTarget->Item->ItemID) : std::nullopt;
        SecondCom[0]->Play(row ? row->Rarity : EUtil::Rarity::Normal, 0, 0);
        waitingBox = true;
        return;
    }
    currentProc = StartCoroutine(NextGachaProc());
}

// Takes a plain pointer: a temporary with a destructor must not sit in a co_await expression.
engine::Routine UIGachaPlay::WaitGacha(GachaPlayComponent* step) {
    // A destroyed step counts as finished, so the waiting routine always resumes when its step
    // goes away. The caller must therefore check its own reference again before touching the step.
    engine::Ref<GachaPlayComponent> ref(step);
    auto done = [ref] { return !ref.get() || ref->IsEnd; };
    co_await engine::WaitUntil{done};
}

// Also resumes when the video has failed or there is no player, since IsSubVideoReady is true
// then; a clip that cannot play does not hold up the cards.
engine::Routine UIGachaPlay::WaitSubVideoReady() {
    engine::Ref<UIGachaPlay> self(this);
    auto ready = [self] { return !self.get() || self->IsSubVideoReady(); };
    co_await engine::WaitUntil{ready};
}

void UIGachaPlay::OnClick_EnterBox() {
    if (!waitingBox) return;
    // Cleared before the coroutine starts. The box stays on screen while the video prepares, and a
    // second tap in that time would otherwise start a second routine for the same card.
    waitingBox = false;
    currentProc = StartCoroutine(NextGachaProc());
}

// Plays everything for currentTarget, one step after another, then calls NextGacha. In a Normal
// draw a new Rare gets flash and card; a new Legend gets flash, video, Legend effect, dialogue and
// card; a duplicate gets a flash and the piece step.
engine::Routine UIGachaPlay::NextGachaProc() {
    // Only a Normal draw waits, because NextGacha prepares the video only for that type.
    if (gachaPlayType == PT::Normal) co_await WaitSubVideoReady();
    // The box belongs to the first card. Its slot is set to null after destruction, so later cards
    // pass over this block while the flash and the effect keep their positions in the list.
    if (SecondCom.size() > 0 && SecondCom[0].get()) {
        SecondCom[0]->gameObject()->SetActive(false);
        engine::Object::Destroy(SecondCom[0]->gameObject());
        SecondCom[0] = nullptr;
    }
    FxCameraShake(8.0f, 3.0f);
    // A copy, so this card's entry stays the same through all the waits below, whatever happens to
    // currentTarget.
    const GachaEntry entry = currentTarget;
    const auto row = entry && entry->Item ? UnitDataBase::GetUnitMetaData(entry->Item->ItemID) : std::nullopt;
    // Cards are picked by having a unit row, so this is a fallback: it moves on to the next card
    // instead of leaving the presentation stuck.
    if (!row) {
        Debug::Log("NextGachaProc: no unit row for the card", DLogType::Error);
        currentProc = {};
        NextGacha();
        co_return;
    }
    // For steps made for this one card. The template's flash and Legend effect are only hidden,
    // since later cards play them again.
    auto drop = [](GachaPlayComponent* step) {
        if (!step) return;
        step->gameObject()->SetActive(false);
        engine::Object::Destroy(step->gameObject());
    };
    // After a skip the flash is left out: a pause of 0.2 seconds takes its place, and a flash
    // still on screen is hidden.
    if (SkipGachaReward) {
        co_await engine::WaitForSeconds{0.2f};
        if (SecondCom.size() > 1 && SecondCom[1].get()) SecondCom[1]->gameObject()->SetActive(false);
    } else if (gachaPlayType == PT::Normal && SecondCom.size() > 1 && SecondCom[1].get()) {
        // Pieces flash as Normal whatever the unit's own rarity, so a duplicate Legend gets
        // neither the Legend flash nor its sound.
        const EUtil::Rarity f = entry->IsPiece ? EUtil::Rarity::Normal : row->Rarity;
        engine::Ref<GachaPlayComponent> flash = SecondCom[1];
        flash->Play(f, 0, 0);
        SummonSounds::Play(f == EUtil::Rarity::Legend ? Sound3.get() : Sound2.get());
        co_await WaitGacha(flash.get());
        if (flash.get()) flash->gameObject()->SetActive(false);
    }
    if (entry->IsPiece) {
        engine::Ref<GachaPlayComponent_UIGachaPiece> piece = GachaPlayComponent_UIGachaPiece::Make(*gameObject());
        piece->Play(*entry, isResetable);
        co_await WaitGacha(piece.get());
        drop(piece.get());
    } else {
        if (row->Rarity == EUtil::Rarity::Legend) {
            // On low memory only the video is left out; the Legend effect, the dialogue and the
            // card still play.
            if (!CFunc::IsLowMemory()) {
                engine::Ref<GachaPlayComponent_PlayVideo> video = GachaPlayComponent_PlayVideo::Make(*gameObject());
                // Once the draw has been skipped, the videos of the remaining Legends cannot be
                // skipped in turn.
                video->SkipPossible = !SkipGachaReward.has_value();
                // Marked before the video starts, so that a skip pressed during it or later does
                // not queue this unit and show its video again.
                entry->isShowGachaVideoPlay = true;
                video->Play(gachaPlayType == PT::OnlyGetEffect || gachaPlayType == PT::GetEffectAndResult);
                co_await WaitGacha(video.get());
                drop(video.get());
            }
            if (gachaPlayType == PT::Normal && SecondCom.size() > 2 && SecondCom[2].get()) {
                engine::Ref<GachaPlayComponent> effect = SecondCom[2];
                effect->Play(EUtil::Rarity::Legend, 0, 0);
                co_await WaitGacha(effect.get());
                if (effect.get()) effect->gameObject()->SetActive(false);
            }
        }
        // The dialogue is for Hero up to Legend; the upper bound leaves out any rarity ranked
        // above Legend.
        if (row->Rarity >= EUtil::Rarity::Hero && row->Rarity <= EUtil::Rarity::Legend) {
            engine::Ref<GachaPlayComponent_UIGachaDialogue> dialogue = GachaPlayComponent_UIGachaDialogue::Make(*gameObject());
            dialogue->Play(*row);
            co_await WaitGacha(dialogue.get());
            drop(dialogue.get());
        }
        engine::Ref<GachaPlayComponent_UIGachaCh> ch = GachaPlayComponent_UIGachaCh::Make(*gameObject());
        ch->Play(*entry);
        co_await WaitGacha(ch.get());
        drop(ch.get());
    }
    // Must come before NextGacha. That call may reach Result, whose StopProc would otherwise stop
    // this still running routine, or it may store the next card's routine, which clearing
    // afterwards would lose.
    currentProc = {};
    NextGacha();
}

// The first skip drops everything except new Legend units whose video has not played, and shows
// those before the result. A second call, which can still come from the back key, goes straight to
// the result. OnlyGetEffect has no result and simply ends.
void UIGachaPlay::OnClick_Skip() {
    engine::Show(obj_Skip, false);
    if (gachaPlayType == PT::OnlyGetEffect) return End();
    if (SkipGachaReward) return Result();
    std::vector<GachaEntry> queue;
    // The card on screen is included, as only lower indexes are passed over. At index 3, with new
    // Legends at 2 and 5, a new Rare at 3 and a duplicate Legend at 7, only 5 is queued.
    for (const auto& e : GachaRewards) {
        if (!e || !e->Item || e->Index < CurrentGachaIndex || e->IsPiece || !e->IsCompleteNew || e->isShowGachaVideoPlay)
            continue;
        const auto row = UnitDataBase::GetUnitMetaData(e->Item->ItemID);
        if (row && row->Rarity >= EUtil::Rarity::Legend) queue.push_back(e);
    }
    SkipGachaReward = queue;
    // Stopped before any step is destroyed: WaitGacha takes a destroyed step as finished, so a
    // routine still running would go on to its next step alongside the queue.
    StopProc();
    waitingBox = false;
    for (auto& s : FirstCom)
        if (s.get()) {
            s->gameObject()->SetActive(false);
            engine::Object::Destroy(s->gameObject());
        }
    // The video is ended while its object still exists; the block below then hides and destroys
    // it.
    if (auto* video = dynamic_cast<GachaPlayComponent_PlayVideo*>(CurrentComponent.get())) video->ForceEnd();
    if (CurrentComponent.get()) {
        GachaPlayComponent* step = CurrentComponent.get();
        step->gameObject()->SetActive(false);
        // A per-card step made for this card goes with it; the template's steps stay hidden.
        const bool fixed = std::any_of(SecondCom.begin(), SecondCom.end(), [step](const auto& s) { return s.get() == step; });
        if (!fixed) engine::Object::Destroy(step->gameObject());
    }
    if (!SkipGachaReward->empty()) return NextGacha();
    Result();
}

// A tap only marks the step as ended; the coroutine waiting in WaitGacha sees the mark and moves
// on. The active check is needed because CurrentComponent can still point at a step that is
// already hidden.
void UIGachaPlay::OnClick_Next() {
    GachaPlayComponent* step = CurrentComponent.get();
    if (!step || !step->TouchPossible || !step->gameObject()->activeInHierarchy()) return;
    // A video step gets its own End call as well, before the mark that releases the waiting
    // coroutine.
    if (auto* video = dynamic_cast<GachaPlayComponent_PlayVideo*>(step)) video->End();
    step->IsEnd = true;
}

// Reads the result's own switch and not its parents', so the answer stays true while the whole
// popup is hidden behind the unit detail.
bool UIGachaPlay::ResultShown() const {
    return UIResult.get() && UIResult->gameObject()->activeSelf();
}

// Can be reached from a skip, from the last card or directly from PlayStart. It therefore clears
// whatever is left of the presentation itself, and returns early if the result is already up.
void UIGachaPlay::Result() {
    FxCameraShake(0.0f, 0.0f);
    engine::Show(obj_Skip, false);
    if (ResultShown()) return;
    HideSteps();
    if (CurrentComponent.get()) {
        GachaPlayComponent* step = CurrentComponent.get();
        // Steps from the two lists are only hidden. Anything else was made for a single card and
        // is destroyed, as no routine is left to do it.
        const bool fixed = std::any_of(SecondCom.begin(), SecondCom.end(), [step](const auto& s) { return s.get() == step; }) ||
                           std::any_of(FirstCom.begin(), FirstCom.end(), [step](const auto& s) { return s.get() == step; });
        step->gameObject()->SetActive(false);
        if (!fixed) engine::Object::Destroy(step->gameObject());
    }
    CurrentComponent = nullptr;
    StopProc();
    waitingBox = false;
    StopSounds();
    SetSubVideoStop();
    if (!UIResult.get()) return;
    UIResult->gameObject()->SetActive(true);
    // The result gets the whole draw, including tickets and the cards that a skip passed over.
    UIResult->Initialize(GachaRewards, isResetable);
}

void UIGachaPlay::Update() {
    // Held at zero so that the whole seconds below never turn negative.
    currentTIme = std::max(0.0f, currentTIme - engine::Time::deltaTime());
    // The cast drops the fraction, so the label is rewritten once per second and not every frame.
    // With 3.9 seconds left it shows 3; with 0.4 left the value is 0 and the redraw becomes
    // available.
    if (isResetable && ResultShown() && static_cast<int32_t>(currentTIme) != UIResult->time)
        UIResult->SetResetLabe(static_cast<int32_t>(currentTIme));
}

void UIGachaPlay::OnClickReset() {
    // Ends the old step and sets ended first, so the old popup does not end it again when it
    // closes. The new draw is then played by the UIGacha.GachaResetOn call.
    EndEvent();
    SocketManager* m = ShopUi::Socket();
    if (!m) return;
    EconomyRequests::SendConfirmedGacha(*m, productID, true, UIResult.get() ? UIResult->CommendList : nullptr);
}

// Keeps the draw and closes the presentation. The ended flag makes a second tap, or the back key
// after OK, do nothing.
void UIGachaPlay::End() {
    if (ended) return;
    // A resettable draw is only provisional until this request confirms that the player keeps it;
    // other draws have nothing to send.
    if (isResetable)
        if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendConfirmedGachaGet(*m, productID);
    // Copied because closing the popup may take this driver down; from EndEvent on, no member is
    // read.
    const bool resetable = isResetable;
    // Comes before the close, so OnDestroyAfter finds the step already ended.
    EndEvent();
    UIGacha::SetActive(false);
    SummonPresentation::UncoverSummonScreen(true);
    // A kept confirmed draw takes the backdrop down with its reply.
    if (!resetable) UIGacha::SetLobbyBack(false);
    if (UIWorldMap::GetActive()) UIWorldMap::GetInst()->CheckWorldMapChange();
}

void UIGachaPlay::FxCameraShake(float amount, float seconds) {
    ShakeTool* shake = fxCamera.get() ? fxCamera->GetComponent<ShakeTool>() : nullptr;
    if (!shake) return;
    shake->CameraPosOriginSet();
    // An amount of zero, as Result passes it, starts no new shake.
    if (amount <= 0.0f) return;
    shake->ShakeFire(amount, seconds);
    shakes.emplace_back(amount, seconds);
}

void UIGachaPlay::EndEvent() {
    // Set before the step is ended, so that whatever the step's end sets off already sees this
    // presentation as finished.
    ended = true;
    if (ev)
        ev->End();
    else if (NextEvent)
        NextEvent->Show();
    // Switching the object off also runs OnDisable, which stops the coroutine and the effect
    // sounds and brings the earlier music back.
    gameObject()->SetActive(false);
}

void UIGachaPlay::SetSubVideoReady() {
    // The UI root's sub video when there is a root; the screen's own player otherwise.
    StreamSubVideo* root = StoryVideo::SubVideo();
    if (root && root->videoPlayer.get()) subVideo = root->videoPlayer;
    if (!subVideo.get()) return;
    subVideoFailed = false;
    // This runs again for each card of a Normal draw, and without the clear every call would add
    // one more handler.
    subVideo->errorReceived.clear();
    // The root's player does not belong to this popup and may report an error after the driver is
    // gone, hence the Ref in the handler.
    engine::Ref<UIGachaPlay> self(this);
    subVideo->errorReceived.push_back([self](engine::VideoPlayer*, const std::string& why) {
        Debug::Log("UIGachaPlay: the summon video cannot play: " + why, DLogType::Warning);
        if (self.get()) self->subVideoFailed = true;
    });
    if (UsesRootSubVideo()) {
        StoryVideo::SetSubVideoReady("Gacha.mp4");
        return;
    }
    // Nothing is repeated on later cards once the address is set and the clip prepared.
    if (subVideo->url() != "Gacha.mp4") subVideo->set_url("Gacha.mp4");
    if (!subVideo->isPrepared()) subVideo->Prepare();
}

// Compares the players themselves, since subVideo is either the root's player or the one built
// with this popup. Prepare, ready check and stop all use this to choose between StoryVideo and the
// player directly.
bool UIGachaPlay::UsesRootSubVideo() const {
    StreamSubVideo* root = StoryVideo::SubVideo();
    return root && subVideo.get() && root->videoPlayer.get() == subVideo.get();
}

bool UIGachaPlay::IsSubVideoReady() const {
    // A failed or absent player counts as ready, so the card goes on without waiting for a clip
    // that will not come.
    if (subVideoFailed || !subVideo.get()) return true;
    return UsesRootSubVideo() ? StoryVideo::IsSubVideoReady() : subVideo->isPrepared();
}

void UIGachaPlay::SetSubVideoStop() {
    if (UsesRootSubVideo()) {
        StoryVideo::SetSubVideoStop();
        return;
    }
    if (subVideo.get() && subVideo->isPlaying()) subVideo->Stop();
}

// Coming back from the unit detail, the result takes up the summon music that OnDisable had ended.
// On a first showing the result is still hidden and PlayStart starts the music instead.
void UIGachaPlay::OnEnable() {
    if (ResultShown()) music.Enter();
}

void UIGachaPlay::OnDisable() {
    StopProc();
    StopSounds();
    music.Leave();
}

void UIGachaPlay::StopSounds() {
    for (qoPlaySound* s : {Sound1.get(), Sound2.get(), Sound3.get()}) SummonSounds::Stop(s);
}

void UIGachaPlay::OnDestroy() {
    GachaRewards.clear();
    SkipGachaReward.reset();
    currentTarget.reset();
    ev.reset();
    NextEvent.reset();
}

// ---- the result ----

void UIGachaResult::Initialize(const std::vector<GachaEntry>& rewards, bool isResetable) {
    // Initialize can run again on the same screen, so the cells of the previous draw go first.
    for (auto& o : obj_Items)
        if (o.get()) engine::Object::Destroy(o.get());
    obj_Items.clear();
    if (!grid_Item.get()) return;
    // Numbers only the cells of the second branch; piece cells keep their own name. A unit, a
    // piece cell and another unit give Row_1, an unnumbered cell and Row_2.
    int32_t n = 1;
    for (const auto& e : rewards) {
        if (!e || !e->Item) continue;
        GameObject* row = nullptr;
        // The row's tap is this button alone: a collider on the row itself would take the touch.
        auto tapOpensDetail = [this, &e](GameObject* target) {
            // The button outlives this loop, so the callback holds its own copy of the entry and
            // not the loop's reference, and a Ref to the screen that reads null once the screen is
            // destroyed.
            GachaEntry entry = e;
            engine::Ref<UIGachaResult> self(this);
            engine::ui::EventDelegate::Add(Build::Button(*target, "btn_Info", "", 120, 120, 8)->onClick,
                                           engine::ui::EventDelegate::Callback([self, entry] {
                                               if (self.get()) self->OnClick_ListItem(entry);
                                           }));
        };
        if (e->IsPiece) {
            // A piece cell names its unit as well: its tap shows the unit's detail.
            UIListItem_Piece* cell = UIListItem_Piece::Make(*grid_Item->gameObject(), *e);
            row = cell ? cell->gameObject() : nullptr;
            if (row) tapOpensDetail(row);
        } else {
            // A new unit joins whole; a duplicate turns into its pieces; anything else of the draw
            // (a bonus ticket) is its item icon.
            const bool unit = e->Item->ItemType == EUtil::ItemType::None || e->Item->ItemType == EUtil::ItemType::UnitPiece;
            // Entries of item type None are treated as units too, so only other types than None
            // and UnitPiece get the plain item cell.
            if (!unit)
                row = ShopUi::ItemCell(grid_Item->gameObject(), "Row_" + std::to_string(n), static_cast<int32_t>(e->Item->ItemType),
                                       e->Item->ItemID, e->ShowAmount);
            else if (e->IsCompleteNew)
                row = UIListItem_Ch_Summon::Make(*e, n, isResetable, *grid_Item->gameObject())->gameObject();
            else
                row = UIListItem_Ch_Summon_Piece::Make(*e, n, isResetable, *grid_Item->gameObject())->gameObject();
            if (row) {
                row->set_name("Row_" + std::to_string(n));
                tapOpensDetail(row);
            }
            ++n;
        }
        if (row) obj_Items.emplace_back(row);
    }
    // Runs after the loop, when all the cells stand under the grid and can be laid out together.
    grid_Item->Reposition();
    grid_Item->set_enabled(true);
    ShowPullMileage(tr_Mileage.get(), obj_Mileage, isResetable);
    SummonSounds::Play(resultSound.get());
    SetResultButtonType(isResetable);
}

// The old cell is removed first, so a repeated result does not stack a second one. With no mileage
// earned, or no place for it, the reference stays empty.
void UIGachaResult::ShowPullMileage(GameObject* tr, engine::Ref<GameObject>& cell, bool isResetable) {
    if (GameObject* old = cell.get()) engine::Object::Destroy(old);
    cell = {};
    // A confirmed draw earns nothing until it is kept.
    const int32_t mileage = isResetable ? 0 : UISummonPopup::PullMileage();
    if (!tr || mileage <= 0) return;
    if (UIListItem_Mileage* m = UIListItem_Mileage::Make(tr, mileage)) cell = m->gameObject();
}

// A resettable draw offers redraw and keep; any other draw shows the single receive button, which
// runs the same OnClick_Complete. Suggestions appear only for a resettable draw whose comments are
// a non-empty array.
void UIGachaResult::SetResultButtonType(bool isResetable) {
    engine::Show(type_Reset, isResetable);
    engine::Show(type_Complete, isResetable);
    engine::Show(type_Receive, !isResetable);
    const bool comments = CommendList && CommendList->IsArray() && !CommendList->list().empty();
    engine::Show(obj_suggestionBtn, isResetable && comments);
}

void UIGachaResult::SetResetLabe(int32_t seconds) {
    // Stored even when there is no label, because OnClick_Reset reads it to decide whether a
    // redraw is allowed. A value of 5 gives the delay text with 5 in it, 0 the plain one.
    time = seconds;
    if (!label_Reset.get()) return;
    if (seconds < 1)
        label_Reset->set_text(qoLocalization::Get("Txt_Summon_Again"));
    else
        label_Reset->set_text(base::CsFormat::Format(qoLocalization::Get("Txt_Summon_Again_Delay"), seconds));
}

void UIGachaResult::OnClick_Reset() {
    if (time >= 1) return;
    if (UIGachaPlay* d = OpenDriver()) d->OnClickReset();
}

void UIGachaResult::OnClick_Complete() {
    if (UIGachaPlay* d = OpenDriver()) d->End();
}

void UIGachaResult::OnClick_Suggestion() {
    UIUSuggestionPopup::Open(CommendList);
}

// An entry without a unit row, such as a bonus ticket, has no detail to show and its tap does
// nothing.
void UIGachaResult::OnClick_ListItem(const GachaEntry& entry) {
    const auto row = entry && entry->Item ? UnitDataBase::GetUnitMetaData(entry->Item->ItemID) : std::nullopt;
    if (!row) return;
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst()) p->Initialize(*row, false, EUtil::InfoPopupType::Gacha, false, 0);
    // The presentation is hidden, not closed, so its draw and its step survive until ShowUnitGacha
    // switches it on again.
    if (UIGacha::IsInst()) UIGacha::GetInst()->gameObject()->SetActive(false);
}

// ---- joins ----

void UIGacha::WireHooks() {
    // Lets the socket code read and replace the step held by the open driver. With no presentation
    // open, the getter gives null and a step passed to the setter is dropped.
    auto& h = SocketRequestHooks::Get();
    h.gachaPendingEvent = []() -> std::shared_ptr<CustomEvent> {
        UIGachaPlay* d = OpenDriver();
        return d ? d->ev : nullptr;
    };
    h.setGachaPendingEvent = [](std::shared_ptr<CustomEvent> step) {
        if (UIGachaPlay* d = OpenDriver()) d->ev = std::move(step);
    };
}

TOV_CONTENT_SCREEN("UIGacha", [] { return UIGacha::GetActive(); });
TOV_CONTENT_CALL("UIGacha.Close", [](const SocketJSONObject::Ptr&) {
    if (UIGacha::IsInst()) UIGacha::SetActive(false);
});
// The redraw's reply (the old presentation is closing by then): a new presentation of the new
// draw, resettable again.
TOV_CONTENT_CALL("UIGacha.GachaResetOn", [](const SocketJSONObject::Ptr& arg) {
    if (!arg) return;
    auto entries = UIGacha::ReadEntries(arg->GetField("cards"));
    // An unreadable draw opens nothing; the error has been logged by ReadEntries.
    if (!entries) return;
    const int32_t product = arg->GetFieldInt("productId", 0);
    SocketJSONObject::Ptr comments = arg->GetField("comments");
    // No step is passed on, since OnClickReset already ended the one behind the first draw.
    UIGacha::Play(std::move(*entries), EUtil::GachaPlayType::Normal, true, product, {}, comments);
});
// The lobby HUD's black backdrop behind a summon presentation.
void UIGacha::SetLobbyBack(bool on) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetActiveBack(on);
}

TOV_CONTENT_CALL("UIHud_Lobby.SetActiveBack", [](const SocketJSONObject::Ptr& arg) {
    // A missing flag, or one that is not a boolean, switches the backdrop off.
    const SocketJSONObject::Ptr flag = arg ? arg->GetField("active") : nullptr;
    UIGacha::SetLobbyBack(flag && flag->IsBool() && flag->b());
});

// ---- the lobby steps that play it ----

void GachaPlayEvent::Show() {
    CustomEvent::Show();
    auto entries = UIGacha::ReadEntries(cards);
    // Every way out that plays nothing must end the step here, because no driver exists to do it
    // later.
    if (!entries) return End();
    if (kind != 0 && kind != 1) return End();  // no presentation of that kind
    if (kind == 1) {
        UIGacha_Spell::Play(std::move(*entries), EUtil::GachaPlayType::Normal, weak_from_this());
        // The presentation took only a weak reference to this step. If no popup came up, nobody
        // else would end it.
        if (!UIGacha_Spell::IsInst()) End();
        return;
    }
    UIGacha::Play(std::move(*entries), EUtil::GachaPlayType::Normal, isReset, productId, weak_from_this(), comments);
    if (!UIGacha::IsInst()) End();  // no presentation could be made
}

void GetUnitEvent::Show() {
    CustomEvent::Show();
    // A fresh presentation: one still open (closing) keeps its own draw.
    UIGacha::SetActive(false);
    // The entries are built from the unit id and count instead of a reply. OnlyGetEffect plays the
    // cards and ends the step without a result screen.
    UIGacha::Play(qoDB::GachaItemInfo::GetGachaItemUnitInfos(unitId, count), EUtil::GachaPlayType::OnlyGetEffect, false, 0,
                  weak_from_this());
    if (!UIGacha::IsInst()) End();
}

// Brings back a presentation that OnClick_ListItem hid behind the unit detail. False tells the
// caller that there is none to return to.
bool ShowUnitGacha() {
    if (!UIGacha::IsInst()) return false;
    UIGacha::GetInst()->gameObject()->SetActive(true);
    return true;
}
