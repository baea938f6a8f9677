#pragma once
// The shared menu bar: File, Edit, Visualize, Summarize, Analyze and Learn with the About
// item, built once from the command table. Every item is a QAction whose objectName is the
// item's name, so that handlers, enabling rules and windows find it by name at any depth.
#include "data/Command.h"

#include <QMenuBar>

class QAction;
class QMenu;

class Menu : public QMenuBar {
    Q_OBJECT
public:
    explicit Menu(QWidget* parent = nullptr);

    // The item of that name (top-level menus, submenu holders and submenu entries
    // included), or null.
    QAction* Item(const QString& name) const;
    // The item of that command (Commands::Name), or null.
    QAction* Item(Command command) const;
    // The submenu held by an item of that name (EditColour, EditConfidence), or null.
    QMenu* Submenu(const QString& name) const;
    // Every item with a name, in bar order.
    const QList<QAction*>& NamedItems() const { return named_; }

signals:
    // A command item was chosen (by mouse or by its shortcut).
    void Chosen(const QString& name);
    // A menu or submenu is about to open.
    void AboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> named_;
    // The greyed item whose reason the status bar shows, so that it is sent once.
    const QAction* greyedShown_ = nullptr;
};
