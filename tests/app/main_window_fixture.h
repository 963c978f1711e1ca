#pragma once
// A real main window on the fake platform, shown and active, for widget tests.
// The program runs from a fresh temporary folder, so no settings file left in a
// real program folder changes what a test sees.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "app/main_window.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "widgets/result_box.h"

namespace quorvex::testing {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { StartWindow(); }

    // Builds and shows the window as if the program ran from `executablePath`
    // (by default the program file in the test's own program folder).
    void StartWindow(const QString& executablePath = QString()) {
        window.reset();
        window = std::make_unique<MainWindow>(
            platform, executablePath.isEmpty() ? QString::fromStdString(programFolder / "quorvex")
                                               : executablePath);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Types into a control as the user would, after giving it the focus.
    void TypeInto(QWidget* control, const QString& keys) {
        control->setFocus();
        QTest::keyClicks(control, keys);
    }

    template <typename T = QWidget>
    T* Control(const QString& name) const {
        T* control = window->findChild<T*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    TempFolder programFolder;  // outlives the window
    FakePlatform platform;
    std::unique_ptr<MainWindow> window;
};

}  // namespace quorvex::testing
