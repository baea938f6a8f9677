// File > Open Recent: the recent files listed, greyed while they cannot be opened, and
// opened as File > Open opens a file.
#include "app/App.h"

#include "app/CommandTable.h"
#include "app/Menu.h"
#include "windowkit/WhyGreyed.h"

#include <QAction>
#include <QMenu>

namespace {

QMenu* RecentMenu(const Menu& bar) { return bar.Submenu(QString::fromLatin1(CommandTable::kRecentMenu)); }

// The entries that list a file (the others are hidden, kept for a longer list).
QList<QAction*> ListedEntries(const Menu& bar)
{
    QList<QAction*> listed;
    if (const QMenu* menu = RecentMenu(bar))
        for (QAction* entry : menu->actions())
            if (entry->isVisible()) listed << entry;
    return listed;
}

} // namespace

void App::FileSaved(const QString& file) { RememberFile(file); }

void App::RememberFile(const QString& path)
{
    if (!recent_.Add(path)) return;
    Kept::SetRecentFiles(recent_.Paths());
    ShowRecentFiles();
}

void App::ShowRecentFiles()
{
    QMenu* menu = RecentMenu(Bar());
    if (!menu) return;
    const QStringList& paths = recent_.Paths();
    // Entries are reused, never deleted: the one being chosen runs this as its file opens.
    QList<QAction*> entries = menu->actions();
    while (entries.size() < paths.size()) {
        QAction* entry = menu->addAction(QString());
        connect(entry, &QAction::triggered, this, [this, entry] { OpenRecent(entry->data().toString()); });
        entries << entry;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const bool listed = i < paths.size();
        entries[i]->setVisible(listed);
        if (!listed) continue;
        entries[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(CommandTable::kRecentMenu)).arg(i + 1));
        entries[i]->setText(Recent::Caption(paths[i]));
        entries[i]->setData(paths[i]);
    }
}

void App::EnableRecentFiles()
{
    for (QAction* entry : ListedEntries(Bar())) WhyGreyed::Set(*entry, Recent::Unavailable(entry->data().toString()));
}

void App::OpenRecent(const QString& path)
{
    // As any command of the bar: the cell being typed is committed first, and a sheet that
    // refuses its text stops the opening.
    if (!FinishEdits()) return;
    ImportFromFolderItem(path);
    RefreshMenus();
}
