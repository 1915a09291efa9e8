/*
 * Defines the server version at namespace scope, initialised from the compile-time default.
 */
#include "net/NetUtil.h"

std::string NetUtil::ServerVersion = NetUtil::DefaultServerVersion;
