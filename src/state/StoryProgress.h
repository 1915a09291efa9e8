// Where the player stands in the main story: the stage labels of the story rows and the three
// chapter-end tests the world map, its chapter-clear presentation and the lobby read
// (CFunc.IsNextChapterDirection, IsLastChapterStory, IsLastChapterStoryClear; kept here, next to
// their readers, rather than in CFunc.h). They read the player state and the story table only.
#pragma once

#include <cstdint>
#include <string>

namespace StoryProgress {

// The stage number of a story id: the integer value of its decimal text from the sixth
// character on (1120063 gives 63); 0 when the id is shorter or that text is no number.
int32_t StageNumber(int32_t stageId);
// The id's decimal text from the sixth character on, kept as text (1010003 gives "03").
std::string StageNumberText(int32_t stageId);
// "{kingdom}-{stage number}", as a stage row shows it: 12-63.
std::string StageLabel(int32_t kingdom, int32_t stageId);

// The frontier has just moved into a new chapter (or onto the story's last stage) while the reward
// of the chapter left behind is not received yet. A frontier that names no row, or whose row names
// no previous stage, answers false.
bool IsNextChapterDirection();
// The frontier is the story's last stage and its chapter reward is received.
bool IsLastChapterStory();
// The frontier is the story's last stage and its chapter reward entry exists.
bool IsLastChapterStoryClear();

}  // namespace StoryProgress
