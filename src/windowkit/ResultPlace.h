#pragma once
// A label that holds a window's result text carries this property (true), so that the window
// kit writes there what the window says in place of its result (ChildWindow::SayGone).
inline constexpr const char* kResultTextProperty = "resultText";
