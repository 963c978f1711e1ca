// The date calculator window driven through real keys and clicks.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "datecalc/ui/date_window.h"
#include "fake_platform.h"
#include "widgets/regional_forms.h"

namespace quorvex::testing {
namespace {

// Builds a DateWindow over a FakePlatform, with a help path and a callback that records each
// handed-over count. The window is shown and made active so key clicks and focus checks reach it.
// The ASSERT in SetUp stops the test if activation never happens.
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
    // Declared after platform and handedOver, so it is destroyed first and never outlives the
    // platform it uses or the vector its callback writes to.
    std::unique_ptr<DateWindow> window;
};

// The result line echoes whichever field was last edited. Half-typed text echoes as empty until it
// reads as a date.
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
    // setText triggers the same echo that typing does; Calculate then replaces it with the answer.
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
    // The echo follows TO even though FROM is unreadable; Calculate then does nothing, so the echo
    // stays.
    EXPECT_EQ(Result(), "1-Jun-1997 Sunday");
    Calculate();
    EXPECT_EQ(Result(), "1-Jun-1997 Sunday");
    // "30" is no date, so the echo empties, and Calculate with the unreadable FROM leaves it
    // empty.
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

// A result beyond the calendar is reported once through the platform, and no answer is kept for
// Close to hand over.
TEST_F(DateWindowTest, AnAnswerOutsideTheCalendarIsReported) {
    Fill(QStringLiteral("12/31/9999"), QStringLiteral("1"));
    Calculate();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(platform.messages[0].text.isEmpty());
    EXPECT_FALSE(window->dateResult().has_value());
}

// Return and keypad Enter move focus the way Tab does.
TEST_F(DateWindowTest, EnterMovesOnAsTabDoes) {
    window->fromDateField()->setFocus();
    QTest::keyClick(window->fromDateField(), Qt::Key_Return);
    EXPECT_TRUE(window->toDateField()->hasFocus());
    QTest::keyClick(window->toDateField(), Qt::Key_Enter);  // the keypad's Enter alike
    EXPECT_TRUE(window->calculateButton()->hasFocus());
    QTest::keyClick(window->calculateButton(), Qt::Key_Tab);
    EXPECT_TRUE(window->closeButton()->hasFocus());
    // Enter neither calculated nor put any text into the field.
    EXPECT_EQ(window->fromDateField()->text(), "");
}

// TO earlier than FROM gives -13. Close hides the window and hands that count to the callback.
TEST_F(DateWindowTest, ClosingAfterADayCountHandsItOver) {
    Fill(QStringLiteral("5/1/97"), QStringLiteral("4/18/97"));
    Calculate();
    Close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(handedOver, std::vector<QString>{"-13"});
}

// Close with no answer hands nothing over. The window is shown again because Close hid it.
TEST_F(DateWindowTest, ClosingAfterADateOrNothingHandsNothingOver) {
    Close();
    EXPECT_TRUE(handedOver.empty());

    window->show();
    // A count in TO gives a date answer, which Close does not hand over either.
    Fill(QStringLiteral("4/18/97"), QStringLiteral("30"));
    Calculate();
    Close();
    EXPECT_TRUE(handedOver.empty());
}

TEST_F(DateWindowTest, OpensNearTheMiddleAndHelpOpensTheHelpFile) {
    const QPoint centre = window->frameGeometry().center();
    EXPECT_NEAR(centre.x(), 512, 40);
    EXPECT_NEAR(centre.y(), 384, 60);
    // Help goes through the platform with the help path given at construction.
    window->onlineHelpItem()->trigger();
    ASSERT_EQ(platform.helpShown.size(), 1u);
    EXPECT_EQ(platform.helpShown[0].first, "/program/quorvex.hlp");
    EXPECT_EQ(window->windowTitle(), "Calendar Date Calculator");
}

// The window in German forms: dates typed day first with points, a comma
// decimal sign, points grouping thousands, German month and weekday names.
class GermanDateWindowTest : public DateWindowTest {
protected:
    // The forms are set before the base SetUp builds the window, so the window is made with German
    // forms.
    void SetUp() override {
        platform.forms = RegionalFormsOf(QLocale(QStringLiteral("de_DE")));
        DateWindowTest::SetUp();
    }
};

// "24.12.26" reads as 2026 under the two-digit year rule, so the span is 24 - 13 = 11 days.
TEST_F(GermanDateWindowTest, ReadsAndAnswersInGermanForms) {
    Type(window->fromDateField(), QStringLiteral("13.12.2026"));
    EXPECT_EQ(Result(), "13-Dez-2026 Sonntag");
    Type(window->toDateField(), QStringLiteral("24.12.26"));
    EXPECT_EQ(Result(), "24-Dez-2026 Donnerstag");
    Calculate();
    EXPECT_EQ(Result(), "11");

    // "1,5" is a day and a half with a comma decimal sign, landing on the 14th. "1.000" is a
    // thousand days with a point grouping thousands.
    const struct {
        const char* to;
        const char* result;
    } days[] = {
        {"1,5", "14-Dez-2026 (Montag)"},
        {"-10", "3-Dez-2026 (Donnerstag)"},
        {"1.000", "8-Sept-2029 (Samstag)"},
    };
    for (const auto& c : days) {
        SCOPED_TRACE(c.to);
        window->toDateField()->setText(QString::fromUtf8(c.to));
        Calculate();
        EXPECT_EQ(Result(), QString::fromUtf8(c.result));
    }

    // A date in the United States order is none here: Calculate does nothing.
    window->fromDateField()->setText(QStringLiteral("4/18/97"));
    window->toDateField()->setText(QStringLiteral("30"));
    Calculate();
    EXPECT_EQ(Result(), "");

    // "13. Dez. 2026" reads as a German date, so the span runs backwards to -11, and Close hands
    // that count over.
    window->fromDateField()->setText(QStringLiteral("24.12.2026"));
    window->toDateField()->setText(QStringLiteral("13. Dez. 2026"));
    Calculate();
    EXPECT_EQ(Result(), "-11");
    Close();
    EXPECT_EQ(handedOver, std::vector<QString>{"-11"});
    EXPECT_TRUE(platform.messages.empty());
}

// The echo follows each locale's date order, names and year rule.
TEST(DateWindowForms, EchoesInEachLocalesForms) {
    // Each locale gets its own FakePlatform and window, never shown. setText alone produces the
    // echo, and no callback is needed since nothing is handed over.
    const struct {
        const char* locale;
        const char* typed;
        const char* echo;
    } cases[] = {
        {"en_GB", "13/12/2026", "13-Dec-2026 Sunday"},
        {"fr_FR", "13/12/2026", "13-d\u00E9c-2026 dimanche"},
        {"ja_JP", "2026/12/13", "13-12\u6708-2026 \u65E5\u66DC\u65E5"},
        {"en_US", "12/13/2026", "13-Dec-2026 Sunday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        FakePlatform platform;
        platform.forms = RegionalFormsOf(QLocale(QString::fromLatin1(c.locale)));
        DateWindow window(platform, QString(), nullptr);
        window.fromDateField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(window.resultLine()->text(), QString::fromUtf8(c.echo));
    }
}

}  // namespace
}  // namespace quorvex::testing
