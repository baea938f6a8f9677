#pragma once
// The snowflake window: the Koch snowflake of the slider's depth, 0 to 5. No menu item
// opens it.
#include "data/AppServices.h"

#include <QWidget>

class Canvas;
class QSlider;

class KochWindow final : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit KochWindow(QWidget* parent = nullptr);

    void Event_Activate() override {}
    bool MenuAction(const QString& item) override;
    void EnableMenuItems(Enabler& enable) override;

    // Builds the picture for the slider's depth anew and shows it.
    void DrawSnowflake();

    Canvas* KochCanvas;
    QSlider* KochSlider;
};
