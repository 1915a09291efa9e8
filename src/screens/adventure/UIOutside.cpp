/*
 * Builds and drives the list of contents entered from the lobby, the help window of a content and
 * the dungeon screen with its tiles. Replies reach the list through the hooks set in WireReplies;
 * UIOutside::Initialize draws it from a summary, and ResetData updates one row later. Rows and
 * tiles treat a press alike: a locked one explains its lock, an open one goes to its screen or
 * sends the request for it. The red dots are shared with NotifyManager by pointer, so they are
 * bound after the rows exist and withdrawn when the list is destroyed.
 */
#include "screens/adventure/UIOutside.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/arena/ArenaOpeners.h"
#include "screens/formation/FormationTeams.h"

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include <algorithm>
#include <iterator>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "core/CFunc.h"
#include "data/ArenaDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/UnitDataBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "data/qoLocalization.h"
#include "ui/framework/UILayout.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "net/DispatchRequests.h"
#include "net/KnightsBondRequests.h"
#include "net/SocketRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/events/EventOpeners.h"
#include "screens/adventure/StoryBadges.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "state/StateLinks.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/equipment/EquipmentOpeners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/NotifyManager.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "screens/altar/AltarOpeners.h"
#include "net/ContentRequests.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using UC = EUtil::UserContents;

namespace {

// Looks the key up and puts the number into the localized format, so word order stays with the
// translation.
std::string Fmt(std::string_view key, int32_t v) {
    return AdventureUi::Format(qoLocalization::Get(key), v);
}
std::string Fmt(std::string_view key, int32_t a, int32_t b) {
    return AdventureUi::Format(qoLocalization::Get(key), a, b);
}
// Days run from 1 for Monday to 7 for Sunday: 3 gives the text of "Lab_Wednesday". Other values,
// such as 0 before a day is known, give an empty text; the check also guards the array index.
std::string DayName(int32_t day) {
    static const char* kDays[] = {"Lab_Monday", "Lab_Tuesday",  "Lab_Wednesday", "Lab_Thursday",
                                  "Lab_Friday", "Lab_Saturday", "Lab_Sunday"};
    return day >= 1 && day <= 7 ? qoLocalization::Get(kDays[day - 1]) : std::string();
}

OutsideGo OutsideObj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return OutsideGo(g);
}
// A width of 0 leaves the label unfitted; a positive width fits it into a box 24 high. The caller
// gets the label's object, which is what SetText and Show work on.
OutsideGo OutsideText(GameObject* parent, const char* name, Vector3 at, int32_t width = 0) {
    engine::ui::UILabel* l = Build::At(Build::Label(parent, name, "", 18), at);
    if (width > 0) UILayout::FitLabel(l, width, 24);
    return OutsideGo(l->gameObject());
}
// The daily dungeon's progress in percent: ten a stage past the first; a player who has played
// none (seq 0) is at 0, never below.
int32_t DailyProgress(int32_t seq) {
    // Stage 4 gives 30 and stage 1 gives 0; stage 0 would give -10 and is raised to 0.
    return std::max(0, seq * 10 - 10);
}

// A row's texts stay inside its column, so the next row's never meet them.
constexpr int32_t kOutsideTextWidth = 116;

// The rows the list holds, in display order.
constexpr UC kRows[] = {UC::ChStory, UC::DailyDungeon, UC::WeeklyDungeon, UC::Collection, UC::Colloseum,
                        UC::Tower,   UC::AdvancedArena, UC::FairArena,     UC::Altar_Equip, UC::KnightsBond};

// The picture of a content's row or tile.
const char* TileTexture(UC c) {
    // Null means that a content has no picture. Callers test for it and build or load nothing, so
    // a new content with a picture needs a case here.
    switch (c) {
        case UC::ChStory: return "Storymode";
        case UC::DailyDungeon: return "DailyDungeon";
        case UC::WeeklyDungeon: return "WeeklyDungeon";
        case UC::Collection: return "Collection";
        case UC::Colloseum: return "ArenaTower";
        case UC::Tower: return "TowerDungeon";
        case UC::AdvancedArena: return "HighLevelArena";
        case UC::FairArena: return "Arena";
        default: return nullptr;
    }
}

// The cast the rows' character corners show in turn.
constexpr const char* kRowCharacters[] = {"Icon_Char_1001_S", "Icon_Char_1002_S", "Icon_Char_1003_S",
                                          "Icon_Char_1004_S", "Icon_Char_1005_S"};

// The enter button's caption stands over the content's picture (and its shade): edged dark, it
// reads whatever the picture's colours.
void EnterCaption(engine::ui::UIButton* button) {
    // The caption is the button's child named "Label". A null button or a missing caption is left
    // alone.
    engine::Transform* t = button ? button->transform()->Find("Label") : nullptr;
    auto* caption = t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
    if (!caption) return;
    // Depth 6 puts the caption above the content's picture at 4 and the lock shade at 5; lower, it
    // would be covered.
    Build::OverPicture(caption)->set_depth(6);
    caption->set_fontSize(22);
}

// The title a row keeps from the template, for the contents whose summary names none.
const char* TemplateTitle(UC c) {
    // Must cover the contents in kRows that have no case in UIListItem_Outside::Initialize, since
    // their title is set once at build time and is not written again.
    switch (c) {
        case UC::Altar_Equip: return "Txt_Info_Altar_Item_Title";
        case UC::KnightsBond: return "Txt_Title_Bond_Of_Knight";
        default: return nullptr;
    }
}

