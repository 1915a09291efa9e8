/*
 * Runs the character story screen: a list of stories, the chapters of the chosen one, its rewards,
 * its character and the way into a chapter. The "charStory:info" reply enters through InitUI,
 * which sorts the stories into an event story, costume stories and the plain list, builds the rows
 * and selects one. A selection flows from SelectStory to the chapter list and the story panel, and
 * then to the costume icons, which can replace the shown story with a costume story. Rows report
 * their clicks back to the popup, and ShownStory decides which story the mode and enter buttons
 * act on. Progress is kept as the sequence of the next open chapter, so a chapter counts as
 * cleared when its Seq is below it. The objects are built in code by the template functions, and
 * the rows are found again by their template names.
 */
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/AdventureOpeners.h"

#include <algorithm>
#include <tuple>

#include "ui/figure/UnitModelAssets.h"
#include "core/CFunc.h"
#include "data/DungeonDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "diagnostics/Debug.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "net/CharStoryRequests.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/adventure/UIOutside.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/formation/FormationEntry.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/NotifyManager.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "story/engine/StoryFlow.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/UnitModels.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/widgets/UnitModels.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using AdventureUi::Toast;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

namespace {

// An absent database and an unknown id both come back as nullopt, so callers have one case to
// handle: no row.
std::optional<CharacterStoryData> StoryRow(int32_t id) {
    return BattleDataBase::HasInstance() ? BattleDataBase::I().GetCharacterStoryData(id) : std::nullopt;
}
// Also the source of the chapter counts used for completion. Without a database the list is empty,
// so the count is 0 and that mode is left out of the sums.
std::vector<CharacterStageData> Chapters(int32_t group) {
    return BattleDataBase::HasInstance() ? BattleDataBase::I().GetCharacterStageDatas(group)
                                         : std::vector<CharacterStageData>{};
}
// The check is asked with the row's UnitElevate as well as its unit. Without the tables the answer
// is false, so a story then reads as not owned.
bool OwnsCharacter(const CharacterStoryData& row) {
    const qoTables* t = RPro::LT();
    return t && t->IsAlbumHistory_ConditionCheck(EUtil::ItemType::UnitPiece, row.TargetUnit, 0, row.UnitElevate);
}
UIListItem_CostumeStory* MakeCostumeRow(GameObject* parent) {
    GameObject* go = engine::Object::Instantiate("listitem/CostumeStory", parent ? parent->transform() : nullptr);
    return go ? go->GetComponent<UIListItem_CostumeStory>() : nullptr;
}
// For a costume story callers pass the info's UnitCondition, which holds the costume id there.
// Without the tables no costume counts as owned.
bool OwnsCostume(int32_t costumeId) {
    const qoTables* t = RPro::LT();
    return t && t->GetCostume(costumeId);
}

// Objects start hidden unless `on` is given, so the badges, lock marks and selection marks stay
// off until a row's own code shows them.
StoryGo StoryObj(GameObject* parent, const char* name, bool on = false) {
    GameObject* g = Build::Child(parent, name);
    g->SetActive(on);
    return StoryGo(g);
}
StoryGo StoryText(GameObject* parent, const char* name) {
    return StoryGo(Build::Label(parent, name, "", 18)->gameObject());
}
// The depth orders the text against the pictures: the rows use 4 to draw over a banner at 3 and a
// button at 2.
StoryGo StoryText(GameObject* parent, const char* name, Vector3 at, int32_t depth = 0) {
    engine::ui::UILabel* label = Build::At(Build::Label(parent, name, "", 18), at);
    label->set_depth(depth);
    return StoryGo(label->gameObject());
}
// A banner or a portrait, drawn by its sprite's name.
StoryGo StoryPicture(GameObject* parent, const char* name, Vector3 at, int32_t width, int32_t height) {
    return StoryGo(Build::At(Build::Sprite(parent, name, "", width, height, 2), at)->gameObject());
}


// Serves two uses: the template for rows of the plain list, and the event row, which
// BuildStoryPopup makes by calling this directly on an object already in its tree.
void BuildStoryRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Storylist>();
    // The row's backing, the story's small banner over it, and its lines over both.
    auto* button = Build::Button(root, "btn_Select", "", row, &UIListItem_Storylist::OnClick_Select, 300, 80, 2);
    button->GetComponent<engine::ui::UISprite>()->set_spriteName("listitem_bg");
    row->button = StoryGo(button->gameObject());
    // A story's look, or an infinity story's: its own banner and title.
    GameObject* normal = (row->obj_NormalType = StoryObj(&root, "obj_NormalType", true)).get();
    row->tex_Banner = StoryPicture(normal, "tex_Banner", {0, 0, 0}, 296, 76);
    // StoryPicture creates its sprite with 2, the number the button has too, so the banner is
    // raised to 3 to draw over the backing in a fixed order.
    row->tex_Banner->GetComponent<engine::ui::UISprite>()->set_depth(3);
    row->label_Ch = StoryText(normal, "label_Ch", {0, 22, 0}, 4);
    row->label_Name = StoryText(normal, "label_Name", {0, -4, 0}, 4);
    GameObject* infinity = (row->obj_InfinityType = StoryObj(&root, "obj_InfinityType")).get();
    row->tex_InfinityBanner = StoryPicture(infinity, "tex_InfinityBanner", {0, 0, 0}, 296, 76);
    row->tex_InfinityBanner->GetComponent<engine::ui::UISprite>()->set_depth(3);
    row->label_InfinityTItle = StoryText(infinity, "label_InfinityTItle", {0, 0, 0}, 4);
    row->label_Time = StoryText(&root, "label_Time", {0, -30, 0}, 4);
    row->obj_Notice = StoryObj(&root, "obj_Notice");
    row->obj_NewNotice = StoryObj(&root, "obj_NewNotice");
    row->obj_Complete = StoryObj(&root, "obj_Complete");
    row->toggle_Select = StoryObj(&root, "toggle_Select");
}

void BuildChapterRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_Storymode>();
    // The chapter's backing under its episode and title.
    auto* button = Build::Button(root, "btn_Select", "", row, &UIListItem_Storymode::OnClick_Select, 300, 60, 2);
    button->GetComponent<engine::ui::UISprite>()->set_spriteName("list_bg");
    row->button = StoryGo(button->gameObject());
    // The selected and the unselected look, each with its texts and lock mark; the selection
    // shows one of them (the selected texts in the highlight colour).
    GameObject* selected = StoryObj(&root, "Look_Select").get();
    GameObject* deselected = StoryObj(&root, "Look_Deselect", true).get();
    // The chapter labels must stay direct children of the two look objects: SetSelect finds each
    // look through its label's parent, and another object in between would be switched in its
    // place.
    row->label_ChapterSelect = StoryText(selected, "label_ChapterSelect", {0, 14, 0}, 4);
    row->label_NameSelect = StoryText(selected, "label_NameSelect", {0, -12, 0}, 4);
    for (const StoryGo& label : {row->label_ChapterSelect, row->label_NameSelect})
        label->GetComponent<engine::ui::UILabel>()->set_color({1.0f, 0.84f, 0.35f, 1.0f});
    row->obj_LockSelect = StoryObj(selected, "obj_LockSelect");
    row->label_ChapterDeselect = StoryText(deselected, "label_ChapterDeselect", {0, 14, 0}, 4);
    row->label_NameDeselect = StoryText(deselected, "label_NameDeselect", {0, -12, 0}, 4);
    row->obj_LockDeselect = StoryObj(deselected, "obj_LockDeselect");
    row->obj_Notice = StoryObj(&root, "obj_Notice");
    row->obj_Complete = StoryObj(&root, "obj_Complete");
    row->toggle_Select = StoryObj(&root, "toggle_Select");
}

