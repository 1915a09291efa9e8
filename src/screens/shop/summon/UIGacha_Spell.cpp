/*
 * Builds and drives the spell summon: two timed intro steps, a book that opens in the draw's
 * rarity, a table of face-down cards, then the result rows. The driver holds the draw and the
 * coroutine in progress, while the book and the table report back to it through the open popup,
 * the book with NextGacha_2 and the table with Result once its cards are open. A short form starts
 * at the table, and OnlyResult goes straight to the rows. Result destroys the earlier stages, so
 * it has to be the last step before End. End closes the lobby step, uncovers the summon screen and
 * shuts the popup.
 */
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/shop/ShopOpeners.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "data/ResourceLoader.h"
#include "data/SkillDataBase.h"
#include "engine/LegacyAnimation.h"
#include "engine/Physics.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/NamedCalls.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "presentation/SmallBehaviours.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/summon/SummonPresentation.h"
#include "screens/shop/summon/SummonResultRows.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "data/SkillCommonData.h"
#include "state/ItemInfo.h"
#include "state/SkillDescText.h"

using engine::GameObject;
using engine::ui::Build;
using PT = EUtil::GachaPlayType;

// Next, Open and End are started by Invoke with their names as strings, so a rename must change
// the registration and the Invoke call together.
TOV_REGISTER_CALL(GachaPlayComponent_SpellBook, Next);
TOV_REGISTER_CALL(UIDirection_CardOpen, Open);
TOV_REGISTER_CALL(UIDirection_CardOpen, End);

