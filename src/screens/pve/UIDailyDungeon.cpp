/*
 * Shows a daily run as a chain of stages with a walking figure, reward boxes and buffs. A reply is
 * read into a DailyDungeonInfo and given to the two-argument Initialize, which draws it at once or
 * plays ClearAnimation first; both ways end in the one-argument Initialize, which derives the
 * current stage and the button states from the stage statuses. The boxes are written before that
 * last step, since it marks the ones waiting. Taps select a stage, send a request or open another
 * screen, and progress arrives with the next reply. While isAnimation is set, stage taps and the
 * sweep are ignored.
 */
#include "screens/pve/UIDailyDungeon.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "ui/figure/UnitFigure.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIButton.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/FormationEntry.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "net/SocketHooks.h"
#include "screens/pve/PveUi.h"
#include "screens/pve/UIDailyDungeonLookup.h"
#include "screens/pve/UIDailyDungeonReward.h"
#include "state/BattleStartRecords.h"
#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"
#include "tutorial/TutorialController.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using PveUi::SetText;
using PveUi::Show;
using Status = qoDB::DailyDungeonStatus;
using RewardType = EUtil::DailyDungeonRewardType;

namespace {

std::string WithoutSp(std::string path) {
    // The search starts over after each cut, so a "Sp_" that a cut joins together goes too:
    // "a_Sp_b" gives "a_b", and "SSp_p_x" gives "Sp_x" and then "x". Each pass shortens the text
    // by three, so the loop ends.
    for (size_t at = path.find("Sp_"); at != std::string::npos; at = path.find("Sp_")) path.erase(at, 3);
    return path;
}

// A stage's enemy model: the monster row's mesh path, "" without a row or a name.
std::string EnemyMeshPath(int32_t unitId) {
    return WithoutSp(UnitModels::GetCostumeUnitMeshPath(unitId, true, false, true, false, -1));
}

// The drawn figure of a loaded model (none for a model the bundles hold without one).
Figure::UnitFigure* FigureOf(GameObject* model) {
    return model ? model->GetComponentInChildren<Figure::UnitFigure>(true) : nullptr;
}

// The models' height on the screen: a stage's enemy and the walker stand over their stage marks.
constexpr float kModelHeight = 120.0f;

// Loads the model by its path under the parent (named by the path, scale one, at the origin), its
// descendants on the model layer. Without the model in the bundles (logged) a plain object of its
// name holds its place, so the stage still knows what it shows.
GameObject* LoadModel(const std::string& path, GameObject* parent) {
    if (!parent || path.empty()) return nullptr;
    GameObject* model = UnitModels::GetUnitMesh_(path, parent);
    if (!model) {
        // The plain object carries the path as its name because SetUnit compares that name with
        // the wanted path to decide whether to load again. Under another name each redraw would
        // destroy and rebuild it.
        model = Build::Child(parent, path);
        model->transform()->set_localPosition(Vector3(0, 0, 0));
    }
    model->transform()->set_localRotation(engine::Quaternion::identity());
    CFunc::ChangeLayerAllChild(model, 3, false, false);  // the model layer
    UIFigureView::Show(model, kModelHeight);
    return model;
}

// Plays a model's clip by its full name; a model without it keeps its pose.
void PlayClip(GameObject* model, const std::string& clip) {
    if (Figure::UnitFigure* f = FigureOf(model)) f->Play(clip);
}

void DestroyModel(PveGo& model) {
    // The reference is emptied together with the destroy, so the next name comparison in SetUnit
    // does not meet the model being removed.
    if (GameObject* m = model.get()) engine::Object::Destroy(m);
    model = PveGo();
}

// The percentage of a fraction as a plain decimal number: 0.125 gives 12.5, 0.1 gives 10.
std::string Percent(float fraction) {
    std::ostringstream out;
    // Three decimals are kept: 0.12345 becomes 12345 after the multiplication and rounding, then
    // 12.345. Rounding before the division drops the small float error of values such as 0.1.
    out << static_cast<double>(std::round(static_cast<double>(fraction) * 100000.0) / 1000.0);
    return out.str();
}

std::shared_ptr<qoDB::DailyDungeonInfo> ReadRun(const SocketJSONObject::Ptr& json) {
    // A reply that does not parse is logged and turned into null. The callers stop at null, so the
    // screen goes on showing the run it had.
    try {
        return qoDB::DailyDungeonInfo::Read(json);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UIDailyDungeon: the run does not read: ") + e.what());
        return nullptr;
    }
}

}  // namespace

// ---- a stage ------------------------------------------------------------------------------------------

void DailyDungeonComponent::Set(bool isClear) {
    Show(obj_Clear.get(), isClear);
    if (fx_Dust) Show(fx_Dust.get(), false);
}

void DailyDungeonComponent::SetUnit(int32_t unitId, bool isProgress, bool open) {
    // An id below 1 stands for an enemy not revealed yet and takes the question model; Initialize
    // passes 0 for the stages after the current one.
    const std::string path = unitId < 1 ? std::string(kQuestionModel) : EnemyMeshPath(unitId);
    // The same model is kept and only its colours are set again, so a redraw with the same enemy
    // neither reloads it nor starts its death.
    if (obj_Mesh3d && obj_Mesh3d->name() == path) {
        SetRenderer(open);
        return;
    }
    // The old model goes before the path is checked, so an id without a mesh path leaves the stage
    // empty rather than showing the former enemy.
    DestroyModel(obj_Mesh3d);
    szPath = path;
    if (path.empty()) return;
    obj_Mesh3d = PveGo(LoadModel(path, tr_CharPos.get()));
    SetRenderer(open);
    // Die gets its own reference to this model, so if obj_Mesh3d is replaced while the routine
    // waits, it cannot act on the newer one.
    if (isProgress && obj_Mesh3d) StartCoroutine(Die(obj_Mesh3d));
}

engine::Routine DailyDungeonComponent::Die(engine::Ref<GameObject> model) {
    // The enemy stands for one second before it falls, the same time ClearAnimation waits before
    // the walk.
    co_await engine::WaitForSeconds{1.0f};
    if (Figure::UnitFigure* f = FigureOf(model.get())) {
        // The object's name is the model's path, so the clip is the path plus "_dead". The wait
        // below ends when the clip does or when the model is destroyed, because the reference is
        // tested before the figure is asked.
        f->Play(model->name() + "_dead");
        while (model && f->playing()) co_await engine::NextFrame{};
    }
    // The fallen enemy is only hidden: obj_Mesh3d can still hold it until SetUnit, DestoryUnit or
    // OnDestroy removes it.
    if (GameObject* m = model.get()) m->SetActive(false);
}