// Builds two list layouts side by side, obj_Both with an event row above its grid and obj_Sole
// with the grid alone. Initialize shows one of them and SetStoryList fills the grid of that same
// one, so both must test the same flag.
void BuildStoryPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 90);  // a content screen: below the formation it leads to
    // The component is added before the buttons because each button is bound to `p` and one of its
    // methods.
    auto* p = root.AddComponent<UIStorymodePopup>();
    p->obj_Both = StoryObj(&root, "obj_Both");
    p->obj_EventRow = StoryObj(p->obj_Both.get(), "listItem_EventStoryList", true);
    BuildStoryRow(*p->obj_EventRow.get());
    p->grid_NormalListBoth = StoryGo(Build::Grid(p->obj_Both.get(), "grid_NormalListBoth", 0, 90, 1)->gameObject());
    p->grid_NormalListBoth->transform()->set_localPosition(Vector3(0, -90, 0));  // under the event's row
    p->obj_Sole = StoryObj(&root, "obj_Sole", true);
    p->grid_NormalListSole = StoryGo(Build::Grid(p->obj_Sole.get(), "grid_NormalListSole", 0, 90, 1)->gameObject());
    // The story list down the left, clear of the story panel and the chapters.
    for (GameObject* list : {p->obj_Both.get(), p->obj_Sole.get()}) list->transform()->set_localPosition(Vector3(-470, 200, 0));
    // The chapters scroll in their own clipped column, seven rows in view.
    p->sv_Chapter = Build::ScrollView(root, "sv_Chapter", 320, 490, engine::ui::UIScrollView::Movement::Vertical, 91);
    p->sv_Chapter->transform()->set_localPosition(Vector3(300, 25, 0));
    p->grid_Chapter = StoryGo(Build::Grid(p->sv_Chapter.get(), "grid_Chapter", 0, 70, 1)->gameObject());
    // Half of the 490 high column less half of a 70 high row is 245 - 35 = 210, which puts the
    // first row's centre so that the row touches the top edge. A change of either height needs
    // this number changed too.
    p->grid_Chapter->transform()->set_localPosition(Vector3(0, 210, 0));
    p->grid_Rewards = StoryGo(Build::Grid(root, "grid_Rewards", 190, 0, 0)->gameObject());
    p->grid_Rewards->transform()->set_localPosition(Vector3(-150, -230, 0));
    // The story panel: the character line and title above the banner and the character.
    p->label_StoryCh = StoryText(&root, "label_StoryCh");
    p->label_StoryCh->transform()->set_localPosition(Vector3(-150, 290, 0));
    p->label_StoryName = StoryText(&root, "label_StoryName");
    p->label_StoryName->transform()->set_localPosition(Vector3(-150, 255, 0));
    p->obj_NormalType = StoryObj(&root, "obj_NormalType", true);
    p->tex_Bg = StoryPicture(p->obj_NormalType.get(), "tex_Bg", Vector3(-150, 190, 0), 320, 100);
    p->tex_BgImg = StoryPicture(p->obj_NormalType.get(), "tex_BgImg", Vector3(-150, 190, 0), 320, 100);
    p->tr_ChSpine = StoryObj(p->obj_NormalType.get(), "tr_ChSpine", true);
    p->tr_ChSpine->transform()->set_localPosition(Vector3(-150, -80, 0));
    // Sits under obj_NormalType, so an infinity story hides the whole condition block along with
    // the rest of the normal look.
    p->obj_EnterCondition = StoryObj(p->obj_NormalType.get(), "obj_EnterCondition", true);
    p->obj_EnterCondition->transform()->set_localPosition(Vector3(-150, -140, 0));
    p->obj_EnterConditionCharacter = StoryObj(p->obj_EnterCondition.get(), "obj_EnterConditionCharacter", true);
    p->tex_EnterConditionCharacter =
        StoryPicture(p->obj_EnterConditionCharacter.get(), "tex_EnterConditionCharacter", Vector3(0, 0, 0), 64, 64);
    Build::Button(p->obj_EnterConditionCharacter.get(), "btn_EnterConditionIcon", "", p,
                  &UIStorymodePopup::OnClick_EnterConditionIcon, 64, 64, 2);
    // The grade's stars read on the portrait's lower edge.
    p->spr_EnterConditionGrade = StoryText(p->obj_EnterConditionCharacter.get(), "spr_EnterConditionGrade", Vector3(0, -25, 0), 5);
    p->obj_NoEnterCondition = StoryObj(p->obj_EnterCondition.get(), "obj_NoEnterCondition");
    p->obj_PickCharacter = StoryObj(p->obj_EnterCondition.get(), "obj_PickCharacter");
    Build::Button(p->obj_PickCharacter.get(), "btn_PickCharacter", qoLocalization::Get("Txt_Summon"), p,
                  &UIStorymodePopup::OnClick_GetCh, 160, 50, 3);
    p->obj_Costume = StoryObj(&root, "obj_Costume");
    p->obj_Costume->transform()->set_localPosition(Vector3(-450, -300, 0));
    p->costumeGrid = StoryGo(Build::Grid(p->obj_Costume.get(), "costumeGrid", 110, 0, 0)->gameObject());
    p->obj_InfinityType = StoryObj(&root, "obj_InfinityType");
    p->label_InfinityTitle = StoryText(p->obj_InfinityType.get(), "label_InfinityTitle");
    p->label_InfinityTitle->transform()->set_localPosition(Vector3(-150, 220, 0));
    p->tex_InfinityBgImg = StoryText(p->obj_InfinityType.get(), "tex_InfinityBgImg");
    p->tex_InfinityBgImg->transform()->set_localPosition(Vector3(-150, 190, 0));
    Build::At(Build::Button(root, "btn_NormalMode", "Normal", p, &UIStorymodePopup::OnClick_NormalMode, 120, 50, 3),
              {200, 300, 0});
    Build::At(Build::Button(root, "btn_ChallengeMode", "Challenge", p, &UIStorymodePopup::OnClick_ChallengeMode, 120,
                            50, 3),
              {330, 300, 0});
    Build::At(Build::Button(root, "btn_Enter", "Enter", p, &UIStorymodePopup::OnClick_EnterStory, 160, 60, 3),
              {450, -300, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStorymodePopup::OnClick_Exit, 50, 50, 3), {610, 325, 0});
}

// MakeCostumeRow spells out the same path as a literal. The two must stay equal, or the costume
// icons are no longer found by their template.
constexpr const char* kCostumeRow = "listitem/CostumeStory";

void BuildCostumeRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_CostumeStory>();
    Build::Button(root, "btn_Select", "", row, &UIListItem_CostumeStory::OnClick_CostumeButton, 100, 100, 2);
    row->tex_CharImage = engine::ui::Build::Texture(&root, "tex_CharImage", 96, 96, 3);
    row->obj_New = StoryObj(&root, "obj_New");
    row->obj_Select = StoryObj(&root, "obj_Select");
    row->obj_Complete = StoryObj(&root, "obj_Complete");
}

