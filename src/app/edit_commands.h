#pragma once
// The main window's Edit menu as data for the shared edit controller: Paste
// takes figures and replaces the whole text, after which the solve buttons
// follow the fields; Invert changes a figure's sign (never a worksheet count);
// Paste Pi, Rollback and Clear are the window's further items; Delete with
// nothing selected empties the whole field; and every item starts enabled.

class QMainWindow;

namespace quorvex {

class CashFlowPanel;
class EditController;
class MathPanel;
class Platform;
class WorksheetPanel;
struct EditMenu;

// Wires `menu` of `window`, whose panels are built, and wires Paste Pi's
// command; Rollback and Clear are the window's own commands.
EditController* WireMainEditMenu(Platform& platform, QMainWindow& window, const EditMenu& menu,
                                 CashFlowPanel& cashFlowPanel, WorksheetPanel& worksheetPanel,
                                 MathPanel& mathPanel);

}  // namespace quorvex
