#include "battle/board/BoardPresenter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "battle/board/BattleSceneBg.h"
#include "battle/board/BoardTouch.h"
#include "battle/board/UICutScene_Storymode.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/board/TurnCounter.h"
#include "battle/hud/UIBattleUnitArrow.h"
#include "battle/board/UnitHeadIcon.h"
#include "data/ResourceLoader.h"
#include "data/SkillDataBase.h"
#include "presentation/EffectCom.h"
#include "presentation/EffectPlayer.h"
#include "core/CFunc_SceneAnchors.h"
#include "sound/qoPlaySound.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "data/qoLocalization.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessage.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameStartInfo.h"
#include "engine/Camera.h"
#include "ui/figure/UnitFigure.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "diagnostics/Debug.h"
#include "engine/Physics.h"
#include "engine/ui/UICamera.h"
#include "net/ContentRequests.h"

namespace BattleClient {

using namespace BattleCommon;
using Board::Model_Block;
using Board::Model_Unit;
using Board::UNIT_ACTION;

namespace {
int32_t ToInt(std::string_view text) {
    int32_t v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
constexpr int32_t kRingFrames = 30;

// A part of a play on show now: started, not ended, its object still there.
bool OnShow(const EffectComSub& sub) {
    return sub.Effect.get() && sub.isActive && !sub.isEnd;
}

// An action part's colour, by the kind its effect's name tells.
engine::Color PartColor(const std::string& n) {
    return n.find("Spark") != std::string::npos    ? engine::Color::FromBytes(255, 220, 90)
           : n.find("Field") != std::string::npos  ? engine::Color::FromBytes(190, 120, 255)
           : n.find("Breath") != std::string::npos ? engine::Color::FromBytes(255, 140, 60)
                                                   : engine::Color::FromBytes(240, 245, 255);
}

// The turn battle's sample actions: the road's attacks (a blow, a shot that flies to its target)
// and hit parts, each with its sound. The real-time battle registers its own under the shared
// names it plays; these fill in only what is not there.
void RegisterTurnActions() {
    using T = EUtil::EffectType;
    using A = EUtil::EffectAttach;
    using N = EUtil::EffectAttachNode;
    struct Part {
        const char* effect;
        T type;
        A attach;
        float start, duration;
        const char* sound;
    };
    struct Act {
        const char* name;
        std::vector<Part> parts;
    };
    static const std::vector<Act> acts = {
        // the sword's blow sends a wave to its target, which slashes as it arrives
        {"Fx_Attack_1100101_2",
         {{"Fx_Hit_Spark", T::Projecttile, A::Behavior_Unit, 0.1f, 0.2f, "Sfx_Battle_Shot"},
          {"Fx_Hit_Slash", T::Not_Projecttile, A::Target_Unit, 0.05f, 0.3f, "Sfx_Battle_Hit"}}},
        {"Fx_Attack_1100201_2",
         {{"Fx_Hit_Spark", T::Projecttile, A::Behavior_Unit, 0.1f, 0.3f, ""},
          {"Fx_Hit_Slash", T::Not_Projecttile, A::Target_Unit, 0.4f, 0.25f, "Sfx_Battle_Hit"}}},
        // the slime spits: a shot that flies to its target with its sound, then the hit (a part
        // after a shot counts its start from the shot's arrival)
        {"Fx_Attack_1900101_2",
         {{"Fx_Hit_Spark", T::Projecttile, A::Behavior_Unit, 0.1f, 0.3f, "Sfx_Battle_Shot"},
          {"Fx_Hit_Spark", T::Not_Projecttile, A::Target_Unit, 0.15f, 0.3f, "Sfx_Battle_Hit"}}},
        // a state's aura on its unit, kept while the state lasts
        {"Fx_Buff_Aura", {{"Fx_Hit_Field", T::Not_Projecttile, A::Behavior_Unit, 0.0f, 3600.0f, ""}}},
        {"Fx_Skill_1100102",
         {{"Fx_Hit_Slash", T::Not_Projecttile, A::Target_Unit, 0.3f, 0.35f, "Sfx_Battle_Hit"},
          {"Fx_Hit_Spark", T::Not_Projecttile, A::Target_Unit, 0.5f, 0.3f, ""}}},
        {"Fx_Field_9000005", {{"Fx_Hit_Field", T::Not_Projecttile, A::Target_Unit, 0.2f, 0.5f, "Sfx_Battle_Hit"}}},
        {"Fx_Field_2595", {{"Fx_Hit_Field", T::Not_Projecttile, A::Target_Unit, 0.2f, 0.5f, "Sfx_Battle_Hit"}}},
    };
    for (const Act& a : acts) {
        const std::string name = std::string(EffectCom::kCategory) + "/" + a.name;
        if (engine::Templates::Has(name)) continue;
        engine::Templates::Register(name, [parts = a.parts](engine::GameObject& root) {
            auto* player = root.AddComponent<EffectCom>();
            for (const Part& part : parts) {
                EffectComSub sub;
                sub.EffectName = part.effect;
                sub.effectType = part.type;
                sub.eAttach = part.attach;
                sub.eProjectTileEndAttach = A::Target_Unit;
                sub.eAttachNode = N::None_Middle;
                sub.StartTime = part.start;
                sub.DurationTime = part.duration;
                sub.SoundName = part.sound;
                player->SubEffectList.push_back(std::move(sub));
            }
        });
    }
    for (const char* hit : {"Fx_Hit_Slash", "Fx_Hit_Spark", "Fx_Hit_Field", "Fx_Hit_Breath"}) {
        const std::string name = std::string(EffectCom::kCategory) + "/" + hit;
        if (!engine::Templates::Has(name)) engine::Templates::Register(name, [](engine::GameObject&) {});
    }
}

// What a skill group's play asks of the board: the nodes of its targets, and its hits handed to
// the battle's command.
class BoardTurnLink final : public TurnEffectLink {
public:
    BoardTurnLink(BoardPresenter& board, std::weak_ptr<int> alive, IBattleBoard::GroupHit hit)
        : board_(board), alive_(std::move(alive)), hit_(std::move(hit)) {}
    engine::Transform* GetTargetTransform(const std::shared_ptr<TargetInfo>& target) override {
        // A play that outlives its board finds nothing.
        if (!target || !alive_.lock()) return nullptr;
        if (target->SelectTarget == SelectTargetType::Unit) {
            Board::Model_Unit* m = board_.GetUnitModel(target->SelectTargetID);
            return m ? m->transform() : nullptr;
        }
        Board::Model_Block* b = board_.GetBlockModel(target->SelectTargetID);
        return b ? b->transform() : nullptr;
    }
    void GroupEffectTargetOn(const std::shared_ptr<Action_SkillGroupEffect>& effect, bool showFigure) override {
        if (hit_ && alive_.lock()) hit_(effect, showFigure);
    }
    void ChangeBattleInfoClient(const std::shared_ptr<ChangeGameData>&) override {}

private:
    BoardPresenter& board_;
    std::weak_ptr<int> alive_;
    IBattleBoard::GroupHit hit_;
};
// The ab-state a boss holds while it is immune to the boss-immune add-options.
constexpr int32_t kBossImmuneAbState = 7000;
BoardPresenter* g_current = nullptr;
}  // namespace

BoardPresenter* BoardPresenter::Current() { return g_current; }

qoPlaySound* BoardPresenter::GetPlaySound() {
    engine::GameObject* sound = g_current ? g_current->sound_.get() : nullptr;
    return sound ? sound->GetComponent<qoPlaySound>() : nullptr;
}

engine::Transform* BoardPresenter::GetBgTrans() {
    // The side whose turn plays now anchors the effects: its leader point.
    GameLogic_Client* client = g_current ? g_current->Client() : nullptr;
    if (client && client->BattleInfoClient && client->BattleInfoClient->Data) {
        const bool mine = client->BattleInfoClient->Data->CurrentTeamIndex == client->MyTeamIndex();
        if (engine::GameObject* point = mine ? SceneUI::GetMyLeaderPoint() : SceneUI::GetEnemyLeaderPoint())
            return point->transform();
    }
    engine::GameObject* bg = g_current ? g_current->Background() : nullptr;
    return bg ? bg->transform() : nullptr;
}

void BoardPresenter::WireHooks() {
    BattleContentHooks::Get().showEmoticon = [](int64_t userID, int32_t type, int32_t number) {
        BoardPresenter* board = Current();
        if (!board || !board->Emoticons()) return;
        board->Emoticons()->ShowEmoticon(board->Total(), userID, static_cast<BattleEmoticonShowType>(type), number);
    };
}

std::unique_ptr<BoardPresenter> BoardPresenter::Create(engine::Transform* parent) {
    std::unique_ptr<BoardPresenter> board(new BoardPresenter());
    engine::GameObject* root = engine::GameObject::Create("BattleBoard", parent);
    board->root_ = engine::Ref<engine::GameObject>(root);
    // The camera looks straight down on the board: columns run right, rows run up the screen,
    // the player's first row at the bottom.
    engine::GameObject* camObject = engine::GameObject::Create("BattleCamera", root->transform());
    camObject->transform()->set_localPosition({2.0f, 10.0f, 2.0f});
    camObject->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 3.2f;
    cam->depth = -1.0f;
    // The board lies on the default layer; the interface cameras draw and hit their own.
    cam->cullingMask = 1;
    camObject->AddComponent<engine::ui::UICamera>()->eventReceiverMask = 1;
    board->cameraObject_ = engine::Ref<engine::GameObject>(camObject);
    board->camera_ = engine::Ref<engine::Camera>(cam);
    // The background lies under the board: a tap beside the blocks reaches it.
    engine::GameObject* bg = engine::GameObject::Create("BackGround", root->transform());
    bg->transform()->set_localPosition({2.0f, -0.5f, 2.0f});
    auto* box = bg->AddComponent<engine::BoxCollider>();
    box->size = {40.0f, 0.1f, 40.0f};
    bg->AddComponent<Board::BackGroundClick>();
    board->background_ = engine::Ref<engine::GameObject>(bg);
    // The two sides' leader points, off the board's near and far edges.
    engine::GameObject::Create("LeaderSkillPoint_Mine", root->transform())->transform()->set_localPosition({2.0f, 0.0f, -1.0f});
    engine::GameObject::Create("LeaderSkillPoint_Enermy", root->transform())->transform()->set_localPosition({2.0f, 0.0f, 5.0f});
    RegisterTurnActions();
    engine::GameObject* sound = engine::GameObject::Create("ActionSound", root->transform());
    // The actions name their sounds to it as their parts start.
    sound->AddComponent<qoPlaySound>()->trigger = qoPlaySound::Trigger::OnCustom;
    board->sound_ = engine::Ref<engine::GameObject>(sound);
    engine::render::BoardShapes::Add(board.get());
    g_current = board.get();
    return board;
}

BoardPresenter::~BoardPresenter() {
    engine::render::BoardShapes::Remove(this);
    if (g_current == this) g_current = nullptr;
    Board::UnitDragDrop::lastdrag = nullptr;
    Board::UnitDragDropSkill::lastdrag = nullptr;
    // The battle's tear-down: each unit's floating icon (under the interface, not the board)
    // and model go with it.
    // (The units live under the root: once it is gone, so are they.)
    if (registry_ && root_) {
        for (auto& [id, m] : registry_->Units)
            if (m) m->DeleteModel();
        registry_->Units.clear();
    }
    if (engine::GameObject* root = root_.get()) engine::Object::DestroyImmediate(root);
}

GameLogic_Total* BoardPresenter::Total() const {
    // A bound battle counts only while it is the running one: once it is gone its pointer is.
    GameLogic_Total* current = GameLogic_Total::Current();
    if (!total_) return current;
    return total_ == current ? total_ : nullptr;
}

bool BoardPresenter::Live() const {
    GameLogic_Client* client = Client();
    return registry_ && client && client == &registry_->Client();
}

GameLogic_Client* BoardPresenter::Client() const {
    GameLogic_Total* t = Total();
    return t ? t->Client() : nullptr;
}

void BoardPresenter::SetUp(int32_t buffBlockID) {
    GameLogic_Client* client = Client();
    if (!client || !client->BattleInfoDirect || !root_) {
        Debug::LogError("[BoardPresenter] no battle to set the board up for");
        return;
    }
    // A second set-up (a restarted battle) replaces the models.
    if (registry_) {
        for (auto& [id, b] : registry_->Blocks) engine::Object::DestroyImmediate(b->gameObject());
        for (auto& [id, u] : registry_->Units) engine::Object::DestroyImmediate(u->gameObject());
    }
    registry_ = std::make_unique<Board::BattleUIComponentController>(*client);
    input_ = std::make_unique<Board::BattleUIController>(*client, *registry_);
    registry_->input = input_.get();
    if (background_)
        if (auto* bg = background_->GetComponent<Board::BackGroundClick>()) bg->controller = input_.get();
    if (GameLogic_Total* total = Total())
        emoticons_ = std::make_unique<BattleEmoticonController>(total->Mode(), total->IsReplay());
    registry_->InitMap(root_->transform(), buffBlockID);
    registry_->InitUnit(*client->BattleInfoDirect, root_->transform());
}

Model_Unit* BoardPresenter::GetUnitModel(int32_t originID) const { return registry_ ? registry_->GetUnit(originID) : nullptr; }
Model_Block* BoardPresenter::GetBlockModel(int32_t blockID) const { return registry_ ? registry_->Getblock(blockID) : nullptr; }
Model_Unit* BoardPresenter::GetUnitOnBlock(int32_t blockID) const {
    Model_Block* block = GetBlockModel(blockID);
    return block ? block->UnitOnBlock() : nullptr;
}
Model_Unit* BoardPresenter::GetUnitOnBlockC(int32_t blockID) const {
    Model_Block* block = GetBlockModel(blockID);
    return block ? block->UnitOnBlockC() : nullptr;
}

bool BoardPresenter::HasUnitModel(int32_t originID) const { return GetUnitModel(originID) != nullptr; }
bool BoardPresenter::HasBlockModel(int32_t blockID) const { return GetBlockModel(blockID) != nullptr; }
float BoardPresenter::UnitSpeed(int32_t) const { return 6.0f; }

void BoardPresenter::UnitChanged(int32_t originID, const BattleUnitInfo& info, ChangeReason reason) {
    if (Model_Unit* m = GetUnitModel(originID)) m->SetUnitChange(info, reason);
}

void BoardPresenter::BlockChanged(int32_t blockID, const BattleBlockInfo& info) {
    // The block lights its buff area itself once the state turns active; until then the area
    // shows unlit.
    if (Model_Block* b = GetBlockModel(blockID)) b->SetBlockChange(info);
}

void BoardPresenter::TeamAbStatesChanged(TeamIndex team, const BattleUserInfo& user) {
    if (!registry_) return;
    if (Board::Model_UserAbStates* side = registry_->GetUserUnitAb(team)) side->SetUserUnitChangeAbState(user, Client());
}

void BoardPresenter::Animate(int32_t originID, std::string_view clip) {
    if (Model_Unit* m = GetUnitModel(originID)) m->Animate(clip);
}

void BoardPresenter::AnimateToward(int32_t originID, int32_t targetID, std::string_view clip) {
    Model_Unit* m = GetUnitModel(originID);
    if (!m) return;
    if (Model_Unit* target = GetUnitModel(targetID))
        m->AniAndRotProc(target->transform()->position(), clip);
    else
        m->Animate(clip);
}

void BoardPresenter::PlaceUnit(int32_t originID, float x, float z) {
    if (Model_Unit* m = GetUnitModel(originID)) m->UpdatePos(x, z);
}

void BoardPresenter::BlockShake(int32_t blockID) {
    if (Model_Block* b = GetBlockModel(blockID)) b->Shake();
}

void BoardPresenter::Dialogue(int32_t originID, int32_t dialogueType) {
    Model_Unit* m = GetUnitModel(originID);
    if (!m) return;
    m->lastDialogue = dialogueType;
    bool reattack = false;
    if (GameLogic_Client* client = Client())
        if (const auto& cmd = client->ActionController().CurrentCommand)
            if (auto attack = std::dynamic_pointer_cast<Action_Attack>(cmd->Action)) reattack = attack->IsReattack;
    m->Speak(static_cast<EUtil::DialogueType>(dialogueType), 0.0f, reattack);
}

double BoardPresenter::Balloon(int32_t originID, const UnitConversation& line) {
    Model_Unit* m = GetUnitModel(originID);
    if (!m || m->IsDestroy) return 0.0;
    // A scripted line: any unit's bubble shows its text, with its voice, for the line's time.
    // (A text key holds no space: a line given as plain text shows as given.)
    const std::string text =
        line.UnitSayKey.find(' ') == std::string::npos ? qoLocalization::Get(line.UnitSayKey) : std::string();
    m->balloonText = text.empty() ? line.UnitSayKey : text;
    m->balloonShown = true;
    // The line shows for its say time and holds the conversation for its wait, by its blocking:
    // the voice's length (the line's own time without a voice), no wait at all, the line's own
    // time, or the default say time.
    const float given = line.WaitTime > 0 ? static_cast<float>(line.WaitTime) : Board::Model_Unit::UnitSayTime;
    const float voice = line.UnitVoiceKey.empty() ? 0.0f : m->SetEventVoiceDirect(line.UnitVoiceKey);
    float say = voice > 0 ? voice : given;
    float wait = say;
    switch (line.ConversationBlocking) {
        case GimmickConversationBlocking::Wait: break;
        case GimmickConversationBlocking::NonBlocking: wait = 0.0f; break;
        case GimmickConversationBlocking::WaitTime: say = wait = given; break;
        case GimmickConversationBlocking::DefaultWait: say = wait = Board::Model_Unit::UnitSayTime; break;
    }
    m->balloonTime = say;
    if (UnitHeadIcon* icon = m->headIcon()) {
        GameLogic_Client* client = Client();
        BattleUnitInfo* u = client ? client->GetUnitInfoC(originID) : nullptr;
        icon->UnitSay(m->balloonText, u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0, m->balloonTime);
    }
    return wait;
}

bool BoardPresenter::AttackEffect(std::string_view name, int32_t attackerID, int32_t targetID,
                                  std::function<void()> onHit) {
    if (GameLogic_Client* client = Client()) {
        // The attack starts playing: its record, with the units as they stand now.
        bool reattack = false;
        int32_t value = 0;
        if (const auto& cmd = client->ActionController().CurrentCommand)
            if (auto attack = std::dynamic_pointer_cast<Action_Attack>(cmd->Action)) {
                reattack = attack->IsReattack;
                value = attack->AttackValue;
            }
        const TeamIndex mine = client->MyTeamIndex();
        LogUnitInfo target(client->GetUnitInfoC(targetID), mine);
        Log.AddLog(std::make_shared<LogAttackActionInfo>(reattack, LogUnitInfo(client->GetUnitInfoC(attackerID), mine),
                                                         target));
        auto detail = std::make_shared<AddLogGroupActionInfo>();
        detail->AddOption = kNormalAttackOption;
        detail->Amount = value;
        detail->Target = target;
        detail->AddEffect = AttackAddEffect::Damage;
        Log.AddLog(detail);
        Log.SetAddAdditionalLog();
    }
    // The attack's action plays through the effect player from the attacker onto the target;
    // an action without its template shows as a ring on the target and the command applies the
    // hit itself.
    if (!CanPlay(name)) rings_.emplace_back(targetID, kRingFrames);
    EffectComData data;
    if (Model_Unit* from = GetUnitModel(attackerID)) data.BehaviorUnitTrans = engine::Ref<engine::Transform>(from->transform());
    if (Model_Unit* to = GetUnitModel(targetID)) data.TargetUnits.push_back({engine::Ref<engine::Transform>(to->transform()), targetID, 0});
    data.CameraNodeTrans = engine::Ref<engine::Transform>(camera_ ? camera_->transform() : nullptr);
    data.BgObjectTrans = engine::Ref<engine::Transform>(GetBgTrans());
    if (GameLogic_Client* client = Client())
        if (BattleUnitInfo* u = client->GetUnitInfoC(attackerID); u && u->CurrentInfo) data.UseTeamIndex = u->CurrentInfo->TeamIndex;
    // The hit lands once, when the effect's last part starts.
    auto once = std::make_shared<std::function<void()>>(std::move(onHit));
    return PlayAction(name, std::move(data), [once] {
               if (!*once) return;
               auto run = std::move(*once);
               *once = nullptr;
               run();
           }) != nullptr;
}

void BoardPresenter::AppendBlockStateShapes(const Model_Block& b, std::vector<engine::render::BoardShape>& out) const {
    using engine::render::BoardShape;
    GameLogic_Client* client = Client();
    BattleBlockInfo* info = b.BlockInfoC();
    if (!client || !info) return;
    const TeamIndex mine = client->MyTeamIndex();
    const TeamIndex other = mine == TeamIndex::First ? TeamIndex::Second : TeamIndex::First;
    const engine::Vector3 c = b.transform()->position();
    auto inner = [&](float h, engine::Color color) {
        BoardShape s;
        s.kind = BoardShape::Kind::Block;
        s.corners[0] = {c.x - h, c.y, c.z - h};
        s.corners[1] = {c.x + h, c.y, c.z - h};
        s.corners[2] = {c.x + h, c.y, c.z + h};
        s.corners[3] = {c.x - h, c.y, c.z + h};
        s.color = color;
        out.push_back(s);
    };
    auto line = [&](engine::Vector3 from, engine::Vector3 to, float width, engine::Color color) {
        BoardShape s;
        s.kind = BoardShape::Kind::Line;
        s.corners[0] = from;
        s.corners[1] = to;
        s.radius = width;
        s.color = color;
        out.push_back(s);
    };
    // the map's warning before phase 2 on a block the field closes next: a pulsing red frame
    if (b.IsCautionBlock()) {
        const engine::GameObject* bgNode = CFunc::Scene.BattleBG.get();
        const auto* scene = bgNode ? bgNode->GetComponent<Board::BattleSceneBg>() : nullptr;
        if (scene && scene->PhaseWarningShown()) {
            engine::Animation* anim = scene->Phase2_EffectBlock.front()->GetComponent<engine::Animation>();
            const engine::AnimationState* st = anim ? (*anim)["Ani_Phase2_Warning"] : nullptr;
            const float pulse = st ? 0.5f + 0.5f * std::cos(st->normalizedTime() * 6.2831853f) : 1.0f;
            const float h = 0.4f;
            const engine::Color red = engine::Color::FromBytes(235, 50, 50, static_cast<int32_t>(120 + 120 * pulse));
            line({c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z - h}, 5.0f, red);
            line({c.x + h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, 5.0f, red);
            line({c.x + h, c.y, c.z + h}, {c.x - h, c.y, c.z + h}, 5.0f, red);
            line({c.x - h, c.y, c.z + h}, {c.x - h, c.y, c.z - h}, 5.0f, red);
        }
    }
    // the magnetic field closing in: an orange frame
    if (info->HasMagneticField()) {
        const float h = 0.44f;
        const engine::Color orange = engine::Color::FromBytes(255, 140, 40, 220);
        line({c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z - h}, 4.0f, orange);
        line({c.x + h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, 4.0f, orange);
        line({c.x + h, c.y, c.z + h}, {c.x - h, c.y, c.z + h}, 4.0f, orange);
        line({c.x - h, c.y, c.z + h}, {c.x - h, c.y, c.z - h}, 4.0f, orange);
    }
    // a raised tile for the player's side (green) or the other's (red)
    if (info->HasTileUp(mine)) inner(0.36f, engine::Color::FromBytes(90, 200, 120, 150));
    else if (info->HasTileUp(other)) inner(0.36f, engine::Color::FromBytes(220, 90, 90, 150));
    // the player's own trap: a red cross (the other side's stay hidden)
    if (info->HasTrap(mine)) {
        const float h = 0.22f;
        const engine::Color red = engine::Color::FromBytes(235, 60, 60, 230);
        line({c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, 5.0f, red);
        line({c.x - h, c.y, c.z + h}, {c.x + h, c.y, c.z - h}, 5.0f, red);
    }
    if (info->HasPortal()) {
        BoardShape s;
        s.kind = BoardShape::Kind::Effect;
        s.position = c;
        s.radius = 26.0f;
        s.color = engine::Color::FromBytes(160, 90, 255);
        out.push_back(s);
    }
    // the buff block: its area framed in gold while it waits, filled once it has come alive
    if (b.hasBlockSkill && !b.blockSkillEffectOn) {
        const float h = 0.3f;
        const engine::Color gold = engine::Color::FromBytes(255, 210, 70, 210);
        line({c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z - h}, 3.0f, gold);
        line({c.x + h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, 3.0f, gold);
        line({c.x + h, c.y, c.z + h}, {c.x - h, c.y, c.z + h}, 3.0f, gold);
        line({c.x - h, c.y, c.z + h}, {c.x - h, c.y, c.z - h}, 3.0f, gold);
    }
    if (info->IsBuffBlockActive()) inner(0.2f, engine::Color::FromBytes(255, 210, 70, 200));
    // a lingering area: a slowly breathing green haze over the tile while it lasts
    using Option = BattleCommon::Skill::AddOption;
    const bool lingering = std::any_of(info->AbStates.begin(), info->AbStates.end(), [](const auto& ab) {
        if (!ab || ab->IsDelete()) return false;
        const Option o = ab->Row().AddOption();
        return o == Option::DurationStayGroup_Block || o == Option::DurationStayGroup_OnTarget;
    });
    if (lingering) {
        const float breath = 0.5f + 0.5f * std::sin(engine::Time::time() * 2.0f);
        inner(0.4f, engine::Color::FromBytes(110, 230, 140, static_cast<int32_t>(70.0f + 50.0f * breath)));
    }
    // the effects the shown states' rows name, on the tile while their states last
    for (const auto& [origin, effect] : b.abstates) {
        (void)origin;
        const EffectCom* fx = effect.get() ? effect->GetComponent<EffectCom>() : nullptr;
        if (!fx) continue;
        for (const EffectComSub& sub : fx->VisibleEffectList) {
            if (!OnShow(sub)) continue;
            BoardShape s;
            s.kind = BoardShape::Kind::Effect;
            s.position = c;
            s.radius = 22.0f;
            s.color = PartColor(sub.EffectName);
            out.push_back(s);
        }
    }
}

void BoardPresenter::AppendArrowShapes(const Model_Unit& m, std::vector<engine::render::BoardShape>& out) const {
    const UIBattleUnitArrow* arrows = m.uiBattleUnitArrow();
    if (!arrows || !arrows->gameObject()->activeInHierarchy()) return;
    using engine::render::BoardShape;
    const engine::Vector3 at = arrows->transform()->position();
    for (int32_t i = 0; i < 8; ++i) {
        const engine::GameObject* arrow = arrows->attackArrows[i];
        if (!arrow || !arrow->activeSelf()) continue;
        const std::string& texture = arrows->arrowTextures[i];
        const bool enemy = texture.find("_Enemy") != std::string::npos;
        // Arrow_01 a step, Arrow_02 two, Arrow_03 a line: the farther, the longer the arrow.
        const float reach = texture.rfind("Arrow_03", 0) == 0 ? 0.2f : texture.rfind("Arrow_02", 0) == 0 ? 0.14f : 0.1f;
        // The arrows go clockwise from the board's -x axis, as the rules' direction bits do (the
        // player's first bit, arrow 2, points at the far side, +z).
        const float a = static_cast<float>(4 - i) * 3.14159265f / 4.0f;
        const engine::Vector3 dir{std::cos(a), 0.0f, std::sin(a)}, side{-dir.z, 0.0f, dir.x};
        // From the block's edge (clear of the unit's figures under it) toward the next block; the
        // corners lie a little farther off.
        const float diag = (i % 2) ? 1.15f : 1.0f;
        const engine::Vector3 base = at + dir * (0.4f * diag), tip = base + dir * reach;
        const engine::Color color = enemy ? engine::Color::FromBytes(255, 110, 90, 230)
                                          : engine::Color::FromBytes(120, 210, 255, 230);
        const auto line = [&](engine::Vector3 from, engine::Vector3 to, float width) {
            BoardShape s;
            s.kind = BoardShape::Kind::Line;
            s.corners[0] = from;
            s.corners[1] = to;
            s.radius = width;
            s.color = color;
            out.push_back(s);
        };
        line(base, tip, 4.0f);
        line(tip, tip - dir * 0.06f + side * 0.05f, 3.0f);
        line(tip, tip - dir * 0.06f - side * 0.05f, 3.0f);
    }
}

void BoardPresenter::AppendAbStateShapes(const Model_Unit& m, const Figure::UnitFigure& f,
                                         std::vector<engine::render::BoardShape>& out) const {
    if (m.abStates.empty() || !f.model() || !camera_) return;
    using engine::render::BoardShape;
    using Option = BattleCommon::Skill::AddOption;
    const engine::Quaternion view = camera_->transform()->rotation();
    const engine::Vector3 up = view * engine::Vector3::up(), right = view * engine::Vector3::right();
    const float h = f.model()->height * std::fabs(f.transform()->lossyScale().y);
    const engine::Vector3 feet = f.transform()->position() + f.footOffset;
    const engine::Vector3 middle = feet + up * (h * 0.5f), head = feet + up * (h * 1.08f);
    auto is = [](int32_t option, Option o) { return option == static_cast<int32_t>(o); };
    // The effects the states' rows name hang on the unit while the states last: each shown part
    // as a slowly breathing ring around the unit's middle, in its kind's colour.
    const engine::Vector3 low = camera_->WorldToScreenPoint(middle), high = camera_->WorldToScreenPoint(middle + up * h);
    const float around = 0.55f * std::hypot(high.x - low.x, high.y - low.y);
    const float breath = 0.5f + 0.5f * std::sin(engine::Time::time() * 3.0f);
    for (const auto& [id, objects] : m.abStateObjects) {
        (void)id;
        for (const auto& obj : objects) {
            const EffectCom* fx = obj.get() ? obj->GetComponent<EffectCom>() : nullptr;
            if (!fx) continue;
            for (const EffectComSub& sub : fx->VisibleEffectList) {
                if (!OnShow(sub)) continue;
                BoardShape aura;
                aura.kind = BoardShape::Kind::Effect;
                aura.position = middle;
                aura.radius = around * (0.9f + 0.12f * breath);
                aura.color = PartColor(sub.EffectName);
                aura.color.a = 0.55f + 0.3f * breath;
                out.push_back(aura);
            }
        }
    }
    int32_t marks = 0;
    for (const auto& [id, option] : m.abStates) {
        (void)id;
        BoardShape s;
        if (is(option, Option::Freeze) || is(option, Option::Shield) || is(option, Option::DefensePositionOfCount)) {
            // a ring around the whole unit: ice for a freeze, cyan for a shield
            s.kind = BoardShape::Kind::Effect;
            s.position = middle;
            const engine::Vector3 a = camera_->WorldToScreenPoint(middle), b = camera_->WorldToScreenPoint(middle + up * h);
            s.radius = 0.62f * std::hypot(b.x - a.x, b.y - a.y);
            s.color = is(option, Option::Freeze) ? engine::Color(0.7f, 0.9f, 1.0f, 0.9f) : engine::Color(0.3f, 0.95f, 0.95f, 0.8f);
            out.push_back(s);
            continue;
        }
        if (is(option, Option::Stun) || is(option, Option::Sleep)) {
            // stars turning over the head
            const float turn = engine::Time::time() * 4.0f;
            for (int k = 0; k < 3; ++k) {
                const float a = turn + static_cast<float>(k) * 2.094f;
                BoardShape star;
                star.kind = BoardShape::Kind::Unit;
                star.position = head + right * (std::cos(a) * h * 0.22f) + up * (std::sin(a) * h * 0.05f);
                star.radius = 4.0f;
                star.color = is(option, Option::Sleep) ? engine::Color(0.75f, 0.8f, 1.0f) : engine::Color(1.0f, 0.9f, 0.3f);
                out.push_back(star);
            }
            continue;
        }
        // any other state: a small mark over the head, side by side
        s.kind = BoardShape::Kind::Unit;
        s.position = head + right * (h * (0.14f * static_cast<float>(marks) - 0.2f)) + up * (h * 0.12f);
        s.radius = 5.0f;
        s.color = engine::Color(0.75f, 0.45f, 1.0f, 0.95f);
        out.push_back(s);
        ++marks;
    }
}

bool BoardPresenter::CanPlay(std::string_view name) {
    if (name.empty() || name.front() == '_' || missingActions_.count(std::string(name))) return false;
    return ResourceLoader::Has(EffectCom::kCategory, name);
}

EffectCom* BoardPresenter::PlayAction(std::string_view name, EffectComData data, std::function<void()> lastEffectOn,
                                      const GroupEffectLists* lists, GroupHit hit) {
    if (name.empty() || name.front() == '_' || missingActions_.count(std::string(name))) return nullptr;
    ++ActionsPlayed;
    // Content without the action shows the stand-in ring; said once a name, not as a load error.
    if (!ResourceLoader::Has(EffectCom::kCategory, name)) {
        missingActions_.insert(std::string(name));
        Debug::Log("board: the content has no action " + std::string(name) + "; its stand-in is shown", DLogType::Log);
        return nullptr;
    }
    if (qoPlaySound* sound = GetPlaySound()) data.tSound = engine::Ref<qoPlaySound>(sound);
    EffectPlayer::Options options;
    options.parent = root_ ? root_->transform() : nullptr;
    options.lastEffectOn = std::move(lastEffectOn);
    EffectCom* fx = nullptr;
    if (lists && hit) {
        // The records of the play: one per effect list, ids running over the whole play.
        auto records = std::make_shared<std::vector<GroupEffectDetail>>();
        int32_t id = 0;
        for (const auto& [number, list] : *lists) {
            GroupEffectDetail rec;
            rec.Number = number;
            for (const auto& effect : *list)
                if (effect) rec.Effects.push_back({effect, ++id, false});
            records->push_back(std::move(rec));
        }
        // The link lives as long as the play: its completion drops it.
        auto link = std::make_shared<BoardTurnLink>(*this, alive_, std::move(hit));
        fx = EffectPlayer::PlayTurn(name, records, std::move(data), link.get(), [link] {}, options);
    } else {
        fx = EffectPlayer::Play(name, std::move(data), nullptr, options);
    }
    // A missing template is reported once; later plays of it show the stand-in at once.
    if (!fx) {
        missingActions_.insert(std::string(name));
        return nullptr;
    }
    std::erase_if(playing_, [](const engine::Ref<engine::GameObject>& r) { return !r.get(); });
    playing_.emplace_back(fx->gameObject());
    return fx;
}

int32_t BoardPresenter::PartsShown(bool shotsOnly) const {
    int32_t shown = 0;
    for (const auto& ref : playing_)
        if (EffectCom* fx = ref.get() ? ref->GetComponent<EffectCom>() : nullptr)
            for (const EffectComSub& sub : fx->VisibleEffectList)
                if (OnShow(sub) && (!shotsOnly || sub.effectType == EUtil::EffectType::Projecttile)) ++shown;
    return shown;
}

int32_t BoardPresenter::StateEffectsShown() const {
    int32_t shown = 0;
    for (const auto& [id, m] : registry_->Units) {
        (void)id;
        if (!m->modelAlive) continue;
        bool any = false;
        for (const auto& [state, objects] : m->abStateObjects) {
            (void)state;
            for (const auto& obj : objects)
                if (const EffectCom* fx = obj.get() ? obj->GetComponent<EffectCom>() : nullptr)
                    any = any || std::any_of(fx->VisibleEffectList.begin(), fx->VisibleEffectList.end(), OnShow);
        }
        if (any) ++shown;
    }
    return shown;
}

void BoardPresenter::LogSkillUse(const BattleCommon::SkillCommonData* skill, int32_t unitID, bool my) {
    GameLogic_Client* client = Client();
    if (!client) return;
    LogSkillInfo use;
    if (skill) use.Skill = std::make_shared<const BattleCommon::SkillCommonData>(*skill);
    if (BattleUnitInfo* unit = client->GetUnitInfoC(unitID)) {
        const LogUnitInfo shot(unit, client->MyTeamIndex());
        use.Target = shot;
        use.Select = shot;
    }
    Log.AddLog(std::make_shared<LogSkillActionInfo>(std::move(use), my));
}

void BoardPresenter::LogSkillGroup(const BattleCommon::Action_SkillGroup& group, bool my) {
    GameLogic_Client* client = Client();
    if (!client) return;
    namespace GC = BattleCommon::GameLogic_Common;
    using BattleCommon::Skill::SkillTypeStat;
    const TeamIndex mine = client->MyTeamIndex();
    bool buffBlockSeen = false;
    bool magneticSeen = false;
    for (const auto& [seq, effects] : group.SkillGroupEffects) {
        (void)seq;
        for (const auto& effect : effects) {
            if (!effect || !effect->TargetPos || effect->TargetPos->SelectTarget != SelectTargetType::Unit) continue;
            BattleUnitInfo* unit = client->GetUnitInfoC(effect->TargetPos->SelectTargetID);
            const BattleCommon::AbStateCommonData* ab = effect->AbState.get();
            const auto option = ab ? ab->AddOption() : BattleCommon::Skill::AddOption::None;
            if (GC::IsTrapState(option)) {
                Log.AddLog(std::make_shared<LogTrapInfo>(my));
            } else if (!buffBlockSeen && ab && ab->BuffType() == static_cast<BattleCommon::Skill::BuffType>(3)) {
                buffBlockSeen = true;
                if (unit) Log.AddLog(std::make_shared<LogBuffBlockActionInfo>(LogUnitInfo(unit, mine)));
            } else if (!magneticSeen && ab && ab->ID() == GC::MagneticFieldAbStateSkillID) {
                magneticSeen = true;
                if (unit) Log.AddLog(std::make_shared<LogMagneticActionInfo>(LogUnitInfo(unit, mine)));
            }
            const SkillTypeStat stat =
                ab ? GC::GetSkillTypeStat(ab->statType) : SkillTypeStat::None;
            if (stat == SkillTypeStat::Immune_Effect) continue;
            auto detail = std::make_shared<AddLogGroupActionInfo>();
            detail->AddOption = static_cast<int32_t>(option);
            detail->SkillType = ab ? static_cast<int32_t>(ab->statType) : 0;
            detail->Amount = effect->SkillValue;
            detail->Target = LogUnitInfo(unit, mine);
            detail->AddEffect = stat == SkillTypeStat::HPDown              ? AttackAddEffect::Damage
                                : stat == SkillTypeStat::HPUp              ? AttackAddEffect::Absorb
                                : stat == SkillTypeStat::AddUnitSkillCount ? AttackAddEffect::UnitSkillCount
                                                                           : AttackAddEffect::Default;
            bool bossGuard = false;
            if (unit && unit->CurrentInfo)
                for (const auto& held : unit->CurrentInfo->AbStates)
                    if (held && held->Row().ID() == kBossImmuneAbState) bossGuard = true;
            detail->Immune = ab && GC::IsBossImmuneAddOption(*ab) && bossGuard;
            Log.AddLog(detail);
        }
    }
    Log.SetAddAdditionalLog();
}

void BoardPresenter::StartConversation(const std::shared_ptr<BattleCommon::UnitConversationData>& data, bool fullAuto) {
    if (!data) return;
    Board::UICutScene_Storymode* overlay = Board::UICutScene_Storymode::Inst(root_ ? root_->transform() : nullptr);
    overlay->fullAuto = fullAuto;
    overlay->StartConversation(data);
}

bool BoardPresenter::DialogueProcessing() const {
    const Board::UICutScene_Storymode* overlay = Board::UICutScene_Storymode::s_inst;
    return overlay && overlay->IsProcessing();
}

std::optional<double> BoardPresenter::GroupEffect(std::string_view name, int32_t selectBlockID,
                                                  const GroupEffectLists& lists, GroupHit hit) {
    // The acting node: the unit on the selected block, else the block.
    EffectComData data;
    Model_Block* block = GetBlockModel(selectBlockID);
    Model_Unit* on = GetUnitOnBlockC(selectBlockID);
    engine::Transform* at = on ? on->transform() : block ? block->transform() : nullptr;
    data.BehaviorUnitTrans = engine::Ref<engine::Transform>(at);
    data.CameraNodeTrans = engine::Ref<engine::Transform>(camera_ ? camera_->transform() : nullptr);
    data.BgObjectTrans = engine::Ref<engine::Transform>(GetBgTrans());
    if (GameLogic_Client* client = Client()) data.UseTeamIndex = client->BattleInfoClient && client->BattleInfoClient->Data
                                                                       ? client->BattleInfoClient->Data->CurrentTeamIndex
                                                                       : data.UseTeamIndex;
    if (!CanPlay(name)) {
        if (on) rings_.emplace_back(on->originID, kRingFrames);
        else if (block) blockRings_.emplace_back(selectBlockID, kRingFrames);
    }
    EffectCom* fx = PlayAction(name, std::move(data), {}, &lists, std::move(hit));
    if (!fx) return std::nullopt;
    return static_cast<double>(fx->fLifeTime);
}

int32_t BoardPresenter::ActionNumberOf(int32_t groupID, int32_t seq) const {
    if (!SkillDataBase::HasInstance()) return 1;
    const auto rows = SkillDataBase::I().GetSkillAbstateGroupData(groupID);
    if (!rows || rows->empty()) return 1;
    for (const auto& row : *rows)
        if (row.Seq == seq) return row.UseActionNameNum;
    return rows->front().UseActionNameNum;
}

std::string BoardPresenter::ActionNameOf(int32_t groupID, int32_t seq) const {
    // The group row of the sequence (the first row when none has it) names the authored action.
    if (!SkillDataBase::HasInstance()) return {};
    const auto rows = SkillDataBase::I().GetSkillAbstateGroupData(groupID);
    if (!rows || rows->empty()) return {};
    for (const auto& row : *rows)
        if (row.Seq == seq) return row.UseActionName;
    return rows->front().UseActionName;
}

void BoardPresenter::ShowDamage(int32_t targetID, std::string_view text, std::string_view kind) {
    // A blow flashes the hit colours on the unit and plays its hit clip.
    if (kind == "Damage" || kind == std::to_string(static_cast<int32_t>(DamageType::Damage)))
        if (Model_Unit* m = GetUnitModel(targetID); m && !m->IsDestroy) {
            m->PlayHitColorRepeat();
            if (!m->frozen) m->Animate("damage", true);
        }
    Figures.push_back(std::to_string(targetID) + ": " + std::string(text));
    if (Figures.size() > 64) Figures.erase(Figures.begin());
}

void BoardPresenter::BoardStep(std::string_view step, std::string_view detail) {
    if (step == "InitMap") {
        SetUp(ToInt(detail));
        return;
    }
    if (step == "tUITag") {
        // The game start shows the units' icons.
        if (UI* ui = UI::Inst(); ui && ui->tUITag) ui->tUITag->SetActive(true);
        return;
    }
    if (step == "UIBattleOption.MyTurnChange" || step == "MyTurnChange") {
        // The turn display's record, with the counter's text as the bar shows it.
        if (GameLogic_Client* client = Client(); client && client->BattleInfoClient) {
            const BattleCommon::BattleInfo& info = *client->BattleInfoClient;
            const int32_t phase = info.CurrentPhase();
            const std::string counter = TurnCounterText(
                phase, info.GetCurrentPhaseTurn(), info.GetPhaseMaxTurn(1), info.GetPhaseMaxTurn(2),
                info.GetPhaseMaxTurn(phase), client->Rule.EndPhaseRule() == 1, nullptr);
            const bool my = detail == "mine" || detail == "true";
            Log.AddLog(std::make_shared<LogTurnEndInfo>(
                my, phase == 1 || phase == 2 ? counter : qoLocalization::Get("Txt_SuddenDeath") + counter));
        }
    }
    if (step == "SetCameraUI") {
        // The view's camera rig of the scene (the board's own top-down camera stays).
        SceneUI::ChangeMainCamera(detail == "45" ? EUtil::IngameMainCameraType::Camera_45 : EUtil::IngameMainCameraType::Camera_75);
        // The units face their sides again in the new view and their icons follow its cameras.
        if (registry_ && Live()) {
            registry_->TurnUnitsToTeams();
            registry_->SetUnitCamera(true);
        }
        return;
    }
    if (step == "LastDragCancel") {
        Board::UnitDragDrop::LastDragCancel();
        Board::UnitDragDropSkill::LastDragCancel();
    } else if (step == "UnitDragDrop.LastDragRelease") {
        Board::UnitDragDrop::LastDragRelease();
    }
    if (!input_ || !Live()) return;
    if (step == "ResetBattleUI") {
        // A move request's reset keeps the input state: the moved unit's next select reply
        // decides what it waits for. Full auto going on drops everything.
        if (Client()->IsFullAuto())
            input_->ResetAll();
        else
            input_->ResetBattleUI(false, true, true, true);
    } else if (step == "UIBattleOption.ChipMainInit") {
        // A turn ends: nothing stays selected.
        Board::UnitDragDrop::LastDragCancel();
        Board::UnitDragDropSkill::LastDragCancel();
        input_->ResetAll();
    } else if (step == "ResetBlocks") {
        input_->ResetBlocks();
    } else if (step == "ResetUnitColor") {
        input_->ResetUnitColor();
    } else if (step == "ResetBattleSkillUnitUI") {
        input_->ResetBattleSkillUnitUI();
    } else if (step == "DrawAttackLine") {
        const size_t gt = detail.find('>');
        if (gt != std::string_view::npos) input_->DrawAiAttackLine(ToInt(detail.substr(0, gt)), ToInt(detail.substr(gt + 1)));
    } else if (step == "ResetAttackLine") {
        input_->ResetAttackLine();
    } else if (step == "SetUnitSkillActive") {
        if (detail.find("false") != std::string_view::npos) {
            Model_Unit* unit = GetUnitModel(ToInt(detail));
            if (unit) unit->SetUnitSkillActive(false);
            input_->SetActiveUnitSkillActive(unit, false);
        }
    } else if (step == "DoAfterTurnUI") {
        registry_->SetUnitBackLight();
    } else if (step == "ActivateUnits") {
        for (Model_Unit* m : UnitsOwnFirst()) m->gameObject()->SetActive(true);
    } else if (step == "UpdateStateLabelCurrent") {
        for (Model_Unit* m : UnitsOwnFirst()) m->UpdateStateLabelCurrent();
    } else if (step == "GameEnd_RemoveAbStateAll") {
        for (auto& [id, b] : registry_->Blocks) b->BlockSkillEffectOff();
    } else if (step == "UIBattleTurn.SetTurnInfo") {
        // The turn has changed hands (the animated state holds the new side).
        if (const auto* info = Client()->BattleInfoClient.get(); info && info->Data)
            registry_->SetUnitAttackArrowMove(info->Data->CurrentTeamIndex);
    } else if (step == "AllUnitBoxAble") {
        registry_->AllUnitBoxAble(detail == "true");
    }
}

std::vector<Model_Unit*> BoardPresenter::UnitsOwnFirst() const {
    std::vector<Model_Unit*> own, enemy;
    if (registry_)
        for (auto& [id, m] : registry_->Units) (m->MyTeamC() ? own : enemy).push_back(m);
    own.insert(own.end(), enemy.begin(), enemy.end());
    return own;
}

void BoardPresenter::ActionArrived(ActionType type) {
    // A turn's end is followed by its own refresh once the new side's turn plays.
    if (type != ActionType::TurnEnd && registry_) registry_->SetUnitBackLight();
}

void BoardPresenter::SelectTargets(const Action_UIShowTarget& targets) {
    if (input_ && Live()) input_->SetUIBlocks(targets);
}

// ---- the picture ----

namespace {
// A colour under the scene's night light: multiplied by the light, as lit surfaces are.
engine::Color NightLook(const Board::BattleSceneBg& scene, engine::Color c, engine::Color light) {
    if (!scene.night) return c;
    return {c.r * light.r, c.g * light.g, c.b * light.b, c.a};
}

engine::Color SlotColor(const Model_Block& b) {
    if (b.IsBlinking(UNIT_ACTION::REATTACK)) return engine::Color::FromBytes(230, 120, 40);
    if (b.IsBlinking(UNIT_ACTION::ATTACK) || b.IsBlinking(UNIT_ACTION::ATTACK_COMPLETE))
        return engine::Color::FromBytes(220, 60, 60);
    if (b.IsBlinking(UNIT_ACTION::MOVE_EXPECT)) return engine::Color::FromBytes(90, 200, 255);
    if (b.IsBlinking(UNIT_ACTION::MOVE)) return engine::Color::FromBytes(60, 140, 220);
    if (b.IsBlinking(UNIT_ACTION::SKILL_TARGET_ON) || b.IsBlinking(UNIT_ACTION::TARGET_UNITSKILL))
        return engine::Color::FromBytes(190, 90, 220);
    if (b.IsBlinking(UNIT_ACTION::ENEMY_MOVE)) return engine::Color::FromBytes(160, 110, 110);
    if (b.IsBlinking(UNIT_ACTION::SELECT) || b.IsBlinking(UNIT_ACTION::MOVE_SELECT))
        return engine::Color::FromBytes(240, 220, 90);
    if (b.blockSkillEffectOn) return engine::Color::FromBytes(90, 180, 110);
    const bool dark = ((b.id - 1) % 5 + (b.id - 1) / 5) % 2 == 0;
    return dark ? engine::Color::FromBytes(70, 74, 82) : engine::Color::FromBytes(92, 96, 104);
}
}  // namespace

void BoardPresenter::AppendFormationShapes(const Model_Unit& m, std::vector<engine::render::BoardShape>& out) const {
    engine::GameObject* formation = m.BlockFormation.get();
    engine::Renderer* frame = m.FormationRenderer.get();
    if (!m.modelAlive || !formation || !formation->activeInHierarchy() || !frame || !frame->sharedMaterial) return;
    engine::Animation* clips = m.FormationAnimation.get();
    // The frame springs up from the block's middle as it appears, and sinks into it as it goes.
    float grow = m.formationShown ? 1.0f : 0.0f;
    if (clips && clips->isPlaying())
        if (engine::AnimationState* state = (*clips)[clips->currentClip()]) {
            const float t = std::clamp(state->normalizedTime(), 0.0f, 1.0f);
            grow = clips->currentClip() == "Block_Appear" ? t : 1.0f - t;
        }
    if (grow <= 0.0f) return;
    // The frame names the side and whether the unit may still act: bright while it may, dim once used.
    const std::string& name = frame->sharedMaterial->name;
    engine::Color color = name == "Img_Block_My"          ? engine::Color::FromBytes(80, 170, 255)
                          : name == "Img_Block_My_Used"    ? engine::Color::FromBytes(50, 85, 130)
                          : name == "Img_Block_Enemy"      ? engine::Color::FromBytes(255, 90, 80)
                                                           : engine::Color::FromBytes(130, 55, 55);
    // The block colour the input laid on the frame.
    const engine::Vector4 tint = frame->sharedMaterial->GetVector("_Color");
    if (frame->sharedMaterial->HasBeenWritten("_Color"))
        color = {color.r * tint.x, color.g * tint.y, color.b * tint.z, color.a * tint.w};
    const engine::Vector3 c = formation->transform()->position();
    // Inside the attack arrows, which start at the block's edge.
    const float h = 0.3f * (0.6f + 0.4f * grow);
    const engine::Vector3 corners[4] = {{c.x - h, c.y, c.z - h}, {c.x + h, c.y, c.z - h}, {c.x + h, c.y, c.z + h}, {c.x - h, c.y, c.z + h}};
    for (int i = 0; i < 4; ++i) {
        engine::render::BoardShape s;
        s.kind = engine::render::BoardShape::Kind::Line;
        s.corners[0] = corners[i];
        s.corners[1] = corners[(i + 1) % 4];
        s.radius = 3.0f;
        s.color = color;
        out.push_back(s);
    }
}

void BoardPresenter::AppendMarkShapes(const Model_Unit& m, std::vector<engine::render::BoardShape>& out) const {
    using engine::render::BoardShape;
    // The can-act marker: a ring breathing round the unit's feet, in its side's colour.
    const engine::GameObject* marker = m.modelAlive ? m.EnableAction() : nullptr;
    if (marker && marker->activeInHierarchy()) {
        const float breath = 0.5f + 0.5f * std::sin(engine::Time::time() * 3.0f);
        BoardShape s;
        s.kind = BoardShape::Kind::Effect;
        s.position = marker->transform()->position();
        s.radius = 36.0f + 4.0f * breath;
        s.color = m.MyTeamC() ? engine::Color::FromBytes(110, 235, 255) : engine::Color::FromBytes(255, 150, 110);
        s.color.a = 0.6f + 0.35f * breath;
        out.push_back(s);
    }
    // The death effect: a ring opening and fading over the block while it lasts (gold for a
    // side's last unit).
    const engine::GameObject* die = m.dieObject.get();
    if (die && die->activeInHierarchy()) {
        const bool leader = m.dieEffectName == "fx_Leader_Die";
        const float total = leader ? 3.7f : 2.8f;
        const float t = std::clamp(1.0f - m.DieEffectLeft() / total, 0.0f, 1.0f);
        for (int ring = 0; ring < 2; ++ring) {
            BoardShape s;
            s.kind = BoardShape::Kind::Effect;
            s.position = die->transform()->position();
            s.radius = 18.0f + 46.0f * std::min(1.0f, t * 2.0f + 0.25f * static_cast<float>(ring));
            s.color = leader ? engine::Color::FromBytes(255, 210, 80) : engine::Color::FromBytes(200, 120, 255);
            s.color.a = std::max(0.15f, 1.0f - t) * (ring == 0 ? 1.0f : 0.6f);
            out.push_back(s);
        }
    }
}

void BoardPresenter::AppendBackgroundShapes(std::vector<engine::render::BoardShape>& out) const {
    engine::GameObject* node = CFunc::Scene.BattleBG.get();
    const auto* scene = node && node->activeInHierarchy() ? node->GetComponent<Board::BattleSceneBg>() : nullptr;
    const Board::BattleBgLook* look = scene ? scene->ShownLook() : nullptr;
    if (!look || !background_ || !camera_) return;
    Board::AppendBgShapes(look->layers, background_->transform()->position(), *camera_,
                          scene->night ? scene->ambientEquator : engine::Color::white(), out);
}

void BoardPresenter::CollectShapes(std::vector<engine::render::BoardShape>& out) const {
    if (!Live()) return;
    using engine::render::BoardShape;
    AppendBackgroundShapes(out);
    engine::GameObject* bgNode = CFunc::Scene.BattleBG.get();
    const auto* scene = bgNode ? bgNode->GetComponent<Board::BattleSceneBg>() : nullptr;
    for (const auto& [id, b] : registry_->Blocks) {
        BoardShape s;
        s.kind = BoardShape::Kind::Block;
        // Seen from above a shake's hop shows as the block jolting sideways and swelling.
        const float shake = b->ShakeOffset();
        const engine::Vector3 c = b->transform()->position() + engine::Vector3{shake * 0.6f, 0.0f, 0.0f};
        // Seen from above a raised block swells and a lowered one sinks (shrinks).
        const float h = 0.47f + std::fabs(shake) * 0.4f + b->UpDownOffset() * 0.5f;
        s.corners[0] = {c.x - h, c.y, c.z - h};
        s.corners[1] = {c.x + h, c.y, c.z - h};
        s.corners[2] = {c.x + h, c.y, c.z + h};
        s.corners[3] = {c.x - h, c.y, c.z + h};
        s.color = scene ? NightLook(*scene, SlotColor(*b), engine::Color::Lerp(engine::Color::white(), scene->blockLight, 0.3f))
                        : SlotColor(*b);
        out.push_back(s);
        if (b->holeShown) {
            // a lowered block's hole
            const float hole = 0.32f;
            BoardShape pit = s;
            pit.corners[0] = {c.x - hole, c.y, c.z - hole};
            pit.corners[1] = {c.x + hole, c.y, c.z - hole};
            pit.corners[2] = {c.x + hole, c.y, c.z + hole};
            pit.corners[3] = {c.x - hole, c.y, c.z + hole};
            pit.color = engine::Color::FromBytes(20, 16, 24, 235);
            out.push_back(pit);
        }
        AppendBlockStateShapes(*b, out);
    }
    for (const auto& [id, m] : registry_->Units) {
        AppendFormationShapes(*m, out);
        AppendMarkShapes(*m, out);
    }
    // The attack lines the input shows: from the attacker over its move block to the block it
    // attacks (a counter-attack in another colour), drawn over the blocks and under the
    // units.
    if (input_)
        for (const auto& line : input_->attackDrawLine) {
            if (!line.shown) continue;
            Model_Unit* attacker = GetUnitModel(line.attacker);
            Model_Block* to = GetBlockModel(line.attackBlock);
            if (!attacker || !to) continue;
            const engine::Color color =
                line.counter ? engine::Color::FromBytes(255, 150, 60) : engine::Color::FromBytes(255, 70, 70);
            engine::Vector3 from = attacker->transform()->position();
            std::vector<engine::Vector3> points{from};
            if (Model_Block* via = line.moveBlock ? GetBlockModel(line.moveBlock) : nullptr) points.push_back(via->transform()->position());
            points.push_back(to->transform()->position());
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                BoardShape s;
                s.kind = BoardShape::Kind::Line;
                s.corners[0] = points[i];
                s.corners[1] = points[i + 1];
                s.radius = 5.0f;
                s.color = color;
                out.push_back(s);
            }
        }
    GameLogic_Client* client = Client();
    for (const auto& [id, m] : registry_->Units) {
        if (!m->modelAlive) continue;
        if (Figure::UnitFigure* f = m->figure(); f && camera_) {
            // The outline: a skill's target, the unit the player holds, one that may act, else
            // the plain edge every unit model has.
            const bool held = input_ && (input_->activeUnit == id || input_->enemyShowUnit == id);
            if (m->skillTarget)
                f->SetOutline(true, m->outlineColor, 3.0f);
            else if (m->colorTarget)
                f->SetOutline(true, engine::Color::FromBytes(255, 90, 70), 3.0f);
            else if (held)
                f->SetOutline(true, engine::Color::FromBytes(255, 230, 80), 3.0f);
            else if (m->backLight)
                f->SetOutline(true, engine::Color::FromBytes(120, 200, 255), 2.0f);
            else
                f->SetOutline(true, m->outlineColor, 1.0f);
            // A frozen unit shows ice-blue (a blow's colours go over it while they flash).
            if (!m->PlayingHitColor()) f->SetTint(m->frozen ? engine::Color(0.55f, 0.85f, 1.0f, 0.55f) : engine::Color::clear());
            if (!m->IsDestroy) AppendArrowShapes(*m, out);
            f->AppendShapes(out, *camera_);
            AppendAbStateShapes(*m, *f, out);
            continue;
        }
        BoardShape s;
        s.kind = BoardShape::Kind::Unit;
        s.position = m->transform()->position();
        s.radius = 30.0f;
        const bool mine = m->MyTeamC();
        s.color = mine ? engine::Color::FromBytes(70, 150, 255) : engine::Color::FromBytes(235, 80, 80);
        if (m->backLight) s.color = engine::Color::FromBytes(120, 200, 255);
        std::string label = std::to_string(id);
        if (BattleUnitInfo* u = client ? client->GetUnitInfoC(id) : nullptr; u && u->CurrentInfo)
            label += " " + std::to_string(u->CurrentInfo->Stat().HP());
        s.label = label;
        out.push_back(s);
    }
    // The unit being dragged also shows under the finger (its touch collider follows the drag),
    // see-through, so the player sees what is carried and where it would land.
    if (input_ && input_->draggingUnit != 0) {
        Model_Unit* m = GetUnitModel(input_->draggingUnit);
        if (m && m->modelAlive && m->touchCollider) {
            const engine::Vector3 at = m->touchCollider->transform()->position();
            if ((at - m->transform()->position()).magnitude() > 0.05f) {
                BoardShape s;
                s.kind = BoardShape::Kind::Unit;
                s.position = at;
                s.radius = 30.0f;
                s.color = engine::Color::FromBytes(70, 150, 255);
                s.color.a = 0.55f;
                out.push_back(s);
            }
        }
    }
    // The actions' shown parts: a shot as a small bright disc where it flies, a hit as a ring
    // that opens over its time.
    for (const auto& ref : playing_) {
        engine::GameObject* go = ref.get();
        EffectCom* fx = go ? go->GetComponent<EffectCom>() : nullptr;
        if (!fx) continue;
        for (const EffectComSub& sub : fx->VisibleEffectList) {
            if (!OnShow(sub)) continue;
            engine::GameObject* part = sub.Effect.get();
            BoardShape s;
            s.position = part->transform()->position();
            const bool shot = sub.effectType == EUtil::EffectType::Projecttile;
            s.color = PartColor(sub.EffectName);
            if (shot) {
                s.kind = BoardShape::Kind::Unit;
                s.radius = 9.0f;
            } else {
                const float t = sub.DurationTime > 0.0f
                                    ? std::clamp((fx->deltaTime - sub.StartTime) / sub.DurationTime, 0.0f, 1.0f)
                                    : 1.0f;
                s.kind = BoardShape::Kind::Effect;
                s.radius = 14.0f + 34.0f * t;
                s.color.a = 1.0f - 0.7f * t;
            }
            out.push_back(s);
        }
    }
    // A ring shows on its block or unit (while that is there) for its count of frames.
    auto appendRings = [&out](std::vector<std::pair<int32_t, int32_t>>& rings, auto model,
                              engine::Color color) {
        for (auto it = rings.begin(); it != rings.end();) {
            if (auto* on = model(it->first)) {
                BoardShape s;
                s.kind = BoardShape::Kind::Effect;
                s.position = on->transform()->position();
                s.radius = 40.0f;
                s.color = color;
                out.push_back(s);
            }
            if (--it->second <= 0)
                it = rings.erase(it);
            else
                ++it;
        }
    };
    appendRings(
        blockRings_, [this](int32_t id) { return GetBlockModel(id); }, engine::Color::FromBytes(170, 120, 255));
    appendRings(
        rings_, [this](int32_t id) { return GetUnitModel(id); }, engine::Color::FromBytes(255, 230, 120));
}

}  // namespace BattleClient
