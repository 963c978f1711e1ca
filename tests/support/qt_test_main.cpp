// Test main for widget tests: one QApplication for the whole executable, on the
// offscreen platform unless the environment names another. Every test stands
// alone: the locale is pinned, whatever the machine's, and the windows a test
// opened are gone before the next one starts, so the tests pass in any order.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <clocale>
#include <locale>
#include <vector>

namespace {

// QApplication takes the C library's locale from the environment; the program
// reads and writes United States English whatever the machine's, and so do
// the tests.
void PinLocale() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Closes and deletes every top-level window left when a test ends: side
// windows the program opens without a parent (the support window, the help
// viewer) would otherwise outlive the test and lie over the next one's window.
class CloseWindowsAfterEachTest final : public ::testing::EmptyTestEventListener {
public:
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows.emplace_back(window);
        for (const QPointer<QWidget>& window : windows) {
            // A window with a parent goes with its parent.
            if (!window.isNull() && window->parentWidget() == nullptr)
                window->close();
            if (!window.isNull() && window->parentWidget() == nullptr)
                delete window.data();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PinLocale();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseWindowsAfterEachTest);
    return RUN_ALL_TESTS();
}
