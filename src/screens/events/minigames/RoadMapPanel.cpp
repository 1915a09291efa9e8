// The road map panel (115): the season's stages on a scrolling map, each opened with coins once a
// stage before it is, the lines between them shown as the paths open.
#include <algorithm>
#include <cmath>
#include <exception>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/CollectExchangeDataBase.h"
#include "data/RoadMapDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketRequests.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The map's places: a zigzag left to right, and the lines of the paths between them.
constexpr float kStageStep = 170.0f;
// Places alternate between an upper row (y 40, even j) and a lower one (y -80, odd j), 170 apart
// in x. Place 3, for example, stands at x -340 + 510 = 170, y -80. Anchors and lines both take
// their positions from here, so they move together when the spacing changes.
engine::Vector3 StagePlace(int32_t j) {
    return {-340.0f + kStageStep * static_cast<float>(j), j % 2 == 0 ? 40.0f : -80.0f, 0};
}

// Builds one stage with the marks of every state in it at once. SetInfo fills the texts and
// pictures, then SetComplete and SetColor turn the marks on or off.
void BuildRoadmapStage(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* r = root.AddComponent<UIListItem_Roadmap_Event>();
    Build::Button(&root, "btn_ListItem", "", r, &UIListItem_Roadmap_Event::OnClick_ListItem, 130, 130, 2);
    Build::Sprite(&root, "BG", "list_bg", 130, 130, 1);
    r->rarityObj = EventRewardCom::BuildGradeFrames(&root, "rarityObj");
    r->rarityObj->transform()->set_localPosition({0, 10, 0});
    r->tex_ItemIcon = Build::At(Build::Texture(&root, "tex_ItemIcon", 76, 76, 3), {0, 10, 0});
    r->label_ItemNum = Build::At(Build::Label(&root, "label_ItemNum", "", 16), {30, -22, 0});
    r->spr_PointIcon = Build::At(Build::Sprite(&root, "spr_PointIcon", "", 26, 26, 4), {-24, -52, 0});
    // Lies at the same place as spr_PointIcon but one depth higher, so showing it covers the
    // coloured coin with the grey one and nothing has to hide spr_PointIcon.
    r->spr_PointIconDis = Build::At(Build::Sprite(&root, "spr_PointIconDis", "", 26, 26, 5), {-24, -52, 0});
    r->spr_PointIconDis->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1));
    Hidden(r->spr_PointIconDis->gameObject());
    r->label_Point = Build::At(Build::Label(&root, "label_Point", "", 16), {10, -52, 0});
    // The amount and the cost over the stage's frame and icon.
    r->label_ItemNum->set_depth(6);
    r->label_Point->set_depth(6);
    r->tr_Vfx = Build::Child(&root, "tr_Vfx");
    // SetColor reads this object's active state to tell an opened stage, so it has to start
    // hidden.
    r->obj_Complete = Hidden(Build::At(Build::Sprite(&root, "obj_Complete", "Icon_Check", 70, 70, 6), {0, 10, 0})->gameObject());
    r->vfx_Now = Hidden(Build::At(Build::Sprite(&root, "vfx_Now", "fx_Glow", 150, 150, 0), {0, 0, 0})->gameObject());
}

// The opening's effect: a glow and the first reward.
void BuildDirectionGet(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    Build::Sprite(&root, "fx_Glow", "fx_Glow", 170, 170, 7);
    // UpdateRoadMapEventInfo finds this child by its name, so the name given here and the one
    // searched there must stay the same.
    EventRewardCom* com = EventRewardCom::MakeIn(&root, "EventRewardCom");
    com->transform()->set_localPosition({0, 90, 0});
    com->transform()->set_localScale({0.6f, 0.6f, 1});
}