namespace {

// Gives null when no popup is open or its driver is gone, so callers test the result. IsInst is
// asked first so that the lookup happens only when a popup exists.
UIGachaPlay_Spell* OpenSpellDriver() {
    UIGacha_Spell* g = UIGacha_Spell::IsInst() ? UIGacha_Spell::GetInst() : nullptr;
    return g ? g->play.get() : nullptr;
}

// Builds an empty card lying face down; Initialize later puts in the spell or piece and the glow.
UIListItem_SpellGachaComponent* SpellCard(GameObject& parent, const std::string& name, float x, float y) {
    GameObject* go = Build::Child(parent, name);
    go->transform()->set_localPosition({x, y, 0});
    auto* card = go->AddComponent<UIListItem_SpellGachaComponent>();
    // The button is the card's back itself, so once Open hides the back the card has no button
    // left to tap.
    card->obj_Back = Build::Button(*go, "obj_Back", "", card, &UIListItem_SpellGachaComponent::OnClick, 120, 170, 4)->gameObject();
    Build::Sprite(*card->obj_Back, "spr_Back", "Icon_CardWhite", 110, 160, 5);  // the face-down card's back
    card->obj_Front = Build::Child(*go, "obj_Front");
    card->label_Name = Build::Label(*card->obj_Front, "label_Name", "", 16, 120);
    card->obj_Front->SetActive(false);
    // Where the rarity's loop plays while the card lies face down, and the turning-over flash.
    card->tr_RareEffect = Build::Child(*go, "tr_RareEffect");
    card->tr_FxPiece = Build::Child(*go, "tr_FxPiece");
    return card;
}

// A "direction" effect under `anchor` at its origin and scale one; a missing effect only loses the sparkle.
GameObject* CardEffect(GameObject* anchor, const char* name) {
    if (!anchor) return nullptr;
    GameObject* fx = ResourceLoader::LoadInst("direction", name);
    if (!fx) return nullptr;
    fx->transform()->SetParent(anchor->transform(), false);
    fx->transform()->set_localPosition(engine::Vector3::zero());
    fx->transform()->set_localScale(engine::Vector3::one());
    return fx;
}

// The "direction" bundle's card effects: the rarity's glow under a face-down card, and the
// flash of a card turned over, gone once its timer has run.
void BuildCardLoop(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Sprite(root, "fx_Glow", "fx_Glow", 150, 200, 3);
}

void BuildCardOpenFlash(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Sprite(root, "fx_Glow", "fx_Glow", 160, 210, 9);
    // Open does not keep a reference to the flash, so this half-second timer is what removes it.
    root.AddComponent<DeleteTime>()->m_fLifeTime = 0.5f;
}

// Builds the popup with all its stages in place. The panel numbers rise with the stages (126 book,
// 127 table, 140 close-up, 150 result), and a new stage has to fit into that order.
void BuildGachaSpell(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 120);
    auto* p = root.AddComponent<UIGacha_Spell>();
    Build::Collider(Build::Sprite(root, "BG", "gacha_spell_bg", 4000, 4000, 0));
    GameObject* driverGo = Build::Child(root, "UIGachaPlay");
    auto* d = driverGo->AddComponent<UIGachaPlay_Spell>();
    p->play = d;
    Build::Button(*driverGo, "btn_Next", "", d, &UIGachaPlay_Spell::OnClick_Next, 1280, 720, 1);
    // GachaPlayRoutine plays these in the order they are added and starts the intro sound after
    // index 0, so a step put in front would move the sound.
    d->Com.emplace_back(GachaPlayComponent::MakeTimed(*driverGo, "Intro_Portal", 1.0f));
    d->Com.emplace_back(GachaPlayComponent::MakeTimed(*driverGo, "Intro_Open", 1.0f));
    // The book: closed for its wait, then opened in the draw's rarity.
    GameObject* bookGo = Build::Child(*driverGo, "SpellBook");
    Build::Panel(*bookGo, 126);
    auto* book = bookGo->AddComponent<GachaPlayComponent_SpellBook>();
    // The closed book is held for this one second. PlayTime stays off meanwhile and is switched on
    // by Next, when the open book starts.
    book->ShowWaitTime = 1.0f;
    book->PlayTime = false;
    book->obj_Book = Build::Sprite(*bookGo, "obj_Book", "spell_book", 400, 400, 2)->gameObject();
    for (auto r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend}) {
        GameObject* v = Build::Sprite(*bookGo, "Book_" + std::string(base::EnumName(r)), "spell_book_open", 400, 400, 3)->gameObject();
        v->SetActive(false);
        // Each rarity has its own opened book, hidden until chosen; Hero and Legend stay for 2
        // seconds, the lower two for 1.5.
        book->GachaPlay.push_back({r, "", r >= EUtil::Rarity::Hero ? 2.0f : 1.5f, v});
    }
    bookGo->SetActive(false);
    d->com_SpellBook = book;
    // The card table.
    GameObject* tableGo = Build::Child(*driverGo, "SpellOpen");
    Build::Panel(*tableGo, 127);
    auto* table = tableGo->AddComponent<GachaPlayComponent_SpellOpen>();
    // The table ends when CheckEnd finds its cards open, not after a time, and with TouchPossible
    // off OnClick_Next does not pass it a tap that lands beside the cards.
    table->PlayTime = false;
    table->TouchPossible = false;
    table->obj_CardOne = Build::Child(*tableGo, "obj_CardOne");
    table->One = SpellCard(*table->obj_CardOne, "Card", 0, 0);
    table->obj_CardTen = Build::Child(*tableGo, "obj_CardTen");
    // Two rows of five, 200 apart. Card 7, for example, is in column 7 % 5 = 2, so x is -400 + 400
    // = 0, and it lies in the lower row at y = -120.
    for (int i = 0; i < 10; ++i)
        table->Ten.emplace_back(SpellCard(*table->obj_CardTen, "Card_" + std::to_string(i), -400.0f + 200.0f * static_cast<float>(i % 5),
                                          i < 5 ? 120.0f : -120.0f));
    Build::At(Build::Button(*tableGo, "obj_OpenBtn", "Open all", table, &GachaPlayComponent_SpellOpen::OnClick_AllOpen, 200, 60, 6),
              {0, -300, 0});
    GameObject* closeGo = Build::Child(*tableGo, "SpecialOpen");
    Build::Panel(*closeGo, 140);
    table->com = closeGo->AddComponent<GachaPlayComponent_SpellSpecialOpen>();
    // The close-up holder starts hidden; OpenProc shows it for a Hero or Legend spell and hides it
    // again afterwards.
    closeGo->SetActive(false);
    tableGo->SetActive(false);
    d->com_SpellOpen = table;
    d->obj_Skip = Build::At(Build::Button(*driverGo, "obj_Skip", "Skip", d, &UIGachaPlay_Spell::OnClick_Skip, 160, 60, 150), {540, 300, 0})
                      ->gameObject();
    d->Sound1 = SummonSounds::Make(*driverGo, "Sound1", SummonSounds::kSpellIntro);
    GameObject* resultGo = Build::Child(*driverGo, "UIResult");
    Build::Panel(*resultGo, 150);
    auto* r = resultGo->AddComponent<UIGachaResult_Spell>();
    r->resultSound = SummonSounds::Make(*resultGo, "resultSound", SummonSounds::kResult);
    Build::Collider(Build::Sprite(*resultGo, "BG", "gacha_result_bg", 1280, 720, 0));
    // Five cells 150 wide starting at x = -300 reach x = 300, which centres a full row.
    r->grid_Item = Build::At(Build::Grid(*resultGo, "grid_Item", 150, 170, 5), {-300, 180, 0});
    r->type_Reset = Build::Child(*resultGo, "type_Reset");
    Build::Button(*r->type_Reset, "btn_Reset", "", r, &UIGachaResult_Spell::OnClick_Reset, 240, 80, 6);
    r->type_Complete = Build::Child(*resultGo, "type_Complete");
    Build::Button(*r->type_Complete, "btn_Complete", "OK", r, &UIGachaResult_Spell::OnClick_Complete, 240, 80, 6);
    r->tr_Mileage = Build::At(Build::Child(*resultGo, "tr_Mileage"), {-450, -256, 0});
    r->type_Receive = Build::Child(*resultGo, "type_Receive");
    Build::At(Build::Button(*r->type_Receive, "btn_Receive", "OK", r, &UIGachaResult_Spell::OnClick_Receive, 240, 80, 6), {0, -280, 0});
    resultGo->SetActive(false);
    d->UIResult = r;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGacha_Spell, BuildGachaSpell);