// Runs during static initialisation, so the row templates are known before a screen asks for one.
// The bool exists to give the lambda something to initialise, and nothing reads it.
[[maybe_unused]] const bool kStoryRowTemplates = [] {
    engine::Templates::Register(kCostumeRow, BuildCostumeRow);
    engine::Templates::Register(UIListItem_Storylist::kTemplate, BuildStoryRow);
    engine::Templates::Register(UIListItem_Storymode::kTemplate, BuildChapterRow);
    return true;
}();

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStorymodePopup, BuildStoryPopup);

// The reply of "charStory:info": the stories whose story row and character exist, in reply order,
// then the request's selection.
TOV_CONTENT_SCREEN("UIStorymodePopup", [] { return UIStorymodePopup::GetActive(); });
// Applies to a screen that is already open and does nothing otherwise. It does not open one, since
// a closed screen has no rows to move forward.
TOV_CONTENT_CALL("UIStorymodePopup.ReInitialize", [](const SocketJSONObject::Ptr& arg) {
    UIStorymodePopup* p = UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr;
    if (!p || !arg) return;
    p->ReInitialize(ContentRequests::Int(arg, "groupId", 0), ContentRequests::Int(arg, "seq", 0));
});
TOV_CONTENT_CALL("UIStorymodePopup.ReNewNotice", [](const SocketJSONObject::Ptr&) {
    if (UIStorymodePopup* p = UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr) p->ReNewNotice();
});
// Reads the whole reply before touching the screen: if an entry throws, the handler returns before
// InitUI, and no half-filled list is shown. Entries without a story row or a known unit are
// dropped, so the popup receives no null infos from here.
TOV_CONTENT_CALL("UIStorymodePopup.InitUI", [](const SocketJSONObject::Ptr& arg) {
    if (!arg) return;
    std::vector<StoryInfoPtr> stories;
    try {
        for (const auto& e : ContentRequests::List(arg, "infos")) {
            auto info = qoDB::CharacterStoryInfo::GetCharacterStoryInfo(e);
            const auto row = info ? StoryRow(info->Id) : std::nullopt;
            if (row && UnitDataBase::GetUnitMetaData(row->TargetUnit)) stories.push_back(info);
        }
    } catch (const std::exception& ex) {
        Debug::LogError(std::string("charStory:info: the stories cannot be read: ") + ex.what());
        return;
    }
    // Passed by copy, not moved, because the search for an infinity story below still reads
    // `stories`. InitUI already makes a default selection, which the SelectStory calls after it
    // replace when they find their story.
    UIStorymodePopup::InitUI(stories);
    UIStorymodePopup* p = UIStorymodePopup::GetInst();
    if (!p) return;
    // -1 stands for "the chapter the player is at"; SetChapter turns it into the story's current
    // sequence.
    const int32_t afterSeq = ContentRequests::Int(arg, "afterSeq", -1);
    if (ContentRequests::Opt(arg, "isInfinityStory") && arg->GetField("isInfinityStory")->b()) {
        int32_t id = 0;
        int32_t seq = -1;
        for (const auto& s : stories)
            if (s->isInfinityStory()) {
                id = s->Id;
                seq = s->NormalSeq;
                break;
            }
        // If the reply holds no infinity story, id stays 0. An id that no row carries changes
        // nothing, so the default selection from SetStoryList remains.
        p->SelectStory(id, true, seq);
    } else {
        const auto normal = ContentRequests::Opt(arg, "afterNormal");
        // A reply without afterNormal counts as normal mode; challenge mode needs the field
        // present and false.
        p->SelectStory(ContentRequests::Int(arg, "afterId", 0), !normal || normal->b(), afterSeq);
    }
    // A tutorial waiting for the character stories goes on once they are shown.
    if (Tutorial::TutorialController::IsTutorial())
        Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::ChStory);
});

// ---- story row ----------------------------------------------------------------------------------------

UIListItem_Storylist* UIListItem_Storylist::Make(const StoryInfoPtr& data, GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_Storylist>() : nullptr;
    if (row) row->Initialize(data);
    return row;
}

// Fills a row of the story screen from its info. An infinity story uses its own banner and title
// and is open to enter. For other stories the texts and _enableEnter come from the story row, so
// without that row they keep their earlier values.
void UIListItem_Storylist::Initialize(const StoryInfoPtr& data) {
    _data = data;
    if (!data) return;
    const auto row = StoryRow(data->Id);
    Show(obj_NormalType.get(), !data->isInfinityStory());
    Show(obj_InfinityType.get(), data->isInfinityStory());
    if (data->isInfinityStory()) {
        if (row) {
            SetText(label_InfinityTItle.get(), qoLocalization::Get(row->StoryTitle));
            if (auto* banner = tex_InfinityBanner.get() ? tex_InfinityBanner->GetComponent<engine::ui::UISprite>() : nullptr;
                banner && !row->SmallBanner.empty())
                banner->set_spriteName(row->SmallBanner);
        }
        _enableEnter = true;
    } else if (row) {
        const auto unit = UnitDataBase::GetUnitMetaData(row->TargetUnit);
        SetText(label_Ch.get(), AdventureUi::Format(qoLocalization::Get("Txt_Character_Story_Small_Banner_Title"),
                                                    unit ? qoLocalization::Get(unit->NameID) : std::string()));
        SetText(label_Name.get(), qoLocalization::Get(row->StoryTitle));
        // An event story can be entered without owning its character, but a sample cannot be
        // entered in either case. OnClick_EnterStory reads this flag later to refuse the start.
        _enableEnter = !data->IsSample() && (OwnsCharacter(*row) || data->IsEvent());
        // The banner greys for a story the player cannot enter.
        if (auto* banner = tex_Banner.get() ? tex_Banner->GetComponent<engine::ui::UISprite>() : nullptr) {
            banner->set_spriteName(row->SmallBanner);
            const float tone = _enableEnter ? 1.0f : 0.45f;
            banner->set_color({tone, tone, tone, 1.0f});
        }
    }
    toggleEnabled = !data->IsSample();
    Show(label_Time.get(), data->IsEvent());
    if (data->IsEvent())
        SetText(label_Time.get(),
                CFunc::GetTimeTotalDateString(data->StartDtm) + " ~ " + CFunc::GetTimeTotalDateString(data->EndDtm));
    const qoTables* t = RPro::LT();
    // `row` is tested before its ID is read, and the new badge needs the story to be listed in
    // NewCharacterStoryInfos. An infinity story shows no new badge even when it is listed there.
    const bool pending = t && t->NewCharacterStoryInfos && row && t->NewCharacterStoryInfos->ContainsInfo(row->ID);
    Show(obj_NewNotice.get(), pending && !data->isInfinityStory());
    Show(obj_Notice.get(), false);
    Show(obj_Complete.get(), data->Complete);
}

UIListItem_Storylist* UIListItem_Storylist::Make(GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    return go ? go->GetComponent<UIListItem_Storylist>() : nullptr;
}

