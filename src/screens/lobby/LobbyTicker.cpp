/*
 * Turns chat messages into one-line announcements and runs them across the lobby one at a time.
 * The hooks set up in WireHooks feed AddNoti, which queues finished text, and NotiStr, the
 * standing notice. The panel's Step raises IsNotiAni and hands one text to MoveText::MoveStart;
 * MoveText::Step then shifts the label until it has run far enough and starts the fade. The end of
 * the fade calls AlphaFinish, which lowers IsNotiAni through the lobby HUD, and the next panel
 * step may start another text.
 */
#include "screens/lobby/LobbyTicker.h"

#include <optional>

#include "base/CsFormat.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UICamera.h"
#include "net/ChatManager.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/UnitFormulas.h"

using engine::GameObject;
using engine::ui::Build;
using MT = EUtil::ChatMessageType;

namespace {

// What an announcement needs to show an obtained thing. nameKey is a localization key, not display
// text: Colored looks it up.
struct NamePart {
    EUtil::Rarity rarity{};
    std::string nameKey;
};

std::optional<NamePart> UnitName(int32_t unitId) {
    const auto row = UnitDataBase::GetUnitMetaData(unitId);
    if (!row) return std::nullopt;
    return NamePart{row->Rarity, row->NameID};
}

// The rarity is worked out by UnitStat from the skill id, while the row supplies the name key.
std::optional<NamePart> SkillName(int32_t skillId) {
    const auto row = SkillDataBase::I().GetSkillData(skillId);
    if (!row) return std::nullopt;
    return NamePart{UnitStat::GetSkillRarity(skillId), row->NameID};
}

// The name and rarity of an obtained item of any kind; none when its kind or row gives no name.
std::optional<NamePart> ItemName(EUtil::ItemType type, int32_t itemId) {
    UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, itemId);
    if (ref.name.empty()) return std::nullopt;
    return NamePart{ref.rarity, std::move(ref.name)};
}

// Fills the localized format with the name as first argument and the player as second, so a
// translation may place them in either order.
std::string Announce(const char* key, const std::string& name, const std::string& player) {
    const std::string format = qoLocalization::Get(key);
    // The format is localized data, so a malformed one can throw here. The error is logged and the
    // unfilled text is shown instead, which keeps one bad translation from breaking the message
    // handling.
    try {
        return base::CsFormat::Format(format, name, player);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The text of ") + key + " is no format: " + e.what());
        return format;
    }
}

// The rarity's colour code opens the coloured part and "[-]" closes it, so the rest of the
// sentence returns to the label's own colour.
std::string Colored(const NamePart& part) {
    return UnitFormulas::GetRarityStringColor(part.rarity) + qoLocalization::Get(part.nameKey) + "[-]";
}

}  // namespace

// ---- the running label ----------------------------------------------------------------------------------

void MoveText::Start() {
    // MoveStart calls this too, as a text may begin before the engine has called Start. The guard
    // lets the origin be recorded once; a second pass could store a position in mid-run and shift
    // the start of later texts.
    if (started_) return;
    started_ = true;
    if (engine::ui::UICamera* cam = engine::ui::UICamera::FindCameraForLayer(5))
        uiCamera = cam->gameObject()->GetComponent<engine::Camera>();
    vOriginPos = transform()->localPosition();
    if (!uText) uText = GetComponent<engine::ui::UILabel>();
}

void MoveText::MoveStart(const std::string& text) {
    Start();
    // Rewinds the fade to full alpha after the previous run and leaves it set to play forward.
    // Disabling comes last, so the tween waits until Step enables it.
    if (engine::ui::TweenAlpha* tween = tAlphaAni.get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
        tween->set_enabled(false);
    }
    transform()->set_localPosition(vOriginPos);
    if (engine::ui::UILabel* label = uText.get()) {
        label->set_color(vTextColor);
        label->set_text(text);
    }
    bMoveStart = true;
}

// Moves the label by flowSpeed world units per call, with no scaling by frame time: at 0.002, 500
// calls cover one unit. Does nothing while no run is active.
void MoveText::Step() {
    engine::ui::UILabel* label = uText.get();
    if (!label || !bMoveStart) return;
    engine::Vector3 p = transform()->position();
    p.x -= flowSpeed;
    transform()->set_position(p);
    // Without a camera the label's own units stand for screen units, from the origin.
    const engine::Camera* cam = uiCamera.get();
    const float screenX = cam ? cam->WorldToScreenPoint(transform()->position()).x
                              : transform()->localPosition().x - vOriginPos.x;
    // With a camera, a screen 1280 wide and a label 600 wide, the run ends once screenX is 580 or
    // less (580 + 600 + 100 = 1280). Without one the limit is 0, so the same label must travel 700
    // units left of its origin.
    const float right = screenX + static_cast<float>(label->width()) + 100.0f;
    const float screenWidth = cam ? static_cast<float>(engine::Screen::width()) : 0.0f;
    if (right <= screenWidth) {
        // Cleared first, so the label stops moving and the fade is started once per run. With no
        // tween there is no fade to report its end, so AlphaFinish is called directly; otherwise
        // the panel would stay busy.
        bMoveStart = false;
        if (engine::ui::TweenAlpha* tween = tAlphaAni.get())
            tween->set_enabled(true);
        else
            AlphaFinish();
    }
}

