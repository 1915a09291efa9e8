/*
 * Builds the lobby's adventure panel from code and keeps its buttons, marks and books in step with
 * the player's state. BuildMode fills the template, Start runs Initialize, and RefreshUIMode runs
 * it again later, so every redraw must work on an already drawn panel. Player and LevelGates
 * supply the state; the setters turn it into shown and hidden widgets. A click checks the
 * tutorial, then the level gate, opens the book from its idle look, calls InitSetting and moves to
 * the next screen without waiting for the animation. The two reset methods put the books back to
 * idle, which the next opening needs.
 */
#include "screens/adventure/UIMode.h"
#include "screens/adventure/AdventureOpeners.h"
#include "screens/arena/ArenaHub.h"

#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/CFunc_SceneAnchors.h"
#include "data/ResourceLoader.h"
#include "data/UnitDataBase.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIBuild.h"
#include "screens/adventure/AdventureEntry.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/lobby/ContentBanners.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyMainCharacter.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "net/SocketHooks.h"
#include "sound/qoPlaySound.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "ui/framework/UI.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

// Null until both the tables and the user row exist. The pointer is borrowed from the tables, so
// callers use it within one call and do not keep it.
const qoDB::User* Player() {
    const qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo.get() : nullptr;
}
bool InTutorial() {
    return UIFrameworkHooks::IsTutorial();
}

// The level gates of the player's level row: open when the level reaches the threshold.
struct Gates {
    // The defaults are open gates with thresholds of 0, so a missing player or level row locks
    // nothing.
    bool story = true, subStory = true, arena = true;
    int32_t storyAt = 0, subStoryAt = 0, arenaAt = 0;
};
// The row is found from the player's experience, and the level compared is the row's own. For
// example, a row with Level 7 and MenuOpenArena 10 gives arena false and arenaAt 10; at Level 10
// the gate is open, since the threshold itself counts.
Gates LevelGates() {
    Gates g;
    const qoDB::User* u = Player();
    if (!u || !UserDataBase::HasInstance()) return g;
    const auto row = UserDataBase::GetInitUserLevelData(u->Exp());
    if (!row) return g;
    g.storyAt = row->MenuOpenStory;
    g.subStoryAt = row->MenuOpenSubStory;
    g.arenaAt = row->MenuOpenArena;
    g.story = row->Level >= row->MenuOpenStory;
    g.subStory = row->Level >= row->MenuOpenSubStory;
    g.arena = row->Level >= row->MenuOpenArena;
    return g;
}

// The localized text is a format that takes the threshold, so the player reads which level opens
// the mode.
void LockNotice(std::string_view key, int32_t threshold) {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTI,
                             AdventureUi::Format(qoLocalization::Get(key), threshold),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// A mode button's face: its content's picture (the content banners' lookup) over the button, the
// caption under it.
void ModeFace(GameObject* button, EUtil::BattleSlotMode mode) {
    // Draw order matters here: the button's face is at depth 3, the picture at 4 and the caption
    // at 5. The caption is found by the child name "Label"; a button without one keeps just the
    // picture.
    if (!button) return;
    auto* face = Build::At(Build::Texture(button, "tex_Mode", 76, 76, 4), {0, 20, 0});
    face->mainTexture = LobbyNavigation::GetContentsTexture(mode);
    if (GameObject* caption = CFunc::FindDeepChild(button, "Label")) {
        caption->transform()->set_localPosition(Vector3(0, -34, 0));
        if (auto* label = caption->GetComponent<engine::ui::UILabel>()) label->set_depth(5);
    }
}

// Puts "open" on the book's track 0; its completion calls the handler with the animation's name.
void OpenBook(UIMode* mode, engine::SkeletonAnimation* book, void (UIMode::*onEnd)(const std::string&)) {
    // The animation is played without looping. If no track entry comes back, no handler is
    // registered and the end is not reported.
    engine::TrackEntryPtr open = book->state()->SetAnimation(0, "open", false);
    if (!open) return;
    // The completion comes in a later frame, when the panel may be gone, so the handler holds a
    // Ref and checks it before the call instead of capturing the raw pointer.
    engine::Ref<UIMode> self(mode);
    open->Complete.push_back([self, onEnd](engine::TrackEntry* entry) {
        if (UIMode* m = self.get()) (m->*onEnd)(entry->animationName);
    });
}

// Puts the animation on track 0 in place of whatever is there, an unfinished "open" included.
// IdleBook is the variant that spares a running "open".
void SetBook(engine::SkeletonAnimation* book, const char* animation) {
    if (book && book->state()) book->state()->SetAnimation(0, animation, false);
}

// A rebuild puts a book back to its idle look, except while it is still opening: the end of its
// open is awaited (the side stories' spinner, a tutorial step) and would never come.
void IdleBook(engine::SkeletonAnimation* book, const char* animation) {
    // The name alone is not enough: a finished "open" can still be the current entry. Such a book
    // goes back to idle, while one still playing is left alone.
    engine::TrackEntryPtr current = book && book->state() ? book->state()->GetCurrent(0) : nullptr;
    if (current && current->animationName == "open" && !current->IsComplete()) return;
    SetBook(book, animation);
}

// Parts built with on = false stay hidden until one of the setters shows them.
ModeGo Obj(GameObject* parent, const char* name, bool on = true) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return ModeGo(g);
}

