// The small parts of the world map and the story replay map: the chapter object placed on the
// map, the season object, the normal and hard stage rows, the hard mode's star-reward bar and the
// stage lock popup. Each only shows state; the rules are the visibility rules of each Set step.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class StoryPvEData;
class StoryPvEHardData;
struct UserContentsOpenData;
namespace qoDB {
class ItemInfo;
class StoryHardInfoData;
class StoryHardInfoStageData;
}  // namespace qoDB

using engine::GameObject;
using GoRef = engine::Ref<engine::GameObject>;

// The chapter's direction point: while its direction clip plays it travels from the chapter
// towards the next chapter on the map, and it holds the end once the clip has played.
class WorldMap_DirectionPath : public engine::MonoBehaviour {
public:
    static constexpr const char* kClip = "Ani_Direction";
    static constexpr float kClipLength = 2.0f;
    engine::Vector3 from, to;

    // Gives the node its direction clip (the default one) and its path.
    static WorldMap_DirectionPath* Attach(GameObject* node, const engine::Vector3& offset);
    void Update() override;

private:
    bool played_ = false;
};

// A chapter (kingdom) on the map.
class WorldMap_Chapter : public engine::MonoBehaviour {
public:
    int32_t chapter = 0;
    std::string titleTextKey;
    GoRef obj_Select, tex_Active, obj_Disable, obj_Title, uIListItem_Item, label_ChapterName, label_Chapter, btn_StageInfo,
        btn_Reward, obj_GetReward, obj_Pos, ani_Direction;
    bool isOpen = false;
    bool isReceieved = false;
    bool isPossibleReward = false;
    std::string activeImage;  // the title art shown by tex_Active
    int32_t rewardGroup = -1;  // the chapter-finish reward shown by the icon

    int32_t Chapter() const { return chapter; }
    const std::string& TitleTextKey() const { return titleTextKey; }
    void InitChapter(int32_t currentIndex, bool isNormal);
    void SetOpenObject(bool isNormal);
    void SetChapterName();
    void SetReceievedReward(bool isNormal);
    void SetSelect(bool enable);
    void OnClick_StageInfo();
    void OnClick_Reward();
};

// One season's map.
class WorldMap_Season : public engine::MonoBehaviour {
public:
    GoRef decoNormal, decoHard;
    // The season's map pieces: each texture shows its image of the mode ("<mapName>_Normal", "_Hard").
    struct MapBG {
        std::string mapName;
        engine::Ref<engine::ui::UITexture> tex_Map;
    };
    std::vector<MapBG> mapList;
    std::vector<std::string> shownMaps;  // the map pieces' images, per mode
    void InitSeason(bool isNormal);
};

// A stage row of the normal and story maps.
class UIListItem_WorldMapStage : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_WorldMapStage";
    GoRef button, label_StageNum, obj_Pos, tex_SDChar, obj_CharFx, obj_LineLeft, obj_LineRight,
        obj_LineLeftComplete, obj_LineLeftNotyet, obj_LineLeftSweep, obj_LineRightComplete, obj_LineRightNotyet,
        obj_LineRightSweep, obj_Normal, obj_Clear, obj_UnClear, obj_Sweep, obj_Boss, obj_BossClear,
        obj_BossUnClear, obj_BossSweep, obj_Select;
    std::shared_ptr<const StoryPvEData> storyPveData;
    bool isClear = false;

    // A row under parent, its button calling onClick with the row.
    static UIListItem_WorldMapStage* Make(GameObject* parent, const std::string& name);
    const std::shared_ptr<const StoryPvEData>& StoryPveData() const { return storyPveData; }
    GameObject* CharFx() const { return obj_CharFx.get(); }
    void SetInfo(const std::shared_ptr<const StoryPvEData>& data, int32_t index, int32_t lastStageId,
                 int32_t selectStageId);
    void SetClear(bool clear, bool isFlag, bool isStory);
    void SetLine(int32_t index, int32_t lastStageId);
    void SetSelect(bool select);
};

// A stage row of hard mode.
class UIListItem_WorldMapStage_Hard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_WorldMapStage_Hard";
    GoRef button, label_StageNum, obj_Pos, tex_SDChar, obj_CharFx, obj_LineLeft, obj_LineRight,
        obj_LineLeftComplete, obj_LineLeftNotyet, obj_LineLeftSweep, obj_LineRightComplete, obj_LineRightNotyet,
        obj_LineRightSweep, obj_Clear, obj_UnClear, obj_Sweep, obj_Select, obj_SelectArrow, obj_SelectEffect,
        obj_Reward, tr_RewardItem, obj_Star;
    std::vector<GoRef> obj_Stars;
    std::shared_ptr<const StoryPvEHardData> storyPveData;
    bool isSpecialReward = false;
    bool rewardGreyed = false;  // the special reward icon is greyed with the confirm mark

    static UIListItem_WorldMapStage_Hard* Make(GameObject* parent, const std::string& name);
    void SetInfo(const std::shared_ptr<const StoryPvEHardData>& data);
    void SetStar(bool isOpen, int32_t starCount);
    void SetClear(bool clear, bool isSweep);
    void SetSelect(bool select);
    void SetReward(const qoDB::StoryHardInfoStageData& stage);
    void SetLine(int32_t index, int32_t lastStageId, bool isCurSweepPossible);
};

// The chapter-change item of the chapter-clear presentation: the new chapter's title, its reward
// and a point that follows the chapter's direction. The reward's button, pressed by the player,
// ends the reward with EndPlayingReward; the world map waits for it at most 10 s.
class UIListItem_WorldMapChange : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_WorldMapChange";
    GoRef ActionFinish, ChapterOpenTitle, RewardItem, Direction, btn_Reward, obj_Window;
    bool isPlayingReward = false;

    static UIListItem_WorldMapChange* Make(GameObject* parent);
    bool IsPlayingReward() const { return isPlayingReward; }
    void Initialize(const engine::Vector3& directionPos, const std::shared_ptr<qoDB::ItemInfo>& itemInfo,
                    const std::string& title);
    void PlayActionFinish();
    void EndPlayingReward() { isPlayingReward = false; }
    // true shows the item; false hides and destroys it.
    void SetActive(bool isActive);
    // The reward's own button ends its presentation and gives way to the direction.
    void OnClick_Reward();
};

// The hard mode's star-reward bar.
class WorldMap_HardModeReward : public engine::MonoBehaviour {
public:
    struct RewardItem {
        GoRef label_Num;
        GoRef tr_Reward;
        GoRef obj_Received;  // the icon's received mark
        GoRef obj_Notice;    // the icon's notice mark; pressing the icon claims
        int32_t seq = 0;
        int32_t kingdom = 0;
    };
    GoRef label_StarCount;
    std::vector<RewardItem> rewardItems;
    std::vector<float> sliderValues{0.34f, 0.67f, 1.0f};
    float sliderValue = 0.0f;  // slider_HardReward's value
    engine::Ref<engine::ui::UIProgressBar> slider_HardReward;

    void Initialize(const qoDB::StoryHardInfoData& record);
    void ClickEnterItem(int32_t kingdom, int32_t seq);
    void OnClick_Reward(GameObject* pressed);
};

// A small popup that says which stage opens a content.
class UIStageLock : public UIPopupBase<UIStageLock> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStageLock"};
    engine::Ref<engine::ui::UILabel> label_Desc;
    static void Init(const UserContentsOpenData& data);
    void Initialize(const UserContentsOpenData& data);
    void OnClick_Exit();
};