// Builds the parts that are the same for each season. The stages are not made here, since they
// depend on the season's rows; Initialize puts them under the anchors.
void BuildRoadMapPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type115>(root, {true, false});
    p->spr_PointIcon = Build::At(Build::Sprite(root, "spr_PointIcon", "", 34, 34, 3), {-340, 170, 0});
    Build::Collider(p->spr_PointIcon->gameObject());
    auto* coinBtn = p->spr_PointIcon->gameObject()->AddComponent<engine::ui::UIButton>();
    coinBtn->onClick.push_back({p, [p] { p->OnClick_CurrencyInfo(); }});
    p->label_Point = Build::At(Build::Label(root, "label_Point", "0", 18), {-290, 170, 0});
    GameObject* holder = Build::At(Build::Child(root, "MapHolder")->transform(), {0, -10, 0})->gameObject();
    p->sv_View = Build::ScrollView(holder, "sv_View", 860, 330, engine::ui::UIScrollView::Movement::Horizontal, 721);
    GameObject* map = Build::Child(p->sv_View->gameObject(), "Map");
    p->SelectObjs = Build::Child(map, "SelectObjs");
    for (int32_t j = 0; j < UIListItem_EventPackage_Type115::kStages; ++j) {
        // The order of the anchors is the order of the season's stages: Initialize puts stages[j]
        // under roadMapEventItems[j].
        GameObject* anchor = Build::Child(map, "roadMapEventItems_" + std::to_string(j));
        anchor->transform()->set_localPosition(StagePlace(j));
        p->roadMapEventItems.emplace_back(anchor);
        if (j == 0) continue;
        // The path from the place before, named by the two stage ids.
        const engine::Vector3 a = StagePlace(j - 1), b = StagePlace(j);
        // The name is data: Initialize splits it into the stage before and the stage led to. For j
        // = 1 it is "1_2", so these names fit map ids that count up from 1 in place order. The
        // length is the distance between the places: 170 across and 120 up or down give 208 after
        // the cut to a whole number.
        auto* line = Build::Sprite(p->SelectObjs.get(), std::to_string(j) + "_" + std::to_string(j + 1), "line_path",
                                   static_cast<int32_t>(std::hypot(b.x - a.x, b.y - a.y)), 8, 0);
        // The line is centred halfway between its two places and turned to their slope: 120 down
        // over 170 across gives about -35 degrees, and the next line about +35.
        line->transform()->set_localPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, 0});
        line->transform()->set_localEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f});
        // Stays hidden until InitCompleteCheck or UpdateCompleteCheck finds the stage before it
        // opened.
        Hidden(line->gameObject());
    }
    // A drag moves the view without going through Update's scrolling, so the arrows are brought in
    // line when it ends.
    engine::ui::EventDelegate::Add(p->sv_View->onDragFinished, engine::ui::EventDelegate(p, [p] { p->OnDragSvViewFinish(); }));
    // The arrows stand on the view's edges, over the stages that scroll under them: their own
    // panel above the view's, so a touch on one reaches it and not the stage beneath.
    GameObject* arrows = Build::Panel(root, "Arrows", 722)->gameObject();
    p->obj_LeftArrow = Build::At(Build::Button(arrows, "obj_LeftArrow", "<", p, &UIListItem_EventPackage_Type115::OnClick_SvViewLeft,
                                               50, 80, 5),
                                 {-430, -10, 0})
                           ->gameObject();
    p->obj_RightArrow = Build::At(Build::Button(arrows, "obj_RightArrow", ">", p, &UIListItem_EventPackage_Type115::OnClick_SvViewRight,
                                                50, 80, 5),
                                  {430, -10, 0})
                            ->gameObject();
    // The map is eight places wide; the view shows five.
    p->leftMaxPos = 0;
    // The furthest the view may move left, as a negative x: the map's width less the view's 860.
    // With eight places that is 170 * 8 + 130 - 860 = 630, so the limit is -630.
    p->rightMaxPos = -(kStageStep * static_cast<float>(UIListItem_EventPackage_Type115::kStages) + 130.0f - 860.0f);
}

}  // namespace