// The child names are part of the contract: MainBook looks for "book", SubBook for "Story" and
// ModeFace for "Label". Renaming one here breaks that lookup without a compile error.
void BuildMode(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* m = root.AddComponent<UIMode>();
    // Initialize clears the children of tr_Mode and builds the arena button there anew, so nothing
    // lasting may be placed under it.
    m->tr_Mode = Obj(&root, "tr_Mode");
    m->tr_Mode->transform()->set_localPosition(Vector3(20, -200, 0));
    // The books' own places are their parents': StoryModeSet moves the buttons inside them.
    GameObject* books = Build::Child(root, "StoryBooks");
    // The mode buttons in a row above the bottom bar: story, side stories, arena.
    books->transform()->set_localPosition(Vector3(-380, -200, 0));
    // Depth 1 keeps the backdrop under the book buttons, which stand at 3.
    m->obj_StoryModeBack = ModeGo(Build::Sprite(books, "obj_StoryModeBack", "StoryMode_Back", 230, 170, 1)->gameObject());
    m->obj_StoryModeBack->SetActive(false);
    // The open and the locked button share one place and one handler. StoryModeSet shows one of
    // the two, and the handler checks the gate itself, so a press on the locked one ends in the
    // notice.
    m->storyMode =
        ModeGo(Build::Button(books, "storyMode", "Adventure", m, &UIMode::StoryMode_OnClick, 180, 120, 3)->gameObject());
    ModeFace(m->storyMode.get(), EUtil::BattleSlotMode::MainStory);
    m->storyModeEffect = Obj(m->storyMode.get(), "storyModeEffect");
    // The book's figure: "idle", and "open" when a click (or the story tutorial) opens the book.
    auto* bookFigure = Build::Child(m->storyMode.get(), "book")->AddComponent<engine::SkeletonAnimation>();
    // These names must match the ones tested elsewhere: StoryMode_OnClick opens the book just from
    // "idle", and OnAnimationOpenEnd reacts to "open".
    bookFigure->set_skeletonData(engine::MakeSkeletonData("StoryBook", {{"idle", 1.0f}, {"open", 1.0f}}));
    bookFigure->AnimationName = "idle";
    m->storyModeDis = ModeGo(
        Build::Button(books, "storyModeDis", "Adventure", m, &UIMode::StoryMode_OnClick, 180, 120, 3)->gameObject());
    m->btn_SubStoryMode = ModeGo(Build::At(Build::Button(root, "btn_SubStoryMode", "Stories", m,
                                                         &UIMode::SubStoryMode_OnClick, 180, 120, 3),
                                           {-180, -200, 0})
                                     ->gameObject());
    m->btn_SubStoryModeDis = ModeGo(Build::At(Build::Button(root, "btn_SubStoryModeDis", "Stories", m,
                                                            &UIMode::SubStoryMode_OnClick, 180, 120, 3),
                                              {-180, -200, 0})
                                        ->gameObject());
    ModeFace(m->storyModeDis.get(), EUtil::BattleSlotMode::MainStory);
    ModeFace(m->btn_SubStoryMode.get(), EUtil::BattleSlotMode::OtherStory);
    ModeFace(m->btn_SubStoryModeDis.get(), EUtil::BattleSlotMode::OtherStory);
    auto* subFigure = Build::Child(m->btn_SubStoryMode.get(), "Story")->AddComponent<engine::SkeletonAnimation>();
    // The idle look of this book is called "on_idle", not "idle"; SubStoryMode_OnClick, IdleBook's
    // call and the reset use that name.
    subFigure->set_skeletonData(engine::MakeSkeletonData("StoryBookSub", {{"on_idle", 1.0f}, {"open", 1.0f}}));
    subFigure->AnimationName = "on_idle";
    // The ticket gauge is a child of the root and not of the button, so hiding the button does not
    // hide it; SetSubStoryMode switches both.
    m->subStoryTicket = Obj(&root, "subStoryTicket");
    m->subStoryTicket->transform()->set_localPosition(Vector3(-180, -272, 0));
    m->label_SubStoryTicket = ModeGo(Build::Label(m->subStoryTicket.get(), "label_SubStoryTicket", "", 18)->gameObject());
    m->subStoryModeFxs.push_back(Obj(&root, "subStoryModeFx"));
    m->storyNew = Obj(&root, "storyNew", false);
    // A new sub-story game's unit, on the side-stories button's corner.
    m->storyUnit = Obj(&root, "storyUnit", false);
    m->storyUnit->transform()->set_localPosition(Vector3(-120, -160, 0));
    m->sprite_StoryUnit = engine::Ref<engine::ui::UITexture>(Build::Texture(m->storyUnit.get(), "sprite_StoryUnit", 48, 48, 6));
    m->TrainingAlarm = Obj(&root, "TrainingAlarm", false);
    m->StoryModeAlarmTR = Obj(&root, "StoryModeAlarmTR");
    m->SubStoryAlarmTR = Obj(&root, "SubStoryAlarmTR");
    m->ArenaAlarmTR = Obj(&root, "ArenaAlarmTR");
    m->lobbyEvent = Obj(&root, "lobbyEvent", false);
    // HotTimeInfo uses the numeric value of the hot-time type as the index into this list, so the
    // order of creation must follow the enum.
    for (int i = 0; i < 8; ++i)
        m->lobbyHotTimeEventType.push_back(Obj(m->lobbyEvent.get(), ("HotTime_" + std::to_string(i)).c_str(), false));
}

