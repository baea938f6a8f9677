#pragma once
// Keeps the vector registers' upper halves clear for the code that handles Qt's events (why:
// platform/VectorState.h). An application-wide event filter clears them before each event is
// delivered, so every handler starts clean, whatever the painting before it left; clearing
// costs about a cycle. Made once at the program's start (ProgramStart), after the application,
// and in the benchmarks' main.
#include <QObject>

class VectorStateGuard final : public QObject {
public:
    // Installs itself on the running application; removed when destroyed.
    VectorStateGuard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