// These paths are the keys for Instantiate: Make uses kTemplate and UpdateRoadMapEventInfo the
// Direction_Get path, so a path changed here has to change there too.
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type115, "listitem/ListItem_EventPackage_Type115", BuildRoadMapPanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Roadmap_Event, UIListItem_Roadmap_Event::kTemplate, BuildRoadmapStage);
TOV_UI_BUILTIN_TEMPLATE(Direction_Get, "direction/Direction_Get", BuildDirectionGet);

// ---- one stage --------------------------------------------------------------------------------------

int64_t UIListItem_Roadmap_Event::Coins(const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info) {
    // The count is the first entry's free and paid amounts together; further entries are not
    // counted. Without a record or an entry it is 0. The first amount is widened before the sum,
    // so the addition runs in 64 bits.
    if (!info || info->ecInfoList.empty() || !info->ecInfoList.front()) return 0;
    return static_cast<int64_t>(info->ecInfoList.front()->freeAmount) + info->ecInfoList.front()->paidAmount;
}

// Returns a copy of the opened map ids. A missing record, info or list gives an empty one, so
// callers search the result without null checks and simply find nothing opened.
std::vector<int32_t> UIListItem_Roadmap_Event::Opens(const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info) {
    return info && info->info && info->info->opens ? *info->info->opens : std::vector<int32_t>{};
}

// Takes the season's first currency, the same one OnClick_CurrencyInfo opens its popup for, so
// picture and popup agree.
std::string UIListItem_Roadmap_Event::CoinSprite(int32_t seasonId) {
    const auto currencies = CollectExchangeDataBase::I().GetEventCurrency(seasonId);
    return currencies.empty() ? std::string() : UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, currencies.front().value);
}

// Creates a stage under its anchor and fills it at once. Null comes back when the template gives
// no object or no stage component, and Initialize then leaves that stage out of eventItemDict.
UIListItem_Roadmap_Event* UIListItem_Roadmap_Event::Make(GameObject& anchor, const MapStageData& row,
                                                         const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, anchor.transform());
    auto* r = go ? go->GetComponent<UIListItem_Roadmap_Event>() : nullptr;
    if (!r) return nullptr;
    go->set_name("ListItem_Roadmap_Event");
    go->transform()->set_localScale({1, 1, 1});
    r->SetInfo(row, info);
    return r;
}

// Keeps a copy of the stage's row but shares the player's record, so coins and openings changed
// later in that same record are seen by the next SetComplete or SetColor.
void UIListItem_Roadmap_Event::SetInfo(const MapStageData& row, const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info) {
    stageData = row;
    uRoadmapInfo = info;
    itemInfo = EventFirstReward(row.rewardId);
    if (itemInfo) {
        const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(itemInfo->ItemType, itemInfo->ItemID);
        if (tex_ItemIcon)
            if (auto icon = UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon))) tex_ItemIcon->mainTexture = icon;
        SetText(label_ItemNum, CFunc::T(static_cast<int64_t>(itemInfo->FreeAmount), true));
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarityObj.get()), ref.rarity);
    } else {
        // A reward group without an item: the stage shows its cost only.
        SetText(label_ItemNum, std::string());
    }
    const std::string coin = CoinSprite(row.seasonId);
    if (spr_PointIcon) spr_PointIcon->set_spriteName(coin);
    if (spr_PointIconDis) spr_PointIconDis->set_spriteName(coin);
    SetText(label_Point, CFunc::T(row.openExpense, true));
    // SetComplete goes first, because SetColor takes the opened state from obj_Complete, which
    // SetComplete has just set.
    SetComplete();
    SetColor();
}

// Searches the record on each call instead of keeping a flag, so there is no second state to bring
// up to date when a stage opens.
bool UIListItem_Roadmap_Event::IsOpened() const {
    const auto opens = Opens(uRoadmapInfo);
    return std::find(opens.begin(), opens.end(), stageData.mapId) != opens.end();
}