// The constant exists to run the registration during static initialisation; its value is not read.
[[maybe_unused]] const bool kModeTemplate = [] {
    engine::Templates::Register(UIMode::kTemplate, BuildMode);
    return true;
}();

}  // namespace

// Repeating calls are found by name, so this method name must be the same as the string given to
// InvokeRepeating and CancelInvoke.
TOV_REGISTER_CALL(UIMode, OnLobbyEventTime);

// Null before the first enable and after the panel's destruction. A disabled panel is still
// returned, which lets ShowUIMode switch it on again.
UIMode* UIMode::GetInst() {
    return s_inst.get();
}

// The panel enabled last becomes the instance. The tick starts after one second and repeats each
// second.
void UIMode::OnEnable() {
    s_inst = this;
    InvokeRepeating("OnLobbyEventTime", 1.0f, 1.0f);
}

// Stops just the tick. s_inst stays set on purpose of use: SetEnable(true) and ShowUIMode reach
// the disabled panel through it.
void UIMode::OnDisable() {
    CancelInvoke("OnLobbyEventTime");
}

// Switches the component and not its game object, so the widgets stay as they are; without a panel
// the call does nothing.
void UIMode::SetEnable(bool bEnable) {
    if (UIMode* m = GetInst()) m->set_enabled(bEnable);
}

void UIMode::OnDestroy() {
    // Drops the portrait's texture reference before the panel goes.
    if (engine::ui::UITexture* portrait = sprite_StoryUnit.get()) portrait->mainTexture = nullptr;
    // Clears the instance only if it is this panel. When a new panel was enabled before the old
    // one is destroyed, the new one keeps its place.
    if (s_inst.get() == this) s_inst.reset();
}

