#pragma once
// A settings file of the test's own in a temporary folder, installed for the object's life:
// put it before the application (a base class before AppHarness) so that the application
// reads it as the program reads the user's.
#include "app/KeptSettings.h"

#include <QTemporaryDir>

struct TemporarySettings {
    QTemporaryDir place;
    const QString path = place.filePath(QStringLiteral("Tavrin.conf"));
    SettingsFile file{path};
    Platform::ScopedInstall<KeptSettings> installed{&file};
};
