// Windows that fit the screen they open on. A dialog made for a large
// screen opens on a small one, or at a large scale factor, no larger than
// the screen's free area and wholly on it; what then has no room scrolls
// inside the dialog (scrollingContents), so that its buttons stay in reach.
#pragma once

class QScrollArea;
class QWidget;

// Shrinks `window` to the free area of its screen, frame included, and moves
// it onto that area. A window smaller than its layout allows stays at the
// layout's minimum.
void fitOnScreen(QWidget& window);

// `content` in a frameless scroll area that shows it whole where there is
// room and scrolls it where there is not.
QScrollArea* scrollingContents(QWidget* content, QWidget* parent);

// From now on every dialog and main window the application shows is fitted
// as it is shown.
void fitEveryWindowOnScreen();