void DailyDungeonComponent::SetRenderer(bool open) {
    isOpen = open;
    // A stage not reached yet shows its enemy as a dark silhouette with a red outline.
    Figure::UnitFigure* f = FigureOf(obj_Mesh3d.get());
    if (!f) return;
    f->SetTint(open ? engine::Color::clear() : engine::Color::FromBytes(0, 0, 0));
    f->SetOutline(true, open ? engine::Color::FromBytes(120, 96, 80) : engine::Color::FromBytes(162, 47, 43),
                  open ? 3.0f : 7.0f);
}

void DailyDungeonComponent::SetEnableSDObj(bool enable) {
    Show(tr_CharPos.get(), enable);
}

void DailyDungeonComponent::DestoryUnit() {
    DestroyModel(obj_Mesh3d);
}

void DailyDungeonComponent::OnDust() {
    if (!fx_Dust) return;
    // Switching it off first restarts the effect when it is still on from an earlier call.
    fx_Dust->SetActive(false);
    fx_Dust->SetActive(true);
}

void DailyDungeonComponent::OnDestroy() {
    DestroyModel(obj_Mesh3d);
}

// ---- buff rows ----------------------------------------------------------------------------------------

void UIDailyDungeon::BuffList::Initialize(const DailyDungeonRewardGroupData& data) {
    Show(gBuff.get(), true);
    // The fields that AddValue, IsContain and WriteTitle read are replaced here, so filling a row
    // again starts from the data's own value and drops sums added before.
    titleKey = data.Title.value_or("");
    value = data.Value;
    buffType = data.Type;
    buffTypeID = data.TypeID;
    WriteTitle();
    if (uSkillIcon) uSkillIcon->mainTexture = UI::LoadTexture("icon", data.Icon.value_or(""));
    if (uClassIcon)
        uClassIcon->mainTexture =
            UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(static_cast<EUtil::UnitJobType>(data.TypeID), false));
}

void UIDailyDungeon::BuffList::AddValue(float addValue) {
    value += addValue;
    WriteTitle();
}

bool UIDailyDungeon::BuffList::IsContain(RewardType type, int32_t typeID) const {
    // Only APUp and HPUp rows carry a number that is summed, and only for the same TypeID: APUp
    // for 1 and APUp for 2 stay two rows. Other types never match, so they are not joined.
    return buffType == type && (type == RewardType::APUp || type == RewardType::HPUp) && buffTypeID == typeID;
}

void UIDailyDungeon::BuffList::SetActive(bool on) {
    Show(gBuff.get(), on);
}

void UIDailyDungeon::BuffList::WriteTitle() {
    const std::string title = titleKey.empty() ? std::string() : qoLocalization::Get(titleKey);
    // A value of 0.125 is written as " +12.5%" after the title; the other types show the title
    // alone.
    if (buffType == RewardType::APUp || buffType == RewardType::HPUp)
        SetText(uTitle.get(), title + " +" + Percent(value) + "%");
    else
        SetText(uTitle.get(), title);
}

// ---- the template -------------------------------------------------------------------------------------