// The search is repeated on each call until the figure is found, then the kept reference answers.
// Callers must accept null.
engine::SkeletonAnimation* UIMode::MainBook() {
    if (!anim_StoryMain && storyMode)
        if (GameObject* g = CFunc::FindDeepChild(storyMode.get(), "book"))
            anim_StoryMain = engine::Ref<engine::SkeletonAnimation>(g->GetComponent<engine::SkeletonAnimation>());
    return anim_StoryMain.get();
}

engine::SkeletonAnimation* UIMode::SubBook() {
    if (!anim_StorySub && btn_SubStoryMode)
        if (GameObject* g = CFunc::FindDeepChild(btn_SubStoryMode.get(), "Story"))
            anim_StorySub = engine::Ref<engine::SkeletonAnimation>(g->GetComponent<engine::SkeletonAnimation>());
    return anim_StorySub.get();
}

// The empty string also covers a book without a state and an empty track. It equals neither idle
// name, so a click then opens no book but still goes on to its screen.
std::string UIMode::BookAnimation(engine::SkeletonAnimation* book) {
    engine::SkeletonAnimationState* state = book ? book->state() : nullptr;
    engine::TrackEntryPtr entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->animationName : std::string();
}

// Redraws the whole panel. Without a player it returns before touching anything, and the old look
// remains.
void UIMode::Initialize() {
    const qoDB::User* u = Player();
    if (!u) return;
    const Gates g = LevelGates();
    SetStoryUnit();
    // Hidden here first because HotTimeInfo shows the event panel but does not hide it.
    Show(lobbyEvent.get(), false);
    // The arena button: locked during a tutorial or behind its gate, else the player's grade.
    AdventureUi::ClearChildren(tr_Mode.get());
    // The object's name carries the grade: grade 3 gives "Btn_ArenaGrade_003". A tutorial locks
    // the arena even for a player whose level has opened it.
    const std::string arena = InTutorial() || !g.arena ? std::string("Btn_ArenaGrade_Lock")
                                                     : "Btn_ArenaGrade_00" + std::to_string(u->ArenaGrade);
    arenaButton = ModeGo(Build::Button(tr_Mode.get(), arena, qoLocalization::Get("Txt_Mode_PvP"), this,
                                       &UIMode::ArenaMode_OnClick, 180, 120, 3)
                             ->gameObject());
    ModeFace(arenaButton.get(), EUtil::BattleSlotMode::FairArena);
    // An open arena names the player's grade under its caption.
    if (!InTutorial() && g.arena)
        Build::At(Build::Label(arenaButton.get(), "Label_ArenaGrade",
                               AdventureUi::Format(qoLocalization::Get("Lab_Arena_Lv"), u->ArenaGrade), 16),
                  {0, -62, 0})
            ->set_depth(5);
    SetSubStoryMode();
    SetSubStoryTicket();
    // Passing false also undoes the shifted and enlarged look that StoryModeSet(true) gives the
    // story buttons.
    StoryModeSet(false);
    IdleBook(MainBook(), "idle");
    IdleBook(SubBook(), "on_idle");
    HotTimeInfo();
    SetLobbyAlarm();
    // A tutorial waiting for the lobby's mode panel hears of it.
    if (UIFrameworkHooks::CurrentSceneType() == EUtil::SceneType::Lobby && InTutorial())
        if (const auto& shown = UI::neighbours().tutorialLobbyShown) shown();
}

