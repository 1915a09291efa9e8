# The include rewrite for the battle mode enumeration and the hooks through which the player state reads the tables (StateServices) moving from src/state down to src/data, which fills them: sed -i -f THIS on every source that names them.
s#"state/BattleMode\.h"#"data/BattleMode.h"#g
s#"state/StateServices\.h"#"data/StateServices.h"#g