namespace {

PveGo Obj(GameObject* parent, const char* name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return PveGo(g);
}

// The chain's stages, laid along +x; enough for the runs the server sends.
constexpr int kStages = 10;
// The reward list is read no further than this many entries when the buffs are drawn.
constexpr int kBuffRows = 10;

void BuildDailyDungeon(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* s = root.AddComponent<UIDailyDungeon>();
    // It covers the lobby from its first frame, not only once it has started.
    s->IsFullScreenPopup = true;
    Build::Sprite(root, "BG", "popup_bg", 1260, 700, 0);
    s->tex_Bg = Build::Texture(root, "tex_Bg", 1260, 700, 1);
    // The chain of stages across the middle, the run's progress above it, the buffs and the
    // rewards below it, the time and coins on the top line, the buttons along the bottom.
    GameObject* chain = Build::Child(&root, "Chain");
    UILayout::Place(chain, {-480.0f, 40.0f, 0.0f});
    // One pass builds a stage and its box marker and appends them to com_Dungeons and
    // com_DungeonReward together, so index i means the same stage in both lists and in the run's
    // Stage list. Drawing and tapping depend on that match.
    for (int i = 0; i < kStages; ++i) {
        GameObject* stage = Build::Child(chain, "Stage_" + std::to_string(i + 1));
        stage->transform()->set_localPosition(Vector3(115.0f * static_cast<float>(i), 0, 0));
        auto* c = stage->AddComponent<DailyDungeonComponent>();
        // Edged: the number reads on a locked stage's grey plate too.
        c->label_StageNum = Build::OverPicture(Build::Label(stage, "label_StageNum", std::to_string(i + 1), 18));
        c->label_StageNum->set_depth(6);  // over the stage's mark
        c->obj_Clear = Obj(stage, "obj_Clear");
        Build::Sprite(c->obj_Clear.get(), "Mark", "Stage_Clear", 100, 100, 4);
        c->fx_Dust = Obj(stage, "fx_Dust");
        c->tr_CharPos = Obj(stage, "tr_CharPos", true);
        c->tr_CharRT = Obj(stage, "tr_CharRT", true);
        // The walker is put on this point by copying its world position, so moving it here moves
        // the stops of the walk.
        c->tr_CharRT->transform()->set_localPosition(Vector3(0, -40, 0));
        auto* select = Build::Button(stage, "btn_Select", "", 100, 100, 2);
        select->GetComponent<engine::ui::UISprite>()->set_spriteName("Stage_UnClear");
        c->btn_Select = PveGo(select->gameObject());
        s->com_Dungeons.emplace_back(c);
        GameObject* marker = Build::Child(stage, "com_DungeonReward");
        auto* m = marker->AddComponent<DungeonProgressRewardComponent>();
        m->obj_Close = Obj(marker, "obj_Close");
        m->obj_AbleReceive = Obj(marker, "obj_AbleReceive");
        m->obj_Open = Obj(marker, "obj_Open");
        m->obj_APUp = Obj(marker, "obj_APUp");
        m->obj_HPUp = Obj(marker, "obj_HPUp");
        m->obj_Resurrection = Obj(marker, "obj_Resurrection");
        // Under the stage's mark and number, clear of both.
        m->btn_Receive =
            PveGo(Build::At(Build::Button(marker, "btn_Receive", "Open", m, &DungeonProgressRewardComponent::OnClick_Enter, 80,
                                          40, 7),
                            {0, -80, 0})
                      ->gameObject());
        m->btn_Receive->SetActive(false);
        s->com_DungeonReward.emplace_back(m);
    }
    GameObject* buffs = Build::Child(&root, "com_BuffList");
    UILayout::Place(buffs, {-560.0f, -110.0f, 0.0f});
    for (int i = 0; i < kBuffRows; ++i) {
        UIDailyDungeon::BuffList row;
        row.gBuff = Obj(buffs, ("Buff_" + std::to_string(i)).c_str());
        UILayout::Place(row.gBuff.get(), {0.0f, -24.0f * static_cast<float>(i), 0.0f});
        row.uClassIcon = Build::At(Build::Texture(row.gBuff.get(), "uClassIcon", 22, 22, 3), {11, 0, 0});
        row.uSkillIcon = Build::At(Build::Texture(row.gBuff.get(), "uSkillIcon", 22, 22, 3), {37, 0, 0});
        // The title begins right of the two icons.
        auto* title = Build::Label(row.gBuff.get(), "uTitle", "", 16);
        UILayout::Anchor(title, engine::ui::Pivot::Left, {54, 0}, {}, {});
        row.uTitle = title;
        s->com_BuffList.push_back(std::move(row));
    }
    auto* g = DungeonProgressComponent::Make(&root, {0.0f, 200.0f, 0.0f});
    // The day's cleared stages are named over their figure.
    Build::At(Build::Label(g->gameObject(), "Caption_Progress", qoLocalization::Get("Txt_Dungeon_Caption_Progress"), 14), {-250, 24, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    s->com_DungeonProgress = engine::Ref<DungeonProgressComponent>(g);
    Build::At(Build::Label(&root, "Caption_Rewards", qoLocalization::Get("Txt_Weekly_Caption_Rewards"), 16), {300, -90, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    s->grid_Rewards = PveGo(Build::At(Build::Grid(&root, "grid_Rewards", 110, 110, 4), {200, -150, 0})->gameObject());
    s->grid_Rewards->transform()->set_localScale({0.8f, 0.8f, 1});
    s->trReward = s->grid_Rewards;
    s->label_LeftTime = Build::At(Build::Label(&root, "label_LeftTime", "", 18), {-400, 320, 0});
    auto* timeCaption = Build::Label(s->label_LeftTime->gameObject(), "Caption", qoLocalization::Get("Txt_Weekly_Caption_Time"), 16);
    timeCaption->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    UILayout::Anchor(timeCaption, engine::ui::Pivot::Right, {-90, 0}, {}, {0, 0});
    s->label_Coin = Build::At(Build::Label(&root, "label_Coin", "", 18), {450, 320, 0});
    Build::At(Build::Sprite(&root, "icon_Coin",
                            UnitFormulas::GetItemSprite(EUtil::ItemType::Currency,
                                                        static_cast<int32_t>(EUtil::CurrencyType::DungeonCoinA)),
                            32, 32, 3),
              {400, 320, 0});
    for (const char* name : {"obj_CurrentDungeon", "obj_SelectDungeon", "obj_DungeonStart", "obj_DungeonComplete",
                             "obj_DungeonEnd", "obj_EnemyDie", "obj_EnemySpawn", "obj_Buff", "obj_HotTime"}) {
        PveGo o = Obj(&root, name);
        const std::string_view n(name);
        if (n == "obj_CurrentDungeon") s->obj_CurrentDungeon = o;
        if (n == "obj_SelectDungeon") s->obj_SelectDungeon = o;
        if (n == "obj_DungeonStart") s->obj_DungeonStart = o;
        if (n == "obj_DungeonComplete") s->obj_DungeonComplete = o;
        if (n == "obj_DungeonEnd") s->obj_DungeonEnd = o;
        if (n == "obj_EnemyDie") s->obj_EnemyDie = o;
        if (n == "obj_EnemySpawn") s->obj_EnemySpawn = o;
        if (n == "obj_Buff") s->obj_Buff = o;
        if (n == "obj_HotTime") s->obj_HotTime = o;
    }
    for (int i = 0; i < 3; ++i) {
        PveGo line = Obj(&root, ("obj_BuffTypes_" + std::to_string(i)).c_str());
        s->obj_BuffTypes.push_back(line);
        UILayout::Place(line.get(), {0.0f, -120.0f - 30.0f * static_cast<float>(i), 0.0f});
        s->label_BuffTypes.emplace_back(Build::Label(line.get(), "label_BuffTypes", "", 16));
    }
    // The walker's root is a child of the chain like the stages, but it is moved by world
    // position. It starts at x -95, left of stage 1 at x 0, and Initialize does not move it while
    // the first stage is current.
    s->tr_CharRT = Obj(chain, "tr_CharRT", true);
    s->tr_CharRT->transform()->set_localPosition(Vector3(-95, -10, 0));  // before the first stage
    s->tr_CharPos = Obj(s->tr_CharRT.get(), "tr_CharPos", true);
    s->fx_Dust = Obj(s->tr_CharRT.get(), "fx_Dust");
    s->tr_TutoStage = PveGo(chain);
    // The start button and its Dis twin share one place; Initialize and OnClick_Stage show one and
    // hide the other, so a tap on the disabled one can still explain itself.
    s->btn_BattleStart = PveGo(Build::At(Build::Button(&root, "btn_BattleStart", "Start", s,
                                                       &UIDailyDungeon::OnClick_BattleStart, 200, 70, 3),
                                         {450, -250, 0})
                                   ->gameObject());
    s->btn_BattleStartDis = PveGo(Build::At(Build::Button(&root, "btn_BattleStartDis", "Start", s,
                                                          &UIDailyDungeon::OnClick_BattleStartDis, 200, 70, 3),
                                            {450, -250, 0})
                                      ->gameObject());
    s->btn_Sweep = PveGo(
        Build::At(Build::Button(&root, "btn_Sweep", "Sweep", s, &UIDailyDungeon::OnClick_Sweep, 160, 60, 3),
                  {200, -250, 0})
            ->gameObject());
    s->btn_SweepDis = PveGo(
        Build::At(Build::Button(&root, "btn_SweepDis", "Sweep", s, &UIDailyDungeon::OnClick_SweepDis, 160, 60, 3),
                  {200, -250, 0})
            ->gameObject());
    Build::At(Build::Button(&root, "btn_Shop", "Shop", s, &UIDailyDungeon::OnClick_Shop, 120, 50, 3), {-450, -250, 0});
    Build::At(Build::Button(&root, "btn_Exit", "X", s, &UIDailyDungeon::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIDailyDungeon, BuildDailyDungeon);

// ---- replies ------------------------------------------------------------------------------------------

TOV_CONTENT_SCREEN("UIDailyDungeon", [] { return UIDailyDungeon::GetActive(); });

// The info reply ({"info", "isWin"}) opens the screen; the box and progress replies hand the run
// itself to the open screen.
TOV_CONTENT_CALL("UIDailyDungeon.Initialize", [](const SocketJSONObject::Ptr& arg) {
    if (!arg) return;
    // The run is either the reply itself or sits in its "info" field. Only the wrapped form can
    // carry isWin, and only it may open a closed screen; a bare run for a closed screen is
    // dropped.
    const bool wrapped = arg->HasField("info");
    auto run = ReadRun(wrapped ? arg->GetField("info") : arg);
    if (!run) return;
    const bool isWin = wrapped && arg->HasField("isWin") && arg->GetField("isWin")->b();
    if (!UIDailyDungeon::GetActive()) {
        if (!wrapped) return;
        UIDailyDungeon::SetActive(true);
    }
    if (UIDailyDungeon* s = UIDailyDungeon::GetInst()) s->Initialize(run, isWin);
});
TOV_CONTENT_CALL("UIDailyDungeon.SetBoxReward", [](const SocketJSONObject::Ptr& arg) {
    // GetInst is asked only while the screen is active, so a late reply for a closed screen is
    // ignored.
    UIDailyDungeon* s = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
    if (!s || !arg || !arg->HasField("id") || !arg->HasField("seq")) return;
    const int32_t id = static_cast<int32_t>(arg->GetField("id")->n());
    const int32_t seq = static_cast<int32_t>(arg->GetField("seq")->n());
    s->SetBoxReward(BattleDataBase::I().GetDailyDungeonRewardGroupData(id, seq));
});
TOV_CONTENT_CALL("UIDailyDungeon.RecvSweep", [](const SocketJSONObject::Ptr& arg) {
    UIDailyDungeon* s = UIDailyDungeon::GetActive() ? UIDailyDungeon::GetInst() : nullptr;
    if (!s) return;
    if (auto run = ReadRun(arg)) s->RecvSweep(run);
});
TOV_CONTENT_CALL("UIDailyDungeon.SetEnableDailyComObj", [](const SocketJSONObject::Ptr&) {
    // This undoes the hiding done by OnClick_BattleStart, which turns the figures off once the
    // formation is called.
    if (UIDailyDungeon::GetActive())
        if (UIDailyDungeon* s = UIDailyDungeon::GetInst()) s->SetEnableDailyComObj(true);
});

// ---- life -----------------------------------------------------------------------------------------------

void UIDailyDungeon::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::DailyDunegon_Open, 0);
    if (tex_Bg) tex_Bg->mainTexture = UI::LoadTexture("event", "Img_DailyDungeon_001");
    for (size_t i = 0; i < com_Dungeons.size(); ++i) {
        DailyDungeonComponent* c = com_Dungeons[i].get();
        if (!c || !c->btn_Select) continue;
        auto* button = c->btn_Select->GetComponent<engine::ui::UIButton>();
        if (!button) continue;
        // Old handlers are cleared first so that a stage tap runs OnClick_Stage once. The index is
        // captured by value, since the loop variable is gone when the tap comes.
        button->onClick.clear();
        const int32_t index = static_cast<int32_t>(i);
        button->onClick.push_back({this, [this, index] { OnClick_Stage(index); }});
    }
}

void UIDailyDungeon::OnDisableAfter() {
    // Stopping here also clears isAnimation; otherwise a screen disabled in the middle of the walk
    // would come back ignoring taps.
    StopClearAnimation();
}

void UIDailyDungeon::OnDestroyAfter() {
    StopClearAnimation();
    dailyDungeonInfo.reset();
    DestroyModel(obj_Mesh3d);
    CFunc::UnLoadBundle("lobby_uidailydungeon");
}

// ---- the run --------------------------------------------------------------------------------------------

bool UIDailyDungeon::AllDone() const {
    // Without a run the answer is true. A stage whose box still waits counts as done as well,
    // because only the None status is looked at.
    if (!dailyDungeonInfo) return true;
    for (const auto& s : dailyDungeonInfo->Stage)
        if (s.Status == Status::None) return false;
    return true;
}

std::optional<DailyDungeonData> UIDailyDungeon::StageRow(int32_t index) const {
    if (!dailyDungeonInfo || index < 0 || index >= static_cast<int32_t>(dailyDungeonInfo->Stage.size()))
        return std::nullopt;
    // The index is a place in the run's list, while the table rows are matched by Seq, so the
    // index is translated first. No row for that Seq gives nullopt, just as a bad index does.
    const int32_t seq = dailyDungeonInfo->Stage[static_cast<size_t>(index)].Seq;
    for (const DailyDungeonData& row : BattleDataBase::I().GetDailyDungeonData(dailyDungeonInfo->ID))
        if (row.Seq == seq) return row;
    return std::nullopt;
}

int32_t UIDailyDungeon::FirstBoxToOpen() const {
    if (!dailyDungeonInfo) return -1;
    // Boxes are taken in stage order; a waiting box is a stage with a BoxValue whose status is
    // StageFinish. The result is the stage's Seq, not its index, and -1 means that none waits.
    for (const auto& s : dailyDungeonInfo->Stage)
        if (s.BoxValue != 0 && s.Status == Status::StageFinish) return s.Seq;
    return -1;
}

void UIDailyDungeon::PlaceAt(GameObject* marker, int32_t stage) const {
    // A run may have more stages than the template has widgets; a marker for a stage without one
    // stays where it was.
    if (stage < 0 || stage >= static_cast<int32_t>(com_Dungeons.size())) return;
    if (DailyDungeonComponent* c = com_Dungeons[static_cast<size_t>(stage)].get()) PveUi::PlaceAt(marker, c->gameObject());
}

void UIDailyDungeon::Initialize(std::shared_ptr<qoDB::DailyDungeonInfo> info, bool isBeforeClear) {
    // A walk still running belongs to the former run, so it is stopped first and cannot finish
    // later and draw the old run over this one.
    StopClearAnimation();
    dailyDungeonInfo = std::move(info);
    // The one-argument Initialize only ever lowers isEnd and isAllClear, and picks currentIndex
    // only while it is negative, so these starting values must be set before each run. A
    // currentIndex left at 2 would hold even if index 0 were now the first open stage.
    currentIndex = -1;
    isEnd = true;
    isAnimation = false;
    isAllClear = true;
    if (!dailyDungeonInfo) return;
    // This clears the receive mark of the boxes, and the drawing below sets it again on the
    // waiting ones. In the other order the waiting boxes would lose it.
    SetBoxReward(*dailyDungeonInfo);
    if (!isBeforeClear) {
        Initialize(dailyDungeonInfo);
        return;
    }
    clearAnim = StartCoroutine(ClearAnimation(dailyDungeonInfo));
    // A routine that could not start leaves nothing waiting.
    if (!clearAnim) {
        isAnimation = false;
        Initialize(dailyDungeonInfo);
    }
}

void UIDailyDungeon::StopClearAnimation() {
    if (clearAnim && !clearAnim.done()) StopCoroutine(clearAnim);
    clearAnim = engine::Coroutine();
    isAnimation = false;
}

void UIDailyDungeon::Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info) {
    if (!info) return;
    dailyDungeonInfo = info;
    const auto& stages = info->Stage;
    isStart = true;
    // With statuses RewardFinish, StageFinish with a box, None, None, the first two are marked
    // clear, index 2 becomes current and shows its real enemy, and index 3 gets the question
    // model. The waiting box at index 1 sets isStart to false, so the start button stays disabled
    // until that box is opened.
    for (size_t i = 0; i < stages.size(); ++i) {
        DailyDungeonComponent* c = i < com_Dungeons.size() ? com_Dungeons[i].get() : nullptr;
        const auto& st = stages[i];
        if (st.Status != Status::None) {
            if (c) c->Set(true);
        } else {
            isAllClear = false;
            isEnd = false;
            if (currentIndex < 0) currentIndex = static_cast<int32_t>(i);
            const bool current = currentIndex == static_cast<int32_t>(i);
            if (c) {
                c->Set(false);
                c->SetUnit(current ? st.UnitValue : 0, false, current);
            }
            if (current) {
                Show(obj_EnemySpawn.get(), true);
                PlaceAt(obj_EnemySpawn.get(), currentIndex);
            }
        }
        // This test stands outside the branch above because it concerns cleared stages: a box can
        // wait on the last stage, and then isAllClear stays true while isEnd turns false.
        if (st.BoxValue != 0 && st.Status == Status::StageFinish) {
            isEnd = false;
            isStart = false;
            if (i < com_DungeonReward.size())
                if (auto* m = com_DungeonReward[i].get()) m->SetReceive(true);
        }
    }
    const int32_t last = static_cast<int32_t>(stages.size()) - 1;
    // A finished run has no stage with status None, so the last one is taken as current. An empty
    // stage list gives -1, which the later steps accept: StageRow returns nothing and no marker is
    // placed.
    if (isAllClear) currentIndex = last;

    SetUnit(false);
    if (currentIndex > 0) {
        // The walker stands on the last cleared stage: with index 3 current it is at 2, with ten
        // stages cleared it is at 9.
        const int32_t at = isAllClear ? currentIndex : currentIndex - 1;
        if (at < static_cast<int32_t>(com_Dungeons.size()) && com_Dungeons[static_cast<size_t>(at)] && tr_CharRT)
            tr_CharRT->transform()->set_position(com_Dungeons[static_cast<size_t>(at)]->tr_CharRT->transform()->position());
    }

    if (isAllClear) {
        for (GameObject* o : {obj_DungeonStart.get(), obj_DungeonComplete.get(), obj_EnemyDie.get(),
                              obj_CurrentDungeon.get(), obj_SelectDungeon.get()})
            Show(o, false);
        // The end mark is withheld while a box waits, since isEnd is false then.
        Show(obj_DungeonEnd.get(), isEnd);
        Show(btn_BattleStart.get(), false);
        Show(btn_BattleStartDis.get(), true);
    } else {
        Show(obj_DungeonStart.get(), currentIndex < 1);
        for (GameObject* o : {obj_DungeonComplete.get(), obj_DungeonEnd.get(), obj_EnemyDie.get()}) Show(o, false);
        Show(obj_CurrentDungeon.get(), true);
        Show(obj_SelectDungeon.get(), true);
        PlaceAt(obj_CurrentDungeon.get(), currentIndex);
        PlaceAt(obj_SelectDungeon.get(), currentIndex);
        Show(obj_Buff.get(), true);
        // The buff mark sits one stage behind the current one, where the walker is, and max keeps
        // it on index 0 at the beginning.
        PlaceAt(obj_Buff.get(), std::max(currentIndex - 1, 0));
        Show(btn_BattleStart.get(), isStart);
        Show(btn_BattleStartDis.get(), !isStart);
    }

    if (com_DungeonProgress) com_DungeonProgress->DailyBattleInit(*info);
    SetReward(currentIndex);
    // Each redraw moves the selection back to the current stage, so a stage tapped earlier does
    // not stay selected.
    selectIndex = currentIndex;

    ShowTimeAndCoins(*info);

    // A sweep needs both an uncleared stage and the run's own sweepPossible; the same flag decides
    // on the reminder below.
    const bool sweep = !isAllClear && info->sweepPossible;
    Show(btn_Sweep.get(), sweep);
    Show(btn_SweepDis.get(), !sweep);
    // A tutorial that starts here keeps the screen to itself: no reminder over it.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::DailyDungeon);
    if (Tutorial::TutorialController::IsTutorial()) return;
    ShowSweepReminder(sweep);
}

void UIDailyDungeon::ShowTimeAndCoins(const qoDB::DailyDungeonInfo& info) {
    SetText(label_LeftTime.get(), CFunc::TimeString_RemainTime(info.EndTime));
    const qoTables* t = RPro::LT();
    SetText(label_Coin.get(),
            CFunc::T(t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::DungeonCoinA) : 0, true));
    Show(obj_HotTime.get(), t && t->IsHotTimeActive(EUtil::EventDropBattleType::DailyDungeon));
}

std::string UIDailyDungeon::CharacterPath() const {
    // The portrait picks the walker: a unit as itself, a costume as its unit wearing it, anything
    // else the initial portrait's unit.
    const qoTables* t = RPro::LT();
    const int32_t portrait = t && t->Userinfo ? t->Userinfo->Portrait : 0;
    // A unit of 0 means not found yet, which also catches a portrait that neither table knows; a
    // costume of -1 means none is worn. The unit table is asked first, so an id found there is
    // never read as a costume.
    int32_t unit = 0, costume = -1;
    if (portrait >= 1 && UnitDataBase::GetUnitMetaData(portrait)) {
        unit = portrait;
    } else if (portrait >= 1 && CostumeDataBase::HasInstance()) {
        if (const auto c = CostumeDataBase::I().GetCostumeData(portrait)) unit = c->UnitID, costume = c->ID;
    }
    if (unit == 0) unit = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT"));
    return WithoutSp(UnitModels::GetCostumeUnitMeshPath(unit, false, false, true, costume > 0, costume));
}

void UIDailyDungeon::SetUnit(bool isProgress) {
    szPath = CharacterPath();
    // A walker already loaded is kept as it is, clip and dust included, so redraws after a reply
    // do not reload it; only a changed path does.
    if (obj_Mesh3d && obj_Mesh3d->name() == szPath) return;
    DestroyModel(obj_Mesh3d);
    if (szPath.empty()) return;
    obj_Mesh3d = PveGo(LoadModel(szPath, tr_CharPos.get()));
    if (isProgress) PlayClip(obj_Mesh3d.get(), szPath + "_go");
    Show(fx_Dust.get(), isProgress);
}

void UIDailyDungeon::SetBoxReward(const qoDB::DailyDungeonInfo& info) {
    // t counts the opened boxes met so far and pairs them in stage order with GetRewardList. With
    // boxes on stages 2, 4 and 6 and the first two opened, stage 2 takes entry 0 and stage 4 takes
    // entry 1.
    size_t t = 0;
    for (size_t j = 0; j < info.Stage.size() && j < com_DungeonReward.size(); ++j) {
        DungeonProgressRewardComponent* m = com_DungeonReward[j].get();
        if (!m) continue;
        const auto& st = info.Stage[j];
        m->SetReceive(false);
        if (st.BoxValue == 0) {
            Show(m->gameObject(), false);
            continue;
        }
        Show(m->gameObject(), true);
        if (st.Status == Status::StageFinish) {
            m->Initialize(EUtil::RewardGetState::Enable, st.Seq, RewardType::None);
        } else if (st.Status == Status::RewardFinish) {
            RewardType kind = RewardType::None;
            // A list shorter than the opened boxes leaves kind at None; the box still shows as
            // received.
            if (t < info.GetRewardList.size()) {
                kind = DailyDungeonLookup::RewardRow(info.GetRewardList[t]).Type;
            }
            ++t;
            m->Initialize(EUtil::RewardGetState::AlreadyReward, st.Seq, kind);
        } else {
            m->Initialize(EUtil::RewardGetState::Disable, st.Seq, RewardType::None);
        }
    }
    // Entries of the same type and TypeID are summed into the first row that has them: APUp 0.1 in
    // entry 0 and APUp 0.05 for the same TypeID in entry 2 show as +15% in row 0. The later entry
    // then fills no row, so the other rows keep their entry's index instead of closing up.
    for (size_t j = 0; j < info.GetRewardList.size() && j < com_BuffList.size(); ++j) {
        const auto& r = info.GetRewardList[j];
        const DailyDungeonRewardGroupData row = DailyDungeonLookup::RewardRow(r);
        bool merged = false;
        for (size_t k = 0; k < j; ++k) {
            if (com_BuffList[k].IsContain(row.Type, row.TypeID)) {
                com_BuffList[k].AddValue(row.Value);
                merged = true;
                break;
            }
        }
        if (!merged) com_BuffList[j].Initialize(row);
    }
}

void UIDailyDungeon::SetBoxReward(const DailyDungeonRewardGroupData& row) {
    bool open = false;
    // The run is still open while a stage without a box is not cleared or a box is not received.
    // For a stage with a box StageFinish is not enough: the reward must have been taken.
    if (dailyDungeonInfo)
        for (const auto& s : dailyDungeonInfo->Stage)
            if ((s.BoxValue == 0 && s.Status == Status::None) || (s.BoxValue != 0 && s.Status != Status::RewardFinish))
                open = true;
    if (!open) {
        Show(obj_DungeonComplete.get(), true);
        Show(obj_DungeonEnd.get(), false);
        return;
    }
    // 3 is one past the last line, so a type other than these three falls out at the size check
    // and shows nothing.
    size_t line = 3;
    if (row.Type == RewardType::APUp) line = 0;
    if (row.Type == RewardType::HPUp) line = 1;
    if (row.Type == RewardType::Resurrection) line = 2;
    if (line >= obj_BuffTypes.size()) return;
    Show(obj_BuffTypes[line].get(), true);
    if (line < label_BuffTypes.size())
        SetText(label_BuffTypes[line].get(),
                AdventureUi::Format(qoLocalization::Get(row.Desc.value_or("")), Percent(row.Value)));
}

void UIDailyDungeon::SetReward(int32_t index) {
    const auto row = StageRow(index);
    // A stage without a row leaves the grid as it was.
    if (!row) return;
    // The index can be used unchecked here because StageRow returns a row only for an index inside
    // the list.
    const bool received = dailyDungeonInfo->Stage[static_cast<size_t>(index)].Status != Status::None;
    PveUi::FillRewards(grid_Rewards.get(), PveUi::RewardGroup(row->RewardGroupID), received,
                       EUtil::EventDropBattleType::DailyDungeon, received);
}

void UIDailyDungeon::SetEnableDailyComObj(bool enable) {
    for (auto& c : com_Dungeons)
        if (c) c->SetEnableSDObj(enable);
    Show(tr_CharRT.get(), enable);
}

// ---- the clear animation ------------------------------------------------------------------------------

engine::Routine UIDailyDungeon::ClearAnimation(std::shared_ptr<qoDB::DailyDungeonInfo> info) {
    isAnimation = true;
    const auto& stages = info->Stage;
    const int32_t last = static_cast<int32_t>(stages.size()) - 1;
    // beforeIndex is the stage just won and currentIndex the next to fight. Two cleared stages
    // followed by None give 1 and 2; a run of five, all cleared, gives 4 for both, and isAllClear
    // keeps the true that the two-argument Initialize set.
    int32_t beforeIndex = last;
    currentIndex = last;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].Status == Status::None) {
            currentIndex = static_cast<int32_t>(i);
            beforeIndex = currentIndex - 1;
            isAllClear = false;
            break;
        }
    }
    for (size_t i = 0; i < stages.size() && i < com_Dungeons.size(); ++i) {
        DailyDungeonComponent* c = com_Dungeons[i].get();
        if (!c) continue;
        if (stages[i].Status != Status::None) {
            c->Set(true);
            // Only the stage just won shows its enemy, loaded with isProgress so that Die plays
            // its fall; earlier ones are merely marked clear.
            if (static_cast<int32_t>(i) == beforeIndex) {
                Show(obj_EnemyDie.get(), true);
                PlaceAt(obj_EnemyDie.get(), beforeIndex);
                c->SetUnit(stages[i].UnitValue, true, true);
            }
        } else {
            c->Set(false);
            // Stages ahead show the question model for now; the closing Initialize reveals the
            // next enemy.
            c->SetUnit(0, false, false);
        }
    }
    szPath = CharacterPath();
    // beforeIndex is -1 when the first stage is still open, and it passes the end of the widgets
    // when the run has more stages than the template.
    if (szPath.empty() || beforeIndex < 0 || beforeIndex >= static_cast<int32_t>(com_Dungeons.size()) ||
        !com_Dungeons[static_cast<size_t>(beforeIndex)]) {
        // Nothing to walk: the screen shows the run at once and stays usable.
        isAnimation = false;
        Initialize(info);
        co_return;
    }
    DestroyModel(obj_Mesh3d);
    co_await engine::WaitForEndOfFrame{};

