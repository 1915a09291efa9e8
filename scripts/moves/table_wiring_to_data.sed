# The include rewrite for the installers that point the renderer at the bundles' pictures and the layout check at the tables' ids moving from src/core to src/data, whose tables and bundles they read: sed -i -f THIS on every source that names them.
s#"core/BundlePictures\.h"#"data/BundlePictures.h"#g
s#"core/LayoutCheckIds\.h"#"data/LayoutCheckIds.h"#g