void UIListItem_Roadmap_Event::SetComplete() {
    const bool opened = IsOpened();
    Show(obj_Complete, opened);
    if (spr_PointIconDis) Show(spr_PointIconDis->gameObject(), opened);
}

void UIListItem_Roadmap_Event::SetColor() {
    // An opened stage keeps its cost white and has no glow. Otherwise the cost is red while coins
    // are short: 50 coins against a cost of 60 is red, 60 against 60 is white.
    const bool done = obj_Complete && obj_Complete->activeSelf();
    if (label_Point)
        label_Point->set_color(!done && Coins(uRoadmapInfo) < stageData.openExpense ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    // The glow asks for the path, not for the coins: a stage that is reachable but too dear glows
    // with a red cost.
    Show(vfx_Now, !done && UIListItem_EventPackage_Type115::OpenConditionCheck(stageData.mapCondition, Opens(uRoadmapInfo)));
}

void UIListItem_Roadmap_Event::OnClick_ListItem() {
    if (IsOpened()) return;
    if (uRoadmapInfo && Coins(uRoadmapInfo) >= stageData.openExpense &&
        UIListItem_EventPackage_Type115::OpenConditionCheck(stageData.mapCondition, Opens(uRoadmapInfo))) {
        // Without a socket nothing is sent, and the return below still keeps the reward popup from
        // opening for a stage that could be opened.
        if (SocketManager* m = MiniGameKit::Socket())
            ExchangeEventRequests::SendRoadMapOpen(*m, uRoadmapInfo->info ? uRoadmapInfo->info->seasonId : stageData.seasonId,
                                                   stageData.mapId);
        return;
    }
    // Not openable yet: what the stage would give.
    UIGoodsInfoPopup::Open(itemInfo);
}

// ---- the map ----------------------------------------------------------------------------------------

bool UIListItem_EventPackage_Type115::OpenConditionCheck(const std::vector<int32_t>& conditions, const std::vector<int32_t>& opens) {
    // One fulfilled condition is enough, and 0 counts as fulfilled, which lets a first stage open
    // with nothing before it. With conditions {2, 3} and opened {1, 3} the 3 matches and the
    // answer is true. An empty condition list gives false.
    for (int32_t c : conditions)
        if (c == 0 || std::find(opens.begin(), opens.end(), c) != opens.end()) return true;
    return false;
}

// Order matters here: the lines are indexed and the player's record is found before the stages are
// made, since each stage is drawn from the record and its incoming lines are looked up right
// after.
void UIListItem_EventPackage_Type115::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // The lines are built once with the panel but indexed on each call, so the index is emptied
    // first; otherwise a second call would list each line twice.
    selectLineDict.clear();
    if (SelectObjs)
        for (int32_t i = 0; i < SelectObjs->transform()->childCount(); ++i) {
            engine::Transform* child = SelectObjs->transform()->GetChild(i);
            const std::string& name = child->gameObject()->name();
            const size_t cut = name.find('_');
            if (cut == std::string::npos) continue;
            try {
                // "3_4" is cut into prev 3 and id 4 and filed under 4, the stage it leads to. A
                // stage can have several incoming lines, so the entry is a list. stoi throws when
                // there is no number or it is out of range, and that line is then skipped.
                const int32_t prev = std::stoi(name.substr(0, cut));
                const int32_t id = std::stoi(name.substr(cut + 1));
                selectLineDict[id].push_back({prev, child->gameObject()});
            } catch (const std::exception&) {
                // A line whose name is not two stage ids is none of the map's paths.
            }
        }
    seasonId = info && info->Data ? info->Data->Target : 0;
    if (const qoTables* t = RPro::LT(); t && t->UserRoadMapEventClientInfos)
        for (const auto& r : *t->UserRoadMapEventClientInfos)
            if (r && r->info && r->info->seasonId == seasonId) {
                uRoadMapInfo = r;
                break;
            }
    if (spr_PointIcon) spr_PointIcon->set_spriteName(UIListItem_Roadmap_Event::CoinSprite(seasonId));
    SetPointLabel();
    const auto stages = RoadMapDataBase::I().GetMapStageDatas(seasonId);
    eventItemDict.clear();
    for (size_t j = 0; j < roadMapEventItems.size(); ++j) {
        GameObject* anchor = roadMapEventItems[j].get();
        // Places past the season's stages stay empty.
        Show(anchor, j < stages.size());
        if (j >= stages.size() || !anchor) continue;
        // The stage goes into eventItemDict before InitCompleteCheck runs, because that check
        // looks it up there and does nothing for a stage it cannot find.
        if (UIListItem_Roadmap_Event* row = UIListItem_Roadmap_Event::Make(*anchor, stages[j], uRoadMapInfo))
            eventItemDict[stages[j].mapId] = row;
        InitCompleteCheck(stages[j].mapId);
    }
    SetArrowBtnEnable();
}

