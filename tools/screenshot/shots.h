#pragma once
// What every picture of the screenshot program needs: the windows painted, then the picture
// written and named in the program's output.

#include <QString>

class QWidget;

namespace tolvane::screenshot {

// Lets the windows paint and the queued events run.
void settle();
// Saves a picture of `w` at `path` and prints "wrote PATH" (or "could not write PATH").
bool save(QWidget* w, const QString& path);

}  // namespace tolvane::screenshot