// The form used outside the story screen, for one unit. It leaves _data unset and raises
// MoveStoryPopup, so a click asks the server for the story screen instead of selecting a row. A
// unit without a story leaves _storyId at 0 and the texts as they were.
void UIListItem_Storylist::Initialize(int32_t unitId) {
    MoveStoryPopup = true;
    const auto row = BattleDataBase::HasInstance() ? BattleDataBase::I().GetCharacterStoryDataByUnitID(unitId)
                                                   : std::nullopt;
    _storyId = row ? row->ID : 0;
    if (row) {
        const auto unit = UnitDataBase::GetUnitMetaData(row->TargetUnit);
        SetText(label_Ch.get(), AdventureUi::Format(qoLocalization::Get("Txt_Character_Story_Small_Banner_Title"),
                                                    unit ? qoLocalization::Get(unit->NameID) : std::string()));
        SetText(label_Name.get(), qoLocalization::Get(row->StoryTitle));
        _enableEnter = OwnsCharacter(*row);
        if (auto* banner = tex_Banner.get() ? tex_Banner->GetComponent<engine::ui::UISprite>() : nullptr) {
            banner->set_spriteName(row->SmallBanner);
            const float tone = _enableEnter ? 1.0f : 0.45f;
            banner->set_color({tone, tone, tone, 1.0f});
        }
    }
    Show(obj_Notice.get(), false);
}

void UIListItem_Storylist::SetSelect(bool select) {
    Show(toggle_Select.get(), select);
}

// Three outcomes, tested in this order: a sample only shows a notice, a row made for a unit leads
// to the story screen, and a row inside that screen becomes its selection.
void UIListItem_Storylist::OnClick_Select() {
    // The toast's own coming-soon text.
    if (_data && _data->IsSample()) return UINotice_Popup::SetActive(true, "");
    if (MoveStoryPopup) {
        // The unit screens close; the story screen opens on this story, normal mode, chapter 1.
        UIUnitListPopup::SetActive(false);
        UIChInfoShowPopup::SetActive(false);
        UIUnitList::SetActive(false);
        SocketManager* socket = Managers::CurrentSocket();
        if (!socket) return Debug::LogError("OnClick_Select: no socket manager; \"charStory:info\" not sent");
        // The screen is not opened here. The reply arrives at the "UIStorymodePopup.InitUI" call,
        // which opens it and selects the story.
        return CharStoryRequests::SendCharStoryInfo(*socket, _storyId, 1, true, false);
    }
    // Marks this row at once; the popup then goes over its rows and takes the mark off the one
    // chosen before.
    SetSelect(true);
    if (UIStorymodePopup* p = UIStorymodePopup::GetInst()) p->OnSelect_StoryList(this);
}

// ---- chapter row --------------------------------------------------------------------------------------

UIListItem_Storymode* UIListItem_Storymode::Make(const CharacterStageData& chapter, bool isClear, bool isLock,
                                                 GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_Storymode>() : nullptr;
    if (!row) return nullptr;
    row->Initialize(chapter, isClear, isLock);
    return row;
}

// Makes the rows that stand for no playable chapter: the question-mark row after the open chapter,
// or the coming-soon row at the end. Their _data stays null, so code that reads the chapter must
// test it first.
UIListItem_Storymode* UIListItem_Storymode::Make(bool isLock, bool isComplete, GameObject* parent) {
    GameObject* go = engine::Object::Instantiate(kTemplate, parent ? parent->transform() : nullptr);
    auto* row = go ? go->GetComponent<UIListItem_Storymode>() : nullptr;
    if (!row) return nullptr;
    if (isLock)
        row->InitializeLock();
    else if (isComplete)
        row->InitializeComplete();
    return row;
}

// The chapter is copied into a shared object because the caller walks a temporary list that is
// gone once the rows are built.
void UIListItem_Storymode::Initialize(const CharacterStageData& chapter, bool isClear, bool isLock) {
    _data = std::make_shared<CharacterStageData>(chapter);
    _isClear = isClear;
    // Both flags are set here, while InitializeLock sets just _isLockMark. The difference lets
    // OnClick_EnterStory tell a character that is not owned from an earlier chapter that is not
    // cleared.
    _isLockMark = _isLockElevateMessage = isLock;
    Fill(qoLocalization::Get(chapter.Chapter), qoLocalization::Get(chapter.ChapterTitle), isLock);
    Show(obj_Complete.get(), isClear && !isLock);
}

// Hides the title behind a question mark. _isLockElevateMessage stays unset, so pressing Enter on
// this row gives the need-clear toast.
void UIListItem_Storymode::InitializeLock() {
    _isLockMark = true;
    Fill("", qoLocalization::Get("Txt_Question_Mark"), true);
}

void UIListItem_Storymode::InitializeComplete() {
    _isCompleteMark = true;
    Fill(qoLocalization::Get("Txt_Coming_Soon"), "", false);
}

// Writes both looks each time, so SetSelect can swap them later without setting any text.
void UIListItem_Storymode::Fill(const std::string& chapter, const std::string& name, bool locked) {
    for (const StoryGo& label : {label_ChapterSelect, label_ChapterDeselect}) SetText(label.get(), chapter);
    for (const StoryGo& label : {label_NameSelect, label_NameDeselect}) SetText(label.get(), name);
    Show(obj_LockSelect.get(), locked);
    Show(obj_LockDeselect.get(), locked);
    Show(obj_Notice.get(), false);
}

void UIListItem_Storymode::SetSelect(bool select) {
    Show(toggle_Select.get(), select);
    // The look that goes with the selection: the other is hidden with its texts and lock mark.
    for (const auto& [look, on] : {std::pair{label_ChapterSelect, select}, std::pair{label_ChapterDeselect, !select}})
        if (GameObject* g = look.get(); g && g->transform()->parent())
            Show(g->transform()->parent()->gameObject(), on);
}

void UIListItem_Storymode::OnClick_Select() {
    SetSelect(true);
    if (UIStorymodePopup* p = UIStorymodePopup::GetInst()) p->OnSelect_StoryMode(this);
}

// ---- the screen ---------------------------------------------------------------------------------------

void UIStorymodePopup::InitUI(std::vector<StoryInfoPtr> stories) {
    // The popup must be active before GetInst is asked for it, and _data must be in place before
    // Initialize, which looks through it for an event and builds the list.
    SetActive(true);
    UIStorymodePopup* p = GetInst();
    if (!p) return;
    p->_data = std::move(stories);
    p->Initialize();
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::ChStory);
}

