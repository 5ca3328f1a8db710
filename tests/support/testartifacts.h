#pragma once

#include <QString>

// The folder a test saves what it draws to, for a look after the run: "artifacts" in the build
// folder, never in the folder the test was started from. Made if missing; empty if it cannot be.
QString artifactsDir();
