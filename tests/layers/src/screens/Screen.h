#pragma once

#include "state/Record.h"