TOV_UI_BUILTIN_TEMPLATE(fx_CardLoop, "fx/CardLoop", BuildCardLoop);
TOV_UI_BUILTIN_TEMPLATE(fx_CardOpen, "fx/CardOpen", BuildCardOpenFlash);

// ---- the cards ----

void UIListItem_SpellGachaComponent::Initialize(const GachaEntry& e, GachaPlayComponent_SpellOpen* owner) {
    // Can run again on the same card: it is turned face down, and the old face and glow are
    // destroyed before new ones are made. An entry without an item or a spell row leaves the name
    // empty.
    entry = e;
    table = owner;
    IsOpen = false;
    gameObject()->SetActive(true);
    engine::Show(obj_Back, true);
    engine::Show(obj_Front, false);
    const auto row = e && e->Item ? SkillDataBase::I().GetSkillData(e->Item->ItemID) : std::nullopt;
    if (label_Name.get()) label_Name->set_text(row ? qoLocalization::Get(row->NameID) : std::string());
    GameObject* face = obj_Front.get();
    if (!face) return;
    if (SkillCard.get()) engine::Object::Destroy(SkillCard->gameObject());
    if (Item.get()) engine::Object::Destroy(Item->gameObject());
    SkillCard = nullptr;
    Item = nullptr;
    // A piece shows its item icon. A whole spell shows the large card, but only if its table row
    // was found; otherwise the front carries just the empty name.
    if (e && e->IsPiece) {
        if (UIListItem_Item* icon = UIListItem_Item::Make(face->transform(), e->Item, false, "Item")) {
            // The face is only for show, so its colliders, including those on inactive children,
            // are switched off and cannot catch taps.
            for (auto* c : icon->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) c->set_enabled(false);
            Item = icon;
        }
    } else if (row) {
        if (UIListItem_SkillCard_L* big = UIListItem_SkillCard_L::Make(face, *row, false, true, -1, -1, 0, qoDB::BattleMode::Turn)) {
            for (auto* c : big->gameObject()->GetComponentsInChildren<engine::BoxCollider>(true)) c->set_enabled(false);
            SkillCard = big;
        }
    }
    if (rareFx.get()) engine::Object::Destroy(rareFx.get());
    rareFx = nullptr;
    // Kept in rareFx so that Open can hide the glow and the next Initialize can destroy it.
    if (e) rareFx = CardEffect(tr_RareEffect.get(), RareLoopEffect(e->Rarity));
}

