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

    // Builds the picture for the slider's depth anew and shows it.
    void DrawSnowflake();

    Canvas* KochCanvas;
    QSlider* KochSlider;
};
