#pragma once

class QLabel;
class QPoint;

// Opens, at `globalPosition`, the context menu of a label whose text the mouse can select:
// "Copy" (while some text is selected) puts the selection on the clipboard, "Select All"
// selects the whole text. The texts are Qt's own, in the desktop's language:
//   Russian: "&Копировать", "Выделить всё";  English: "&Copy", "Select All"
// (Qt's labels offer a context menu for links only.)
void openTextCopyMenu(QLabel& label, const QPoint& globalPosition);