// The "new" marker takes precedence over the portrait: a boss story notice, or a first playable
// guild or event boss game, shows the marker and ends the method before a portrait is looked up.
void UIMode::SetStoryUnit() {
    if (!LevelGates().subStory) return Show(storyNew.get(), false);
    const qoTables* t = RPro::LT();
    const qoDB::LobbyNew* n = t ? t->LobbyNew.get() : nullptr;
    if (n && (n->BossPvEStoryNotice || n->ablePlayFirstGuildBossPveGame || n->ablePlayFirstEventBossPveGame))
        return Show(storyNew.get(), true);
    Show(storyNew.get(), false);
    const auto& h = CFunc::HandOver;
    if (!h.SubStoryNewGame) return Show(storyUnit.get(), false);
    Debug::Log("<color=blue>SetStoryUnit = > SubStoryGameUnitID : " + std::to_string(h.SubStoryGameUnitID) +
                   ", SubStoryGameCostumeID : " + std::to_string(h.SubStoryGameCostumeID) + "</color>",
               DLogType::Log);
    // A unit ID of 0 means no unit, so the table is not asked.
    const auto row = h.SubStoryGameUnitID ? UnitDataBase::GetUnitMetaData(h.SubStoryGameUnitID) : std::nullopt;
    engine::TexturePtr texture;
    if (row && !row->Icon.empty()) {
        // The portrait uses the "_L" picture of the unit's icon: an Icon of "A" loads "A_L".
        const std::string name = row->Icon + "_L";
        texture = UI::LoadTexture("icon", name);
        if (!texture) Debug::Log("<color=red>textureName =>" + name + "</color>", DLogType::Log);
    }
    // Assigned even when null, so the previous unit's picture does not linger; the frame is shown
    // just when a texture was loaded.
    if (engine::ui::UITexture* portrait = sprite_StoryUnit.get()) portrait->mainTexture = texture;
    Show(storyUnit.get(), texture != nullptr);
}

// Follows the level gate alone. Unlike the story button, the side stories are not forced open by a
// tutorial.
void UIMode::SetSubStoryMode() {
    const bool open = LevelGates().subStory;
    Show(btn_SubStoryMode.get(), open);
    Show(subStoryTicket.get(), open);
    for (auto& fx : subStoryModeFxs) Show(fx.get(), open);
    Show(btn_SubStoryModeDis.get(), !open);
}

void UIMode::SetSubStoryTicket() {
    const qoDB::User* u = Player();
    if (!u) return;
    // With 3 tickets of 12 the label reads "3/12" and the gauge value below becomes 0.25.
    SetText(label_SubStoryTicket.get(), std::to_string(u->PVETicket) + "/" + std::to_string(u->PVEMaxTicket));
    // A maximum of 0 shows an empty gauge rather than a division by zero.
    slider_SubStoryTicket =
        u->PVEMaxTicket > 0 ? static_cast<float>(u->PVETicket) / static_cast<float>(u->PVEMaxTicket) : 0.0f;
}

void UIMode::StoryModeSet(bool bOnlyStory) {
    // A tutorial opens the story button whatever the level, because the button is the tutorial's
    // target and a hidden one could not be pointed at.
    const bool open = InTutorial() || LevelGates().story;
    Show(storyMode.get(), open);
    Show(storyModeEffect.get(), open);
    Show(storyModeDis.get(), !open);
    // The offset is relative to StoryBooks, which stands at x -380, so 330 brings the book to x
    // -50 of the panel.
    const Vector3 at = bOnlyStory ? Vector3(330, 0, 0) : Vector3(0, 0, 0);
    const Vector3 scale = bOnlyStory ? Vector3(1.2f, 1.2f, 0) : Vector3(1, 1, 1);
    // Both buttons are moved, so the place is right whichever of them is shown.
    for (GameObject* go : {storyMode.get(), storyModeDis.get()})
        if (go) {
            go->transform()->set_localPosition(at);
            go->transform()->set_localScale(scale);
        }
}

void UIMode::HotTimeInfo() {
    // Clears the earlier type's icon first; otherwise a changed type would leave two icons on.
    for (auto& o : lobbyHotTimeEventType) Show(o.get(), false);
    const qoTables* t = RPro::LT();
    if (InTutorial() || !t || !t->LobbyEvent) return;
    const auto& e = *t->LobbyEvent;
    // The event needs at least 1 remaining and an end time later than now; an event ending exactly
    // now counts as over.
    if (e.remainHotTimeMedalEvent < 1 || !(e.hotTimeMedalEvent_EndTime > qoDB::StateServices::LocalNow())) return;
    Show(lobbyEvent.get(), true);
    // A medal hot time without medal tickets shows the full look; the player state keeps the
    // server's type.
    auto type = e.hotTimeDeailType;
    if (type == EUtil::HotTImeDetailType::Medal && t->Userinfo && t->Userinfo->MedalTicketCount == 0)
        type = EUtil::HotTImeDetailType::MedalMax;
    // The range check matters because the type comes from the server: a value outside the list
    // shows the event panel without an icon.
    const int32_t index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(lobbyHotTimeEventType.size()))
        Show(lobbyHotTimeEventType[static_cast<size_t>(index)].get(), true);
    if (type == EUtil::HotTImeDetailType::Gold || type == EUtil::HotTImeDetailType::Box) {
        // A count of 30 with a limit of 120 gives 0.25; a limit of 0 gives 0 instead of a division
        // by zero. Both sliders take the same share.
        const float share = e.hotTimeEventLimitCount != 0 ? static_cast<float>(e.hotTimeEventCount) /
                                                                static_cast<float>(e.hotTimeEventLimitCount)
                                                          : 0.0f;
        slider_HotTimeGold = slider_HotTimeBox = share;
    }
}