    obj_Mesh3d = PveGo(LoadModel(szPath, tr_CharPos.get()));
    // The facing alternates along the chain: for an even index the walker waits at -135 degrees
    // and walks at -90, for an odd one it waits at -45 and walks at 0.
    const bool even = beforeIndex % 2 == 0;
    if (GameObject* m = obj_Mesh3d.get())
        m->transform()->set_localRotation(engine::Quaternion::Euler(0, even ? -135.0f : -45.0f, 0));
    // The walk starts on the stage before the one just won. For index 0 there is none, so the root
    // stays at its place.
    if (beforeIndex > 0 && tr_CharRT && com_Dungeons[static_cast<size_t>(beforeIndex - 1)])
        tr_CharRT->transform()->set_position(
            com_Dungeons[static_cast<size_t>(beforeIndex - 1)]->tr_CharRT->transform()->position());
    for (GameObject* o : {obj_DungeonStart.get(), obj_DungeonEnd.get(), obj_EnemySpawn.get(), obj_CurrentDungeon.get(),
                          obj_SelectDungeon.get()})
        Show(o, false);
    PlaceAt(obj_Buff.get(), beforeIndex);
    if (com_DungeonProgress) com_DungeonProgress->DailyBattleInit(*info);
    SetReward(currentIndex);
    ShowTimeAndCoins(*info);
    // One second as in Die, so the walker sets off about when the enemy begins to fall.
    co_await engine::WaitForSeconds{1.0f};