// Creates the screen with its rows in their unlocked look; locks, texts and marks come later from
// Initialize.
void BuildOutside(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* o = root.AddComponent<UIOutside>();
    // The list covers the lobby from its first frame (its start says so again).
    o->IsFullScreenPopup = true;
    // The common parent of the rows. Scrolling means moving this object along x, as GetUIListItem
    // and Initialize do.
    GameObject* sv = Build::Child(root, "sv");
    o->sv = OutsideGo(sv);
    int i = 0;
    for (UC c : kRows) {
        GameObject* go = Build::Child(sv, std::string("Row_") + base::EnumToString(c));
        // The first row stands at x -558 and the tenth at -558 + 124 * 9 = 558, so ten rows are
        // centred. Another row count needs another start.
        go->transform()->set_localPosition(Vector3(static_cast<float>(-558 + 124 * i), 0, 0));
        auto* row = go->AddComponent<UIListItem_Outside>();
        // The content is the row's key: BindReddots and GetUIListItem find rows by it, so it must
        // be set before the list is searched.
        row->Contents = c;
        // The content's picture under its entry button.
        if (const char* tex = TileTexture(c)) {
            // Over the enter button's face (3), which spans the tile.
            row->tex_Bg = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Bg", 100, 100, 4), {0, 20, 0}));
            row->tex_Bg->mainTexture = UI::LoadTexture("image", tex);
        }
        // The row's character stands in the lower right corner, under the picture and its caption.
        row->tr_Ch = OutsideObj(go, "tr_Ch");
        row->tr_Ch->transform()->set_localPosition({38, -54, 0});
        // The modulo starts the cast over: with five pictures, the sixth row shows the first
        // character again.
        Build::Texture(row->tr_Ch.get(), "tex_Ch", 36, 36, 5)->mainTexture =
            UI::LoadTexture("icon", kRowCharacters[static_cast<size_t>(i) % std::size(kRowCharacters)]);
        ++i;
        // The active and the locked part have their own enter buttons with the same handler.
        // Initialize shows one part, and OnClick_Enter decides by the lock part's visibility.
        row->obj_Active = OutsideObj(go, "obj_Active");
        EnterCaption(Build::Button(row->obj_Active.get(), "btn_Enter", qoLocalization::Get("Txt_Enter"), row,
                                   &UIListItem_Outside::OnClick_Enter, 120, 160, 3));
        // Starts hidden, so a row counts as unlocked until Initialize has run.
        row->obj_Lock = OutsideObj(go, "obj_Lock", false);
        // The locked look: the picture shaded dark under its caption, so a closed content never
        // looks like one to enter.
        Build::At(Build::Sprite(row->obj_Lock.get(), "spr_LockShade", "blank", 100, 100, 5), {0, 20, 0})
            ->set_color(engine::Color(0.02f, 0.02f, 0.04f, 0.7f));
        EnterCaption(Build::Button(row->obj_Lock.get(), "btn_Enter", "Locked", row, &UIListItem_Outside::OnClick_Enter,
                                   120, 160, 3));
        // The stage that opens the content, kept inside the button's face (shrunk to its width).
        row->label_Lock = OutsideText(row->obj_Lock.get(), "label_Lock", {0, -40, 0}, kOutsideTextWidth - 8);
        row->label_Lock->GetComponent<engine::ui::UILabel>()->set_depth(5);  // over the enter button's face
        row->label_ContentsTarget = OutsideText(go, "label_ContentsTarget", {0, 100, 0}, kOutsideTextWidth);
        // Written here for the contents whose title the summary does not give; the other rows get
        // theirs in Initialize.
        if (const char* title = TemplateTitle(c)) SetText(row->label_ContentsTarget.get(), qoLocalization::Get(title));
        row->label_BottomCenter = OutsideText(go, "label_BottomCenter", {0, -100, 0}, kOutsideTextWidth);
        row->label_BottomLeft = OutsideText(go, "label_BottomLeft", {-20, -128, 0}, 76);
        row->label_BottomLeftIn = OutsideText(go, "label_BottomLeftIn", {-20, -154, 0}, 76);
        // Beside the bottom-left caption, clear of its text; empty until the content's row fills it.
        row->tex_BottomLeft = Build::At(Build::Texture(go, "tex_BottomLeft", 26, 26, 4), {38, -128, 0});
        // Hidden until SetBottomLeftPicture receives a texture, so no blank square shows in rows
        // without a symbol or tier.
        row->tex_BottomLeft->gameObject()->SetActive(false);
        // The red dot on the picture's upper edge, beside the info button.
        row->obj_Reddot = OutsideGo(Build::At(Build::Sprite(go, "obj_Reddot", "Icon_Reddot", 16, 16, 6), {12, 66, 0})->gameObject());
        row->obj_Reddot->SetActive(false);
        // A child of the row itself and not of the active or locked part, so the help can be
        // opened for a locked content too.
        Build::At(Build::Button(go, "btn_Info", "?", row, &UIListItem_Outside::OnClick_Info, 40, 40, 4), {45, 66, 0});
        GameObject* hot = OutsideObj(go, "HotTime", false).get();
        hot->transform()->set_localPosition({0, 130, 0});
        AddHotTimeBadge(row->hotTime, hot);
        engine::ui::UILabel* reward = Build::At(Build::Label(hot, "label_Reward", "", 12), {0, 8, 0});
        SetHotTimeBadgeLabels(row->hotTime, reward,
                              Build::At(Build::Label(hot, "label_Time", "", 12), {0, -8, 0}));
        // The portrait of the unit whose story is new, in the picture's upper left corner.
        if (c == UC::ChStory) {
            // Just the character-story row gets this badge. The other rows leave the reference
            // empty, which is why its users check it.
            row->Notice_NewUnitStory = Notice_NewUnitStoryComponent::Build(go, "Notice_NewUnitStory", 40);
            row->Notice_NewUnitStory->transform()->set_localPosition({-38, 48, 0});
        }
        o->Items.push_back(engine::Ref<UIListItem_Outside>(row));
    }
    // An event row of the template; the summary carries no event content, so it stays hidden.
    GameObject* ev = Build::Child(sv, "Row_Event");
    auto* evRow = ev->AddComponent<UIListItem_Outside>();
    // This row gets no labels, lock or dot. Code that goes through Items must therefore accept
    // empty references in a row.
    evRow->IsEvent = true;
    o->Items.push_back(engine::Ref<UIListItem_Outside>(evRow));
    // Must follow the loop: it searches the finished rows and takes their dot objects. Called
    // earlier, it would bind nothing.
    o->BindReddots();
    Build::At(Build::Button(root, "btn_Exit", "X", o, &UIOutside::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// Creates the window with empty texts; InitData or the three-argument Open fills them.
void BuildInfoPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 800);  // over the screen whose help it is (the events screen's panels too)
    auto* p = root.AddComponent<UIOutsideInfoPopup>();
    // A window over what it explains: the title at its top, the text wrapped inside it.
    const UILayout::Frame frame = UILayout::DimmedWindow(root, 700, 420);
    p->uTitle = UILayout::FitLabel(Build::At(Build::Label(root, "uTitle", "", 24), frame.title), 560, 30);
    // The text wraps 60 short of the body's width, and the label is placed at the middle of the
    // body: a body 300 high with its top at y 150 gets the label at y 0.
    p->uDesc = Build::At(Build::Label(root, "uDesc", "", 20, static_cast<int32_t>(frame.bodySize.x) - 60),
                         {0, frame.bodyTop.y - frame.bodySize.y / 2, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIOutsideInfoPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 310, frame.title.y, 0});
}

// Display order of the tiles. NoContents has no screen behind it; its tile answers a press with a
// toast.
constexpr UC kTiles[] = {UC::DailyDungeon, UC::WeeklyDungeon, UC::Tower, UC::ChStory, UC::KnightsBond,
                         UC::NoContents};

// Creates the tiles without deciding their locks; UIDungeon::Initialize does that once the popup
// has started.
void BuildDungeon(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 60);
    auto* d = root.AddComponent<UIDungeon>();
    int i = 0;
    for (UC c : kTiles) {
        GameObject* go = Build::Child(root, std::string("Tile_") + base::EnumToString(c));
        // The counter advances inside the expression, so the tiles stand 160 apart: the first at x
        // -450, the sixth at 350.
        go->transform()->set_localPosition(Vector3(static_cast<float>(-450 + 160 * i++), 0, 0));
        auto* tile = go->AddComponent<UIListItem_Dailydungeon>();
        tile->contents = c;
        // The button's object is kept because the tile's Initialize binds its click handler anew.
        tile->button = OutsideGo(
            Build::Button(go, "btn_Enter", base::EnumToString(c), tile, &UIListItem_Dailydungeon::OnClick_Enter, 140, 180, 3)
                ->gameObject());
        tile->obj_active = OutsideObj(go, "obj_active");
        tile->obj_lock = OutsideObj(go, "obj_lock", false);
        // The lock's line stays inside the tile's button (140 across), shrunk where it is longer.
        tile->label_lockLevel = OutsideText(tile->obj_lock.get(), "label_lockLevel", {0, -40, 0}, 128);
        tile->label_Title = OutsideText(go, "label_Title", {0, 100, 0});
        // The tile's backdrop over the button's face, its content's picture on it.
        tile->tex_bg = OutsideGo(Build::At(Build::Texture(go, "tex_bg", 120, 120, 4), {0, 20, 0})->gameObject());
        tile->tex_bg->GetComponent<engine::ui::UITexture>()->mainTexture = UI::LoadTexture("image", "Bg_Obtain_01");
        // Just the widget is made here. The picture is loaded in the tile's Initialize, which can
        // also report a missing texture.
        tile->tex_Icon1 = OutsideGo(Build::At(Build::Texture(go, "tex_Icon1", 100, 100, 5), {0, 20, 0})->gameObject());
        Build::At(Build::Button(go, "btn_Info", "?", tile, &UIListItem_Dailydungeon::OnClick_Info, 40, 40, 4),
                  {60, 80, 0});
        d->listitem_Dungeons.push_back(engine::Ref<UIListItem_Dailydungeon>(tile));
    }
    // Stays hidden until UIDungeon::Initialize finds the tower unlocked.
    d->obj_TowerInfo = OutsideObj(&root, "obj_TowerInfo", false);
    d->label_TowerInfo = OutsideText(d->obj_TowerInfo.get(), "label_TowerInfo", {0, 0, 0});
    d->notice_NewUnitStory = Notice_NewUnitStoryComponent::Build(&root, "notice_NewUnitStory", 60);
    Build::At(Build::Button(root, "btn_Exit", "X", d, &UIDungeon::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIOutside, BuildOutside);
// Registers a lookup rather than a pointer: the lambda finds the list when it is asked and returns
// null while none is active, so no dots of a closed screen are handed out.
[[maybe_unused]] const bool kOutsideBadges = [] {
    NotifyManager::RegisterScreen(Notify::ShowPosition::UIOutSide, []() -> NotifyObjects* {
        UIOutside* o = UIOutside::GetActive() ? UIOutside::GetInst() : nullptr;
        return o ? &o->Reddots : nullptr;
    });
    return true;
}();
TOV_UI_POPUP_TEMPLATE(UIOutsideInfoPopup, BuildInfoPopup);
TOV_UI_POPUP_TEMPLATE(UIDungeon, BuildDungeon);

// ---- content list -------------------------------------------------------------------------------------

void UIOutside::WireReplies() {
    // The hooks look their screens up when they run, not now, so the wiring does not depend on a
    // screen being open and holds no pointer to one.
    qoDB::StateLinks::Hooks& state = qoDB::StateLinks::hooks();
    // With nothing left to present, a world map waiting for the next chapter moves on.
    state.worldMapNextStagePending = [] {
        UIWorldMap* map = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
        return map && map->isNextStage;
    };
    state.checkWorldMapChange = [] {
        if (UIWorldMap* map = UIWorldMap::GetInst()) map->CheckWorldMapChange();
    };
    // A character story read or added: the open screens redraw their new-story marks.
    state.setChNewNotice = [] {
        // Each of these screens is optional: one that is not active is passed over, and so is an
        // active one without a badge.
        if (UIOutside* list = UIOutside::GetActive() ? UIOutside::GetInst() : nullptr) list->SetChOn();
        if (UIUnitListPopup* units = UIUnitListPopup::GetActive() ? UIUnitListPopup::GetInst() : nullptr)
            if (Notice_NewUnitStoryComponent* badge = units->notice_NewUnitStory.get()) badge->ReOn();
        if (UIChInfoShowPopup* info = UIChInfoShowPopup::GetActive() ? UIChInfoShowPopup::GetInst() : nullptr)
            if (Notice_NewUnitStoryComponent* badge = info->notice_NewUnitStory.get()) badge->ReOn();
        if (UIDungeon* dungeon = UIDungeon::GetActive() ? UIDungeon::GetInst() : nullptr)
            if (Notice_NewUnitStoryComponent* badge = dungeon->notice_NewUnitStory.get()) badge->SetOn();
        if (UIStorymodePopup* story = UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr)
            story->ReNewNotice();
    };
    // The pvp flag picks between two lists that share the hooks: the outdoor PvP screen handles
    // its own, and this list handles the rest.
    SocketRequestHooks::Get().openContentsList = [](bool pvp, std::shared_ptr<qoDB::UserContentsInfo> info) {
        if (pvp) return OpenOutdoorPvp(info);
        InitUI(info);
    };
    // Goes through the row's own click handler, so a press made by code meets the same lock check
    // as the player's. Without the list or the row nothing happens.
    SocketRequestHooks::Get().pressContentsRow = [](bool pvp, UC content) {
        if (pvp) {
            PressOutdoorPvpRow(content);
            return;
        }
        if (UIOutside* o = GetInst())
            if (UIListItem_Outside* row = o->GetUIListItem(content)) row->OnClick_Enter();
    };
    SocketRequestHooks::Get().setContentsBeforeContents = [](bool pvp, UC content) {
        if (pvp) {
            SetOutdoorPvpBeforeContents(content);
            return;
        }
        if (UIOutside* o = GetInst()) o->SetBeforeContents(content);
    };
}

namespace {
// A missing row or a row without a dot counts as not shown, so Initialize can ask without checking
// first.
bool DotShown(const UIListItem_Outside* row) {
    return row && row->obj_Reddot && row->obj_Reddot->activeSelf();
}
}  // namespace

// Links the rows' dots to the badge model's positions. It can be repeated, since both lists are
// emptied before they are filled.
void UIOutside::BindReddots() {
    using P = Notify::NotiPosition;
    static constexpr std::pair<P, UC> kMarks[] = {{P::OutSide_Daily, UC::DailyDungeon},
                                                  {P::OutSide_Weekly, UC::WeeklyDungeon},
                                                  {P::OutSide_Tower, UC::Tower},
                                                  {P::OutSide_ChStory, UC::ChStory},
                                                  {P::OutSide_Collection, UC::Collection}};
    reddots_.clear();
    reddots_.reserve(std::size(kMarks));
    // A content without a row is skipped, so no entry with an empty object reaches the badge
    // model.
    for (const auto& [mark, content] : kMarks)
        if (UIListItem_Outside* row = GetUIListItem(content)) reddots_.push_back({mark, 0, row->obj_Reddot});
    Reddots.ShowPosition = Notify::ShowPosition::UIOutSide;
    Reddots.Reddots.clear();
    // These pointers lead into reddots_. They are taken after its last push_back, and adding to
    // reddots_ later could move its elements and leave them dangling.
    for (NotifyObject& dot : reddots_) Reddots.Reddots.push_back(&dot);
}

// Draws the whole list from one summary: rows first, then the list's position, then the dots,
// whose final state depends on what was shown before.
void UIOutside::Initialize(const qoDB::UserContentsInfo& info) {
    bool eventHidden = false;
    // The callback answers true for the event rows, which are the ones to hide, and remembers that
    // one was met.
    OutdoorHub::ShowRows(Items, info, [&eventHidden](const UIListItem_Outside& row) {
        eventHidden = eventHidden || row.IsEvent;
        return row.IsEvent;
    });
    // A hidden event row leaves a gap in the list: it starts over at its first row.
    if (eventHidden)
        if (GameObject* list = sv.get()) list->transform()->set_localPosition(Vector3(0, list->transform()->localPosition().y, 0));
    // Both may be null, and the code below checks each before use.
    UIListItem_Outside* collection = GetUIListItem(UC::Collection);
    UIListItem_Outside* story = GetUIListItem(UC::ChStory);
    // A collection or story dot once shown stays while the content is open, whatever the badge
    // model draws over it.
    const bool collectionShown = DotShown(collection), storyShown = DotShown(story);
    // Redraws the dots from the badge model and may switch some off. The two earlier states must
    // therefore be read before this call.
    NotifyManager::Current().Show(Notify::ShowPosition::UIOutSide);
    // A closed content gets no dot. For an open one any of three reasons is enough: the dot was on
    // before, the model shows it now, or the count is positive. With a clear count of 2 the dot is
    // on even if the model left it off.
    if (collection)
        Show(collection->obj_Reddot.get(), ContentLocks::IsContentOpen(UC::Collection) &&
                                               (collectionShown || DotShown(collection) || info.CollectionClearCount > 0));
    // The same rule as for the collection, with the normal and challenge counts added together as
    // the third reason.
    if (story)
        Show(story->obj_Reddot.get(),
             ContentLocks::IsContentOpen(UC::ChStory) &&
                 (storyShown || DotShown(story) || info.CharStoryNormal + info.CharStoryChallenge > 0));
}

void UIOutside::OnDestroyAfter() {
    // The base class does its part of the teardown first.
    UIPopupBase_::OnDestroyAfter();
    // The badge model keeps no mark of a list that is gone.
    if (NotifyManager* notify = NotifyManager::Existing()) notify->Forget(Reddots);
    // The order matters: the model forgets the group first, then the pointers go, and last the
    // objects they point to. The other way round, the model could follow a pointer into freed
    // storage.
    Reddots.Reddots.clear();
    reddots_.clear();
    // The rows go with the screen's object.
    Items.clear();
    // Releases the screen's bundle last, after the row references have been dropped.
    CFunc::UnLoadBundle("lobby_uioutside");
}

// Returns null if no row has the content; with duplicates the last one wins, because the loop runs
// to the end. With move, the list is also scrolled to the row.
UIListItem_Outside* UIOutside::GetUIListItem(UC contents, bool move) const {
    UIListItem_Outside* found = nullptr;
    size_t index = 0;
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i] && Items[i]->Contents == contents) {
            found = Items[i].get();
            index = i;
        }
    // The first three rows are in view from the start.
    if (found && move && index > 2)
        if (engine::Transform* list = found->transform()->parent()) {
            const Vector3 at = list->localPosition();
            // The list takes the row's x with the opposite sign, which brings the row to x 0 of
            // the list's parent. The sixth row stands at -558 + 124 * 5 = 62, so the list moves to
            // -62; y and z are kept.
            list->set_localPosition(Vector3(-found->transform()->localPosition().x, at.y, at.z));
        }
    return found;
}

