#include "app/Menu.h"

#include "app/MenuLayout.h"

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
    for (const MenuLayout::Entry& e : MenuLayout::Entries()) {
        const QString name = QString::fromUtf8(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        QMenu* holder = menus.value(QString::fromUtf8(e.parent), nullptr);
        QAction* action = nullptr;
        switch (e.kind) {
        case MenuLayout::Kind::Menu:
        case MenuLayout::Kind::Submenu: {
            QMenu* menu = holder ? holder->addMenu(caption) : addMenu(caption);
            menu->setObjectName(name + QStringLiteral("Menu"));
            connect(menu, &QMenu::aboutToShow, this, &Menu::AboutToShow);
            menus.insert(name, menu);
            action = menu->menuAction();
            break;
        }
        case MenuLayout::Kind::Separator:
            holder->addSeparator();
            break;
        case MenuLayout::Kind::Item:
        case MenuLayout::Kind::Choice:
        case MenuLayout::Kind::Quit:
        case MenuLayout::Kind::About:
            action = holder->addAction(caption);
            if (e.kind == MenuLayout::Kind::Quit) action->setMenuRole(QAction::QuitRole);
            else if (e.kind == MenuLayout::Kind::About) action->setMenuRole(QAction::AboutRole);
            else action->setMenuRole(QAction::NoRole);
            action->setCheckable(e.kind == MenuLayout::Kind::Choice);
            action->setShortcut(shortcutOf(e.shortcut));
            // The shortcut must work while any document window of the frame has focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
            commands_.append(name);
            connect(action, &QAction::triggered, this, [this, name] { emit Chosen(name); });
            break;
        }
        if (!action) continue;
        action->setObjectName(name);
        // Top-level menus can always be opened; the other items wait for the first refresh.
        action->setEnabled(e.kind == MenuLayout::Kind::Menu);
        named_.append(action);
        if (e.autoEnable) autoEnabled_.append(name);
    }
}

QAction* Menu::Item(const QString& name) const
{
    for (QAction* a : named_)
        if (a->objectName() == name) return a;
    return nullptr;
}

QMenu* Menu::Submenu(const QString& name) const
{
    QAction* a = Item(name);
    return a ? a->menu() : nullptr;
}

bool Menu::AutoEnable(const QString& name) const { return autoEnabled_.contains(name); }
