# The include rewrite for the unit figures' and the animation events' move: sed -i -f THIS on every source that names them.
s#"battle/figure/UnitFigure\.h"#"ui/figure/UnitFigure.h"#g
s#"battle/figure/UnitModelAssets\.h"#"ui/figure/UnitModelAssets.h"#g
s#"presentation/CharAnimEvent\.h"#"battle/realtime/unit/CharAnimEvent.h"#g