// Passes the values on unread, since their meaning depends on the content. Stops at the first
// matching row and does nothing without one.
void UIOutside::ResetData(UC type, int32_t value0, int32_t value1, int32_t value2) {
    for (const auto& row : Items)
        if (row && row->Contents == type) return row->ResetData(value0, value1, value2);
}

// Redraws the new-story badge alone, without a summary, so it can follow a story being read while
// the list is open.
void UIOutside::SetChOn() {
    for (const auto& row : Items)
        if (row && row->Contents == UC::ChStory)
            if (Notice_NewUnitStoryComponent* badge = row->Notice_NewUnitStory.get()) badge->SetOn();
}

void UIOutside::OnClick_Exit() {
    Close();
}

// ---- one row ------------------------------------------------------------------------------------------

bool UIListItem_Outside::IsLocked() const {
    // The visibility of obj_Lock is the lock state; no separate flag exists. Hiding that object
    // for looks alone would also let the player in.
    return obj_Lock && obj_Lock->activeSelf();
}

// A null picture clears the texture and hides the widget, so an earlier symbol or tier does not
// stay beside a new caption.
void UIListItem_Outside::SetBottomLeftPicture(engine::TexturePtr picture) {
    engine::ui::UITexture* tex = tex_BottomLeft.get();
    if (!tex) return;
    tex->mainTexture = picture;
    Show(tex->gameObject(), picture != nullptr);
}