void UIStorymodePopup::OnStartAfter() {
    UIPopupBase_::OnStartAfter();
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// An event story earns the layout with the extra row only while it is in progress. One that is
// over or not yet begun leaves the single-list layout.
void UIStorymodePopup::Initialize() {
    const bool containEvent = std::any_of(_data.begin(), _data.end(),
                                          [](const auto& s) { return s && s->IsEvent() && s->IsProgress(); });
    Show(obj_Both.get(), containEvent);
    Show(obj_Sole.get(), !containEvent);
    SetStoryList(containEvent);
}

// Adds to the two totals it is given instead of setting them, so the caller must start them at 0.
// Costume stories count here when their costume is owned and their story row targets the given
// unit.
void UIStorymodePopup::SortCostumeStoryStageCount(int32_t targetUnit, int32_t& stageCount, int32_t& clearedCount) {
    for (const auto& c : _costumeData) {
        const auto row = c ? StoryRow(c->Id) : std::nullopt;
        if (!row || !OwnsCostume(c->UnitCondition) || row->TargetUnit != targetUnit) continue;
        const int32_t normal = static_cast<int32_t>(Chapters(c->NormalGroupId).size());
        const int32_t challenge = static_cast<int32_t>(Chapters(c->ChallengeGroupId).size());
        stageCount += normal + challenge;
        clearedCount += (normal > 0 ? c->NormalSeq : 0) + (challenge > 0 ? c->ChallengeSeq : 0);
        c->SubComplete = stageCount >= 1 && stageCount < clearedCount;
    }
}

// Sets the flags that SortStoryInfo and the rows' complete marks read, so it must run before the
// sort and before the rows are made. It also needs the costume stories already moved to
// _costumeData, because a story's Complete depends on them.
void UIStorymodePopup::ComputeFlags() {
    for (const auto& s : _data) {
        if (!s) continue;
        const auto row = StoryRow(s->Id);
        if (!row) {
            s->HaveCh = s->Complete = s->SubComplete = false;
            continue;
        }
        const bool owned = OwnsCharacter(*row);
        const int32_t normal = static_cast<int32_t>(Chapters(s->NormalGroupId).size());
        const int32_t challenge = static_cast<int32_t>(Chapters(s->ChallengeGroupId).size());
        // A mode without chapters adds neither a count nor a sequence, so its stored sequence
        // cannot tip the comparison. With 5 normal chapters and no challenge ones, NormalSeq 5
        // gives 5 < 5, not done, and NormalSeq 6 gives 5 < 6, done.
        const int32_t seqSum = (normal >= 1 ? s->NormalSeq : 0) + (challenge >= 1 ? s->ChallengeSeq : 0);
        int32_t costumeStages = 0;
        int32_t costumeCleared = 0;
        if (owned) SortCostumeStoryStageCount(row->TargetUnit, costumeStages, costumeCleared);
        const bool ownDone = normal + challenge > 0 && normal + challenge < seqSum;
        // A unit with no owned costume story has costumeStages 0 and passes, so its own chapters
        // alone decide Complete.
        const bool costumeDone = costumeStages == 0 || costumeStages < costumeCleared;
        s->HaveCh = owned;
        s->Complete = ownDone && costumeDone;
        s->SubComplete = ownDone;
    }
}

// Compares tuples in which the smaller value goes first, so an earlier field outweighs all later
// ones. For two plain stories that differ in the last two fields, owned and unfinished (0, 0)
// comes first, then unowned and unfinished (0, 1), then owned and finished (1, 0).
bool UIStorymodePopup::SortStoryInfo(const qoDB::CharacterStoryInfo& a, const qoDB::CharacterStoryInfo& b) const {
    auto key = [this](const qoDB::CharacterStoryInfo& s) {
        const auto row = StoryRow(s.Id);
        const bool tutorialUnit = row && sortNewUnitID > 0 && row->TargetUnit == sortNewUnitID;
        return std::make_tuple(s.isInfinityStory() ? 0 : 1, row ? 0 : 1, tutorialUnit ? 0 : 1, s.IsSample() ? 1 : 0,
                               s.Complete ? 1 : 0, s.HaveCh ? 0 : 1);
    };
    return key(a) < key(b);
}

// Splits _data into the event story, the costume stories and the rest, sorts the rest, builds its
// rows and makes the first selection. The steps depend on each other: splitting, then flags, then
// sorting, then rows.
void UIStorymodePopup::SetStoryList(bool containEvent) {
    _eventData.reset();
    if (containEvent) {
        auto it = std::find_if(_data.begin(), _data.end(), [](const auto& s) { return s && s->IsEvent() && s->IsProgress(); });
        // Without an event in progress the event stories stay in the list.
        if (it != _data.end()) {
            _eventData = *it;
            // Takes out all event stories, not just the one chosen for the event row, along with
            // any null entries.
            _data.erase(std::remove_if(_data.begin(), _data.end(), [](const auto& s) { return !s || s->IsEvent(); }),
                        _data.end());
        }
    }
    // A tutorial that asked for its unit's story finds it at the head of the list.
    sortNewUnitID = Tutorial::TutorialFunc::IsTutoUISetInfo(Tutorial::Tutorial_TargetUI::UIStoryMode_Popup,
                                                            Tutorial::Tutorial_SetUIType::Sort)
                        ? Tutorial::TutorialFunc::SetInfo->TargetValue
                        : 0;
    // Costume stories get no row of their own. They wait in _costumeData until SetCostumeStory
    // offers them as icons under the story of their unit.
    for (auto it = _data.begin(); it != _data.end();) {
        if (*it && (*it)->IsCostumeStory()) {
            _costumeData.push_back(*it);
            it = _data.erase(it);
        } else {
            ++it;
        }
    }
    ComputeFlags();
    // The comparator dereferences both pointers, so _data must hold no nulls by now; the reply
    // handler adds none. A stable sort keeps the reply's order among stories with equal keys.
    std::stable_sort(_data.begin(), _data.end(), [this](const auto& a, const auto& b) { return SortStoryInfo(*a, *b); });
    // Served once; a request for another screen stays for it.
    if (sortNewUnitID > 0) Tutorial::TutorialFunc::SetInfo.reset();

    GameObject* grid = (containEvent ? grid_NormalListBoth : grid_NormalListSole).get();
    AdventureUi::ClearChildren(grid);
    // The old rows went with the grid's children, so the references to them are dropped too before
    // new ones are added.
    _storyLists.clear();
    if (_eventData && obj_EventRow) {
        if (auto* row = obj_EventRow->GetComponent<UIListItem_Storylist>()) {
            // The event row belongs to the template's tree and is filled in place, not
            // instantiated like the rows of the grid.
            row->Initialize(_eventData);
            _eventStoryList = row;
        }
    }
    int i = 0;
    for (const auto& s : _data)
        if (auto* row = UIListItem_Storylist::Make(s, grid)) {
            // `i` moves on in the set_name line, and only for a row that was made, so a failed one
            // leaves no gap. The third row lands at y = -180 and is named Story_2.
            row->gameObject()->transform()->set_localPosition(Vector3(0, -90.0f * static_cast<float>(i), 0));
            row->gameObject()->set_name("Story_" + std::to_string(i++));
            _storyLists.push_back(engine::Ref<UIListItem_Storylist>(row));
        }
    // The event story takes the first selection when there is one, otherwise the head of the
    // sorted list. Normal mode and -1 open it at the player's current chapter.
    if (_eventStoryList)
        SelectStory(_eventStoryList.get(), true, -1);
    else if (!_storyLists.empty())
        SelectStory(_storyLists.front().get(), true, -1);
    CheckAllStageEnable_Reddot();
}

void UIStorymodePopup::CheckAllStageEnable_Reddot() {
    // Every story of an owned character done: the all-clear badges go.
    const bool allDone = std::all_of(_data.begin(), _data.end(), [](const StoryInfoPtr& s) {
        // Stories of characters the player does not own cannot hold the badges up. An empty list
        // also passes, because all_of is true for no elements.
        return !s || !s->HaveCh || s->Complete;
    });
    if (!allDone) return;
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::ChStory_AllStageClear, -1);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::ChStory_BannerAllStageClear, -1);
}

// Looks a story up by id, with the event row tried first since that story is not in _storyLists.
// An id without a row leaves the present selection alone.
void UIStorymodePopup::SelectStory(int32_t id, bool normal, int32_t afterSeq) {
    if (_eventStoryList && _eventStoryList->_data && _eventStoryList->_data->Id == id)
        return SelectStory(_eventStoryList.get(), normal, afterSeq);
    for (auto& row : _storyLists)
        if (row && row->_data && row->_data->Id == id) SelectStory(row.get(), normal, afterSeq);
}

