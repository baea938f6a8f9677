#pragma once
// The program's start before its frame: its arguments (every one a document), its own
// application object on the toolkit's share of them, the application's name and the real
// platform seams. main() starts this way, and so do tests that must see the program as it
// runs on a real display (the layout test under X).
#include "app/Application.h"
#include "app/ProgramArguments.h"
#include "platform/qt/PasteGuard.h"
#include "platform/qt/VectorStateGuard.h"

class ProgramStart {
public:
    ProgramStart(int argc, char** argv);
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    Application& TheApplication() { return application_; }
    const ProgramArguments& Arguments() const { return arguments_; }

private:
    ProgramArguments arguments_; // before the application, which keeps its toolkit count
    Application application_;
    VectorStateGuard vectorState_; // on the application, so after it
    PasteGuard paste_;
};