namespace {
// Declared ahead because the row's Initialize needs it; the body stands further down, in the same
// unnamed namespace.
bool KnightsBondOpen();

engine::TexturePtr WeeklySymbolPicture(int32_t day) {
    if (day < 1 || day > 7) return nullptr;  // no week day yet: no dungeon to look up
    const auto row = BattleDataBase::I().GetWeeklyDungeonDataDayWeek(day);
    // A day without a table row gives null, and the row then shows the day's name without a
    // symbol.
    return row ? SkillPanelWidgets::GetSymbolIconTexture(row->AbleSymbol, false) : nullptr;
}

// A missing row and an empty icon name both end as null, which SetBottomLeftPicture turns into a
// hidden picture.
engine::TexturePtr TierPicture(const std::optional<std::string>& icon) {
    return icon && !icon->empty() ? UI::LoadTexture("icon", *icon) : nullptr;
}

// The tier tables have different row types that share a TierIcon member, so one template serves
// them. The name is copied out, since the row is a local value of the caller.
template <class Row>
std::optional<std::string> TierIconOf(const std::optional<Row>& row) {
    return row ? std::optional<std::string>(row->TierIcon) : std::nullopt;
}

// This and the next two differ just in the table they ask; a tier the table does not know shows no
// picture.
engine::TexturePtr ColosseumPicture(int32_t tier) {
    return TierPicture(TierIconOf(ArenaDataBase::I().GetColosseumTierData(tier)));
}
engine::TexturePtr AdvancedArenaPicture(int32_t tier) {
    return TierPicture(TierIconOf(ArenaDataBase::I().GetArena(tier)));
}
engine::TexturePtr FairArenaPicture(int32_t tier) {
    return TierPicture(TierIconOf(ArenaDataBase::I().GetArenaPvpFair(tier)));
}
}  // namespace

