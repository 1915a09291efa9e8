// Runs the client: data folder and settings store, the first scene, the frame loop
// until the run's limit or a quit, then an orderly shutdown.
#pragma once

#include <string>
#include <vector>

#include "app/ClientOptions.h"

class ClientApp {
public:
    // The first scene the engine loads.
    static constexpr const char* kFirstScene = "Intro";

    // problems: what the command line could not take; each is logged, then ignored.
    // Answers the process exit code.
    static int Run(const ClientOptions& options, const std::vector<std::string>& problems);

    // Sends the base library's log lines (JSON warnings and the like) through Debug.
    static void RouteBaseLog();

    // Registers the built-in scenes and templates (idempotent).
    static void RegisterContent();
};
