#include "app/edit_commands.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>

#include "app/main_menus.h"
#include "cashflow/ui/worksheet_panel.h"
#include "core/number_text.h"
#include "tape/ui/math_panel.h"
#include "tvm/ui/cash_flow_panel.h"
#include "widgets/edit_controller.h"
#include "widgets/platform.h"

namespace quorvex {

EditController* WireMainEditMenu(Platform& platform, QMainWindow& window, const EditMenu& menu,
                                 CashFlowPanel& cashFlowPanel, WorksheetPanel& worksheetPanel,
                                 MathPanel& mathPanel) {
    EditSetup setup;
    setup.pasteTakes = PasteTakes::Number;
    setup.pasteMode = PasteMode::ReplaceText;
    setup.afterPaste = [&cashFlowPanel] { cashFlowPanel.RecomputeSolveButtons(); };
    setup.invert = menu.invert;
    setup.gridOnAmounts = [&worksheetPanel] { return worksheetPanel.CurrentColumn() == 0; };
    const auto always = [] { return true; };
    setup.furtherItems = {
        {menu.pastePi, always},
        {menu.rollback, [&mathPanel] { return mathPanel.TapeHasLines(); }},
        {menu.clear, always},
    };
    setup.deleteEmptiesControl = true;
    setup.statesFromTheStart = false;

    // Pi goes to the tape's entry line whichever control has the focus, in the
    // user's forms ("3,14159265" where the decimal sign is a comma), and the
    // focus stays where it is.
    const QString pi = QString::fromStdString(
        NumberTextInForms("3.14159265", Locale::UnitedStates(), platform.RegionalForms()));
    QObject::connect(menu.pastePi, &QAction::triggered, &window,
                     [&mathPanel, pi] { mathPanel.entryBox()->setText(pi); });
    return new EditController(platform, window, menu, std::move(setup));
}

}  // namespace quorvex