// Normal and Rare share one glow, Hero and Legend the other. The test relies on the rarities being
// declared in rising order.
const char* UIListItem_SpellGachaComponent::RareLoopEffect(EUtil::Rarity r) {
    return r < EUtil::Rarity::Hero ? "Fx_Card_Loop_NormalRare" : "Fx_Card_Loop_Legend";
}

void UIListItem_SpellGachaComponent::Open() {
    // Set before anything is shown, so a second OpenProc on this card stops at its IsOpen test.
    IsOpen = true;
    engine::Show(obj_Back, false);
    engine::Show(obj_Front, true);
    // The flash is for Normal and Rare cards; a whole Hero or Legend spell gets the close-up from
    // the table instead.
    if (entry && entry->Rarity <= EUtil::Rarity::Rare) CardEffect(tr_FxPiece.get(), "VFX_Open_Card");
    engine::Show(rareFx, false);
}

void UIListItem_SpellGachaComponent::OnClick() {
    // Once the table is opening all its cards, single taps are ignored, so the run keeps its
    // one-by-one order.
    if (table.get() && !table->IsAllOpenProc()) table->Open(this);
}

// ---- the book ----

void GachaPlayComponent_SpellBook::Play(EUtil::Rarity r) {
    // The book plays in two parts: this call starts it closed and stores the rarity, and Next
    // opens it when the wait is over.
    GachaPlayComponent::Play();
    targetRarity = r;
    Invoke("Next", ShowWaitTime);
}

void GachaPlayComponent_SpellBook::Next() {
    engine::Show(obj_Book, false);
    PlayTime = true;
    GachaPlayComponent::Play(targetRarity, 0, 0);
}

void GachaPlayComponent_SpellBook::OnEnd() {
    // The driver's NextGacha2Proc, started from here, waits for this book's IsEnd, destroys the
    // book and deals the cards.
    GachaPlayComponent::OnEnd();
    if (UIGachaPlay_Spell* d = OpenSpellDriver()) d->NextGacha_2();
}

void GachaPlayComponent_SpellBook::OnNext() {
    // A second call must not get through, or the driver would start dealing the cards twice.
    if (IsEnd) return;
    IsEnd = true;
    ended_ = true;
    // Drops a Next that is still waiting; otherwise it would open the book after it had ended.
    CancelInvoke();
    OnEnd();
}

// ---- the close-up ----

UIDirection_CardOpen* UIDirection_CardOpen::Make(GameObject& parent, const qoDB::GachaItemInfo& entry) {
    GameObject* go = Build::Child(parent, "UIDirection_CardOpen");
    auto* c = go->AddComponent<UIDirection_CardOpen>();
    c->tr_SkillCard = Build::Child(*go, "tr_SkillCard");
    c->label_SkillDesc = Build::At(Build::Label(*go, "label_SkillDesc", "", 20, 600), {0, -260, 0});
    c->obj_FxGold = Build::Sprite(*go, "obj_FxGold", "fx_gold", 600, 600, 2)->gameObject();
    Build::Button(*go, "btn_Next", "", c, &UIDirection_CardOpen::OnClick_Next, 1280, 720, 1);
    // The clip's 3.5 seconds match the delay of Open in Play, so the two must be changed together.
    c->anim_Open = engine::OnceClips(*go, {{kOpenClip, 3.5f}});
    c->Play(entry);
    return c;
}

