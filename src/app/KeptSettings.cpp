#include "app/KeptSettings.h"

#include <QDir>
#include <QStandardPaths>

namespace {

class NothingKept final : public KeptSettings {
public:
    QVariant Value(const QString&) override { return {}; }
    void SetValue(const QString&, const QVariant&) override {}
};

} // namespace

KeptSettings& KeptSettings::Default()
{
    static NothingKept nothing;
    return nothing;
}

SettingsFile::SettingsFile(const QString& path) : settings_(path, QSettings::IniFormat) {}

QString SettingsFile::UserPlace()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Tavrin/Tavrin.conf"));
}

QVariant SettingsFile::Value(const QString& key)
{
    // A file damaged in part still gives the values it holds whole; each is judged by its
    // reader (KeptValues), which falls back to its default.
    return settings_.value(key);
}

void SettingsFile::SetValue(const QString& key, const QVariant& value)
{
    // Only a change is written.
    if (settings_.contains(key) && settings_.value(key) == value) return;
    settings_.setValue(key, value);
    settings_.sync();
}
