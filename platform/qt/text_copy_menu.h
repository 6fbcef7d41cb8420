#pragma once

#include "platform/seam/peers.h"

class QKeyEvent;
class QLabel;
class QPoint;
class QWidget;

// Opens, at `globalPosition`, the context menu of a label whose text the mouse can select:
// `words.copy` (while some text is selected) puts the selection on the clipboard,
// `words.selectAll` selects the whole text. (Qt's labels offer a context menu for links only.)
void openTextCopyMenu(QLabel& label, const QPoint& globalPosition, const CopyMenuWords& words);

// Ctrl+C pressed in `focused` (a field or a button: a label never has the keyboard focus)
// copies what the mouse selected in one of its window's labels. false: it is not Ctrl+C, or
// no label has a selection.
bool copyLabelSelection(const QWidget& focused, const QKeyEvent& event);