void MoveText::AlphaFinish() {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get())
        if (UIFlowTextPanel* panel = hud->ufPanel.get()) panel->IsNotiAni = false;
}

// ---- the ticker -----------------------------------------------------------------------------------------

void UIFlowTextPanel::AddNoti(const ChatMessage& message) {
    std::optional<NamePart> part;
    std::string name, player;
    const char* key = nullptr;
    const ChatDataInfo& info = message.info;
    // Obtained things fill part, whose name is coloured below; the arena message fills name
    // directly. Each handled kind also sets the player and the text key.
    switch (message.type) {
        case MT::GET_UNIT:
            part = UnitName(info.pUnit.unitId);
            player = info.pUnit.nickName;
            key = "Txt_Chat_getUnit";
            break;
        case MT::GET_SKILL:
            part = SkillName(info.pSkill.skillId);
            player = info.pSkill.nickName;
            key = "Txt_Chat_getSpell";
            break;
        case MT::GET_ITEM:
            part = ItemName(info.pItem.itemType, info.pItem.itemId);
            player = info.pItem.nickName;
            key = "Txt_Chat_getEquip";
            break;
        case MT::ARENA_BEST_GAME:
            // A nickname is player-written text, so its symbols are escaped to keep the label from
            // reading them as markup.
            name = engine::ui::UILabel::EscapeSymbols(info.pBestGame.nickName0);
            player = info.pBestGame.nickName1;
            key = "Txt_Msg_Main_Match_Notice";
            break;
        default:
            return;
    }
    if (message.type != MT::ARENA_BEST_GAME) {
        if (!part) return;
        // Not escaped, unlike the nicknames: the colour codes added here have to reach the label
        // as markup.
        name = Colored(*part);
    }
    // Bounded: a flood of announcements keeps only the newest hundred.
    notiQueue_.Enqueue({message.type, Announce(key, name, engine::ui::UILabel::EscapeSymbols(player))});
}

void UIFlowTextPanel::Step() {
    if (IsNotiAni) return;
    MoveText* text = noti_Text.get();
    // Waiting announcements go before the notice. NotiStr is not cleared when shown, so with an
    // empty queue the notice runs again after every fade; an empty notice leaves the ticker idle
    // and ready for the next announcement.
    if (notiQueue_.Count() == 0) {
        if (NotiStr.empty()) return;
        IsNotiAni = true;
        if (text) text->MoveStart(NotiStr);
        return;
    }
    const ChatNotiInfo next = notiQueue_.Dequeue();
    // The arena effect is tied to the moment its text starts to run, not to the message's arrival,
    // which may be many announcements earlier.
    if (next.cType == MT::ARENA_BEST_GAME)
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetChat_VFX();
    IsNotiAni = true;
    if (text) text->MoveStart(next.sz);
}

UIFlowTextPanel* UIFlowTextPanel::Build(GameObject* parent) {
    GameObject* root = Build::Child(parent, "ufPanel");
    root->transform()->set_localPosition({0, 290, 0});
    auto* panel = root->AddComponent<UIFlowTextPanel>();
    engine::ui::UILabel* label = Build::Label(root, "noti_Text", "", 20);
    auto* move = label->gameObject()->AddComponent<MoveText>();
    // Set here, so MoveText::Start keeps this label instead of searching its own object.
    move->uText = label;
    auto* tween = label->gameObject()->AddComponent<engine::ui::TweenAlpha>();
    tween->from = 1.0f;
    tween->to = 0.0f;
    tween->duration = 0.5f;
    // Kept off until a text has run across; enabled now, it would fade the label out within half a
    // second of being built.
    tween->set_enabled(false);
    // This link releases the ticker: without it IsNotiAni would stay true after the first text
    // with a fade.
    engine::ui::EventDelegate::Add(tween->onFinished, engine::ui::EventDelegate(move, &MoveText::AlphaFinish));
    move->tAlphaAni = tween;
    panel->noti_Text = move;
    return panel;
}

// Each hook looks the HUD up when it is called and captures nothing, so the hooks stay usable when
// the HUD is destroyed and built again. A message or notice that arrives while there is no HUD or
// panel is dropped.
void UIFlowTextPanel::WireHooks() {
    ChatManager::Hooks& h = ChatManager::hooks();
    h.hudLobbyExists = [] { return UIHud_Lobby::Get() != nullptr; };
    // Replaces the standing notice without interrupting a running text; the new one is read when
    // the queue is next found empty.
    h.hudSetNotice = [](const std::string& notice) {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get())
            if (UIFlowTextPanel* panel = hud->ufPanel.get()) panel->NotiStr = notice;
    };
    h.hudAddNoti = [](const ChatMessage& message) {
        if (UIHud_Lobby* hud = UIHud_Lobby::Get())
            if (UIFlowTextPanel* panel = hud->ufPanel.get()) panel->AddNoti(message);
    };
}
