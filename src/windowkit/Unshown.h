#pragma once
// A window placed in its frame and not shown yet, which computes and draws before it first
// shows. A widget that is not shown learns of a new size only when it shows: until then an
// MDI frame does not lay its window out, and a page keeps its controls, a list its viewport
// and a canvas its picture at the sizes before. These keep them in step as the showing would.
class QWidget;

namespace Unshown {

// Gives a window whose MDI frame is not shown yet the size the frame holds for it, and the
// frame the size around the window where the window's least (or fixed) size holds more;
// nothing for a window in a shown frame or in none.
void FollowFrame(QWidget& window);

// Tells the controls of a window not shown yet of their present sizes, parents before their
// children (whose places a parent's layout sets when it is told); nothing for a shown window.
// The window itself is not told: it places its own controls, and a resize it is told of
// redraws it.
void LayOutControls(QWidget& window);

} // namespace Unshown