// IsPlay is what the holder's Wait polls. Without a spell row it goes back to false at once, so
// the close-up ends and the reveal moves on instead of hanging.
void UIDirection_CardOpen::Play(const qoDB::GachaItemInfo& entry) {
    IsPlay = true;
    const auto row = entry.Item ? SkillDataBase::I().GetSkillData(entry.Item->ItemID) : std::nullopt;
    if (!row) {
        Debug::Log("UIDirection_CardOpen: no spell row", DLogType::Error);
        IsPlay = false;
        return;
    }
    if (GameObject* holder = tr_SkillCard.get()) {
        for (const auto& child : holder->children()) engine::Object::Destroy(child.get());
        card = UIListItem_SkillCard_L::Make(holder, *row, false, false, -1, -1, 0, qoDB::BattleMode::Turn);
        if (UIListItem_SkillCard_L* c = card.get()) {
            CFunc::ChangeLayerAllChild(c->gameObject(), 22, true, true);
            c->SetDepth(13);
            c->SetSortingLayer("UIPopupBase");
        }
    }
    // What the spell does at its first level, described as the player's own spell outside a battle.
    if (label_SkillDesc.get()) {
        const auto first = CommonModel::SkillCommonData::Create(row->ID, 1, 0, 0, qoDB::BattleMode::Turn);
        label_SkillDesc->set_text(first ? SkillDescText::GetSkillDesc(*first) : std::string());
    }
    engine::Show(obj_FxGold, entry.Rarity >= EUtil::Rarity::Hero);
    if (engine::Animation* anim = anim_Open.get()) anim->Play(kOpenClip);
    // Open comes as the clip finishes, and End 2.5 seconds later, at 6 seconds from the start.
    Invoke("Open", 3.5f);
    Invoke("End", 6.0f);
}

void GachaPlayComponent_SpellSpecialOpen::Play(const qoDB::GachaItemInfo& entry) {
    PlayTime = false;
    // The holder is used again for each Hero or Legend spell in a draw. Without this reset
    // OpenProc would see the previous close-up's IsEnd and not wait for the new one.
    IsEnd = false;
    gameObject()->SetActive(true);
    closeUp = UIDirection_CardOpen::Make(*gameObject(), entry);
    StartCoroutine(Wait());
}

engine::Routine GachaPlayComponent_SpellSpecialOpen::Wait() {
    while (closeUp.get() && closeUp->IsPlay) co_await engine::NextFrame{};
    // Reached when the close-up stops playing or is destroyed from elsewhere, so the table waiting
    // on IsEnd is released in both cases.
    IsEnd = true;
    if (closeUp.get()) engine::Object::Destroy(closeUp->gameObject());
}

void GachaPlayComponent_SpellSpecialOpen::OnEnd() {
    GachaPlayComponent::OnEnd();
    currentTime = 0.0f;
    for (const auto& child : gameObject()->children()) engine::Object::Destroy(child.get());
}

// ---- the card table ----

void GachaPlayComponent_SpellOpen::Play(std::vector<GachaEntry> draw) {
    allOpenStarted = false;
    GachaPlayComponent::Play();
    rewards = std::move(draw);
    // A single card lies alone in the middle. Any other draw goes to the ten slots and is expected
    // to fill them, because CheckEnd waits for each slot to be open.
    if (rewards.size() == 1) {
        engine::Show(obj_CardOne, true);
        engine::Show(obj_CardTen, false);
        if (One.get()) One->Initialize(rewards.front(), this);
        return;
    }
    engine::Show(obj_CardOne, false);
    engine::Show(obj_CardTen, true);
    for (size_t i = 0; i < Ten.size(); ++i) {
        if (i >= rewards.size()) {
            Debug::Log("ItemOver", DLogType::Error);
            break;
        }
        if (Ten[i].get()) Ten[i]->Initialize(rewards[i], this);
    }
}

void GachaPlayComponent_SpellOpen::Open(UIListItem_SpellGachaComponent* card) {
    StartCoroutine(OpenProc(card));
}

engine::Routine GachaPlayComponent_SpellOpen::OpenProc(UIListItem_SpellGachaComponent* target) {
    // The coroutine lives over many frames, so it holds the card by reference and can tell when it
    // has been destroyed. A card that is already open is left alone.
    engine::Ref<UIListItem_SpellGachaComponent> card(target);
    if (!card.get() || card->IsOpen) co_return;
    card->Open();
    const GachaEntry entry = card->entry;
    // A Rare spell or a Legend piece gets a half-second pause; a whole Hero or Legend spell gets
    // the close-up, which holds this coroutine until it ends.
    if (!entry || entry->Rarity < EUtil::Rarity::Hero || entry->IsPiece) {
        co_await engine::WaitForSeconds{0.5f};
    } else if (com.get()) {
        com->gameObject()->SetActive(true);
        com->Play(*entry);
        engine::Ref<GachaPlayComponent_SpellSpecialOpen> closeUp = com;
        while (closeUp.get() && !closeUp->IsEnd) co_await engine::NextFrame{};
        if (closeUp.get()) closeUp->gameObject()->SetActive(false);
    }
    // Checked after the pause or close-up, so the last card can be seen before the result replaces
    // the table.
    CheckEnd();
}

