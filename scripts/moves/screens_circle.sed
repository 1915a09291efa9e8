# The include rewrite for the cut of the screens' circle: the lobby's navigation declarations, the spell card and the unit card (the formation's deck cards) and the inventory's claim checks: sed -i -f THIS on every source that names them. A screen that only opens another includes the opened folder's *Openers.h instead (see docs/architecture/build.md).
s#"screens/lobby/LobbyNavigation\.h"#"screens/lobby/LobbyNavigationCalls.h"#g
s#"screens/spells/UIListItem_Skill\.h"#"screens/formation/UIListItem_Skill.h"#g
s#"screens/units/UIListItem_Ch_S\.h"#"screens/formation/UIListItem_Ch_S.h"#g