    PlayClip(obj_Mesh3d.get(), szPath + "_go");
    // The model is fetched from its reference again after each wait, because it may have been
    // destroyed in the meantime.
    if (GameObject* m = obj_Mesh3d.get())
        m->transform()->set_localRotation(engine::Quaternion::Euler(0, even ? -90.0f : 0.0f, 0));
    // The walk follows elapsed time over a fixed duration, so it ends whatever the frame times.
    if (tr_CharRT) {
        const Vector3 start = tr_CharRT->transform()->position();
        const Vector3 goal = com_Dungeons[static_cast<size_t>(beforeIndex)]->tr_CharRT->transform()->position();
        float elapsed = 0;
        while (elapsed < kWalkSeconds) {
            co_await engine::NextFrame{};
            // Negative frame times count as 0. A long frame can push elapsed past kWalkSeconds,
            // but the fraction is capped at 1, so the figure lands on the goal and not beyond it.
            elapsed += std::max(0.0f, engine::Time::deltaTime());
            if (!tr_CharRT) break;
            tr_CharRT->transform()->set_position(Vector3::Lerp(start, goal, std::min(1.0f, elapsed / kWalkSeconds)));
        }
    }

    Show(obj_DungeonComplete.get(), isAllClear);
    PlayClip(obj_Mesh3d.get(), szPath + "_idle");
    // This must come before ClearAnimaionAfter, which returns at once while the flag is up.
    isAnimation = false;
    ClearAnimaionAfter();
    Show(obj_CurrentDungeon.get(), false);
    Show(obj_SelectDungeon.get(), false);
    // The display rebuilt from the run; this routine is done, so it is not stopped by it.
    clearAnim = engine::Coroutine();
    // The search at the top of this routine has changed currentIndex and perhaps isAllClear, while
    // the one-argument Initialize expects the same starting values that the two-argument one sets.
    currentIndex = -1;
    isEnd = true;
    isAllClear = true;
    SetBoxReward(*info);
    Initialize(info);
}

