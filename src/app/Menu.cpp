#include "app/Menu.h"

#include "app/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>

namespace {

// "Cmd+O" means the key with the menu-command modifier, which is Ctrl here.
QKeySequence shortcutOf(const char* text)
{
    QString s = QString::fromUtf8(text);
    if (s.isEmpty()) return {};
    s.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(s, QKeySequence::PortableText);
}

} // namespace

Menu::Menu(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("Menu"));
    QHash<QString, QMenu*> menus;
    for (const CommandTable::Entry& e : CommandTable::Entries()) {
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QMenu* holder = menus.value(QString::fromUtf8(e.parent), nullptr);
        QAction* action = nullptr;
        switch (e.kind) {
        case CommandTable::Kind::Menu:
        case CommandTable::Kind::Submenu: {
            QMenu* menu = holder ? holder->addMenu(caption) : addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Menu"));
            connect(menu, &QMenu::aboutToShow, this, &Menu::AboutToShow);
            menus.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case CommandTable::Kind::Separator:
            holder->addSeparator();
            break;
        case CommandTable::Kind::Item:
        case CommandTable::Kind::Choice:
        case CommandTable::Kind::Quit:
        case CommandTable::Kind::About:
            action = holder->addAction(caption);
            if (e.kind == CommandTable::Kind::Quit) action->setMenuRole(QAction::QuitRole);
            else if (e.kind == CommandTable::Kind::About) action->setMenuRole(QAction::AboutRole);
            else action->setMenuRole(QAction::NoRole);
            action->setCheckable(e.kind == CommandTable::Kind::Choice);
            action->setShortcut(shortcutOf(e.shortcut));
            // The shortcut must work while any document window of the frame has focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
            connect(action, &QAction::triggered, this, [this, name] { emit Chosen(name); });
            break;
        }
        if (!action) continue;
        action->setObjectName(name);
        // Top-level menus can always be opened; the other items wait for the first refresh.
        action->setEnabled(e.kind == CommandTable::Kind::Menu);
        named_.append(action);
    }
}

QAction* Menu::Item(const QString& name) const
{
    for (QAction* a : named_)
        if (a->objectName() == name) return a;
    return nullptr;
}

QAction* Menu::Item(Command command) const { return Item(QString::fromLatin1(Commands::Name(command))); }

QMenu* Menu::Submenu(const QString& name) const
{
    QAction* a = Item(name);
    return a ? a->menu() : nullptr;
}
