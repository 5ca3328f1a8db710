#pragma once

#include "pagesession.h"

#include <QString>
#include <memory>

class MarluneApplication;

// What the render tests share: the window drawn under a real display, a folder for the
// screenshots, and no QML warning in any test function.
class ShotFixture
{
protected:
    // From initTestCase. Skips without a real display (xvfb-run with the xcb platform), leaving
    // the session null; fails unless the window came up (signed in and settled on the main page,
    // or at the stories) and the folder is there.
    void startForShots(MarluneApplication &app, bool signedIn);
    // From cleanup: fails on the QML warnings since the last call.
    void checkNoWarnings();
    // The window once the pointer is out of the way and the page has had a still moment, saved
    // as <prefix>-<data tag>.png.
    void saveShot(const QString &prefix);

    std::unique_ptr<PageSession> m_session;
    QString m_artifacts;
};
