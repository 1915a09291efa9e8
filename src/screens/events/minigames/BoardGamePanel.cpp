// The board game panel (110), its blocks, the ship question and the block information popup.
// The character, the die and the effects are named stand-ins with the clips the panel plays.
#include <algorithm>
#include <cmath>
#include <span>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "sound/SoundManager.h"
#include "flow/Managers.h"
#include "data/BoardEventTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/ItemTables.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/EventManager.h"
#include "state/StateLinks.h"
#include "data/StateServices.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Builds and runs a board game on a ring of blocks: a die is rolled, a character walks the blocks,
// and rewards pop up on the way. The builder functions make the widget trees and fill the fields
// that the panel's methods use later. A tap only sends a request; the server's record comes back
// through SetBlueMarbleEvent, SetBlueMarbleMove, SetBlueMarbleBonus or SetBlueMarbleRefresh. Move
// and bonus results start a coroutine that waits for the die, plays its show and ends in
// SetBlockStatus, which picks the roll button for the next turn. Block numbers in the records
// count from 1 while the panel's lists count from 0, so the code converts between them throughout.
// The season number ties requests and records together, and currentBlockSeq holds the block the
// character last settled on.
constexpr int32_t kModelLayer = 3;
constexpr const char* kBlockUp = "BlueMarble_BlockUp";
constexpr const char* kBlockDown = "BlueMarble_BlockDown";
constexpr const char* kBlockUpDown = "BlueMarble_BlockUpDown";
constexpr const char* kFinishClip = "BlueMarble_Finish";
constexpr int32_t kDiceFaces = 6;

// The clip carries just a name, a length and a wrap mode. The length matters even without any
// motion in it, because PlayDice adds up clip lengths to time the roll.
engine::AnimationClipPtr Clip(std::string name, float length, engine::WrapMode mode) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->wrapMode = mode;
    return clip;
}

// The place of a board position on a 6 x 6 ring, clockwise from the bottom left corner.
Vector3 RingPlace(int32_t position) {
    // Column and row each run from 0 to 5. Position 7 lies on the side column: c = 5, r = 2, which
    // gives x = 30 and y = -70.
    int32_t c = 0, r = 0;
    if (position < 6) {
        c = position;
    } else if (position < 11) {
        c = 5;
        r = position - 5;
    } else if (position < 16) {
        // The corner at position 10 belongs to the branch before, so this row starts one column
        // in. Position 12 gives c = 3 and r = 5, so x = -150 and y = 170.
        c = 15 - position;
        r = 5;
    } else {
        // Here c stays 0 and the row falls from 4 at position 16 to 1 at position 19, which ends
        // next to position 0. Position 17 gives x = -420 and y = 10.
        r = 20 - position;
    }
    return {-420.0f + 90.0f * static_cast<float>(c), -230.0f + 80.0f * static_cast<float>(r), 0};
}

// A built-in template of the category when there is one, else the category's asset.
GameObject* LoadPart(std::string_view category, std::string_view name, engine::Transform* parent) {
    // The key has the form "category/name", the same form the template registrations below use, so
    // LoadPart("listitem", "Dice") finds the template "listitem/Dice".
    const std::string builtIn = std::string(category) + "/" + std::string(name);
    GameObject* go = engine::Templates::Has(builtIn) ? engine::Templates::Instantiate(builtIn, parent)
                                                      : ResourceLoader::LoadInst(category, name);
    // Makes sure the part hangs under the wanted parent whichever way it was loaded. Passing false
    // keeps the local placement instead of the world one. The result may be null, and callers
    // check for that.
    if (go && parent && go->transform()->parent() != parent) go->transform()->SetParent(parent, false);
    return go;
}

// The panel's models are lit by the interface, not by the scene's light probes.
void NoLightProbes(GameObject& model) {
    for (engine::Renderer* r : model.GetComponentsInChildren<engine::Renderer>(true))
        if (r->skinned) r->lightProbeUsage = engine::LightProbeUsage::Off;
}

// Sets the layer on the node and, by recursion, on its whole subtree. A null node is accepted and
// ignored.
void SetLayer(engine::Transform* t, int32_t layer) {
    if (!t) return;
    t->gameObject()->set_layer(layer);
    for (int32_t i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i), layer);
}

// Moves a point towards a goal by at most step and lands exactly on the goal when it is nearer
// than that. From (0, 0, 0) to (3, 4, 0) with step 1 the length is 5, so the result is (0.6, 0.8,
// 0).
Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    // Returning here also keeps a zero length away from the division below.
    if (length <= step || length == 0.0f) return to;
    return from + d * (step / length);
}

// Updates the currency label of the event window if one is open, and does nothing otherwise, so
// the coroutines may call it at any moment.
void RefreshGemGold() {
    if (UIEvent* e = MiniGameKit::OpenEvents()) e->SetCurrentGemGoldLabel();
}

// Puts just the first reward of the list into the widget. With an empty list the widget keeps what
// it showed before, so callers that must not show an old reward test the list first.
EventRewardCom* FirstRewardIn(EventRewardCom* com, const std::vector<std::shared_ptr<qoDB::ItemInfo>>& rewards) {
    if (com && !rewards.empty()) com->SetReward(rewards.front(), 0);
    return com;
}

void BuildCharacter(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* anim = root.AddComponent<engine::Animation>();
    // SetMove finds these clips by the parts "_go" and "_idle" in their names, so a renamed clip
    // must keep those parts.
    anim->AddClip(Clip("Oru_Summer_go", 0.8f, engine::WrapMode::Loop));
    anim->AddClip(Clip("Oru_Summer_idle", 1.0f, engine::WrapMode::Loop));
    // The skinned flag is what NoLightProbes looks for when it switches the light probes off.
    GameObject::Create("Body", root.transform())->AddComponent<engine::Renderer>()->skinned = true;
}

void BuildDice(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* anim = root.AddComponent<engine::Animation>();
    // One pair of clips for each face, named Move_01 to Move_06 and Idle_01 to Idle_06. PlayDice
    // builds the same names from the number rolled, so both places must use the same pattern.
    for (int32_t n = 1; n <= kDiceFaces; ++n) {
        anim->AddClip(Clip(base::CsFormat::Format("Move_0{0}", n), 0.6f, engine::WrapMode::Once));
        // ClampForever holds the last frame, so the die keeps showing its face after the idle clip
        // has run out.
        anim->AddClip(Clip(base::CsFormat::Format("Idle_0{0}", n), 0.4f, engine::WrapMode::ClampForever));
    }
    GameObject::Create("Body", root.transform())->AddComponent<engine::Renderer>()->skinned = true;
}