// Places the one guide finger according to the player's level. The level bands are stored as texts
// in the localization table. During a tutorial the method returns early and leaves the finger as
// it is.
void UIMode::SetLobbyAlarm() {
    if (!TrainingAlarm) return Debug::Log("TrainingAlarm is missing", DLogType::Log);
    const qoDB::User* u = Player();
    if (InTutorial() || UIFrameworkHooks::IsActTutorial() || !u) return;
    // std::stoi throws on text that does not start with a number and on one too large for int;
    // both count as 0. If both ends of a band are 0, no level of 1 or more falls into it.
    auto number = [](std::string_view key) {
        const std::string text = qoLocalization::Get(key);
        try {
            return std::stoi(text);
        } catch (const std::exception&) {
            return 0;
        }
    };
    const int32_t level = u->Level;
    // Both ends belong to the band: with 5 and 9, levels 5 to 9 match.
    auto within = [&](std::string_view start, std::string_view last) {
        return level >= number(start) && level <= number(last);
    };
    // The first matching band wins where bands overlap: battle, then story, then saga, which also
    // needs its hand-over flag.
    if (within("Dat_GuideFinger_Battle_LvStart", "Dat_GuideFinger_Battle_LvLast"))
        SetLobbyAlarmTrue(ArenaAlarmTR.get());
    else if (within("Dat_GuideFinger_Story_LvStart", "Dat_GuideFinger_Story_LvLast"))
        SetLobbyAlarmTrue(StoryModeAlarmTR.get());
    else if (within("Dat_GuideFinger_Saga_LvStart", "Dat_GuideFinger_Saga_LvLast") && CFunc::HandOver.SubStoryLobbyAlarm)
        SetLobbyAlarmTrue(SubStoryAlarmTR.get());
    else
        SetLobbyAlarmFalse();
}

// Reads TrainingAlarm without a check, so callers must have made sure of it, as SetLobbyAlarm
// does.
void UIMode::SetLobbyAlarmTrue(GameObject* place) {
    if (!place) return Debug::Log("[SetLobbyAlarmTrue] TR is null", DLogType::Log);
    // The finger is reparented without keeping its world position, then zeroed, so it sits exactly
    // on the new anchor.
    TrainingAlarm->transform()->SetParent(place->transform(), false);
    TrainingAlarm->transform()->set_localPosition(Vector3(0, 0, 0));
    Show(TrainingAlarm.get(), true);
}

void UIMode::SetLobbyAlarmFalse() {
    if (!TrainingAlarm) return Debug::Log("TrainingAlarm is missing", DLogType::Log);
    Show(TrainingAlarm.get(), false);
}

void UIMode::StoryMode_OnClick() {
    // A main-story step already under way takes no second press.
    if (InTutorial() || CFunc::HandOver.IsStoryMain) return;
    const Gates g = LevelGates();
    if (!g.story) return LockNotice("Lab_MainStory_Lock_Notice", g.storyAt);
    // Opening is limited to the idle look, so a second press does not restart the animation or add
    // another burst; it still goes on to the world map.
    if (engine::SkeletonAnimation* book = MainBook(); book && BookAnimation(book) == "idle") {
        CFunc::SetLobbyUIBackground(true);
        Show(storyModeEffect.get(), false);
        // The opening burst over the book; the catalogue keeps it with the other effects.
        if (GameObject* fx = ResourceLoader::LoadInst("direction", "fx_Book_Open")) {
            fx->transform()->SetParent(storyMode->transform(), false);
            fx->SetActive(true);
        }
        // The handler is attached inside this call and the flag is set after it; the end arrives
        // later, in the animation's own update.
        OpenBook(this, book, &UIMode::OnAnimationOpenEnd);
        waitMainOpenEnd = true;
        isStoryModeAddTrack = true;
    }
    InitSetting();
    // The main-story button's action: the world map.
    AdventureEntry::OpenWorldMap();
}