bool UIListItem_EventPackage_Type115::Opened(int32_t mapId) const {
    const auto opens = UIListItem_Roadmap_Event::Opens(uRoadMapInfo);
    return std::find(opens.begin(), opens.end(), mapId) != opens.end();
}

void UIListItem_EventPackage_Type115::SetPointLabel() {
    SetText(label_Point, CFunc::T(UIListItem_Roadmap_Event::Coins(uRoadMapInfo), true));
}

void UIListItem_EventPackage_Type115::InitCompleteCheck(int32_t mapId) {
    // Shows the lines whose stage before is opened, whether or not mapId itself is. It only turns
    // lines on; the rest keep the state they have.
    const auto it = selectLineDict.find(mapId);
    const auto row = eventItemDict.find(mapId);
    if (it == selectLineDict.end() || row == eventItemDict.end() || !row->second || row->second->stageData.mapCondition.empty()) return;
    for (const auto& line : it->second)
        if (Opened(line.prevId)) Show(line.objLine, true);
}

void UIListItem_EventPackage_Type115::UpdateCompleteCheck(int32_t mapId) {
    // Looks one step ahead: the lines into the stages after mapId are shown. Opening 3 with 4
    // after it shows "3_4". The player's record must already list mapId, as Opened reads it there.
    for (int32_t next : RoadMapDataBase::I().GetNextMapId(mapId)) {
        const auto it = selectLineDict.find(next);
        if (it == selectLineDict.end()) continue;
        for (const auto& line : it->second)
            if (Opened(line.prevId)) Show(line.objLine, true);
    }
}

// Brings the map up to date after a stage was opened: effect, tick, new lines, then coins and
// colours. It reads the player's record but does not change it, so the new opening and the spent
// coins have to be in the record beforehand.
void UIListItem_EventPackage_Type115::UpdateRoadMapEventInfo(int32_t mapId, const SocketJSONObject::Ptr& rewards) {
    ++openings_;
    const auto it = eventItemDict.find(mapId);
    if (it != eventItemDict.end() && it->second) {
        UIListItem_Roadmap_Event* row = it->second.get();
        GameObject* at = row->TrVfxNode();
        if (GameObject* fx = at ? engine::Templates::Instantiate("direction/Direction_Get", at->transform()) : nullptr) {
            fx->transform()->set_localPosition(engine::Vector3::zero());
            if (engine::Transform* c = fx->transform()->Find("EventRewardCom"))
                if (auto* com = c->gameObject()->GetComponent<EventRewardCom>()) {
                    try {
                        const auto list = qoDB::InGameReward::GetItemInfos(qoDB::InGameReward::GetInGameRewards(rewards));
                        if (!list.empty()) com->SetReward(list.front(), 0);
                    } catch (const std::exception& e) {
                        // The opening stands; only its picture of the reward is lost.
                        Debug::LogWarning(std::string("road map: the opening's rewards do not read: ") + e.what());
                    }
                }
        }
        row->SetComplete();
        UpdateCompleteCheck(mapId);
    }
    SetPointLabel();
    // All stages are recoloured, not just the opened one: the spent coins can turn other costs
    // red, and the opening can make the next stages glow.
    for (auto& [id, row] : eventItemDict)
        if (row) row->SetColor();
}