void BuildBlock(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* b = LobbyUi::RowRoot<UIListItem_CollectionEvent_07>(root);
    b->blockTexure = Build::Texture(root, "blockTexure", 84, 74, 2);
    b->blockObjectTexture = Build::At(Build::Texture(root, "blockObjectTexture", 48, 48, 3), {0, 12, 0});
    b->tooltipPos = Build::At(Build::Child(root, "tooltipPos")->transform(), {0, 50, 0})->gameObject();
    // The icon and the count are children of this node, so showing or hiding it in Initialize
    // switches both together.
    b->rewardBlock = Hidden(Build::At(Build::Child(root, "rewardBlock")->transform(), {0, -20, 0})->gameObject());
    b->rewardIcon = Build::At(Build::Sprite(b->rewardBlock.get(), "rewardIcon", "", 28, 28, 4), {-16, 0, 0});
    b->rewardCount = Build::At(Build::OverPicture(Build::Label(b->rewardBlock.get(), "rewardCount", "", 14)), {14, 0, 0});
    b->rewardCount->set_depth(5);
    b->fxTeleport = Hidden(Build::Child(root, "fxTeleport"));
}

void BuildBoardPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type110>(root, {true, false});
    p->tBg = Build::At(Build::Texture(root, "tBg", 900, 540, 0), {0, -20, 0});
    GameObject* board = Build::Child(root, "tr_Board");
    // Builds two parallel lists, block anchors and character places, in which index i stands for
    // block number i + 1. The rest of the panel relies on both having the same order and length.
    for (int32_t i = 0; i < UIListItem_EventPackage_Type110::kBlocks; ++i) {
        const Vector3 at = RingPlace(i);
        GameObject* anchor = Build::At(Build::Child(board, "tr_BlockPos_" + std::to_string(i + 1))->transform(), at)->gameObject();
        auto* anim = anchor->AddComponent<engine::Animation>();
        // The anchor carries the animation, not the block inside it, so the clips stay usable when
        // SetBlueMarbleEvent destroys the block and loads another.
        for (const char* clip : {kBlockUp, kBlockDown, kBlockUpDown}) anim->AddClip(Clip(clip, 0.2f, engine::WrapMode::Once));
        p->tr_BlockPos.emplace_back(anchor->transform());
        p->ani_Block.emplace_back(anim);
        // The character's resting place is a sibling of the block anchor, 30 units higher, so the
        // block clips do not move a character standing there.
        GameObject* charPos = Build::At(Build::Child(board, "tr_CharPos_" + std::to_string(i + 1))->transform(),
                                        {at.x, at.y + 30.0f, 0})
                                  ->gameObject();
        p->tr_CharPos.emplace_back(charPos->transform());
    }
    // The die in the middle of the ring, its two backgrounds and the number rolled.
    p->diceBGNormal = Build::At(Build::Sprite(root, "diceBGNormal", "dice_bg", 160, 160, 1), {-195, -30, 0})->gameObject();
    // Lies exactly over the normal background. SetBlockStatus shows one of the two and hides the
    // other.
    p->diceBGBonus = Hidden(Build::At(Build::Sprite(root, "diceBGBonus", "dice_bg_bonus", 160, 160, 1), {-195, -30, 0})->gameObject());
    // The middle of the ring: columns run from x = -420 to 30 and rows from y = -230 to 170, whose
    // midpoints are -195 and -30.
    p->tr_DicePos = Build::At(Build::Child(root, "tr_DicePos")->transform(), {-195, -30, 0});
    p->diceResult = Hidden(Build::At(Build::Child(root, "diceResult")->transform(), {-195, 60, 0})->gameObject());
    p->diceResultNum = Build::Label(p->diceResult.get(), "diceResultNum", "", 30);
    p->fxShip = Hidden(Build::At(Build::Child(root, "fxShip")->transform(), {-195, -30, 0})->gameObject());
    // The reward pop-ups over the block reached, the start block and the course.
    p->directGet = Hidden(Build::Child(board, "directGet"));
    p->directGetReward = EventRewardCom::MakeIn(p->directGet.get(), "directGetReward");
    p->directStartGet = Hidden(Build::Child(board, "directStartGet"));
    p->directStartGetReward = EventRewardCom::MakeIn(p->directStartGet.get(), "directStartGetReward");
    // Each rises over its block, clear of the block's own reward; a passing show, not a button.
    for (EventRewardCom* pop : {p->directGetReward.get(), p->directStartGetReward.get()}) {
        pop->transform()->set_localPosition({0, 70, 0});
        pop->transform()->set_localScale({0.7f, 0.7f, 1});
        if (GameObject* icon = pop->itemObj.get())
            if (auto* box = icon->GetComponent<engine::BoxCollider>()) box->set_enabled(false);
    }
    p->directFinishGet = Hidden(Build::At(Build::Child(root, "directFinishGet")->transform(), {-195, 100, 0})->gameObject());
    p->directFinishGetReward = EventRewardCom::MakeIn(p->directFinishGet.get(), "directFinishGetReward");
    // The bonus block's hint and its reward pop-up.
    p->bonusTooltip = Hidden(Build::Child(board, "bonusTooltip"));
    p->bonusRewardIcon = Build::At(Build::Sprite(p->bonusTooltip.get(), "bonusRewardIcon", "", 32, 32, 6), {-20, 50, 0});
    p->bonusRewardAmount = Build::At(Build::Label(p->bonusTooltip.get(), "bonusRewardAmount", "", 16), {16, 50, 0});
    p->bonusTooltipMagnification =
        Build::At(Build::Sprite(p->bonusTooltip.get(), "bonusTooltipMagnification", "bonus_magnification", 40, 20, 6), {0, 75, 0})->gameObject();
    // A child of bonusTooltip, so it can be seen only while SetBlockStatus has left that hint
    // shown.
    p->bonusTooltipGet = Hidden(Build::At(Build::Child(p->bonusTooltip.get(), "bonusTooltipGet")->transform(), {0, 100, 0})->gameObject());
    p->bonusTooltipGetReward = EventRewardCom::MakeIn(p->bonusTooltipGet.get(), "bonusTooltipGetReward");
    // The counters, the next course reward and the buttons on the right.
    // The counters stand over the board's picture: edged dark, each after its caption.
    p->diceCount = Build::At(Build::OverPicture(Build::Label(root, "diceCount", "0", 18)), {250, 150, 0});
    Build::At(Build::OverPicture(Build::Label(root, "label_DiceCaption", qoLocalization::Get("Txt_BlueMarble_Dice_Count"), 16)),
              {190, 150, 0});
    Build::At(Build::Button(root, "btnDiceInfo", "?", p, &UIListItem_EventPackage_Type110::OnClick_DiceInfo, 44, 44, 3), {385, 150, 0});
    Build::At(Build::Button(root, "btnBuyTicket", "+", p, &UIListItem_EventPackage_Type110::OnClick_BuyTicket, 44, 44, 3), {330, 150, 0});
    p->finishCount = Build::At(Build::OverPicture(Build::Label(root, "finishCount", "0", 18)), {250, 110, 0});
    Build::At(Build::OverPicture(Build::Label(root, "label_FinishCaption", qoLocalization::Get("Txt_BlueMarble_Finish_Count"), 16)),
              {190, 110, 0});
    Build::At(Build::Button(root, "btnReward", qoLocalization::Get("Txt_Reward"), p, &UIListItem_EventPackage_Type110::OnClick_Reward, 120, 44, 3),
              {330, 110, 0});
    GameObject* finish = Build::At(Build::Child(root, "finishReward")->transform(), {300, 70, 0})->gameObject();
    p->finishRewardCount = Build::OverPicture(Build::Label(finish, "finishRewardCount", "", 16));
    // The reward's icon below its caption, clear of it.
    p->finishRewardPos = Build::At(Build::Child(finish, "finishRewardPos")->transform(), {0, -70, 0})->gameObject();
    auto* finishAnim = finish->AddComponent<engine::Animation>();
    finishAnim->AddClip(Clip(kFinishClip, 0.5f, engine::WrapMode::Once));
    // SetMove plays this animation without naming a clip, so the default clip must be set.
    finishAnim->defaultClip = kFinishClip;
    p->finishRewardAnim = finishAnim;
    Build::At(Build::Button(root, "btnBlockInfo", "i", p, &UIListItem_EventPackage_Type110::OnClick_BlockInfo, 44, 44, 3), {385, -30, 0});
    // The three roll buttons share one place. SetBlockStatus shows exactly one of them, and the
    // coroutines swap in btnRollDiceDis while a roll is being shown.
    p->btnRollDice = Build::At(Build::Button(root, "btnRollDice", qoLocalization::Get("Txt_Roll_Dice"), p,
                                             &UIListItem_EventPackage_Type110::OnClick_RollDice, 180, 60, 3),
                               {250, -100, 0})
                         ->gameObject();
    p->btnRollDiceDis = Hidden(Build::At(Build::Button(root, "btnRollDiceDis", qoLocalization::Get("Txt_Roll_Dice"), p,
                                                       &UIListItem_EventPackage_Type110::OnClick_RollDiceDis, 180, 60, 3),
                                         {250, -100, 0})
                                   ->gameObject());
    p->btnRollDiceBonus = Hidden(Build::At(Build::Button(root, "btnRollDiceBonus", qoLocalization::Get("Txt_Roll_Bonus"), p,
                                                         &UIListItem_EventPackage_Type110::OnClick_RollBonus, 180, 60, 3),
                                           {250, -100, 0})
                                     ->gameObject());
}

void BuildShipPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIBlueMarbleShipPopup>(root, 800);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 560, 300, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_BlueMarble_Ship_Title"), 26), frame.title);
    Build::At(Build::Label(root, "label_Desc", qoLocalization::Get("Txt_BlueMarble_Ship_Question"), 18, 480), {0, frame.bodyTop.y - 60, 0});
    Build::At(Build::Button(root, "btn_Move", qoLocalization::Get("Txt_Ship_Move"), p, &UIBlueMarbleShipPopup::OnClick_Move, 180, 56, 3),
              {-110, frame.bodyTop.y - 160, 0});
    Build::At(Build::Button(root, "btn_Stay", qoLocalization::Get("Txt_Ship_Stay"), p, &UIBlueMarbleShipPopup::OnClick_Stay, 180, 56, 3),
              {110, frame.bodyTop.y - 160, 0});
}

void BuildBlockInfoPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIBlueMarbleBlockInfoPopup>(root, 800);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 640, 420, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_BlueMarble_Block_Info"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIBlueMarbleBlockInfoPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 290, frame.title.y, 0});
    const char* lines[] = {"Txt_BlueMarble_Block_Start", "Txt_BlueMarble_Block_Reward", "Txt_BlueMarble_Block_Vacation",
                           "Txt_BlueMarble_Block_Ship"};
    // Lines are placed 70 apart from here down, so the four stand 50, 120, 190 and 260 below the
    // top of the body. A fifth line would need a taller frame than one that just fits these.
    float y = frame.bodyTop.y - 50;
    for (const char* key : lines) {
        // The localization key doubles as the node's name, which keeps the names distinct.
        Build::At(Build::Label(root, key, qoLocalization::Get(key), 16, 560), {0, y, 0});
        y -= 70;
    }
}

}  // namespace

// These registrations tie a key to a builder. LoadPart asks for the character, the die and the
// blocks by key and prefers a template registered here over an asset of the same name.
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type110, "listitem/ListItem_EventPackage_Type110", BuildBoardPanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_07, UIListItem_CollectionEvent_07::kTemplate, BuildBlock);
TOV_UI_BUILTIN_TEMPLATE(BoardCharacter, "character/Oru_Summer", BuildCharacter);
TOV_UI_BUILTIN_TEMPLATE(BoardDice, "listitem/Dice", BuildDice);
TOV_UI_POPUP_TEMPLATE(UIBlueMarbleShipPopup, BuildShipPopup);
TOV_UI_POPUP_TEMPLATE(UIBlueMarbleBlockInfoPopup, BuildBlockInfoPopup);

// ---- one block ----------------------------------------------------------------------------------------