void GachaPlayComponent_SpellOpen::CheckEnd() {
    // The layout on show decides which cards count, and a slot whose card is gone counts as not
    // open.
    bool all = true;
    if (obj_CardOne.get() && obj_CardOne->activeSelf()) {
        all = One.get() && One->IsOpen;
    } else {
        for (const auto& c : Ten) all = all && c.get() && c->IsOpen;
    }
    if (!all) return;
    IsEnd = true;
    if (UIGachaPlay_Spell* d = OpenSpellDriver()) d->Result();
}

void GachaPlayComponent_SpellOpen::OnClick_AllOpen() {
    // The button works once per draw; Play clears the flag.
    if (allOpenStarted) {
        Debug::Log("Return", DLogType::Log);
        return;
    }
    Debug::Log("all open", DLogType::Log);
    allOpenStarted = true;
    StartCoroutine(AllOpenProc());
}

engine::Routine GachaPlayComponent_SpellOpen::AllOpenProc() {
    // Each OpenProc is awaited in full, so cards turn one after another and close-ups in this run
    // do not overlap. Ten cards below Hero take about 10 x 0.5 = 5 seconds. Cards already open are
    // skipped, and the last OpenProc brings up the result through CheckEnd.
    if (obj_CardOne.get() && obj_CardOne->activeSelf()) {
        if (One.get() && !One->IsOpen) co_await OpenProc(One.get());
        co_return;
    }
    for (size_t i = 0; i < Ten.size(); ++i) {
        // Read afresh for each slot, since a card may have gone while the previous one was being
        // shown.
        UIListItem_SpellGachaComponent* card = i < Ten.size() ? Ten[i].get() : nullptr;
        if (card && !card->IsOpen) co_await OpenProc(card);
    }
}

// ---- the result ----

void UIGachaResult_Spell::Initialize(const std::vector<GachaEntry>& draw) {
    // Rows from an earlier fill go first, so a repeated call does not add to them.
    for (auto& o : obj_Items)
        if (o.get()) engine::Object::Destroy(o.get());
    obj_Items.clear();
    if (!grid_Item.get()) return;
    int32_t n = 0;
    for (const auto& e : draw) {
        // Skipped entries use up no number: a new spell, an empty entry and a piece give Spell_0
        // and SpellPiece_1.
        if (!e || !e->Item) continue;
        // A new spell whole; pieces and a duplicate as its pieces.
        const bool whole = !e->IsPiece && e->IsCompleteNew;
        GameObject* row = whole ? UIListItem_Spell_Summon::Make(*e, *grid_Item->gameObject())->gameObject()
                                : UIListItem_Spell_Summon_Piece::Make(*e, *grid_Item->gameObject())->gameObject();
        row->set_name((whole ? "Spell_" : "SpellPiece_") + std::to_string(n++));
        // The click comes long after this loop, so the callback keeps its own share of the entry
        // and a reference that shows whether the result still exists.
        GachaEntry entry = e;
        engine::Ref<UIGachaResult_Spell> self(this);
        engine::ui::EventDelegate::Add(Build::Button(*row, "btn_Info", "", 120, 120, 8)->onClick,
                                       engine::ui::EventDelegate::Callback([self, entry] {
                                           if (self.get()) self->OnClick_ListItem(entry);
                                       }));
        obj_Items.emplace_back(row);
    }
    grid_Item->Reposition();
    UIGachaResult::ShowPullMileage(tr_Mileage.get(), obj_Mileage, false);
    SummonSounds::Play(resultSound.get());
    // A spell result offers only the receive button; keep and redraw stay hidden.
    engine::Show(type_Reset, false);
    engine::Show(type_Complete, false);
    engine::Show(type_Receive, true);
}

void UIGachaResult_Spell::OnClick_Complete() {
    if (UIGachaPlay_Spell* d = OpenSpellDriver()) d->End();
}