// The row is stored and marked before its data is tested, so a null row clears the marks and
// leaves the story panel as it was. The costume icons come last because building them may select
// one and so replace the chapters shown just before.
void UIStorymodePopup::SelectStory(UIListItem_Storylist* row, bool isNormal, int32_t afterSeq) {
    _selectStoryList = row;
    _isNormal = isNormal;
    if (_eventStoryList) _eventStoryList->SetSelect(_eventStoryList.get() == row);
    for (auto& r : _storyLists)
        if (r) r->SetSelect(r.get() == row);
    if (!row || !row->_data) return;
    // Held in a local because SetCostumeStory destroys the icon rows, one of which may be where
    // this story came from. It cannot be null here: the guard above made sure that the list row
    // has data to fall back on.
    const StoryInfoPtr shown = ShownStory();
    SelectStory_Change(*shown, isNormal, afterSeq);
    SetCostumeStory(shown);
}

void UIStorymodePopup::SelectStory_Change(const qoDB::CharacterStoryInfo& story, bool isNormal, int32_t afterSeq) {
    SetSelectChapter(story, isNormal, afterSeq);
    SetSelectStory(story);
}

// A chosen costume icon outranks the list row it belongs to. The first icon carries the list story
// itself, so choosing it brings the plain story back.
StoryInfoPtr UIStorymodePopup::ShownStory() const {
    if (_selectCostumeStory && _selectCostumeStory->storyData) return _selectCostumeStory->storyData;
    return _selectStoryList ? _selectStoryList->_data : nullptr;
}

void UIStorymodePopup::SetSelectChapter(const qoDB::CharacterStoryInfo& s, bool isNormal, int32_t afterSeq) {
    const auto storyRow = StoryRow(s.Id);
    const int32_t group = isNormal ? s.NormalGroupId : s.ChallengeGroupId;
    const int32_t seq = isNormal ? s.NormalSeq : s.ChallengeSeq;
    // Infinity and event stories skip the character check. When this is false, SetChapter still
    // lists the reached chapters by name but puts a lock on each.
    const bool owned = s.isInfinityStory() ||
                       (storyRow && (storyRow->Type == EUtil::CharStoryDungeonType::Event || OwnsCharacter(*storyRow)));
    Show(obj_NormalType.get(), !s.isInfinityStory());
    Show(obj_InfinityType.get(), s.isInfinityStory());
    SetChapter(group, seq, afterSeq, owned);
}