void UIMode::SubStoryMode_OnClick() {
    if (InTutorial()) return;
    const Gates g = LevelGates();
    if (!g.subStory) return LockNotice("Lab_Story_Lock_Notice", g.subStoryAt);
    // The spinner belongs to the book's open animation, whose end closes it; a click on an open
    // book starts no animation and leaves no spinner behind.
    if (engine::SkeletonAnimation* book = SubBook(); book && BookAnimation(book) == "on_idle") {
        // The spinner and the background set here are both undone in OnSubAnimationOpenEnd, so
        // they belong together with the opening of the book.
        SocketHooks::LoadingPopup(true, 30.0f);
        CFunc::SetLobbyUIBackground(true);
        OpenBook(this, book, &UIMode::OnSubAnimationOpenEnd);
        waitSubOpenEnd = true;
    }
    InitSetting();
    LobbyNavigation::GoContents(EUtil::UserContents::ChStory);
}

// Follows the same checks as the story buttons but has no book to open, so the arena comes up at
// once.
void UIMode::ArenaMode_OnClick() {
    if (InTutorial()) return;
    const Gates g = LevelGates();
    if (!g.arena) return LockNotice("Lab_Arena_Lock_Notice", g.arenaAt);
    CFunc::SetLobbyUIBackground(true);
    InitSetting();
    UIArena::SetActive(true);
}

// Clears the flag and nothing else; unlike the side stories' handler it leaves the lobby
// background alone.
void UIMode::OnAnimationOpenEnd(const std::string& animation) {
    if (animation != "open") return;
    waitMainOpenEnd = false;
}

void UIMode::OnSubAnimationOpenEnd(const std::string& animation) {
    // The flag makes the handler work once per click. Without it, a repeated completion could
    // close a spinner raised by something else.
    if (animation != "open" || !waitSubOpenEnd) return;
    waitSubOpenEnd = false;
    SocketHooks::LoadingPopup(false);
    CFunc::SetLobbyUIBackground(false);
}

void UIMode::OnStoryBtnReset() {
    InitSetting();
    // The effect comes back just for an open story button; behind a closed gate it stays hidden.
    if (storyMode && storyMode->activeSelf()) Show(storyModeEffect.get(), true);
    // SetBook is used rather than IdleBook, so the book returns to idle even from a running
    // "open", and the next click can open it again.
    SetBook(MainBook(), "idle");
    SetLobbyAlarm();
}

void UIMode::OnSubStoryBtnReset() {
    InitSetting();
    SetBook(SubBook(), "on_idle");
    SetLobbyAlarm();
}

// Every accepted click: the lobby character falls silent and the top bar folds its goods panel.
void UIMode::InitSetting() {
    // Each link of this chain may be missing, for instance where no lobby character is set, and
    // then the voice step is skipped.
    if (GameObject* main = CFunc::Scene.LobbyMain.get())
        if (auto* lobbyMain = main->GetComponent<LobbyMain>())
            if (qoVoiceSound* voice = lobbyMain->tVoiceSound.get()) voice->Stop();
    if (UITop* top = UITop::GetInst()) top->ActiveGoodsInfo(false);
}

// Creates the panel under the given parent; its Start then draws it through Initialize.
void InstantiateUIMode(engine::Transform* parent) {
    engine::Object::Instantiate(UIMode::kTemplate, parent);
}

// Does nothing when no panel exists; a panel created later draws itself on Start.
void RefreshUIMode() {
    if (UIMode* mode = UIMode::GetInst()) {
        mode->Initialize();
        mode->SetSubStoryMode();
    }
}

void ShowUIMode() {
    if (UIMode* mode = UIMode::GetInst()) mode->gameObject()->SetActive(true);
}
