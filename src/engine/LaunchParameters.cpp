/*
 * Holds the one process-wide set of launch parameters, built with defaults on first use.
 */
#include "engine/LaunchParameters.h"

namespace engine {

LaunchParameters& LaunchParameters::Current() {
    static LaunchParameters current;
    return current;
}

}  // namespace engine