void UIListItem_Outside::Initialize(const qoDB::UserContentsInfo& info) {
    // The knights bond is unlocked by owned units and not by a story stage, so it has its own
    // test. The other contents ask ContentLocks.
    const bool open = Contents == UC::KnightsBond ? KnightsBondOpen() : ContentLocks::IsContentOpen(Contents);
    SetHotTimeBadge(hotTime, Contents);
    // These two calls set what IsLocked reads, so the row's press behaviour changes here together
    // with its look.
    Show(obj_Lock.get(), !open);
    Show(obj_Active.get(), open);
    if (!open) {
        std::string stage = ContentLocks::GetContentsLockStage(Contents);
        // A stage the story table does not hold comes without its kingdom ("-1-40"): nothing to name.
        if (!stage.empty() && stage.front() == '-') stage.clear();
        SetText(label_Lock.get(), stage);
    }
    // The texts are filled for locked rows as well; the lock part simply lies over the picture.
    switch (Contents) {
        case UC::ChStory:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Sub_Story"));
            // Normal and challenge tries are shown as one sum: 2 and 3 read as 5.
            SetText(label_BottomCenter.get(),
                    Fmt("Txt_Try_Able_Sub_Story_Count", info.CharStoryNormal + info.CharStoryChallenge));
            if (Notice_NewUnitStoryComponent* badge = Notice_NewUnitStory.get()) badge->SetOn();
            break;
        case UC::DailyDungeon:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Lab_Title_Daily_Dungeon"));
            // The summary holds the stage and not a percentage; stage 4 is shown as 30.
            SetText(label_BottomCenter.get(), Fmt("Txt_Progress", DailyProgress(info.DailyDungeonSeq)));
            break;
        case UC::WeeklyDungeon:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Lab_Title_Weekly_Dungeon"));
            SetText(label_BottomLeft.get(), DayName(info.WeeklyDungeonDay));
            SetBottomLeftPicture(WeeklySymbolPicture(info.WeeklyDungeonDay));
            SetText(label_BottomCenter.get(), Fmt("Txt_Remaining_Ticket", info.WeeklyDungeonTicket));
            break;
        case UC::Collection:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Info_Collection_Title"));
            SetText(label_BottomCenter.get(), Fmt("Txt_Collection_Open", info.CollectionClearCount));
            break;
        case UC::Colloseum:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Info_Colloseum_Title"));
            SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", info.CollosseumSeason));
            SetBottomLeftPicture(ColosseumPicture(info.CollosseumTier));
            SetText(label_BottomCenter.get(), Fmt("Txt_Remaining_Ticket", info.CollosseumTicket));
            break;
        case UC::Tower:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Trial_Tower"));
            // Floor 12 is written as "12F".
            SetText(label_BottomLeft.get(), std::to_string(info.TowerFloor) + "F");
            break;
        case UC::AdvancedArena:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Info_Arena_Title"));
            SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", info.PremiumArenaSeason));
            SetBottomLeftPicture(AdvancedArenaPicture(info.PremiumArenaTier));
            // The score is shown against a fixed 10, which is written here and does not come from
            // the summary.
            SetText(label_BottomCenter.get(), Fmt("Txt_Kill_Reward_Count", info.PremiumArenaScore, 10));
            break;
        case UC::FairArena:
            SetText(label_ContentsTarget.get(), qoLocalization::Get("Txt_Fairarena"));
            SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", info.FairArenaSeason));
            SetBottomLeftPicture(FairArenaPicture(info.FairArenaTier));
            // The limit of 200 is repeated in ResetData; the two must be changed together.
            SetText(label_BottomCenter.get(), Fmt("Txt_Get_Limit", info.FairArenaCoin, 200));
            break;
        // Contents without a case keep the title given in BuildOutside and have no bottom texts.
        default:
            break;
    }
}

