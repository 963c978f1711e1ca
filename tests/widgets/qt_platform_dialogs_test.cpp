// The desktop's own dialogs as the program opens them: each starts with the
// focus on a control the keyboard can use at once and goes away with Escape,
// giving the answer that changes nothing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "widgets/qt_platform.h"

namespace quorvex {
namespace {

// What the focus was on when the dialog opened.
struct Opening {
    QString dialogClass;
    QString focusClass;
    QString focusText;
};

// Runs `show`, which opens a modal dialog and returns once it closes; while
// the dialog is up, notes where the focus is and presses Escape in it.
Opening EscapeFromDialog(const std::function<void()>& show) {
    Opening seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible())
            return;
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() != dialog)
            return;
        poll.stop();
        seen.dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        seen.focusClass = QString::fromLatin1(focus->metaObject()->className());
        if (const auto* button = qobject_cast<QPushButton*>(focus))
            seen.focusText = button->text().remove(QLatin1Char('&'));
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    // A dialog that never took the focus would keep the test waiting for ever.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    poll.start();
    giveUp.start(10000);
    show();
    return seen;
}

TEST(QtPlatformDialogs, MessageBoxesStartOnTheirFirstButtonAndEscapeChangesNothing) {
    QtPlatform platform({});
    struct Case {
        MessageButtons buttons;
        const char* focused;
        MessageAnswer escaped;
    };
    for (const Case& each : {Case{MessageButtons::Ok, "OK", MessageAnswer::Ok},
                             Case{MessageButtons::OkCancel, "OK", MessageAnswer::Cancel},
                             Case{MessageButtons::YesNo, "Yes", MessageAnswer::No}}) {
        MessageAnswer answer = MessageAnswer::Yes;
        const Opening seen = EscapeFromDialog([&] {
            answer = platform.ShowMessage(QStringLiteral("Overwrite?"), QStringLiteral("Save"),
                                          MessageIcon::Question, each.buttons);
        });
        SCOPED_TRACE(each.focused);
        EXPECT_EQ(seen.focusClass, "QPushButton");
        EXPECT_EQ(seen.focusText, each.focused);
        EXPECT_EQ(answer, each.escaped);
    }
}

TEST(QtPlatformDialogs, FileDialogsStartInTheFileNameAndEscapeCancels) {
    QtPlatform platform({});
    const FileDialogRequest request{QDir::tempPath(), QStringLiteral("Cash flow (*.Cal)")};
    std::optional<QString> chosen = QStringLiteral("untouched");
    Opening seen = EscapeFromDialog([&] { chosen = platform.ChooseFileToOpen(request); });
    EXPECT_EQ(seen.dialogClass, "QFileDialog");
    EXPECT_EQ(seen.focusClass, "QLineEdit");
    EXPECT_FALSE(chosen.has_value());

    chosen = QStringLiteral("untouched");
    seen = EscapeFromDialog([&] { chosen = platform.ChooseFileToSave(request); });
    EXPECT_EQ(seen.focusClass, "QLineEdit");
    EXPECT_FALSE(chosen.has_value());
}

TEST(QtPlatformDialogs, PrintDialogTakesTheFocusAndEscapeCancels) {
    QtPlatform platform({});
    std::optional<PrintJob> job = PrintJob{};
    const Opening seen = EscapeFromDialog([&] { job = platform.ChoosePrinter(2); });
    EXPECT_FALSE(seen.focusClass.isEmpty());
    EXPECT_FALSE(job.has_value());
}

}  // namespace
}  // namespace quorvex
