/*
 * Stands between the program and KeptSettings::Current(), which each call asks anew, so nothing is
 * cached here. Setters pass their value on unchecked; the readers do all the judging, by the kind
 * of the value first and then by its content, and give the default when either fails.
 */
#include "app/KeptValues.h"

#include "app/CommandTable.h"
#include "app/KeptSettings.h"

#include <QDir>
#include <QMetaType>
#include <QVariant>

#include <variant>

namespace Kept {

namespace {

const QString kRecentFiles = QStringLiteral("RecentFiles");
const QString kFrameGeometry = QStringLiteral("Frame/Geometry");
const QString kConfidence = QStringLiteral("ConfidencePercent");

QString FolderKey(Platform::Dialog dialog)
{
    switch (dialog) {
    case Platform::Dialog::OpenData: return QStringLiteral("Folders/OpenData");
    case Platform::Dialog::SaveData: return QStringLiteral("Folders/SaveData");
    case Platform::Dialog::SavePicture: return QStringLiteral("Folders/SavePicture");
    }
    return QStringLiteral("Folders/Other");
}

// The INI form gives plain values back as text: 95 stored as a number is read from the file as
// "95".
bool IsText(const QVariant& value) { return value.typeId() == QMetaType::QString; }

// A path as kept: absolute, else nothing.
QString AbsolutePath(const QVariant& value)
{
    const QString path = IsText(value) ? value.toString() : QString();
    return !path.isEmpty() && QDir::isAbsolutePath(path) ? path : QString();
}

} // namespace

QStringList RecentFiles()
{
    // The settings file holds a list as texts apart by commas; a value of another kind is
    // no list of files.
    const QVariant value = KeptSettings::Current().Value(kRecentFiles);
    if (value.typeId() != QMetaType::QStringList && !IsText(value)) return {};
    QStringList paths;
    // A list of one path comes back from the INI form as a plain text, which toStringList turns
    // into a list of one. Paths that are empty or relative are dropped and the rest keep their
    // order.
    for (const QString& path : value.toStringList())
        if (const QString kept = AbsolutePath(path); !kept.isEmpty()) paths << kept;
    return paths;
}

void SetRecentFiles(const QStringList& paths) { KeptSettings::Current().SetValue(kRecentFiles, paths); }

QString DialogFolder(Platform::Dialog dialog) { return AbsolutePath(KeptSettings::Current().Value(FolderKey(dialog))); }

void SetDialogFolder(Platform::Dialog dialog, const QString& folder)
{
    KeptSettings::Current().SetValue(FolderKey(dialog), folder);
}

QByteArray FrameGeometry()
{
    const QVariant value = KeptSettings::Current().Value(kFrameGeometry);
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

void SetFrameGeometry(const QByteArray& geometry) { KeptSettings::Current().SetValue(kFrameGeometry, geometry); }

int ConfidencePercent()
{
    constexpr int fallback = 95;
    // Stays false unless toInt succeeds, so a value of another kind and a text such as "abc" both
    // end at the fallback. "0" does convert, but matches no level in the table and gives 95 as
    // well.
    bool number = false;
    const QVariant value = KeptSettings::Current().Value(kConfidence);
    const int percent = IsText(value) || value.typeId() == QMetaType::Int ? value.toInt(&number) : 0;
    if (!number) return fallback;
    // Only a level that Edit > Confidence offers.
    for (const CommandTable::Entry& entry : CommandTable::Entries())
        if (const auto* level = std::get_if<CommandTable::SetsConfidence>(&entry.does); level && level->Percent == percent)
            return percent;
    return fallback;
}

void SetConfidencePercent(int percent) { KeptSettings::Current().SetValue(kConfidence, percent); }

} // namespace Kept