void UIListItem_EventPackage_Type115::UpdateUI() {
    SetPointLabel();
    for (auto& [id, row] : eventItemDict)
        if (row && row->stageData.seasonId == seasonId) InitCompleteCheck(id);
}

void UIListItem_EventPackage_Type115::OnClick_CurrencyInfo() {
    const auto currencies = CollectExchangeDataBase::I().GetEventCurrency(seasonId);
    if (currencies.empty()) return;
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::Currency), currencies.front().value);
}

// ---- scrolling --------------------------------------------------------------------------------------

float UIListItem_EventPackage_Type115::ViewPos() const {
    return sv_View ? sv_View->transform()->localPosition().x : 0.0f;
}

void UIListItem_EventPackage_Type115::SetView(float pos, float clipOffset) {
    // Two values must change together: the transform slides the content, and the clip offset
    // slides the visible window back by the same amount. At the limits the pairs are 0 with 0 and,
    // for eight places, -630 with 630.
    if (!sv_View) return;
    engine::Vector3 at = sv_View->transform()->localPosition();
    at.x = pos;
    sv_View->transform()->set_localPosition(at);
    if (engine::ui::UIPanel* panel = sv_View->panel()) panel->clipOffset.x = clipOffset;
}

void UIListItem_EventPackage_Type115::SetScrollViewNextMove(float step) {
    // A step of 20 to the right takes the view from x -100 to -120 and the clip offset from 100 to
    // 120, so the window stays put on screen while the map passes under it.
    const float offset = sv_View && sv_View->panel() ? sv_View->panel()->clipOffset.x : 0.0f;
    SetView(ViewPos() - step, offset + step);
}

void UIListItem_EventPackage_Type115::OnClick_SvViewLeft() {
    StartMove(-1);
}

void UIListItem_EventPackage_Type115::OnClick_SvViewRight() {
    StartMove(1);
}

void UIListItem_EventPackage_Type115::StartMove(int32_t dir) {
    // A new press replaces the running scroll from where the view is.
    moveDir_ = dir;
    moveSteps_ = static_cast<int32_t>(std::ceil(scrollCount));  // a step while fewer than scrollCount were made
    moveWait_ = true;
}

// Runs the scroll an arrow started, one step a call. The limit is tested before the step, so a
// step may carry the view past the end; the next step of the run then sets it exactly on the limit
// and stops.
void UIListItem_EventPackage_Type115::Update() {
    if (moveWait_) {
        moveWait_ = false;  // the press's own frame ends first
        return;
    }
    if (moveSteps_ <= 0) return;
    const bool right = moveDir_ > 0;
    if (right && ViewPos() < rightMaxPos) {
        SetView(rightMaxPos, leftMaxPos - rightMaxPos);
        moveSteps_ = 0;
    } else if (!right && ViewPos() > leftMaxPos) {
        SetView(leftMaxPos, 0);
        moveSteps_ = 0;
    } else {
        SetScrollViewNextMove(right ? scrollSpeed : -scrollSpeed);
        --moveSteps_;
    }
    if (moveSteps_ == 0) SetArrowBtnEnable();
}

void UIListItem_EventPackage_Type115::OnDragSvViewFinish() {
    SetArrowBtnEnable();
}

void UIListItem_EventPackage_Type115::SetArrowBtnEnable() {
    // The margin of 10 hides an arrow when the view is all but at its end. With limits 0 and -630
    // the left arrow shows below -10 and the right one above -620; in between both show.
    Show(obj_LeftArrow, ViewPos() < leftMaxPos - 10);
    Show(obj_RightArrow, ViewPos() > rightMaxPos + 10);
}

void UIListItem_EventPackage_Type115::OnDestroy() {
    eventItemDict.clear();
    selectLineDict.clear();
    uRoadMapInfo.reset();
}