void UIGachaResult_Spell::OnClick_ListItem(const GachaEntry& entry) {
    // Without a spell row there is nothing to show in detail, so the summon stays visible.
    const auto row = entry && entry->Item ? SkillDataBase::I().GetSkillData(entry->Item->ItemID) : std::nullopt;
    if (!row) return;
    // Hiding the popup afterwards runs the driver's OnDisable, which leaves the summon music;
    // ShowSpellGacha brings the popup back, and OnEnable starts the music again.
    UISpellInfoShowPopup::Open(*row, UISpellInfoShowPopup::InfoPopupType::Gacha);
    // The detail popup shows the summon again when it closes.
    if (UIGacha_Spell::IsInst()) UIGacha_Spell::GetInst()->gameObject()->SetActive(false);
}

// ---- the driver ----

EUtil::Rarity UIGachaPlay_Spell::BookRarity(const std::vector<GachaEntry>& draw) {
    // Takes the first entry above Rare in draw order, not the highest: Rare, Hero, Legend gives
    // Hero. A draw of Normal and Rare cards opens the Normal book.
    for (const auto& e : draw)
        if (e && e->Rarity > EUtil::Rarity::Rare) return e->Rarity;
    return EUtil::Rarity::Normal;
}

void UIGachaPlay_Spell::PlayStart(std::vector<GachaEntry> rewards, std::shared_ptr<CustomEvent> event, EUtil::GachaPlayType playType) {
    // Everything is hidden and the draw and the step are stored before the branch, because Result
    // and the coroutines read them. OnlyResult jumps to the rows, other short forms start at the
    // table with skip on show, and Normal plays the intro with skip hidden until it is over.
    gachaPlayType = playType;
    music.Enter();
    CurrentComponent = nullptr;
    ended = false;
    for (auto& s : Com)
        if (s.get()) s->gameObject()->SetActive(false);
    if (UIResult.get()) UIResult->gameObject()->SetActive(false);
    GachaRewards = std::move(rewards);
    ev = std::move(event);
    if (playType == PT::OnlyResult) return Result();
    if (playType != PT::Normal) {
        engine::Show(obj_Skip, true);
        currentProc = StartCoroutine(NextGacha2Proc());
        return;
    }
    engine::Show(obj_Skip, false);
    currentProc = StartCoroutine(GachaPlayRoutine());
}

engine::Routine UIGachaPlay_Spell::GachaPlayRoutine() {
    for (size_t i = 0; i < Com.size(); ++i) {
        engine::Ref<GachaPlayComponent> step = Com[i];
        if (!step.get()) continue;
        step->Play();
        co_await WaitGacha(step.get());
        // Tested again after the wait, because Result may have destroyed the step in the meantime.
        if (step.get()) step->gameObject()->SetActive(false);
        if (i == 0) SummonSounds::Play(Sound1.get());
    }
    engine::Show(obj_Skip, true);
    // This routine is finished, so its handle is cleared; the book's end stores the next one.
    currentProc = {};
    NextGacha();
}

// Takes a plain pointer: a temporary with a destructor must not sit in a co_await expression.
engine::Routine UIGachaPlay_Spell::WaitGacha(GachaPlayComponent* step) {
    // A null or destroyed step counts as done, so the routine waiting on it cannot get stuck.
    engine::Ref<GachaPlayComponent> ref(step);
    auto done = [ref] { return !ref.get() || ref->IsEnd; };
    co_await engine::WaitUntil{done};
}

void UIGachaPlay_Spell::NextGacha() {
    // From here the reveal is carried by the book, whose OnEnd calls NextGacha_2.
    if (com_SpellBook.get()) com_SpellBook->Play(BookRarity(GachaRewards));
}

void UIGachaPlay_Spell::NextGacha_2() {
    currentProc = StartCoroutine(NextGacha2Proc());
}

engine::Routine UIGachaPlay_Spell::NextGacha2Proc() {
    // Only the Normal form has played the book. In a short form it never started, and waiting for
    // its end would hold up the table.
    if (gachaPlayType == PT::Normal) co_await WaitGacha(com_SpellBook.get());
    if (com_SpellBook.get()) {
        com_SpellBook->gameObject()->SetActive(false);
        engine::Object::Destroy(com_SpellBook->gameObject());
    }
    // The table receives its own copy of the list, so the driver still has the draw for the result
    // rows.
    if (com_SpellOpen.get()) com_SpellOpen->Play(GachaRewards);
}