// Updates one row without a new summary. The values are positional and differ by content, so a
// caller must follow the order read in each case; unused ones are ignored.
void UIListItem_Outside::ResetData(int32_t value0, int32_t value1, int32_t value2) {
    switch (Contents) {
        case UC::ChStory:
            // One value, the remaining tickets. The text key is not the one Initialize uses for
            // this label.
            SetText(label_BottomCenter.get(), Fmt("Txt_Remain_Ticket_Count", value0));
            if (Notice_NewUnitStoryComponent* badge = Notice_NewUnitStory.get()) badge->SetOn();
            return;
        case UC::DailyDungeon:
            // One value, the stage, turned into a percentage as in Initialize.
            return SetText(label_BottomCenter.get(), Fmt("Txt_Progress", DailyProgress(value0)));
        case UC::WeeklyDungeon:
            // The day comes first and the tickets second; name and symbol are both derived from
            // the same day.
            SetText(label_BottomLeft.get(), DayName(value0));
            SetBottomLeftPicture(WeeklySymbolPicture(value0));
            return SetText(label_BottomCenter.get(), Fmt("Txt_Remaining_Ticket", value1));
        case UC::Collection:
            SetText(label_BottomCenter.get(), Fmt("Txt_Collection_Open", value0));
            // Here the count alone decides the dot, so a count of 0 switches it off even if it was
            // on before.
            Show(obj_Reddot.get(), value0 > 0);
            // The lobby's PvE button follows the count too.
            if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
                // The lobby's badges are redrawn first and the collection's part is added after
                // that; in the opposite order the redraw could wipe it out.
                NotifyManager::Current().Show(Notify::ShowPosition::HudLobby);
                hud->SetOutDoorReddotAddCollecion();
            }
            return;
        case UC::Colloseum:
            // The order is tier, season, tickets.
            SetBottomLeftPicture(ColosseumPicture(value0));
            SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", value1));
            return SetText(label_BottomCenter.get(), Fmt("Txt_Remaining_Ticket", value2));
        case UC::AdvancedArena:
            // Tier and season; the kill count at the bottom is not changed here.
            SetBottomLeftPicture(AdvancedArenaPicture(value0));
            return SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", value1));
        case UC::FairArena:
            // The order is tier, season, coins, the last shown against the same limit as in
            // Initialize.
            SetBottomLeftPicture(FairArenaPicture(value0));
            SetText(label_BottomLeft.get(), Fmt("Txt_Rank_Season", value1));
            return SetText(label_BottomCenter.get(), Fmt("Txt_Get_Limit", value2, 200));
        default:
            return;
    }
}

void UIListItem_Outside::OnClick_Enter() {
    // The lock comes before everything else, so no request leaves the client for a locked row.
    if (IsLocked()) {
        if (Contents == UC::NoContents) return AdventureUi::Toast("");
        if (Contents == UC::KnightsBond) {
            // The bond's lock is explained with the number of units it needs, taken from the open
            // table; without a table row the number is 0.
            const auto row = ContentLocks::GetLastUserContentsOpenData(UC::KnightsBond);
            return ContentLocks::ShowContentsLock(UC::KnightsBond, row ? row->Param : 0);
        }
        return ContentLocks::ShowContentsLock(Contents);
    }
    // An event row has no screen to go to and answers with a toast.
    if (IsEvent) return AdventureUi::Toast("");
    // The bond screen opens with the bond state's reply.
    if (Contents == UC::KnightsBond) {
        // Without a socket the press has no effect, as there is no reply to wait for.
        if (SocketManager* socket = LobbyNavigation::Socket()) KnightsBondRequests::SendKBInfo(*socket);
        return;
    }
    LobbyNavigation::GoContents(Contents);
}

void UIListItem_Outside::OnClick_Info() {
    Debug::Log(std::string("OnClick_Info Contents :") + base::EnumToString(Contents), DLogType::Log);
    UIOutsideInfoPopup::Open(Contents);
}

// ---- help popup ---------------------------------------------------------------------------------------

void UIOutsideInfoPopup::Open(UC content) {
    // The popup must be active before GetInst can be relied on. InitData reads Contents when the
    // popup starts, so the content has to be set before OnStartAfter runs.
    SetActive(true);
    if (UIOutsideInfoPopup* p = GetInst()) p->Contents = content;
}

void UIOutsideInfoPopup::Open(UC content, const std::string& titleKey, const std::string& descKey) {
    // The short form opens the window and sets the content; the given texts are then written
    // directly. For a content that InitData's table does not hold, they stay, because InitData
    // leaves the labels alone.
    Open(content);
    if (UIOutsideInfoPopup* p = GetInst()) {
        SetText(p->uTitle.get(), qoLocalization::Get(titleKey));
        SetText(p->uDesc.get(), qoLocalization::Get(descKey));
    }
}

void UIOutsideInfoPopup::OnStartAfter() {
    // The base start runs first, then the texts are filled from the content chosen in Open.
    UIPopupBase_::OnStartAfter();
    InitData();
}