void UIDailyDungeon::ClearAnimaionAfter() {
    if (isAnimation || !dailyDungeonInfo) return;
    if (selectIndex >= 0 && selectIndex != currentIndex) {
        const bool done = selectIndex < static_cast<int32_t>(dailyDungeonInfo->Stage.size()) &&
                          dailyDungeonInfo->Stage[static_cast<size_t>(selectIndex)].Status != Status::None;
        PveUi::Toast(done ? "Txt_Daily_Dungeon_Already_Clear_Error" : "Txt_Daily_Dungeon_Lack_Stage_Error");
        return;
    }
    // A waiting box comes first: its popup opens, and the reminder and the message are skipped.
    if (const int32_t seq = FirstBoxToOpen(); seq >= 0) return OnClick_AdditionalReward(seq);
    if (!AllDone() || !dailyDungeonInfo->sweepPossible) return;
    const int32_t cycle = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("DAILYDUNGEON_SWEEP_CYCLE"));
    // The date is taken nine hours ahead of UTC, so the day changes at 15:00 UTC, the same as in
    // ShowSweepReminder.
    const base::DateTime now = CFunc::UtcNow().AddHours(9);
    if (cycle != -1 && SweepReminderDue(cycle, now.Year(), now.Month(), now.Day())) {
        ShowSweepReminder(true);
        return;
    }
    // Reached when the reminder is off (cycle -1) or not due yet.
    PveUi::MessageBox("Txt_Daily_Dungeon_All_Clear");
}

