/*
 * Shows up to five spell cards for a summon event, with a pop-up for a spell's details and a
 * button to the summon screen. The builder creates five hidden cards and one layout for each card
 * count. On the first Initialize, InitSkillCard loads the event's spells, picks the layout that
 * matches their number and fills the cards it names. A press on a card reads the skill id stored
 * there, so the cards respond only after they are filled.
 */
#include "screens/events/PickUpSpellPanel.h"

#include <string>

#include "enums/UiEnums.h"
#include "enums/ItemEnums.h"
#include "data/EventDataBase.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/EconomyRequests.h"
#include "screens/events/EventPanelFrame.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Sets the number of cards built, the size of the order table and the largest number of spells
// that has a layout.
constexpr int32_t kCards = 5;

void BuildPickUpSpellPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type51>(root, {false, true});
    GameObject* cards = Build::At(Build::Child(root, "SpellCards")->transform(), {0, 10, 0})->gameObject();
    // The click handlers keep this reference instead of the raw pointer, so they can find out that
    // the panel is gone.
    engine::Ref<UIListItem_EventPackage_Type51> self(p);
    for (int32_t i = 0; i < kCards; ++i) {
        UIListItem_EventPackage_Type51::SpellCard c;
        auto* card = Build::Button(cards, "SpellCard_" + std::to_string(i), "", 130, 180, 3);
        Build::Sprite(card->gameObject(), "spr_CardBack", "Icon_Store_SpellBack", 130, 180, 2);
        c.root = card->gameObject();
        c.tex_SkillIcon = Build::At(Build::Texture(card->gameObject(), "tex_SkillIcon", 110, 110, 4), {0, 15, 0});
        c.label_Name = Build::At(Build::Label(card->gameObject(), "label_Name", "", 16, 126), {0, -70, 0});
        c.label_Name->set_depth(5);
        // A press on the card shows the spell's information.
        card->onClick.push_back({p, [self, i] {
                                     UIListItem_EventPackage_Type51* panel = self.get();
                                     // The id is read at the time of the press, not when the
                                     // handler is made. All ids are 0 while the panel is being
                                     // built, and SkillInfo_Open ignores 0.
                                     if (panel && static_cast<size_t>(i) < panel->SpellCardCom.size())
                                         panel->SkillInfo_Open(panel->SpellCardCom[static_cast<size_t>(i)].skillId);
                                 }});
        c.root->SetActive(false);
        p->SpellCardCom.push_back(c);
    }
    // Layouts for one to five cards: a row, the outer cards slightly turned, centre card first.
    static constexpr int32_t kOrder[kCards][kCards] = {{0}, {1, 3}, {2, 1, 3}, {1, 2, 3, 4}, {2, 1, 3, 0, 4}};
    // openIndex[i] names the slot that the i-th spell takes. With three spells the order is 2, 1,
    // 3: the first goes to the centre, the second to its left and the third to its right.
    for (int32_t n = 1; n <= kCards; ++n) {
        UIListItem_EventPackage_Type51::UIOpenCardInfo layout;
        layout.cardCount = n;
        for (int32_t i = 0; i < n; ++i) {
            // A single card takes the centre slot 2 directly and does not use the table.
            const int32_t slot = n == 1 ? 2 : kOrder[n - 1][i];
            layout.openIndex.push_back(slot);
            // Slot 0 lies at x = -320, slot 2 at 0 and slot 4 at 320. The centre card is raised by
            // 10, and the turn runs from 8 degrees at slot 0 through 0 at slot 2 to -8 at slot 4.
            const float x = -160.0f * 2 + 160.0f * static_cast<float>(slot);
            layout.positions.push_back({x, slot == 2 ? 10.0f : 0.0f, 0});
            layout.rotations.push_back({0, 0, (2.0f - static_cast<float>(slot)) * 4.0f});
        }
        p->UIOpenCardInfos.push_back(layout);
    }
    Build::At(Build::Button(root, "btn_MoveGacha", qoLocalization::Get("Txt_Go"), p,
                            &UIListItem_EventPackage_Type51::OnClick_MoveGacha, 170, 54, 3),
              {0, -220, 0});
    p->skillInfoCom = SkillInfoPressCom::Build(&root, "skillInfoCom");
    // The information stands over the cards as a popup does: a dim over the whole screen under its
    // window (large enough wherever the panel sits on the screen).
    engine::ui::UISprite* dim = Build::Sprite(p->skillInfoCom->gameObject(), "Dim", "popup_dim",
                                              static_cast<int32_t>(UILayout::kWidth) * 2,
                                              static_cast<int32_t>(UILayout::kHeight) * 2, 39);
    dim->set_color(engine::Color{0.0f, 0.0f, 0.0f, 0.7f});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type51, "listitem/ListItem_EventPackage_Type51", BuildPickUpSpellPanel);

