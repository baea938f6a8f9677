#pragma once
// The snowflake window: the Koch snowflake of the slider's depth, 0 to 5. No menu item
// opens it.
#include "demos/DemoWindow.h"

class Canvas;
class QSlider;

class KochWindow final : public DemoWindow {
    Q_OBJECT
public:
    KochWindow();

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    // Builds the picture for the slider's depth anew and shows it.
    void DrawSnowflake();

private:
    Canvas* KochCanvas;
    QSlider* KochSlider;
};