void UIListItem_CollectionEvent_07::Initialize(const BlueMarbleBlockGroup& row) {
    // Fills the block from its table row. It runs again on the same object during a refresh, so
    // each optional part is switched both on and off according to the row, and nothing from the
    // earlier row stays visible.
    if (auto* t = blockTexure.get()) t->mainTexture = UI::LoadTexture("event", row.blockImage);
    const bool hasObject = !row.blockObjectIcon.empty();
    if (auto* t = blockObjectTexture.get()) {
        if (hasObject) t->mainTexture = UI::LoadTexture("event", row.blockObjectIcon);
        t->gameObject()->SetActive(hasObject);
    }
    Show(fxTeleport, row.blockType == BlueMarbleBlockGroup::BlockType::Ship);
    const bool hasReward = !row.blockRewardIcon.empty();
    // Without a reward icon the label and the sprite keep their old contents, which does not show
    // because the node around them is hidden below.
    if (hasReward) {
        SetText(rewardCount, CFunc::T(row.blockText));
        if (auto* s = rewardIcon.get()) s->set_spriteName(row.blockRewardIcon);
    }
    Show(rewardBlock, hasReward);
}

// ---- the panel ----------------------------------------------------------------------------------------

UIListItem_CollectionEvent_07* UIListItem_EventPackage_Type110::BlockAt(size_t position) const {
    // Takes a position counted from 0. The result is null when the position is past the end, the
    // anchor is gone or no block has been loaded there.
    if (position >= tr_BlockPos.size() || !tr_BlockPos[position].get()) return nullptr;
    // The true argument includes inactive objects, so the block is found even while the panel is
    // hidden.
    return tr_BlockPos[position]->GetComponentInChildren<UIListItem_CollectionEvent_07>(true);
}

// Stores the season before asking for the board, because the request carries it and
// SetBlueMarbleEvent drops records of another season. Without event data the season is 0. The
// board itself is filled in when the answer arrives.
void UIListItem_EventPackage_Type110::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    // If the panel was active, this runs OnDisable, which stops a walk or a bonus show still in
    // progress.
    gameObject()->SetActive(false);
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleInfo(*m, seasonId);
}

void UIListItem_EventPackage_Type110::SetDiceCount(int32_t n) {
    MiniGameKit::SetCoinLabel(diceCount.get(), n);
}

void UIListItem_EventPackage_Type110::SetFinishCount(int32_t n) {
    // Kept as a number besides the label, because OnClick_Reward compares it with the course
    // counts.
    fCount = n;
    SetText(finishCount, CFunc::T(n, true));
}

void UIListItem_EventPackage_Type110::MakeCharacter(int32_t blockSeq) {
    // Block numbers start at 1, so block 1 becomes index 0. A record with 0 or less is treated as
    // block 1. A number past the end finds no anchor, and the model is then loaded without a
    // parent.
    const size_t at = static_cast<size_t>(std::max(0, blockSeq - 1));
    engine::Transform* anchor = at < tr_CharPos.size() ? tr_CharPos[at].get() : nullptr;
    GameObject* model = LoadPart("character", "Oru_Summer", anchor);
    if (!model) return;
    model->set_name("Oru_Summer");
    model->transform()->set_localPosition(Vector3::zero());
    model->transform()->set_localEulerAngles({0, 90, -33});
    // SetMove flips the sign of the z scale to turn the character, so z goes between 160 and -160
    // while its size stays the same.
    model->transform()->set_localScale({160, 160, 160});
    model->AddComponent<UISetLayerIgnore>();
    characterAnim = model->GetComponentInChildren<engine::Animation>(true);
    SetLayer(model->transform(), kModelLayer);
    NoLightProbes(*model);
    // Set only once a model has been loaded. If loading failed, character_ stays empty and the
    // next board record tries again.
    character_ = model;
}

// Loads the die into the middle of the ring and keeps its animation for PlayDice. When the model
// cannot be loaded, diceAnim stays empty and rolls pass with no waiting time.
void UIListItem_EventPackage_Type110::MakeDice() {
    GameObject* model = LoadPart("listitem", "Dice", tr_DicePos.get());
    if (!model) return;
    model->set_name("Dice");
    model->transform()->set_localPosition(Vector3::zero());
    model->transform()->set_localRotation(engine::Quaternion::identity());
    model->transform()->set_localScale(Vector3::one());
    model->AddComponent<UISetLayerIgnore>();
    SetLayer(model->transform(), kModelLayer);
    NoLightProbes(*model);
    diceAnim = model->GetComponentInChildren<engine::Animation>(true);
}