void UIOutsideInfoPopup::InitData() {
    struct Help {
        UC content;
        const char* title;
        const char* desc;
    };
    // Maps a content to its title and text keys. The two exchange events share one pair. A content
    // with a help button needs an entry here, unless its opener passes the keys itself.
    static const Help kHelp[] = {
        {UC::ChStory, "Txt_Info_Character_Title", "Txt_Info_Character_Desc"},
        {UC::DailyDungeon, "Txt_Info_Daily_Title", "Txt_Info_Daily_Desc"},
        {UC::WeeklyDungeon, "Txt_Info_Weekly_Title", "Txt_Info_Weekly_Desc"},
        {UC::Collection, "Txt_Info_Collection_Title", "Txt_Info_Collection_Desc"},
        {UC::Colloseum, "Txt_Info_Colloseum_Title", "Txt_Info_Colloseum_Desc"},
        {UC::Tower, "Txt_Info_Tower_Title", "Txt_Info_Tower_Desc"},
        {UC::AdvancedArena, "Txt_Info_Arena_Title", "Txt_Info_Arena_Desc"},
        {UC::FairArena, "Txt_Info_Fairarena_Title", "Txt_Info_Fairarena_Desc"},
        {UC::Dispatch, "Txt_Info_Dispatch_Title", "Txt_Info_Dispatch_Desc"},
        {UC::Altar_Spell, "Txt_Info_Altar_Skill_Title", "Txt_Info_Altar_Skill_Desc"},
        {UC::Altar_Equip, "Txt_Info_Altar_Item_Title", "Txt_Info_Altar_Item_Desc"},
        {UC::Altar_Unit, "Txt_Info_Altar_Knight_Title", "Txt_Info_Altar_Knight_Desc"},
        {UC::EventCollect, "Txt_info_CollectExchange_Event", "Txt_info_CollectExchange_Event_Desc"},
        {UC::EventExChange, "Txt_info_CollectExchange_Event", "Txt_info_CollectExchange_Event_Desc"},
        {UC::MayhemArena, "Txt_Info_Mayhem_Title", "Txt_Info_Mayhem_Desc"},
        {UC::WordCollect, "Txt_info_WordCollectExchange_Event", "Txt_info_WordCollectExchange_Event_Desc"},
        {UC::KnightsBond, "Txt_Title_Bond_Of_Knight", "Txt_Info_Bond_Of_Knight"},
        {UC::RelationArena, "Txt_Title_Friendly_Arena", "Txt_Info_Friendly_Arena"},
        {UC::Story_Hard, "Txt_Info_Adventure_Hard", "Txt_Info_Adventure_Hard_Desc"},
        {UC::GuildBattle, "Txt_Guildwar_Info_Title", "Txt_Guildwar_Info_Detail"},
        {UC::SymbolTower, "Txt_Symbol_Tower", "Txt_Symbol_Tower_Desc"},
    };
    // The first entry for the content is used. If none matches, the labels keep what they had.
    for (const Help& h : kHelp) {
        if (h.content != Contents) continue;
        SetText(uTitle.get(), qoLocalization::Get(h.title));
        SetText(uDesc.get(), qoLocalization::Get(h.desc));
        return;
    }
}

void UIOutsideInfoPopup::OnClick_Exit() {
    Close();
}

// ---- entry tiles --------------------------------------------------------------------------------------

bool UIListItem_Dailydungeon::IsLock() const {
    // As with the list's rows, the visible lock part is the lock state, so SetLock must have run
    // before this is asked.
    return obj_lock && obj_lock->activeSelf();
}

namespace {
// The knights bond opens with enough owned units above Hero rarity.
bool KnightsBondOpen() {
    const auto row = ContentLocks::GetLastUserContentsOpenData(UC::KnightsBond);
    // Without a table row the need is 0; the first owned unit then opens the bond, while a player
    // who owns none still gets false from the end of the loop.
    const int32_t need = row ? row->Param : 0;
    const qoTables* t = RPro::LT();
    // Before the tables are loaded the bond counts as closed.
    if (!t) return false;
    int32_t count = 0;
    for (const auto& u : t->Units) {
        // The list also holds units the player does not have, so those are skipped before the
        // rarity is looked up.
        if (!u || !u->IsHave) continue;
        const auto meta = UnitDataBase::GetUnitMetaData(u->UnitID);
        // Strictly above Hero: a unit of Hero rarity does not count, nor does one without table
        // data.
        if (meta && meta->Rarity > EUtil::Rarity::Hero) ++count;
        // Stops as soon as enough are found: with a need of 3, the third fitting unit ends the
        // loop.
        if (count >= need) return true;
    }
    return false;
}
}  // namespace

// Brings the tile up to date and may be called again at any redraw: it loads the picture, applies
// the lock and binds the click.
void UIListItem_Dailydungeon::Initialize() {
    const bool locked = contents == UC::KnightsBond ? !KnightsBondOpen() : !ContentLocks::IsContentOpen(contents);
    // Contents without a picture, such as the knights bond, keep the plain backdrop.
    if (const char* tex = TileTexture(contents)) {
        iconName = tex;
        engine::TexturePtr texture = UI::LoadTexture("image", iconName);
        auto* widget = tex_Icon1 ? tex_Icon1->GetComponent<engine::ui::UITexture>() : nullptr;
        // A missing texture is logged with its name, and the widget keeps the picture it had.
        if (!texture)
            Debug::Log("UIListItem_Dailydungeon textureName =>" + iconName, DLogType::Log);
        else if (widget)
            widget->mainTexture = texture;
    }
    SetLock(locked);
    if (auto* b = button ? button->GetComponent<engine::ui::UIButton>() : nullptr) {
        // Cleared before adding, because the builder has already attached this handler; without it
        // each Initialize would add one more call to a single press.
        b->onClick.clear();
        b->onClick.push_back({this, &UIListItem_Dailydungeon::OnClick_Enter});
    }
}