void UIGachaPlay_Spell::OnClick_Next() {
    GachaPlayComponent* step = CurrentComponent.get();
    if (step && step->TouchPossible && step->gameObject()->activeInHierarchy()) step->OnNext();
}

bool UIGachaPlay_Spell::ResultShown() const {
    return UIResult.get() && UIResult->gameObject()->activeSelf();
}

void UIGachaPlay_Spell::Result() {
    engine::Show(obj_Skip, false);
    // The back key and the last opened card can both lead here; a repeated call must not build the
    // rows again.
    if (ResultShown()) return;
    // Stopped before the stages are destroyed, so that the intro or the deal does not carry on
    // behind the result.
    StopCoroutine(currentProc);
    currentProc = {};
    for (auto& s : Com)
        if (s.get()) engine::Object::Destroy(s->gameObject());
    if (com_SpellBook.get()) {
        com_SpellBook->gameObject()->SetActive(false);
        engine::Object::Destroy(com_SpellBook->gameObject());
    }
    if (com_SpellOpen.get()) {
        com_SpellOpen->gameObject()->SetActive(false);
        engine::Object::Destroy(com_SpellOpen->gameObject());
    }
    SummonSounds::Stop(Sound1.get());
    CurrentComponent = nullptr;
    if (!UIResult.get()) return;
    UIResult->gameObject()->SetActive(true);
    UIResult->Initialize(GachaRewards);
}

void UIGachaPlay_Spell::OnEnable() {
    // Does nothing while the popup is first being opened, since the result is still hidden then
    // and PlayStart enters the music itself.
    if (ResultShown()) music.Enter();
}

void UIGachaPlay_Spell::OnDisable() {
    // Runs when a detail popup hides the summon and also when EndEvent switches the driver off, so
    // the music is left either way.
    SummonSounds::Stop(Sound1.get());
    music.Leave();
}

void UIGachaPlay_Spell::EndEvent() {
    // Set before the step is ended, so that an End called in response returns at once.
    ended = true;
    if (ev) ev->End();
    gameObject()->SetActive(false);
}

void UIGachaPlay_Spell::End() {
    if (ended) return;
    EndEvent();
    SummonPresentation::UncoverSummonScreen(true);
    UIGacha_Spell::SetActive(false);
}

// ---- the screen ----

void UIGacha_Spell::Play(std::vector<GachaEntry> entries, EUtil::GachaPlayType type, std::weak_ptr<CustomEvent> step) {
    SummonPresentation::CoverSummonScreen();
    // The driver takes a shared hold on the step until it has ended it. A step that has already
    // expired gives null, and EndEvent passes over it.
    std::shared_ptr<CustomEvent> event = step.lock();
    // The driver ends the step (EndEvent); the popup does not hold it.
    UILobbyEventPopupBase::SetActive(true, std::weak_ptr<CustomEvent>{});
    UIGachaPlay_Spell* d = OpenSpellDriver();
    if (!d) return;
    // EndEvent switches the driver off, so it is turned on again before PlayStart starts its
    // coroutines.
    d->gameObject()->SetActive(true);
    d->PlayStart(std::move(entries), std::move(event), type);
}

bool UIGacha_Spell::EscapeCloseEvent() {
    // The back key goes to the result, or from it ends the presentation; never closes by itself.
    if (UIGachaPlay_Spell* d = play.get()) {
        if (d->ResultShown())
            d->End();
        else
            d->Result();
    }
    return false;
}

void UIGacha_Spell::OnDestroyAfter() {
    SummonPresentation::EndStepOnClose(play.get(), IsClosing());
    // If another instance has taken this one's place, the summon screen stays covered for it.
    if (UIGacha_Spell::GetInst() && UIGacha_Spell::GetInst() != this) return;
    SummonPresentation::UncoverSummonScreen(false);
}

TOV_CONTENT_SCREEN("UIGacha_Spell", [] { return UIGacha_Spell::GetActive(); });

// Brings back a summon hidden behind a spell's detail; does nothing if the popup has been closed.
void ShowSpellGacha() {
    if (UIGacha_Spell::IsInst()) UIGacha_Spell::GetInst()->gameObject()->SetActive(true);
}