// ---- the sweep reminder -------------------------------------------------------------------------------

namespace {

struct Day {
    int32_t y = 0, m = 0, d = 0;
    friend bool operator<(const Day& a, const Day& b) {
        // Year first, then month, then day: {1, 12, 31} sorts before {2, 1, 1} although its month
        // and day are larger.
        return std::tie(a.y, a.m, a.d) < std::tie(b.y, b.m, b.d);
    }
};

Day Of(const base::DateTime& t) {
    return {t.Year(), t.Month(), t.Day()};
}

// The first of the next 1 to 7 days whose weekday (0 Sunday) is the cycle, else today.
Day ResetDay(const base::DateTime& today, int32_t cycle) {
    // On a Wednesday (3) with cycle 1 the loop stops at k = 5, the next Monday. On a Monday it
    // runs to k = 7, as today itself is not tried. A cycle outside 0 to 6 matches no day and gives
    // today.
    for (int k = 1; k <= 7; ++k) {
        const base::DateTime day = today.AddDays(k);
        if (static_cast<int32_t>(day.DayOfWeek()) == cycle) return Of(day);
    }
    return Of(today);
}

// The value under this key is three number texts, year, month and day, written by
// ShowSweepReminder and read by StoredDay.
constexpr const char* kSweepKey = "DailySweepReset";

std::optional<Day> StoredDay() {
    const auto list = CFunc::GetLocalMemoryStringList(kSweepKey);
    if (!list || list->size() != 3) return std::nullopt;
    try {
        return Day{std::stoi((*list)[0]), std::stoi((*list)[1]), std::stoi((*list)[2])};
    } catch (const std::exception&) {
        return std::nullopt;  // a stored value that does not read counts as none
    }
}

base::DateTime TodayKst() {
    return CFunc::UtcNow().AddHours(9);
}

}  // namespace

