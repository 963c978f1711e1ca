// The date calculator window driven through real keys and clicks.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "datecalc/ui/date_window.h"
#include "fake_platform.h"

namespace quorvex::testing {
namespace {

class DateWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<DateWindow>(
            platform, QStringLiteral("/program/quorvex.hlp"),
            [this](const QString& count) { handedOver.push_back(count); });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void Type(QLineEdit* field, const QString& keys) {
        field->setFocus();
        QTest::keyClicks(field, keys);
    }
    void Fill(const QString& from, const QString& to) {
        Type(window->fromDateField(), from);
        Type(window->toDateField(), to);
    }
    QString Result() const { return window->resultLine()->text(); }
    void Calculate() { QTest::mouseClick(window->calculateButton(), Qt::LeftButton); }
    void Close() { QTest::mouseClick(window->closeButton(), Qt::LeftButton); }

    FakePlatform platform;
    std::vector<QString> handedOver;
    std::unique_ptr<DateWindow> window;
};

TEST_F(DateWindowTest, EchoesWhicheverBoxIsEdited) {
    Type(window->fromDateField(), QStringLiteral("4/18/"));
    EXPECT_EQ(Result(), "");
    Type(window->fromDateField(), QStringLiteral("97"));
    EXPECT_EQ(Result(), "18-Apr-1997 Friday");
    Type(window->toDateField(), QStringLiteral("May 1, 1997"));
    EXPECT_EQ(Result(), "1-May-1997 Thursday");
    Calculate();
    EXPECT_EQ(Result(), "13");
    // An edit replaces the result shown; a number of days is no date.
    window->toDateField()->clear();
    Type(window->toDateField(), QStringLiteral("30"));
    EXPECT_EQ(Result(), "");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DateWindowTest, CalculatesDaysAndDates) {
    Fill(QStringLiteral("4/18/97"), QStringLiteral("5/1/97"));
    Calculate();
    EXPECT_EQ(Result(), "13");
    window->toDateField()->setText(QStringLiteral("30"));
    Calculate();
    EXPECT_EQ(Result(), "18-May-1997 (Sunday)");
    window->toDateField()->setText(QStringLiteral("-10"));
    Calculate();
    EXPECT_EQ(Result(), "8-Apr-1997 (Tuesday)");
    window->toDateField()->setText(QStringLiteral("1.5"));
    Calculate();
    EXPECT_EQ(Result(), "19-Apr-1997 (Saturday)");
}

TEST_F(DateWindowTest, UnreadableTextChangesNothing) {
    Fill(QStringLiteral("4/18/97"), QStringLiteral("5/1/97"));
    Calculate();
    window->fromDateField()->setText(QStringLiteral("someday"));
    window->toDateField()->setText(QStringLiteral("6/1/97"));
    EXPECT_EQ(Result(), "1-Jun-1997 Sunday");
    Calculate();
    EXPECT_EQ(Result(), "1-Jun-1997 Sunday");
    window->toDateField()->setText(QStringLiteral("30"));
    Calculate();
    EXPECT_EQ(Result(), "");
    // The last answer is still the count, and Close hands it over.
    ASSERT_TRUE(window->dateResult().has_value());
    EXPECT_TRUE(std::holds_alternative<datecalc::DayCount>(*window->dateResult()));
    Close();
    EXPECT_EQ(handedOver, std::vector<QString>{"13"});
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(DateWindowTest, AnAnswerOutsideTheCalendarIsReported) {
    Fill(QStringLiteral("12/31/9999"), QStringLiteral("1"));
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(platform.messages[0].text.isEmpty());
    EXPECT_FALSE(window->dateResult().has_value());
}

TEST_F(DateWindowTest, EnterMovesOnAsTabDoes) {
    window->fromDateField()->setFocus();
    QTest::keyClick(window->fromDateField(), Qt::Key_Return);
    EXPECT_TRUE(window->toDateField()->hasFocus());
    QTest::keyClick(window->toDateField(), Qt::Key_Enter);  // the keypad's Enter alike
    EXPECT_TRUE(window->calculateButton()->hasFocus());
    QTest::keyClick(window->calculateButton(), Qt::Key_Tab);
    EXPECT_TRUE(window->closeButton()->hasFocus());
    EXPECT_EQ(window->fromDateField()->text(), "");
}

TEST_F(DateWindowTest, ClosingAfterADayCountHandsItOver) {
    Fill(QStringLiteral("5/1/97"), QStringLiteral("4/18/97"));
    Calculate();
    Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(handedOver, std::vector<QString>{"-13"});
}

TEST_F(DateWindowTest, ClosingAfterADateOrNothingHandsNothingOver) {
    Close();
    EXPECT_TRUE(handedOver.empty());

    window->show();
    Fill(QStringLiteral("4/18/97"), QStringLiteral("30"));
    Calculate();
    Close();
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(DateWindowTest, OpensNearTheMiddleAndHelpOpensTheHelpFile) {
    const QPoint centre = window->frameGeometry().center();
    EXPECT_NEAR(centre.x(), 512, 40);
    EXPECT_NEAR(centre.y(), 384, 60);
    window->onlineHelpItem()->trigger();
    ASSERT_EQ(platform.helpShown.size(), 1u);
    EXPECT_EQ(platform.helpShown[0].first, "/program/quorvex.hlp");
    EXPECT_EQ(window->windowTitle(), "Calendar Date Calculator");
}

}  // namespace
}  // namespace quorvex::testing
