#pragma once
// Shows the alerts of KTAlertPanel as modal QMessageBox dialogs. The alert's
// title is the box's main text and its message the informative text; the
// buttons are laid out in the desktop's order for accept, reject and action
// buttons. Main thread only; needs a QApplication.
#include "framework/KTAlertPanel.h"

class QMessageBox;
class QAbstractButton;

namespace KTAlertPresenter {
// Makes KTAlertPanel show its alerts through present().
void install();
// Shows `alert` and answers with the button pressed: default 1, alternate 0,
// other -1. Closing the box (Escape) picks the button of the alert's
// escapeReturn; without one, the alternate button when there is one, the
// default button otherwise. The box belongs to the window it opens over: a
// window destroyed while the box is open takes the box with it, and the
// alert is answered as if it was closed.
int present(const KTAlert& alert);
} // namespace KTAlertPresenter
