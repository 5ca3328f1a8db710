#pragma once

#include "app/clientpeers.h"

// The client's whole run, from the log format to the teardown, against the given peers; returns
// the process's exit code. Every program of the client is a main that calls it.
int runClient(int argc, char **argv, const ClientPeers &peers);