// Sets the state that IsLock reads, along with the tints and the lock text, so look and behaviour
// cannot drift apart.
void UIListItem_Dailydungeon::SetLock(bool isLock) {
    Show(obj_active.get(), !isLock);
    Show(obj_lock.get(), isLock);
    // The stand-in renderer has no grey shader: a locked tile's pictures are tinted grey.
    const engine::Color picture = isLock ? engine::Color(0.5f, 0.5f, 0.5f, 1) : engine::Color(1, 1, 1, 1);
    // Icon and backdrop get the same colour; white on unlocking restores the picture's own colours
    // after an earlier grey.
    for (engine::GameObject* go : {tex_Icon1.get(), tex_bg.get()})
        if (auto* w = go ? go->GetComponent<engine::ui::UIWidget>() : nullptr) w->set_color(picture);
    // Grey levels on the 0 to 1 scale: 137 of 255 is about 0.54 for a locked title, 224 of 255
    // about 0.88 for an open one.
    const float title = (isLock ? 137.0f : 224.0f) / 255.0f;
    if (auto* l = label_Title ? label_Title->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_color(engine::Color(title, title, title, 1));
    // An open tile needs no lock text, since the label lies inside the hidden lock part.
    if (!isLock) return;
    // The bond names its unit condition and NoContents a general locked text; for the rest the
    // stage that opens the content is put into the message.
    if (contents == UC::KnightsBond)
        SetText(label_lockLevel.get(), qoLocalization::Get("Txt_Unlock_Bond_Of_Knight_Display"));
    else if (contents == UC::NoContents)
        SetText(label_lockLevel.get(), qoLocalization::Get("Dat_Mode_Locked"));
    else
        SetText(label_lockLevel.get(), AdventureUi::Format(qoLocalization::Get("Txt_UserContentOpen_UI_Lock"),
                                                        ContentLocks::GetContentsLockStage(contents)));
}

void UIListItem_Dailydungeon::OnClick_Enter() {
    // A locked tile ends here in each branch, so the switch below deals with open contents alone.
    if (IsLock()) {
        if (contents == UC::NoContents) return AdventureUi::Toast("");
        if (contents == UC::KnightsBond) {
            // Its lock asks for a number of units, not a stage: the opening text takes that number.
            const auto row = ContentLocks::GetLastUserContentsOpenData(UC::KnightsBond);
            // Without a table row the number is 0 and the opening text is left empty, so the row
            // is not read when it is missing.
            const int32_t param = row ? row->Param : 0;
            return ContentLocks::ShowContentsLock(
                UC::KnightsBond, param, row ? AdventureUi::Format(qoLocalization::Get(row->OpenDesc), param) : std::string());
        }
        return ContentLocks::ShowContentsLock(contents);
    }
    // The cases reach beyond the contents in kTiles, so the class can also serve tiles for other
    // contents. A content missing here falls to the default and its press is ignored.
    switch (contents) {
        case UC::SpellCount:
        case UC::ChStory:
        case UC::DailyDungeon:
        case UC::WeeklyDungeon:
        case UC::Collection:
        case UC::Colloseum:
        case UC::Tower:
        case UC::AdvancedArena:
        case UC::ChLvUp:
        case UC::FairArena:
        case UC::MayhemArena:
        case UC::SymbolTower:
            // These contents share one way in, and LobbyNavigation picks the screen.
            return LobbyNavigation::GoContents(contents);
        case UC::NoContents:
            return AdventureUi::Toast("");
        case UC::Altar_Spell:
            return OpenAltarSpell(0);  // synthesis
        case UC::Altar_Equip:
            OpenEquipmentTab(0);  // reinforce
            return;
        case UC::Altar_Unit:
            // Sends a request instead of opening a screen; without a socket the press does
            // nothing. EnterListItemValue passes its own value where this call passes 1.
            if (SocketManager* socket = LobbyNavigation::Socket()) DispatchRequests::SendDispatchUnits(*socket, 1);
            return;
        case UC::KnightsBond:
            // Sends the same request as the list's row, whose reply brings the bond screen.
            if (SocketManager* socket = LobbyNavigation::Socket()) KnightsBondRequests::SendKBInfo(*socket);
            return;
        case UC::MakeTeamSave:
            return UISelectTeamPopup::InitUI();
        default:
            return;
    }
}

// Enters a content at a chosen place: the value takes the position of the fixed arguments that
// OnClick_Enter uses. Contents without such a choice are ignored, even when they are open.
void UIListItem_Dailydungeon::EnterListItemValue(int32_t value) {
    if (IsLock()) {
        if (contents == UC::NoContents) return AdventureUi::Toast("");
        return ContentLocks::ShowContentsLock(contents);
    }
    switch (contents) {
        case UC::Altar_Equip:
            // The row's value is the workshop tab it opens on.
            OpenEquipmentTab(value);
            return;
        case UC::Altar_Spell:
            return OpenAltarSpell(value);
        case UC::Altar_Unit:
            // The value goes into the request itself rather than to a screen.
            if (SocketManager* socket = LobbyNavigation::Socket()) DispatchRequests::SendDispatchUnits(*socket, value);
            return;
        case UC::NoContents:
            return AdventureUi::Toast("");
        default:
            return;
    }
}

void UIListItem_Dailydungeon::OnClick_Info() {
    // NoContents has no entry in the help table, so its window would open without texts.
    if (contents != UC::NoContents) UIOutsideInfoPopup::Open(contents);
}

// ---- dungeon list -------------------------------------------------------------------------------------

void UIDungeon::OnStartAfter() {
    // The base start comes first, then the hub is told of the screen, and the tiles are drawn
    // last.
    UIPopupBase_::OnStartAfter();
    OutdoorHub::Started(*this);
    Initialize();
}

void UIDungeon::Initialize() {
    // The tiles must be refreshed before the tower line below, which reads the lock state they
    // set.
    for (auto& tile : listitem_Dungeons)
        if (tile) tile->Initialize();
    // The floor line belongs to an unlocked tower; without a tower tile it is left as built,
    // hidden.
    if (UIListItem_Dailydungeon* tower = GetUIListItem(UC::Tower)) {
        Show(obj_TowerInfo.get(), !tower->IsLock());
        if (!tower->IsLock())
            SetText(label_TowerInfo.get(), std::to_string(CFunc::GetLocalMemoryInt("TowerLevel", 1, true)) + "F");
    }
    // The badge is redrawn with each Initialize; between redraws the new-story hook in WireReplies
    // keeps it current.
    if (notice_NewUnitStory) notice_NewUnitStory->SetOn();
}

// Returns the first tile with the content, or null, which callers have to check.
UIListItem_Dailydungeon* UIDungeon::GetUIListItem(UC contents) const {
    for (const auto& tile : listitem_Dungeons)
        if (tile && tile->contents == contents) return tile.get();
    return nullptr;
}

void UIDungeon::OnClick_Exit() {
    Close();
}