void UIListItem_EventPackage_Type51::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    InitSkillCard();
}

// Fills the cards once in the panel's life. The flag is set at the end even when no card was
// shown, so later calls to Initialize leave the cards as they are.
void UIListItem_EventPackage_Type51::InitSkillCard() {
    if (initSkillCard) return;
    for (SpellCard& c : SpellCardCom) {
        engine::Show(c.root, false);
        c.skillId = 0;
    }
    // The event's Target is the id of the display group whose rows name the spells. Without event
    // data, group 0 is used.
    const int32_t group = _data && _data->Data ? _data->Data->Target : 0;
    const auto rows = EventDataBase::HasInstance() ? EventDataBase::I().GetSummonDisplayGroupDatas(group)
                                                   : std::vector<SummonDisplayGroupData>{};
    const auto n = static_cast<int32_t>(rows.size());
    const UIOpenCardInfo* layout = nullptr;
    // The count must match exactly: three rows use the layout for three, while six rows find none
    // and leave all cards hidden.
    for (const auto& l : UIOpenCardInfos)
        if (l.cardCount == n) {
            layout = &l;
            break;
        }
    // No rows, or no layout for that many: no card.
    if (n > 0 && layout) {
        for (size_t i = 0; i < layout->openIndex.size(); ++i) {
            const int32_t slot = layout->openIndex[i];
            if (slot < 0 || slot >= static_cast<int32_t>(SpellCardCom.size())) continue;
            SpellCard& c = SpellCardCom[static_cast<size_t>(slot)];
            if (static_cast<int32_t>(i) < n) {
                c.skillId = rows[i].displayId;
                // A spell missing from the skill data still gets its card, with an empty name and
                // a null row passed to the icon lookup.
                const auto row = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillData(c.skillId) : std::nullopt;
                LobbyUi::SetText(c.label_Name, row ? qoLocalization::Get(row->NameID) : std::string());
                if (engine::ui::UITexture* tex = c.tex_SkillIcon.get())
                    tex->mainTexture = SkillPanelWidgets::GetTextureLeaderSkill(c.skillId, row ? &*row : nullptr);
            }
            if (GameObject* go = c.root.get()) {
                if (i < layout->positions.size()) go->transform()->set_localPosition(layout->positions[i]);
                if (i < layout->rotations.size()) go->transform()->set_localEulerAngles(layout->rotations[i]);
            }
            engine::Show(c.root, true);
        }
    }
    initSkillCard = true;
}

// Does nothing for a card without a spell, an unknown skill or a failed Create. The window is
// filled before it is switched on, so the previous spell's details do not show.
void UIListItem_EventPackage_Type51::SkillInfo_Open(int32_t skillId) {
    SkillInfoPressCom* info = skillInfoCom.get();
    if (!info || skillId == 0 || !SkillDataBase::HasInstance()) return;
    const auto row = SkillDataBase::I().GetSkillData(skillId);
    const auto common = row ? CommonModel::SkillCommonData::Create(skillId, 1, 0, 0, qoDB::BattleMode::Turn) : nullptr;
    if (!common) return;
    info->SetSkillInfo(*common, *row);
    info->gameObject()->SetActive(true);
}

bool UIListItem_EventPackage_Type51::SkillInfoShown() const {
    return skillInfoCom && skillInfoCom->gameObject()->activeSelf();
}

// The result tells the caller whether there was a window to close; false means nothing was
// changed.
bool UIListItem_EventPackage_Type51::CloseSkillInfo() {
    if (!SkillInfoShown()) return false;
    skillInfoCom->OnClick_Close();
    return true;
}

void UIListItem_EventPackage_Type51::OnClick_MoveGacha() {
    // Both contents must be open. The first locked one, with Gacha checked before SpellGacha,
    // shows its notice and ends the click, so the event screen stays open and no request is sent.
    for (const auto content : {EUtil::UserContents::Gacha, EUtil::UserContents::SpellGacha})
        if (!ContentLocks::IsContentOpen(content)) return ContentLocks::ShowContentsLock(content);
    // Leaves the event screen before asking for the summon list. Without a socket the screen still
    // closes, but nothing is requested.
    if (UIEvent::GetActive()) UIEvent::GetInst()->OnClick_Exit();
    if (SocketManager* m = LobbyNavigation::Socket())
        EconomyRequests::SendGetSummonList(*m, static_cast<int32_t>(EUtil::GACHA_PRODUCT_TYPE::SPELL_GROUP_CONFIRM));
}