bool UIDailyDungeon::SweepReminderDue(int32_t cycle, int32_t y, int32_t m, int32_t d) {
    if (cycle == -1) return false;
    const auto stored = StoredDay();
    // Due when nothing is stored or the stored day lies before the given one. A stored {1, 3, 10}
    // keeps the reminder quiet through day 10, and it is due from day 11.
    return !stored || *stored < Day{y, m, d};
}

void UIDailyDungeon::ShowSweepReminder(bool condition) {
    const int32_t cycle = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("DAILYDUNGEON_SWEEP_CYCLE"));
    const base::DateTime now = TodayKst();
    const Day today = Of(now);
    if (!condition || !SweepReminderDue(cycle, today.y, today.m, today.d)) return;
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Txt_Daily_Dungeon_Sweep_Message"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // The next reset day is stored as soon as the box is shown, so redraws on the same day do not
    // raise it again. If ResetDay falls back to today, the reminder is due again tomorrow.
    const Day reset = ResetDay(now, cycle);
    CFunc::SetLocalMemoryStringList(kSweepKey,
                                    {std::to_string(reset.y), std::to_string(reset.m), std::to_string(reset.d)});
}

// ---- buttons ------------------------------------------------------------------------------------------

void UIDailyDungeon::OnClick_Stage(int32_t index) {
    if (index == selectIndex || isAnimation || !dailyDungeonInfo) return;
    if (index < 0 || index >= static_cast<int32_t>(dailyDungeonInfo->Stage.size())) return;
    selectIndex = index;
    // Only the current stage can be fought. The others can be looked at: their rewards are shown,
    // but the start button gives way to its disabled twin, whose tap explains why.
    if (index == currentIndex) {
        const bool start = !AllDone() && isStart;
        Show(btn_BattleStart.get(), start);
        Show(btn_BattleStartDis.get(), !start);
    } else {
        Show(btn_BattleStart.get(), false);
        Show(btn_BattleStartDis.get(), true);
    }
    SetReward(index);
    Show(obj_SelectDungeon.get(), true);
    PlaceAt(obj_SelectDungeon.get(), index);
}

void UIDailyDungeon::OnClick_BattleStart() {
    if (!dailyDungeonInfo) return;
    if (AllDone()) return PveUi::MessageBox("Txt_Daily_Dungeon_All_Clear");
    if (const int32_t seq = FirstBoxToOpen(); seq >= 0) return OnClick_AdditionalReward(seq);
    const auto row = StageRow(currentIndex);
    if (!row) {
        // Without the stage's row there is no battle to enter: the models stay shown.
        Debug::LogError("UIDailyDungeon: no daily dungeon row for run " + std::to_string(dailyDungeonInfo->ID) +
                        " stage " + std::to_string(currentIndex));
        return;
    }
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->DailyDungeonInfo = dailyDungeonInfo;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::DailyDungeon, 0, extra, row->AiMonsterID);
    // The figures are hidden last, once no early return is left, so a stage without a row never
    // leaves the chain without them.
    SetEnableDailyComObj(false);
}

void UIDailyDungeon::OnClick_BattleStartDis() {
    if (isAnimation || !dailyDungeonInfo) return;
    if (selectIndex >= 0 && selectIndex != currentIndex) {
        const bool done = selectIndex < static_cast<int32_t>(dailyDungeonInfo->Stage.size()) &&
                          dailyDungeonInfo->Stage[static_cast<size_t>(selectIndex)].Status != Status::None;
        return PveUi::Toast(done ? "Txt_Daily_Dungeon_Already_Clear_Error" : "Txt_Daily_Dungeon_Lack_Stage_Error");
    }
    // The box is checked before AllDone, because AllDone is already true when the last stage is
    // won but its box still waits.
    if (const int32_t seq = FirstBoxToOpen(); seq >= 0) return OnClick_AdditionalReward(seq);
    if (AllDone()) PveUi::MessageBox("Txt_Daily_Dungeon_All_Clear");
}

void UIDailyDungeon::OnClick_AdditionalReward(int32_t seq) {
    // A full inventory has no room for the treasure: its own prompt says so.
    if (!dailyDungeonInfo || CFunc::GoTo_InventoryCheck()) return;
    const auto& stages = dailyDungeonInfo->Stage;
    // Callers give a Seq while the popup takes an index into the list, so the stage is searched
    // for. With an unknown seq, or with the popup already open, nothing happens.
    const auto it = std::find_if(stages.begin(), stages.end(), [seq](const auto& s) { return s.Seq == seq; });
    if (it == stages.end() || UIDailyDungeonRewardPopup::GetActive()) return;
    UIDailyDungeonRewardPopup::SetActive(true);
    if (UIDailyDungeonRewardPopup* p = UIDailyDungeonRewardPopup::GetInst())
        p->Initialize(dailyDungeonInfo, static_cast<int32_t>(it - stages.begin()));
}

void UIDailyDungeon::OnClick_Sweep() {
    if (isAnimation) return;
    // The request changes nothing on the screen by itself; the swept run arrives through
    // RecvSweep.
    DailyDungeonLookup::Send([](SocketManager& s) { BattleContent::SendDailyBattleSweep(s); });
}

void UIDailyDungeon::OnClick_SweepDis() {
    if (AllDone()) return PveUi::MessageBox("Txt_Daily_Dungeon_All_Clear");
    PveUi::Toast("Txt_Daily_Dungeon_Sweep_No_Ticket");
}

void UIDailyDungeon::RecvSweep(std::shared_ptr<qoDB::DailyDungeonInfo> info) {
    if (!info) return;
    // Initialize marks the swept stages as cleared but leaves their figures alone, so the enemies
    // and question models standing on them are removed first.
    for (size_t i = 0; i < info->Stage.size() && i < com_Dungeons.size(); ++i)
        if (com_Dungeons[i]) com_Dungeons[i]->DestoryUnit();
    // Passing false skips the walk and draws the new run at once.
    Initialize(std::move(info), false);
    if (UIOutside::GetActive())
        if (UIOutside* o = UIOutside::GetInst()) o->ResetData(EUtil::UserContents::DailyDungeon, 11, 0, 0);
}

void UIDailyDungeon::OnClick_Shop() {
    // This screen and UIOutside are both told to close before the shop is opened.
    Close();
    if (UIOutside::GetActive()) UIOutside::SetActive(false);
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Dcoin,
                              EUtil::UserContents::DailyDungeon);
}

void UIDailyDungeon::OnClick_Exit() {
    Close();
}
