#pragma once
// Where the program keeps the few settings a user expects to find again (the recent files,
// each file dialog's folder, the frame's place and size, the confidence level): a seam.
// `main()` installs the user's settings file; until something is installed, and so in every
// test that installs nothing, nothing is kept: nothing is read and nothing is written.
// Tests of the keeping install a SettingsFile in a temporary folder.
#include "platform/Seam.h"

#include <QSettings>
#include <QString>
#include <QVariant>

class KeptSettings {
public:
    virtual ~KeptSettings() = default;
    // The value kept under the key, or an invalid value when none is kept or the settings
    // cannot be read.
    virtual QVariant Value(const QString& key) = 0;
    // Keeps the value under the key; a place that cannot be written keeps nothing, silently.
    virtual void SetValue(const QString& key, const QVariant& value) = 0;

    static KeptSettings& Current() { return Platform::Seam<KeptSettings>::Current(); }
    static KeptSettings& Default(); // keeps nothing
};

// The settings in one file of the toolkit's INI form at a path of its own, written through
// at once (a change is on disk even if the program is killed). Not the toolkit's own user
// scope: the program keeps that nowhere, so that the file dialogs write nothing
// (Platform::KeepToolkitSettingsNowhere).
class SettingsFile final : public KeptSettings {
public:
    explicit SettingsFile(const QString& path);
    // The user's settings file in the desktop's usual place for them:
    // $XDG_CONFIG_HOME/Tavrin/Tavrin.conf (~/.config/Tavrin/Tavrin.conf) on Linux.
    static QString UserPlace();

    QVariant Value(const QString& key) override;
    void SetValue(const QString& key, const QVariant& value) override;

private:
    QSettings settings_;
};