// Rebuilds the row of icons for the story's unit. For a costume story it returns before touching
// anything, since the icons shown already include the one that was chosen.
void UIStorymodePopup::SetCostumeStory(const StoryInfoPtr& story) {
    const auto row = story ? StoryRow(story->Id) : std::nullopt;
    if (!row || story->IsCostumeStory()) return;
    // The old icons are destroyed at once, before new ones join the same grid, so the Reposition
    // at the end has the new ones to lay out.
    for (auto& r : _costumeStoryList)
        if (r) engine::Object::DestroyImmediate(r->gameObject());
    _costumeStoryList.clear();
    if (story->IsEvent()) return Show(obj_Costume.get(), false);
    std::vector<StoryInfoPtr> candidates;
    for (const auto& c : _costumeData) {
        const auto costume = c && CostumeDataBase::HasInstance() ? CostumeDataBase::I().GetCostumeData(c->UnitCondition)
                                                                  : std::nullopt;
        // The match runs through the costume's own UnitID: UnitCondition names the costume, and
        // the costume names the unit whose story it is offered under.
        if (costume && costume->UnitID == row->TargetUnit) candidates.push_back(c);
    }
    const bool isHave = OwnsCharacter(*row);
    Show(obj_Costume.get(), isHave && !candidates.empty());
    if (!isHave || candidates.empty()) return;
    for (const auto& c : candidates) {
        if (!OwnsCostume(c->UnitCondition)) continue;
        if (auto* item = MakeCostumeRow(costumeGrid.get())) {
            item->SetInfo(c);
            _costumeStoryList.emplace_back(item);
        }
    }
    if (!_costumeStoryList.empty()) {
        if (auto* own = MakeCostumeRow(costumeGrid.get())) {
            own->SetInfo(story);
            // The plain story's icon goes first in the grid and in the vector alike, so that index
            // 0 means the plain story and index 1 the first costume story in the selection below.
            own->transform()->SetAsFirstSibling();
            _costumeStoryList.insert(_costumeStoryList.begin(), engine::Ref<UIListItem_CostumeStory>(own));
        }
        // Past its own chapters the story opens on its first costume story.
        const bool ownDone = story->NormalSeq > static_cast<int32_t>(Chapters(story->NormalGroupId).size());
        SelectCostumeStory(_costumeStoryList[ownDone && _costumeStoryList.size() > 1 ? 1 : 0].get());
    }
    if (costumeGrid)
        if (auto* grid = costumeGrid->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

// Stores the choice first, so that ShownStory returns the costume story from here on. It shows
// normal mode at the current chapter, and a null row just clears the marks.
void UIStorymodePopup::SelectCostumeStory(UIListItem_CostumeStory* row) {
    _selectCostumeStory = row;
    for (auto& r : _costumeStoryList)
        if (r) r->SetSelect(r.get() == row);
    if (!row || !row->storyData) return;
    SelectStory_Change(*row->storyData, true, -1);
}


// Fills the story panel in three ways that part early: an infinity story sets its title and banner
// and stops, an event story stops after its banner, and the others go on to load a model.
void UIStorymodePopup::SetSelectStory(const qoDB::CharacterStoryInfo& story) {
    const auto row = StoryRow(story.Id);
    if (!row) return;
    // Cleared before the cases part, so a story that shows no model does not keep the previous
    // one's.
    AdventureUi::ClearChildren(tr_ChSpine.get());
    if (story.isInfinityStory()) {
        Show(obj_EnterCondition.get(), false);
        SetText(label_InfinityTitle.get(), qoLocalization::Get(row->StoryTitle));
        if (!row->BigBanner.empty()) SetText(tex_InfinityBgImg.get(), row->BigBanner);
        return;
    }
    // A costume story shows the costume's unit with the costume's icon and model.
    int32_t unit = row->TargetUnit;
    std::string icon, mesh;
    if (story.IsCostumeStory() && CostumeDataBase::HasInstance())
        if (const auto c = CostumeDataBase::I().GetCostumeData(story.UnitCondition)) {
            unit = c->UnitID;
            icon = c->Icon;
            mesh = c->MeshName;
        }
    const auto meta = UnitDataBase::GetUnitMetaData(unit);
    // The costume's icon and mesh win when they are given; an empty one falls back to the unit's
    // own. A plain story gets here with both empty and takes the unit's.
    if (icon.empty() && meta) icon = meta->Icon;
    if (mesh.empty() && meta) mesh = meta->MeshName;
    SetText(label_StoryCh.get(), AdventureUi::Format(qoLocalization::Get("Txt_Character_Story_Small_Banner_Title"),
                                                     qoLocalization::Get(meta ? meta->NameID : std::string())));
    SetText(label_StoryName.get(), qoLocalization::Get(row->StoryTitle));
    Show(label_StoryCh.get(), true);
    Show(label_StoryName.get(), true);
    Show(obj_EnterCondition.get(), true);
    const bool event = story.IsEvent();
    Show(obj_EnterConditionCharacter.get(), !event);
    Show(obj_NoEnterCondition.get(), event);
    Show(obj_PickCharacter.get(), event);
    if (!event) {
        AdventureUi::SetSprite(tex_EnterConditionCharacter.get(), icon + "_S");
        // One star for each step of UnitElevate, so 3 gives "***". The floor at 0 matters because
        // a negative number cast to size_t would ask for an enormous string.
        SetText(spr_EnterConditionGrade.get(), std::string(static_cast<size_t>(std::max(0, row->UnitElevate)), '*'));
    }
    if (event) {
        AdventureUi::SetSprite(tex_BgImg.get(), row->BigBanner);
        return;
    }
    AdventureUi::SetSprite(tex_Bg.get(), row->BigBanner);
    // The character's model, on the story layer.
    obj_Mesh.reset();
    isHave = story.IsCostumeStory() ? OwnsCostume(story.UnitCondition) : OwnsCharacter(*row);
    if (!mesh.empty() && tr_ChSpine) {
        // Without the model in the bundles a plain object of its name holds the character's place.
        GameObject* model = UnitAssets::LoadSkeletonUnit(mesh);
        if (!model) model = engine::GameObject::Create(mesh);
        model->transform()->SetParent(tr_ChSpine->transform(), false);
        model->transform()->set_localPosition(Vector3(0, 0, 0));
        model->transform()->set_localScale(Vector3::one());
        // Set before SetSpineColor, which reads obj_Mesh and does nothing while it is empty.
        obj_Mesh = model;
        SetSpineColor();
        CFunc::ChangeLayerAllChild(model, CFunc::PortraitLayer, true, true);
        UIFigureView::Show(model, 180.0f);
    }
    Show(tr_ChSpine.get(), true);
}

void UIStorymodePopup::SetSpineColor() {
    // Owned or not, the character is drawn in the standard tint.
    if (GameObject* model = obj_Mesh.get()) UnitModels::SetCharHaveColor(model);
}

// Lists the chapters up to currentSeq and then one closing row, counting on Chapters giving them
// in rising Seq. At sequence 3 of 5 chapters, 1 and 2 are cleared, 3 is open, one locked row
// follows and the loop ends. At sequence 6 all five are cleared and the coming-soon row closes the
// list.
void UIStorymodePopup::SetChapter(int32_t group, int32_t currentSeq, int32_t afterSeq, bool owned) {
    AdventureUi::ClearChildren(grid_Chapter.get());
    _storyModes.clear();
    _selectStoryMode.reset();
    // A caller may ask for a given chapter, and -1 means the current one. If the asked chapter
    // lies beyond a locked row, targetRow stays null and no chapter is selected.
    const int32_t target = afterSeq == -1 ? currentSeq : afterSeq;
    UIListItem_Storymode* targetRow = nullptr;
    bool locked = false;
    for (const auto& chapter : Chapters(group)) {
        UIListItem_Storymode* row = nullptr;
        if (chapter.Seq <= currentSeq) {
            // For an unowned character the chapter is made locked and not cleared, whatever its
            // sequence says.
            row = UIListItem_Storymode::Make(chapter, owned && chapter.Seq < currentSeq, !owned, grid_Chapter.get());
            if (row && chapter.Seq == target) targetRow = row;
        } else {
            row = UIListItem_Storymode::Make(true, false, grid_Chapter.get());
            locked = true;
        }
        if (row) {
            row->gameObject()->transform()->set_localPosition(
                Vector3(0, -70.0f * static_cast<float>(_storyModes.size()), 0));
            row->gameObject()->set_name("Chapter_" + std::to_string(_storyModes.size()));
            _storyModes.push_back(engine::Ref<UIListItem_Storymode>(row));
        }
        if (locked) break;
    }
    if (!locked) {
        if (auto* row = UIListItem_Storymode::Make(false, true, grid_Chapter.get())) {
            row->gameObject()->transform()->set_localPosition(
                Vector3(0, -70.0f * static_cast<float>(_storyModes.size()), 0));
            row->gameObject()->set_name("Chapter_" + std::to_string(_storyModes.size()));
            _storyModes.push_back(engine::Ref<UIListItem_Storymode>(row));
            // The coming-soon row is the selection only when no chapter has the target sequence.
            if (!targetRow) targetRow = row;
        }
    }
    // Back to the top before the selection, whose coroutine then scrolls down from there if the
    // row needs it.
    if (engine::ui::UIScrollView* sv = sv_Chapter.get()) sv->ResetPosition();
    if (targetRow) SelectChapter(targetRow, true);
}

// Gives the drag amount from 0 (top) to 1 (bottom). The first four rows need no scrolling and give
// 0. Index 4 of 10 gives 5 / 10 = 0.5, less 0.4, so 0.1. The last row gives exactly 1, which is
// not reduced, so the list goes to its end.
float UIStorymodePopup::ChapterScrollAmount(int32_t index, int32_t count) {
    if (index < 4 || count <= 0) return 0.0f;
    float x = static_cast<float>(index + 1) / static_cast<float>(count);
    if (x > 0.4f && x < 1.0f) x -= 0.4f;
    return x;
}

// Marks the chosen row, scrolls to it and shows its rewards. `init` is true when the list was just
// built and false for a click, so a click on one of the first four rows leaves the scroll position
// alone.
void UIStorymodePopup::SelectChapter(UIListItem_Storymode* row, bool init) {
    _selectStoryMode = row;
    int32_t index = -1;
    for (size_t i = 0; i < _storyModes.size(); ++i) {
        if (!_storyModes[i]) continue;
        _storyModes[i]->SetSelect(_storyModes[i].get() == row);
        if (_storyModes[i].get() == row) index = static_cast<int32_t>(i);
    }
    // A row far down the list is scrolled into view once the rows have their places.
    if (index >= 0 && (index > 3 || init) && sv_Chapter.get())
        StartCoroutine(ScrollChapters(ChapterScrollAmount(index, static_cast<int32_t>(_storyModes.size()))));
    // Emptied before the return below, so a locked or coming-soon row shows no rewards instead of
    // those of the row chosen before.
    AdventureUi::ClearChildren(grid_Rewards.get());
    if (!row || !row->_data || row->_isCompleteMark) return;
    // The chapter's rewards, marked received once it is cleared, after the running event drops.
    std::vector<AdventureUi::RewardLine> lines = AdventureUi::GroupLines(row->_data->RewardGroupId);
    if (row->_isClear)
        for (auto& line : lines) line.mark = "received";
    AdventureUi::ShowRewardLines(grid_Rewards.get(),
                                 AdventureUi::WithEventExtras(std::move(lines), EUtil::EventDropBattleType::ChStory));
}

void UIStorymodePopup::OnSelect_StoryList(UIListItem_Storylist* row) {
    // Without this, ShownStory would go on returning the costume story picked under the previous
    // row, and the new row's story would not appear.
    _selectCostumeStory = {};
    SelectStory(row, true, -1);
}

void UIStorymodePopup::OnSelect_StoryMode(UIListItem_Storymode* row) {
    SelectChapter(row, false);
}

// Waits for two frame ends so that the new rows are laid out before the view is moved. The scroll
// view is fetched after the waits, since it may be gone by then.
engine::Routine UIStorymodePopup::ScrollChapters(float amount) {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    if (engine::ui::UIScrollView* sv = sv_Chapter.get()) sv->SetDragAmount(0.0f, amount, false);
}

// Works on ShownStory, so a chosen costume story stays chosen when the mode changes. The chapters
// and the panel are rebuilt, while the list marks and the costume icons are left as they are.
void UIStorymodePopup::OnClick_NormalMode() {
    const StoryInfoPtr s = ShownStory();
    if (!s) return;
    SelectStory_Change(*s, true, -1);
}

void UIStorymodePopup::OnClick_ChallengeMode() {
    const StoryInfoPtr s = ShownStory();
    if (!s) return;
    SelectStory_Change(*s, false, -1);
}

// Checks from the chapter outward: is there a playable row, is the chapter open, may the story be
// entered, is its event running. After that a battle chapter leads to the formation screen, and
// any other kind is settled by a reward request.
void UIStorymodePopup::OnClick_EnterStory() {
    UIListItem_Storymode* chapterRow = _selectStoryMode.get();
    if (!chapterRow || chapterRow->_isCompleteMark) return Toast("Txt_Alarm_Need_Next_Update");
    // Must be tested before _isLockMark. A chapter of an unowned character has both flags set and
    // would otherwise be answered with the need-clear toast.
    if (chapterRow->_isLockElevateMessage) {
        // The animated notice, with no tutorial step to end.
        if (Tutorial::UIDialoguePopup* notice = Tutorial::UIDialoguePopup::Inst())
            notice->SetInfo(qoLocalization::Get("Txt_Alarm_Need_Character_Story_Elevate"), nullptr);
        return;
    }
    if (chapterRow->_isLockMark) return Toast("Txt_Alarm_Need_Clear_Story");
    if (!_selectStoryList || !_selectStoryList->_enableEnter) return Toast("Txt_Alarm_Need_Character_Story");
    const StoryInfoPtr shown = ShownStory();
    if (!shown) return;
    const auto& story = *shown;
    SocketManager* socket = Managers::CurrentSocket();
    // Sent before the event and battle checks, so a refused entry still clears the story's new
    // mark. A null socket is only logged here, because a battle chapter can go on without this
    // message.
    if (!story.isInfinityStory()) {
        if (socket)
            CharStoryRequests::SendCharStoryUnsetNew(*socket, story.Id);
        else
            Debug::LogError("UIStorymodePopup: no socket manager; \"charStory:unsetNew\" not sent");
    }
    if (story.IsEvent() && !story.IsProgress()) return Toast("Txt_Event_Story_None");
    const auto storyRow = StoryRow(story.Id);
    if (!storyRow || !chapterRow->_data) return;
    const CharacterStageData& chapter = *chapterRow->_data;
    if (chapter.RewardCondition == EUtil::RewardCondition::Battle) {
        // Takes its own copies of the chapter and story rows, so the battle start does not depend
        // on this screen's rows staying alive.
        auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
        extra->CharacterStageData = chapter;
        extra->CharacterStoryData = *storyRow;
        extra->StartCutScene = chapter.StartCutScene;
        extra->EndCutScene = chapter.EndCutScene;
        FormationEntry::OnFormation(EUtil::BattleSlotMode::OtherStory, 0, extra, 0);
        return;
    }
    if (!socket) return Debug::LogError("UIStorymodePopup: no socket manager; \"charStory:reward\" not sent");
    // The mode is read from the chapter's group and not from the screen's state: 1 when it is the
    // story's challenge group, 0 otherwise.
    const int32_t mode = chapter.GroupId == storyRow->ChallengeModeGroupId ? 1 : 0;
    CharStoryRequests::SendCharStoryReward(*socket, storyRow->ID, chapter.Seq, mode, chapter.GroupId,
                                           static_cast<int32_t>(chapter.RewardCondition));
}

// Moves the stored progress past a settled chapter and selects the story again to redraw it. The
// list rows were given the same info pointers that _data holds, so a change made here shows in the
// rows without rebuilding the list.
void UIStorymodePopup::ReInitialize(int32_t groupId, int32_t seq) {
    // The settled chapter's stories move past it in the mode whose group it belongs to.
    const auto advance = [groupId, seq](qoDB::CharacterStoryInfo& s) {
        bool matched = false;
        if (s.NormalGroupId == groupId) {
            // The max keeps progress from going back when an old chapter is settled again: at
            // sequence 5, settling chapter 2 gives max(5, 3) = 5, while settling chapter 5 gives
            // 6.
            s.NormalSeq = std::max(s.NormalSeq, seq + 1);
            matched = true;
        }
        if (s.ChallengeGroupId == groupId) {
            s.ChallengeSeq = std::max(s.ChallengeSeq, seq + 1);
            matched = true;
        }
        return matched;
    };
    if (_eventStoryList && _eventStoryList->_data) {
        advance(*_eventStoryList->_data);
        return SelectStory(_selectStoryList.get(), _isNormal, -1);
    }
    bool any = false;
    for (auto& s : _data)
        if (s && advance(*s)) any = true;
    // The costume stories are tried only when no listed story has the group.
    if (!any)
        for (auto& s : _costumeData)
            if (s) advance(*s);
    // -1 makes the selection land on the chapter that has just opened, or on the coming-soon row
    // after the last one.
    SelectStory(_selectStoryList.get(), _isNormal, -1);
}

// Hides the new badge on the selected list row and leaves the others. If a costume story is shown,
// this is still the row it was reached from.
void UIStorymodePopup::ReNewNotice() {
    if (_selectStoryList) Show(_selectStoryList->obj_NewNotice.get(), false);
}

void UIStorymodePopup::OnClick_Exit() {
    Close();
}

void UIStorymodePopup::OnClick_EnterConditionIcon() {
    // Takes the list row's story and not ShownStory, so the info popup shows the story's target
    // unit even while a costume story is selected.
    const StoryInfoPtr story = _selectStoryList ? _selectStoryList->_data : nullptr;
    const auto row = story ? StoryRow(story->Id) : std::nullopt;
    const auto unit = row ? UnitDataBase::GetUnitMetaData(row->TargetUnit) : std::nullopt;
    if (!unit) return;
    UIChInfoShowPopup::SetActive(true);
    if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
        popup->Initialize(*unit, {*unit}, false, EUtil::InfoPopupType::Dictionary, false, 0, ::GameMode::None, 1.0f, 1.0f);
}

// Closes the outdoor list and this screen before asking for the summon list. If there is no socket
// both stay closed and nothing is sent.
void UIStorymodePopup::OnClick_GetCh() {
    UIOutside::SetActive(false);
    Close();
    if (SocketManager* socket = LobbyNavigation::Socket()) EconomyRequests::SendGetSummonList(*socket, -1);
}

// Lets a costume row reach the screen without holding a pointer to it. False tells the caller that
// no story screen is active and nothing was selected.
bool SelectStorymodeCostumeStory(UIListItem_CostumeStory* row) {
    UIStorymodePopup* p = UIStorymodePopup::GetActive() ? UIStorymodePopup::GetInst() : nullptr;
    if (!p) return false;
    p->SelectCostumeStory(row);
    return true;
}

// Makes an empty row under the given grid; InitUnitStoryList must follow to give it a unit. If the
// row cannot be made, the reference holds null.
void MakeUnitStoryList(engine::Ref<UIListItem_Storylist>& into, engine::GameObject* grid) {
    into = engine::Ref<UIListItem_Storylist>(UIListItem_Storylist::Make(grid));
}

// Quietly does nothing for a null row, so a failed MakeUnitStoryList needs no check in between.
void InitUnitStoryList(const engine::Ref<UIListItem_Storylist>& row, int32_t unitId) {
    if (UIListItem_Storylist* list = row.get()) list->Initialize(unitId);
}