void UIListItem_EventPackage_Type110::SetNextCourseReward(int32_t finished) {
    std::optional<BlueMarbleFinishGroup> row;
    if (BlueMarbleDataBase::HasInstance()) {
        // Looks for the row of the course being played now. With 3 courses finished that is row 4.
        row = BlueMarbleDataBase::I().GetBlueMarbleFinishGroupData(seasonId, finished + 1);
        // Past the end of the table the last row's reward is shown, while the caption still counts
        // on from the finished courses.
        if (!row) row = BlueMarbleDataBase::I().GetBlueMarbleLastFinishGroupData(seasonId);
    }
    if (!row) {
        SetText(finishRewardCount, "");
        // Hides the reward's node too, as clearing the text alone would leave the previous
        // reward's icon standing.
        Show(finishRewardPos, false);
        return;
    }
    SetText(finishRewardCount, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Complete_Course_Reward"), finished + 1));
    Show(finishRewardPos, true);
    if (GameObject* node = finishRewardPos.get()) UICommon::SetReward(node->transform(), row->rewardId, false, false, false);
}

// Brings the whole panel in line with a board record. With isRefresh the blocks already there are
// filled again; without it they are destroyed and loaded anew. The order matters: the character
// must stand on its block before SetBlockStatus runs, because the bonus hint takes its place from
// the character.
void UIListItem_EventPackage_Type110::SetBlueMarbleEvent(const SocketJSONObject::Ptr& record, bool isRefresh) {
    const qoDB::BlueMarbleEventInfo info(record);
    // A record of another season would overwrite this panel's board, so it is dropped before
    // anything changes.
    if (info.seasonId != seasonId) return;
    boardId = info.boardId;
    currentBlockSeq = info.blockSeq;
    SetDiceCount(info.diceCount);
    SetFinishCount(info.finishCount);
    // The walk moves the character; a board read while it stands (after the ship, or a purchase)
    // puts it on the record's block, which the ship may have changed.
    if (!character_.get()) {
        MakeCharacter(info.blockSeq);
    } else if (moveRoutine_.done()) {
        const size_t at = static_cast<size_t>(std::max(0, info.blockSeq - 1));
        if (at < tr_CharPos.size() && tr_CharPos[at].get()) {
            // Keeps the local placement, and the zero position then puts the character exactly on
            // the anchor.
            character_->transform()->SetParent(tr_CharPos[at].get(), false);
            character_->transform()->set_localPosition(Vector3::zero());
        }
    }
    if (!diceAnim.get()) MakeDice();
    // Kept as a member because SetMove later looks up the type of each block passed. Without the
    // table it is empty: no blocks are filled and no start block is recognised.
    blockGroup = BlueMarbleDataBase::HasInstance() ? BlueMarbleDataBase::I().GetBlueMarbleBlockGroupData(seasonId, boardId)
                                                   : std::vector<BlueMarbleBlockGroup>{};
    // The rows come in seq order, one a position: the row at index p - 1 is position p's.
    for (size_t p = 1; p <= tr_BlockPos.size(); ++p) {
        // A position is filled only if some row carries its number. Otherwise its anchor is left
        // as it is.
        const auto found = std::find_if(blockGroup.begin(), blockGroup.end(),
                                        [p](const BlueMarbleBlockGroup& r) { return r.seq == static_cast<int32_t>(p); });
        if (found == blockGroup.end() || p > blockGroup.size()) continue;
        const BlueMarbleBlockGroup& row = blockGroup[p - 1];
        engine::Transform* anchor = tr_BlockPos[p - 1].get();
        if (!anchor) continue;
        if (isRefresh) {
            // A position that has no block yet stays without one here, since a refresh fills
            // blocks but does not load them.
            if (UIListItem_CollectionEvent_07* block = BlockAt(p - 1)) block->Initialize(row);
            continue;
        }
        // Both loops count down. The second one takes children out of the list as it goes, so
        // counting up would skip every other child.
        for (int32_t i = anchor->childCount() - 1; i >= 0; --i) engine::Object::Destroy(anchor->GetChild(i)->gameObject());
        // A destroyed child lingers until the frame ends: the new block must not be found behind it.
        for (int32_t i = anchor->childCount() - 1; i >= 0; --i) anchor->GetChild(i)->SetParent(nullptr, false);
        GameObject* go = LoadPart("listitem", "ListItem_CollectionEvent_07", anchor);
        if (!go) continue;
        go->transform()->set_localPosition(Vector3::zero());
        go->transform()->set_localScale(Vector3::one());
        if (auto* block = go->GetComponent<UIListItem_CollectionEvent_07>()) block->Initialize(row);
        // On a full build the block under the character dips once to mark the current place. A
        // refresh leaves this out.
        if (static_cast<int32_t>(p) == currentBlockSeq) {
            const size_t index = static_cast<size_t>(found - blockGroup.begin());
            PlayBlock(index, kBlockUpDown);
        }
    }
    SetNextCourseReward(info.finishCount);
    Show(diceResult, false);
    SetBlockStatus(static_cast<int32_t>(info.status), info.diceCount, info.blockSeq);
    if (auto* t = tBg.get()) t->mainTexture = UI::LoadTexture("event", "Img_Cash_Collection_007");
}

// Takes a position counted from 0, unlike the block numbers in the records. A position past the
// end or an anchor without an animation is ignored.
void UIListItem_EventPackage_Type110::PlayBlock(size_t position, const char* clip) {
    if (position < ani_Block.size())
        if (engine::Animation* a = ani_Block[position].get()) a->Play(clip);
}

void UIListItem_EventPackage_Type110::SetBlockStatus(int32_t status, int32_t dice, int32_t blockSeq) {
    // Rejects numbers outside the three states before the cast. The buttons and the hint then stay
    // as they were, since nothing has been hidden yet.
    if (status < 0 || status > 2) return;
    // Hidden first for all three states, so only the bonus branch, once it has all it needs, can
    // bring the hint back.
    Show(bonusTooltip, false);
    switch (static_cast<BlockStatus>(status)) {
        case BlockStatus::MOVE:
            Show(diceBGNormal, true);
            Show(diceBGBonus, false);
            // This test and the next are opposites for whole numbers: with 0 dice the inactive
            // button shows, with 1 or more the active one, and never both.
            Show(btnRollDice, dice > 0);
            Show(btnRollDiceDis, dice < 1);
            Show(btnRollDiceBonus, false);
            break;
        case BlockStatus::BONUS: {
            Show(diceBGNormal, false);
            Show(diceBGBonus, true);
            Show(btnRollDice, false);
            Show(btnRollDiceDis, false);
            Show(btnRollDiceBonus, true);
            // The bonus button is already shown at this point, so the early exits below cost only
            // the hint, not the roll.
            if (!BlueMarbleDataBase::HasInstance()) break;
            const auto rows = BlueMarbleDataBase::I().GetBlueMarbleBlockGroupData(seasonId, boardId);
            // Searches by the block's number rather than using it as an index, so a missing row
            // leads to no hint instead of a wrong one.
            const auto row = std::find_if(rows.begin(), rows.end(), [blockSeq](const BlueMarbleBlockGroup& r) { return r.seq == blockSeq; });
            if (row == rows.end()) break;
            const auto items = ItemDataBase::HasInstance() ? ItemDataBase::I().GetItemData(row->rewardId) : std::vector<ItemData>{};
            if (items.empty()) break;  // a bonus block without items has no hint to show
            const ItemData& first = items.front();
            if (auto* s = bonusRewardIcon.get()) s->set_spriteName(UnitFormulas::GetItemSprite(first.ItemType, first.ItemID));
            SetText(bonusRewardAmount, CFunc::T(first.freeAmount, false));
            Show(bonusTooltipMagnification, true);
            // The hint is placed at the character's world position. Both SetBlueMarbleEvent and
            // SetMove therefore place the character before they set the status.
            if (GameObject* tip = bonusTooltip.get(); tip && character_.get())
                tip->transform()->set_position(character_->transform()->position());
            Show(bonusTooltip, true);
            break;
        }
        case BlockStatus::REFRESH: {
            Show(diceBGNormal, true);
            Show(diceBGBonus, false);
            // Rolling is blocked while the ship question is open. The answer's record leads back
            // here through SetBlueMarbleEvent and sets the buttons again.
            Show(btnRollDice, false);
            Show(btnRollDiceDis, true);
            Show(btnRollDiceBonus, false);
            // The popup may outlive the panel: its answers reach the panel only while it lives.
            const engine::Ref<UIListItem_EventPackage_Type110> self(this);
            if (UIBlueMarbleShipPopup* p = UIBlueMarbleShipPopup::Inst())
                p->Initialize([self] { if (auto* s = self.get()) s->Confirm_Refresh(); },
                              [self] { if (auto* s = self.get()) s->Cancel_Refresh(); });
            break;
        }
    }
}

// Sends true for moving with the ship, while Cancel_Refresh sends false for staying. Neither
// changes the board; that waits for a record to reach SetBlueMarbleRefresh.
void UIListItem_EventPackage_Type110::Confirm_Refresh() {
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleRefresh(*m, seasonId, true);
}

void UIListItem_EventPackage_Type110::Cancel_Refresh() {
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleRefresh(*m, seasonId, false);
}

void UIListItem_EventPackage_Type110::SetBlueMarbleRefresh(const SocketJSONObject::Ptr& record, bool isRefresh) {
    if (isRefresh) {
        // Switching the effect off and on again restarts it if it was still active from an earlier
        // trip.
        Show(fxShip, false);
        Show(fxShip, true);
    }
    // The true here is fixed: the blocks are refilled in place whether or not the character
    // travelled. This method's own isRefresh decides only about the effect.
    SetBlueMarbleEvent(record, true);
}

// The die's move clip, then its idle clip; the time both take.
void UIListItem_EventPackage_Type110::PlayDice(int32_t number, float& time) {
    const std::string move = base::CsFormat::Format("Move_0{0}", number);
    const std::string idle = base::CsFormat::Format("Idle_0{0}", number);
    // These are reset before the check for an animation, so that a missing die yields a time of 0
    // and DiceWait does not use values from the roll before.
    time = 0;
    diceIdle_.clear();
    diceMoveTime_ = 0;
    engine::Animation* a = diceAnim.get();
    if (!a) return;
    const auto moveClip = a->GetClip(move);
    const auto idleClip = a->GetClip(idle);
    diceMoveTime_ = moveClip ? moveClip->length : 0.0f;
    // With the built-in die this is 0.6 + 0.4 = 1.0 second. A missing clip counts as 0.
    time = diceMoveTime_ + (idleClip ? idleClip->length : 0.0f);
    if (SoundManager* sound = Managers::CurrentSound()) sound->PlaySound("SE_VFXR_Event_BlueMarble_01", UIHud_Lobby::SoundSource());
    // Stopping first makes the clip start from its beginning even when the same number is rolled
    // twice in a row.
    a->Stop();
    a->Play(move);
    // Remembered only if the clip exists, so DiceWait can test for an empty name instead of asking
    // the animation again.
    if (idleClip) diceIdle_ = idle;
}

engine::Routine UIListItem_EventPackage_Type110::DiceWait(float time) {
    // The idle clip is queued after the move clip.
    const float first = std::min(time, diceMoveTime_);
    // For a total of 1.0 and a move clip of 0.6 this waits 0.6, and the second wait takes the
    // other 0.4. The minimum above keeps that second wait from becoming negative.
    co_await engine::WaitForSeconds{first};
    // The animation is fetched again after the wait because the die may have been destroyed in the
    // meantime.
    if (engine::Animation* a = diceAnim.get(); a && !diceIdle_.empty()) a->Play(diceIdle_);
    co_await engine::WaitForSeconds{time - first};
}

// Starts the show for a roll the server has already decided. PlayDice comes first because it
// supplies the time that SetMove must wait before the character sets off.
void UIListItem_EventPackage_Type110::SetBlueMarbleMove(const SocketJSONObject::Ptr& move) {
    const qoDB::BlueMarbleMoveResult result(move);
    float time = 0;
    PlayDice(result.diceNum, time);
    // Two walks at once would both push the same character, so a walk still running is ended
    // before the new one starts.
    if (!moveRoutine_.done()) StopCoroutine(moveRoutine_);
    ++moves_;
    moveRoutine_ = StartCoroutine(SetMove(result, time));
}

// Works like SetBlueMarbleMove but with its own routine handle, as a bonus roll pays a reward
// without moving the character.
void UIListItem_EventPackage_Type110::SetBlueMarbleBonus(const SocketJSONObject::Ptr& bonus) {
    const qoDB::BlueMarbleBonusResult result(bonus);
    float time = 0;
    PlayDice(result.diceNum, time);
    if (!bonusRoutine_.done()) StopCoroutine(bonusRoutine_);
    bonusRoutine_ = StartCoroutine(SetBonusReward(result, time));
}

// Waits for the die, walks block by block, then shows the rewards and counters and sets the next
// state. The result is taken by value because the coroutine lives on after its caller has
// returned. Widgets are read again through their references after the waits, since they may be
// gone by then.
engine::Routine UIListItem_EventPackage_Type110::SetMove(qoDB::BlueMarbleMoveResult result, float time) {
    Show(btnRollDice, false);
    Show(btnRollDiceDis, true);
    Show(btnRollDiceBonus, false);
    std::string walkClip, idleClip;
    if (engine::Animation* a = characterAnim.get())
        for (const std::string& name : a->ClipNames()) {
            // The first clip whose name contains the part wins, so the search does not depend on
            // the model's own prefix.
            if (walkClip.empty() && name.find("_go") != std::string::npos) walkClip = name;
            if (idleClip.empty() && name.find("_idle") != std::string::npos) idleClip = name;
        }
    co_await DiceWait(time);

    if (engine::Animation* a = characterAnim.get()) a->Play(walkClip);
    Show(diceResult, true);
    SetText(diceResultNum, std::to_string(result.diceNum));
    const int32_t n = static_cast<int32_t>(tr_BlockPos.size());
    // Both count from 0: block number blockSeq has index blockSeq - 1, and its follower has index
    // blockSeq. The loop adds i to them for each step.
    int32_t from = result.blockSeq - 1, to = result.blockSeq;
    bool passStart = false;
    for (int32_t i = 0; n > 0 && i < result.diceNum; ++i) {
        // Each index wraps on its own when it reaches the end. With 20 blocks, a start on block 18
        // and a roll of 4, the goals are indexes 18, 19, 0 and 1, so the walk ends on block 2.
        if (from + i >= n) from -= n;
        if (to + i >= n) to -= n;
        // A block the board does not have (a record past its end) is not walked to.
        if (to + i < 0 || to + i >= n) continue;
        // The starting block serves only to find the direction, so it may be null; the character
        // then faces the default way.
        engine::Transform* fromPos = from + i >= 0 && from + i < n ? tr_BlockPos[static_cast<size_t>(from + i)].get() : nullptr;
        engine::Transform* toPos = tr_BlockPos[static_cast<size_t>(to + i)].get();
        if (!toPos) continue;
        // The character faces along the move.
        if (GameObject* c = character_.get()) {
            Vector3 s = c->transform()->localScale();
            // Compares world x alone. A step straight up or down has equal x and counts as not
            // leftwards. Taking the absolute value first keeps the sign right however many times
            // it has been flipped.
            const bool leftwards = fromPos && fromPos->position().x > toPos->position().x;
            s.z = leftwards ? -std::fabs(s.z) : std::fabs(s.z);
            c->transform()->set_localScale(s);
        }
        const size_t place = static_cast<size_t>(to + i);
        // The place is an index into blockGroup, which may be shorter than the ring or empty, so
        // its size is checked before the row is read.
        if (place < blockGroup.size() && blockGroup[place].blockType == BlueMarbleBlockGroup::BlockType::Start) {
            passStart = true;
            if (!result.finishRewards.empty()) {
                // Hiding, filling and showing again makes the pop-up start anew even if it is
                // still open from an earlier course.
                Show(directStartGet, false);
                if (GameObject* g = directStartGet.get()) g->transform()->set_position(toPos->position());
                FirstRewardIn(directStartGetReward.get(), result.finishRewards);
                Show(directStartGet, true);
                Show(directFinishGet, false);
                FirstRewardIn(directFinishGetReward.get(), result.finishRewards);
                Show(directFinishGet, true);
                RefreshGemGold();
            }
        }
        // On the first step the block being left springs up. currentBlockSeq still holds the old
        // block here because it is updated only after the walk.
        if (i == 0) PlayBlock(static_cast<size_t>(std::max(0, currentBlockSeq - 1)), kBlockUp);
        // nextSeq counts from 1, hence the + 1. In a walk to block 2, index 1 matches and that
        // block goes down and up again, while the blocks passed before it play the down clip.
        PlayBlock(place, result.nextSeq == to + i + 1 ? kBlockUpDown : kBlockDown);
        // Waits until the character has reached this block, so the steps run one after another.
        co_await MoveChar(toPos->position());
    }

    if (engine::Animation* a = characterAnim.get()) a->Play(idleClip);
    const size_t next = static_cast<size_t>(std::max(0, result.nextSeq - 1));
    if (GameObject* c = character_.get(); c && next < tr_CharPos.size() && tr_CharPos[next].get()) {
        // The walk aimed at the block anchors. This moves the character to its resting place above
        // the final block, and also puts it right if steps were skipped on the way.
        c->transform()->SetParent(tr_CharPos[next].get(), false);
        c->transform()->set_localPosition(Vector3::zero());
    }
    if (!result.blockRewards.empty()) {
        Show(directGet, false);
        // Uses the block the character stopped on. If that block is not on the board, the pop-up
        // keeps its previous place but is still shown.
        if (GameObject* g = directGet.get(); g && next < tr_BlockPos.size() && tr_BlockPos[next].get())
            g->transform()->set_position(tr_BlockPos[next]->position());
        FirstRewardIn(directGetReward.get(), result.blockRewards);
        Show(directGet, true);
        RefreshGemGold();
    }
    // The walk's reward popups wait in the lobby's step queue until the character stops.
    if (EventManager* events = qoDB::StateLinks::Events()) {
        const CustomEventActiveSceneType kinds[] = {CustomEventActiveSceneType::Custom};
        if (events->ContainEvent(std::span<const CustomEventActiveSceneType>(kinds))) {
            co_await engine::WaitForSeconds{0.5f};
            // The event manager is fetched again because it may have gone during the half second
            // of waiting.
            if (EventManager* again = qoDB::StateLinks::Events()) again->StartEvent(false, CustomEventActiveSceneType::Custom);
        }
    }
    Show(diceResult, false);
    // The counters hold their old numbers during the walk and change together here, along with the
    // current block.
    SetDiceCount(result.diceCount);
    SetFinishCount(result.finishCount);
    currentBlockSeq = result.nextSeq;
    if (passStart) {
        if (engine::Animation* a = finishRewardAnim.get()) {
            // Restarts the course reward's animation from the beginning; Play without a name uses
            // the default clip set in the builder.
            a->Stop();
            a->Play();
        }
        // The reward is exchanged 0.15 seconds into the animation, while the built-in clip of 0.5
        // seconds is still running. Without a pass over the start there is no wait.
        co_await engine::WaitForSeconds{0.15f};
    }
    SetNextCourseReward(result.finishCount);
    RefreshGemGold();
    // Comes last because it needs the character in its final place for the bonus hint, and because
    // it may open the ship question or give the roll button back.
    SetBlockStatus(static_cast<int32_t>(result.status), result.diceCount, result.nextSeq);
}

engine::Routine UIListItem_EventPackage_Type110::MoveChar(Vector3 goal) {
    for (;;) {
        // Looked up again on every frame, so the walk ends quietly if the character is destroyed
        // on the way.
        GameObject* c = character_.get();
        if (!c) co_return;
        if (Vector3::Distance(c->transform()->position(), goal) <= 0.01f) break;
        // One world unit a second.
        c->transform()->set_position(MoveTowards(c->transform()->position(), goal, engine::Time::deltaTime()));
        co_await engine::NextFrame{};
    }
    // The loop stops within 0.01 of the goal, so this removes the remainder and it cannot add up
    // over several blocks.
    if (GameObject* c = character_.get()) c->transform()->set_position(goal);
}

// The bonus roll's rewards are already the player's (the reply handler checked them for new
// units and skills); the panel shows them once the die has stopped.
engine::Routine UIListItem_EventPackage_Type110::SetBonusReward(qoDB::BlueMarbleBonusResult result, float time) {
    Show(btnRollDice, false);
    Show(btnRollDiceDis, true);
    Show(btnRollDiceBonus, false);
    co_await DiceWait(time);
    RefreshGemGold();
    ContentRequests::HudCurrency();
    SetDiceCount(result.diceCount);
    Show(bonusTooltipGet, true);
    FirstRewardIn(bonusTooltipGetReward.get(), result.bonusRewards);
    // The hint showed the block's basic amount from the item table. It now changes to the amount
    // the roll actually paid.
    if (!result.bonusRewards.empty()) SetText(bonusRewardAmount, CFunc::T(result.bonusRewards.front()->FreeAmount, false));
    // Hidden because the amount beside it is now the final one. SetBlockStatus shows it again at
    // the next bonus block.
    Show(bonusTooltipMagnification, false);
    co_await engine::WaitForSeconds{1.0f};
    Show(bonusTooltipGet, false);
    // Uses currentBlockSeq because a bonus roll leaves the character where it is.
    SetBlockStatus(static_cast<int32_t>(result.status), result.diceCount, currentBlockSeq);
}

// Ends both shows when the panel is hidden. A walk cut short does not reach its closing steps, so
// the counters, the buttons and currentBlockSeq stay as they were until another board record
// arrives.
void UIListItem_EventPackage_Type110::OnDisable() {
    if (!moveRoutine_.done()) StopCoroutine(moveRoutine_);
    if (!bonusRoutine_.done()) StopCoroutine(bonusRoutine_);
    moveRoutine_ = {};
    bonusRoutine_ = {};
    // The stopped coroutines can no longer refresh the currency labels, so it is done here.
    RefreshGemGold();
    ContentRequests::HudCurrency();
}

void UIListItem_EventPackage_Type110::OnClick_RollDice() {
    // A tap during a walk is dropped before CheckDate is called. After that only the request goes
    // out; the die starts to roll when the result reaches SetBlueMarbleMove.
    if (Walking() || !CheckDate()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleMove(*m, seasonId);
}

// The button shown when rolling is not possible takes the tap and does nothing with it.
void UIListItem_EventPackage_Type110::OnClick_RollDiceDis() {}

void UIListItem_EventPackage_Type110::OnClick_RollBonus() {
    if (Walking()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBlueMarbleBonus(*m, seasonId);
}

void UIListItem_EventPackage_Type110::OnClick_DiceInfo() {
    if (!CollectExchangeDataBase::HasInstance()) return;
    const auto currencies = CollectExchangeDataBase::I().GetEventCurrency(seasonId);
    // Covers a season without a currency row, since the code below reads the first entry.
    if (currencies.empty()) return Debug::LogWarning("the board game has no event currency for season " + std::to_string(seasonId));
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::Currency), currencies.front().value);
}

void UIListItem_EventPackage_Type110::OnClick_BlockInfo() {
    UIBlueMarbleBlockInfoPopup::Inst();
}

// Lists the course rewards and picks one to feature. Among rows with stageColor 1 it takes the
// highest count; among those with stageColor 2 it takes the last in table order. With rows 5 and
// 10 of colour 1 and row 11 of colour 2, a player with 7 courses sees the row for 10 and one with
// 12 sees the row for 11.
void UIListItem_EventPackage_Type110::OnClick_Reward() {
    if (!BlueMarbleDataBase::HasInstance()) return;
    const auto rows = BlueMarbleDataBase::I().GetBlueMarbleFinishGroupData(seasonId);
    std::vector<EventRewardList> entries;
    size_t a = 0, b = 0;
    int32_t bestCount = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // One entry is added for each row in the same order, so an index into rows is also valid
        // for entries.
        entries.push_back({qoLocalization::FormatOrText(qoLocalization::Get("Txt_Popup_Complete_Course_Count"), r.count), r.rewardId,
                           r.stageColor});
        if (r.stageColor == 1 && r.count > bestCount) {
            bestCount = r.count;
            a = i;
        }
        if (r.stageColor == 2) b = i;
    }
    UIEventRewardListPopup* p = UIEventRewardListPopup::Inst();
    if (!p) return;
    p->Initialize(entries, qoLocalization::Get("Txt_Popup_Complete_Course_Reward_List"));
    // With no entries, index 0 would already be out of range below.
    if (entries.empty()) return;
    // The next big course while it is ahead, else the last repeating one.
    const size_t best = bestCount >= 0 && fCount < rows[a].count ? a : b;
    p->InitializeBest(entries[best].Title, entries[best].RewardId, entries[best].StageColor);
}

