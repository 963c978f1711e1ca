// The date calculator and the trigonometry window as the toolbar opens them
// from the main window.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "datecalc/ui/date_window.h"
#include "dated/ui/dated_window.h"
#include "main_window_fixture.h"
#include "tape/ui/math_panel.h"
#include "trig/ui/trig_window.h"

namespace quorvex::testing {
namespace {

class SideWindowsTest : public MainWindowTest {
protected:
    // Clicks the toolbar button, as a user opening the window would.
    void Click(ToolbarCommand command) {
        QTest::mouseClick(window->toolbar().button(command), Qt::LeftButton);
    }
    // Only visible top-level windows of the given type are counted, so a window that is closed but
    // not yet deleted does not show up.
    template <typename Window>
    QList<Window*> Open() const {
        QList<Window*> open;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(top); found && found->isVisible())
                open << found;
        }
        return open;
    }
    QLineEdit* EntryBox() const { return window->mathPanel()->entryBox(); }
};

// The entry box holds 12 before the calculator opens. From 4/18/97 to 5/1/97 is 13 days, and that
// count replaces the 12.
TEST_F(SideWindowsTest, DateCalculatorHandsItsDayCountToTheTape) {
    TypeInto(EntryBox(), QStringLiteral("12"));
    Click(ToolbarCommand::DateCalcs);
    // A second click must not open a second calculator.
    Click(ToolbarCommand::DateCalcs);
    const QList<DateWindow*> open = Open<DateWindow>();
    ASSERT_EQ(open.size(), 1);
    DateWindow* dates = open.front();
    EXPECT_TRUE(QTest::qWaitForWindowActive(dates));
    EXPECT_FALSE(dates->isModal());

    dates->fromDateField()->setText(QStringLiteral("4/18/97"));
    dates->toDateField()->setText(QStringLiteral("5/1/97"));
    QTest::mouseClick(dates->calculateButton(), Qt::LeftButton);
    QTest::mouseClick(dates->closeButton(), Qt::LeftButton);
    // Carries out pending deleteLater calls, so a window closed by its button is really gone
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Open<DateWindow>().isEmpty());
    EXPECT_EQ(EntryBox()->text(), "13");

    // Opened anew, the window starts empty and closing it leaves the entry box.
    Click(ToolbarCommand::DateCalcs);
    ASSERT_EQ(Open<DateWindow>().size(), 1);
    // A reopened calculator has no result and empty fields, so it does not keep the one closed
    // above.
    EXPECT_FALSE(Open<DateWindow>().front()->dateResult().has_value());
    EXPECT_EQ(Open<DateWindow>().front()->fromDateField()->text(), "");
    // Closing without calculating must leave the day count from before untouched.
    QTest::mouseClick(Open<DateWindow>().front()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(EntryBox()->text(), "13");
}

TEST_F(SideWindowsTest, TrigonometryOpensOnceBesideTheMainWindow) {
    Click(ToolbarCommand::Trigonometry);
    Click(ToolbarCommand::Trigonometry);
    const QList<TrigWindow*> open = Open<TrigWindow>();
    ASSERT_EQ(open.size(), 1);
    // The trigonometry window opens at the same height as the main window.
    EXPECT_EQ(open.front()->pos().y(), window->pos().y());
    EXPECT_FALSE(open.front()->isModal());
    // The main window stays usable beside it.
    TypeInto(EntryBox(), QStringLiteral("7"));
    EXPECT_EQ(EntryBox()->text(), "7");
    QTest::mouseClick(open.front()->closeButton(), Qt::LeftButton);
    EXPECT_TRUE(Open<TrigWindow>().isEmpty());
}

TEST_F(SideWindowsTest, DatedCashFlowsOpensOnceAndComesToTheFront) {
    // Opened by a direct call rather than the toolbar.
    window->ShowDatedCashFlows();
    const QList<DatedWindow*> open = Open<DatedWindow>();
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open.front()->isModal());
    open.front()->rateField()->setText(QStringLiteral("8"));
    // Minimized, with the main window in front, and reopened: the same window must come back, not
    // minimized, with its typed rate kept.
    open.front()->showMinimized();
    window->activateWindow();
    window->ShowDatedCashFlows();
    ASSERT_EQ(Open<DatedWindow>(), open);
    EXPECT_FALSE(open.front()->isMinimized());
    EXPECT_EQ(open.front()->rateField()->text(), "8");
    // F1 there opens its own topic, not the program-wide F1's (two shortcuts
    // on one key would cancel each other out).
    QTest::keyClick(open.front()->rateField(), Qt::Key_F1);
    // Each shown help topic is recorded as a pair; its second value is the topic name.
    ASSERT_FALSE(platform.helpShown.empty());
    EXPECT_EQ(platform.helpShown.back().second, "dated");
    open.front()->close();
    EXPECT_TRUE(Open<DatedWindow>().isEmpty());
}

}  // namespace
}  // namespace quorvex::testing
