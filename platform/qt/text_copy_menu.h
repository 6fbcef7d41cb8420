#pragma once

class QKeyEvent;
class QLabel;
class QPoint;
class QWidget;

// Opens, at `globalPosition`, the context menu of a label whose text the mouse can select:
// "Copy" (while some text is selected) puts the selection on the clipboard, "Select All"
// selects the whole text. The texts are Qt's own, in the desktop's language:
//   Russian: "&Копировать", "Выделить всё";  English: "&Copy", "Select All"
// (Qt's labels offer a context menu for links only.)
void openTextCopyMenu(QLabel& label, const QPoint& globalPosition);

// Ctrl+C pressed in `focused` (a field or a button: a label never has the keyboard focus)
// copies what the mouse selected in one of its window's labels. false: it is not Ctrl+C, or
// no label has a selection.
bool copyLabelSelection(const QWidget& focused, const QKeyEvent& event);
