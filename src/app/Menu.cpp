#include "app/Menu.h"

#include "app/CommandTable.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>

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
            // A greyed item's tooltip says why it is greyed (App sets it with the enabling).
            menu->setToolTipsVisible(true);
            menu->installEventFilter(this);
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

bool Menu::eventFilter(QObject* watched, QEvent* event)
{
    // The menu shows the status text of the item under the pointer only while the item is
    // enabled; a greyed item's text says why it is greyed, so it is shown too.
    if (event->type() == QEvent::MouseMove) {
        auto* menu = qobject_cast<QMenu*>(watched);
        const QAction* action = menu ? menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) : nullptr;
        if (action && !action->isEnabled() && action != greyedShown_) {
            QStatusTipEvent tip(action->statusTip());
            QCoreApplication::sendEvent(window(), &tip);
        }
        greyedShown_ = action && !action->isEnabled() ? action : nullptr;
    }
    return QMenuBar::eventFilter(watched, event);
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