void UIListItem_EventPackage_Type110::OnClick_BuyTicket() {
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendEventCurrencyList(*m);
}

// Finds the shop entry of a season. If several match, the last one wins. The result is null when
// the data is missing, is not an array or has no match.
SocketJSONObject::Ptr UIListItem_EventPackage_Type110::TicketEntry(const SocketJSONObject::Ptr& shopDatas, int32_t season) {
    SocketJSONObject::Ptr found;
    if (!shopDatas || !shopDatas->IsArray()) return found;
    for (const auto& e : shopDatas->list())
        if (e && e->GetFieldInt("seasonId", 0) == season) found = e;
    return found;
}

void UIListItem_EventPackage_Type110::OnAfter_BuyTicket(const SocketJSONObject::Ptr& shopDatas) {
    const SocketJSONObject::Ptr entry = TicketEntry(shopDatas, seasonId);
    if (!entry || !ItemListDatabase::HasInstance()) return;
    const int32_t currency = entry->GetFieldInt("currencyId", 0);
    const int32_t bought = entry->GetFieldInt("buyCount", 0);
    const auto shop = ItemListDatabase::I().GetEventCurrencyShopData(seasonId, currency);
    if (!shop) return Debug::LogWarning("the dice shop has no row for season " + std::to_string(seasonId));
    // Stops here at the limit, because the slider below would have nothing left to offer.
    if (bought >= shop->buyLimit) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NONE, qoLocalization::Get("Lab_Buy_Limit"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    // The season is copied to a local so that the callback holds two plain numbers and not the
    // panel, which may be gone by the time the player confirms.
    const int32_t season = seasonId;
    UISliderBuyPopup::InitUI(
        [season, currency](int32_t count) {
            if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendEventCurrencyBuy(*m, season, currency, count);
        },
        qoLocalization::Get("Txt_Ticket_Recharge"), qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"), EUtil::CurrencyType::Gem,
        shop->buyLimit - bought, bought, SliderBuyType::EventCurrency, {shop->costValue});
}

// ---- the popups ---------------------------------------------------------------------------------------

void UIBlueMarbleShipPopup::Initialize(std::function<void()> onMove, std::function<void()> onStay) {
    // Replaces both callbacks, so a popup that is already open takes over the answers for the
    // latest question.
    callback_Move = std::move(onMove);
    callback_Stay = std::move(onStay);
}

void UIBlueMarbleShipPopup::OnClick_Move() {
    // Cleared before the call: a second tap while the popup closes sends nothing.
    if (auto call = std::exchange(callback_Move, nullptr)) call();
    Close();
}

void UIBlueMarbleShipPopup::OnClick_Stay() {
    // The exchange empties the callback before it runs, as in OnClick_Move, and an empty one is
    // skipped, so the popup also closes without a handler.
    if (auto call = std::exchange(callback_Stay, nullptr)) call();
    Close();
}

void UIBlueMarbleBlockInfoPopup::OnClick_Exit() {
    Close();
}
