# The include rewrite for the device plugin's move from src/platform to src/core, where the global helpers and the option component read it (it needs only the helpers and the engine): sed -i -f THIS on every source that names it.
s#"platform/AndroidPluginJar\.h"#"core/AndroidPluginJar.h"#g
