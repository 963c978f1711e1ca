// The soak driver: the whole program in one process on the offscreen
// platform, driven by random input for a while (keys, clicks, typed numbers,
// dates and tape entries, pasted clipboard texts, menu commands, every window
// and dialog opened and answered at random), with its invariants checked
// after every step:
//
//   - no step takes a second or more, and a watchdog ends a step that hangs;
//   - the tape's running value is the one its lines imply, and each adding
//     line's result is the result before it plus the amount added;
//   - every result box holds nothing, a result line or a number;
//   - no crash and no sanitizer report (the build carries AddressSanitizer and
//     UndefinedBehaviorSanitizer, which end the process on the first report).
//
// A failure prints the seed and the last 50 steps, so a run can be replayed:
//   quorvex_soak [seconds] [--seed N] [--forms LOCALE]
// --forms runs the windows in a locale's regional forms ("de_DE").

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <locale>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window.h"
#include "app/toolbar.h"
#include "core/number_text.h"
#include "fake_platform.h"
#include "tape/tape_entry.h"
#include "tape/tape_session.h"
#include "tape/ui/math_panel.h"
#include "temp_folder.h"
#include "tvm/ui/cash_flow_panel.h"
#include "widgets/regional_forms.h"
#include "widgets/result_box.h"

// The sanitizers' runtime is there only in a sanitized build (GCC names it
// so); a plain build of the driver still runs, without their reports.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define QUORVEX_SOAK_SANITIZED 1
#endif

namespace quorvex::soak {
namespace {

using Clock = std::chrono::steady_clock;

// The steps a failure report lists.
constexpr std::size_t kTrailLength = 50;
// A step taking this long fails the run; one taking the watchdog's limit has
// hung and ends the process.
constexpr auto kStepLimit = std::chrono::seconds(1);
constexpr auto kHangLimit = std::chrono::seconds(10);

std::uint64_t gSeed = 0;
// The --forms option's words for the replay line: empty, or " --forms de_DE".
std::string gFormsOption;
std::deque<std::string> gTrail;
std::atomic<std::int64_t> gStepStartedMs{-1};

void PrintTrail(const char* why) {
    std::fprintf(stderr, "\nsoak: FAILED: %s\nsoak: seed %llu; the last %zu steps:\n", why,
                 static_cast<unsigned long long>(gSeed), gTrail.size());
    for (const std::string& step : gTrail)
        std::fprintf(stderr, "  %s\n", step.c_str());
    std::fprintf(stderr, "soak: replay with: quorvex_soak <seconds> --seed %llu%s\n",
                 static_cast<unsigned long long>(gSeed), gFormsOption.c_str());
    std::fflush(stderr);
}

[[noreturn]] void Fail(const std::string& why) {
    PrintTrail(why.c_str());
    std::_Exit(1);
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch())
        .count();
}

// Ends the process when a step runs past kHangLimit: the event loop is stuck.
void Watchdog() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::int64_t started = gStepStartedMs.load();
        if (started >= 0 &&
            NowMs() - started >
                std::chrono::duration_cast<std::chrono::milliseconds>(kHangLimit).count())
            Fail("a step hung (no end after 10 s)");
    }
}

#ifdef QUORVEX_SOAK_SANITIZED
void OnSanitizerReport() {
    PrintTrail("a sanitizer report or a crash (above)");
}
#endif

// A crash the sanitizers leave to the system (an abort, UndefinedBehaviorSanitizer's
// report ends in one) prints the trail too before the process ends.
extern "C" void OnFatalSignal(int signal) {
    PrintTrail(("signal " + std::to_string(signal) + " (a crash or an abort)").c_str());
    std::_Exit(128 + signal);
}

class Driver {
public:
    // `forms` are the user's regional forms the windows show and read.
    Driver(std::uint64_t seed, const std::string& programFolder, const Locale& forms)
        : random_(seed) {
        platform_.forms = forms;
        window_ = std::make_unique<MainWindow>(platform_,
                                               QString::fromStdString(programFolder + "/quorvex"));
        window_->show();
        window_->activateWindow();
    }

    void Step() {
        ScriptDialogs();
        switch (Pick(10)) {
            case 0:
                OpenSideWindow();
                break;
            case 1:
            case 2:
                ClickButton();
                break;
            case 3:
            case 4:
                TypeIntoField();
                break;
            case 5:
                TapeEntry();
                break;
            case 6:
                PressKey();
                break;
            case 7:
                Paste();
                break;
            case 8:
                TriggerMenuItem();
                break;
            default:
                ClickTableCell();
                break;
        }
        QApplication::processEvents();
    }

    void CheckInvariants() {
        CheckTape();
        CheckResultBoxes();
    }

    // A dialog a window opens itself rather than through the platform (the
    // import dialog of dated flows) runs an event loop of its own, which no
    // step would ever end: it is cancelled, as a user who changed their mind
    // would, from a timer that runs inside that loop.
    void CancelOpenDialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        Note("cancel dialog " + Name(dialog));
        dialog->reject();
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <typename T>
    const T& OneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    }
    void Note(const std::string& step) {
        gTrail.push_back(step);
        if (gTrail.size() > kTrailLength)
            gTrail.pop_front();
    }

    // The texts typed and pasted: numbers of every form, dates, tape entries
    // and junk.
    QString RandomText() {
        static const std::vector<QString> kTexts = {"0",
                                                    "1",
                                                    "-1",
                                                    "12",
                                                    "1500",
                                                    "1,000.50",
                                                    "1,5",
                                                    "-1000",
                                                    "0.005",
                                                    "2.675",
                                                    "1e300",
                                                    "-1e308",
                                                    "1E999",
                                                    "99999999999999999999",
                                                    "(250.00)",
                                                    "$1,200",
                                                    "3.5",
                                                    "2.5",
                                                    "32767",
                                                    "32768",
                                                    "4/18/1997",
                                                    "12/31/9999",
                                                    "2/30/2027",
                                                    "1/1/1900",
                                                    "+30",
                                                    "-10000000",
                                                    "x10.50",
                                                    "x10,5",
                                                    "1.234,50",
                                                    "-1.000,00 \u20AC",
                                                    "1 234,5",
                                                    "0,005",
                                                    "13.12.2026",
                                                    "1. M\u00E4rz 2027",
                                                    "/0",
                                                    "10%",
                                                    "R",
                                                    "^2",
                                                    "*3",
                                                    ":7",
                                                    "100-",
                                                    ".5",
                                                    "abc",
                                                    "",
                                                    " ",
                                                    "30 15 20",
                                                    "89.9999",
                                                    "\t",
                                                    "-",
                                                    ",",
                                                    "1/0",
                                                    "NaN",
                                                    "inf",
                                                    QString(200, QChar('9')),
                                                    QStringLiteral("\u00e9\u20ac"),
                                                    QString::fromLatin1("\x01\x1b[2J", 5)};
        if (Pick(4) != 0)
            return OneOf(kTexts);
        // A random number of random size.
        const double magnitude = std::pow(10.0, Pick(30) - 10);
        const double value = std::uniform_real_distribution<double>(-1, 1)(random_) * magnitude;
        return QString::number(value, 'g', 1 + Pick(17));
    }

    std::vector<QWidget*> VisibleWindows() const {
        std::vector<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && qobject_cast<QMenu*>(top) == nullptr)
                windows.push_back(top);
        return windows;
    }

    template <typename T>
    std::vector<T*> Visible() const {
        std::vector<T*> found;
        for (QWidget* window : VisibleWindows())
            for (T* widget : window->findChildren<T*>())
                if (widget->isVisible() && widget->isEnabled())
                    found.push_back(widget);
        return found;
    }

    // The dialogs the next step may open, answered at random.
    void ScriptDialogs() {
        platform_.answers.clear();
        platform_.openAnswers.clear();
        platform_.saveAnswers.clear();
        platform_.printAnswers.clear();
        for (int i = 0; i < 3; ++i) {
            platform_.answers.push_back(OneOf(std::vector<MessageAnswer>{
                MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Yes, MessageAnswer::No}));
            platform_.openAnswers.push_back(FileAnswer());
            platform_.saveAnswers.push_back(FileAnswer());
            platform_.printAnswers.push_back(Pick(3));
        }
        platform_.messages.clear();
        platform_.printed.clear();
    }

    // A file name in the run's own folder, now and then one holding random
    // text; an empty answer cancels the dialog.
    QString FileAnswer() {
        if (Pick(3) == 0)
            return {};
        const std::string path = files_ / ("file" + std::to_string(Pick(4)) + ".cal");
        if (Pick(4) == 0)
            testing::WriteFile(path, (RandomText() + "\t" + RandomText() + "\r\n").toStdString());
        return QString::fromStdString(path);
    }

    void OpenSideWindow() {
        const ToolbarCommand command = OneOf(std::vector<ToolbarCommand>{
            ToolbarCommand::Amortizations, ToolbarCommand::DateCalcs, ToolbarCommand::Trigonometry,
            ToolbarCommand::ClearAll, ToolbarCommand::Rollback});
        Note("toolbar button " + std::to_string(static_cast<int>(command)));
        QTest::mouseClick(window_->toolbar().button(command), Qt::LeftButton);
    }

    void ClickButton() {
        const auto buttons = Visible<QAbstractButton>();
        if (buttons.empty())
            return;
        QAbstractButton* button = OneOf(buttons);
        // Exit ends the program; the side windows' Close buttons stay in.
        if (button->text().contains(QStringLiteral("xit")))
            return;
        Note("click " + Name(button));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void TypeIntoField() {
        std::vector<QWidget*> fields;
        for (QLineEdit* line : Visible<QLineEdit>())
            fields.push_back(line);
        for (QPlainTextEdit* box : Visible<QPlainTextEdit>())
            fields.push_back(box);
        if (fields.empty())
            return;
        QWidget* field = OneOf(fields);
        const QString text = RandomText();
        Note("type \"" + text.left(40).toStdString() + "\" into " + Name(field));
        field->setFocus();
        TypeText(field, text);
        if (Pick(2) == 0)
            QTest::keyClick(field, Qt::Key_Return);
    }

    void TapeEntry() {
        QLineEdit* entry = window_->mathPanel()->entryBox();
        if (!entry->isVisible())
            return;
        const QString text = RandomText();
        Note("tape entry \"" + text.left(40).toStdString() + "\"");
        entry->setFocus();
        entry->selectAll();
        TypeText(entry, text);
        QTest::keyClick(entry, Qt::Key_Return);
    }

    void PressKey() {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr)
            target = OneOf(VisibleWindows());
        static const std::vector<std::pair<int, Qt::KeyboardModifiers>> kKeys = {
            {Qt::Key_Return, {}},
            {Qt::Key_Tab, {}},
            {Qt::Key_Up, {}},
            {Qt::Key_Down, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_Backspace, {}},
            {Qt::Key_F1, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_I, Qt::ControlModifier},
            {Qt::Key_K, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ShiftModifier},
            {Qt::Key_Minus, {}},
            {Qt::Key_5, {}},
        };
        const auto& [key, modifiers] = OneOf(kKeys);
        Note("key " + std::to_string(key) + " mod " + std::to_string(modifiers.toInt()) + " to " +
             Name(target));
        NoteResultBoxEdit();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    void Paste() {
        platform_.clipboard = RandomText();
        const auto fields = Visible<QLineEdit>();
        if (fields.empty())
            return;
        QLineEdit* field = OneOf(fields);
        Note("paste \"" + platform_.clipboard.left(40).toStdString() + "\" into " + Name(field));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    void TriggerMenuItem() {
        std::vector<QAction*> items;
        for (QWidget* window : VisibleWindows())
            for (QMenuBar* bar : window->findChildren<QMenuBar*>())
                CollectItems(bar->actions(), items);
        if (items.empty())
            return;
        QAction* item = OneOf(items);
        Note("menu item " + item->text().toStdString());
        NoteResultBoxEdit();
        item->trigger();
    }

    void CollectItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
        for (QAction* action : actions) {
            if (QMenu* menu = action->menu()) {
                // Opening a menu sets its items' states, as the user's would.
                emit menu->aboutToShow();
                CollectItems(menu->actions(), items);
            } else if (action->isEnabled() && !action->isSeparator() &&
                       !action->text().contains(QStringLiteral("xit"))) {
                items.push_back(action);
            }
        }
    }

    void ClickTableCell() {
        const auto tables = Visible<QTableView>();
        if (tables.empty())
            return;
        QTableView* table = OneOf(tables);
        if (table->model() == nullptr || table->model()->rowCount() == 0)
            return;
        const int row = Pick(std::min(table->model()->rowCount(), 12));
        const int column = Pick(std::max(table->model()->columnCount(), 1));
        const QRect cell = table->visualRect(table->model()->index(row, column));
        if (!cell.isValid())
            return;
        const bool twice = Pick(4) == 0;
        Note(std::string(twice ? "double-click" : "click") + " cell " + std::to_string(row) + "," +
             std::to_string(column) + " of " + Name(table));
        if (twice)
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        else
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // An edit command on the tape's result box (a paste) sets the running
    // value apart from the tape, until the next entry or rollback.
    void NoteResultBoxEdit() {
        if (QApplication::focusWidget() == window_->mathPanel()->resultBox())
            pastedIntoResult_ = true;
    }

    // Types the text key by key. QTest spells out printable ASCII only; any
    // other character goes as a key event carrying it as its text, as an input
    // method would send it.
    static void TypeText(QWidget* target, const QString& text) {
        for (const QChar ch : text) {
            if (ch.unicode() >= 0x20 && ch.unicode() < 0x7F) {
                QTest::keyClick(target, static_cast<char>(ch.unicode()));
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }

    static std::string Name(const QWidget* widget) {
        const QString name = widget->objectName();
        return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name)
            .toStdString();
    }

    // The tape's lines imply its running value: the last line's result, and
    // for a line that adds ("1000", "+5", "-5") the result before it plus the
    // amount, to the float the tape works in and the cents the box may have
    // shown it in.
    void CheckTape() {
        const tape::TapeSession& session = window_->mathPanel()->session();
        const std::vector<std::string>& lines = session.Lines();
        if (lines.size() != checkedLines_) {
            checkedLines_ = lines.size();
            pastedIntoResult_ = false;
        }
        std::optional<double> before;
        for (const std::string& line : lines) {
            const std::size_t equals = line.find('=');
            if (equals == std::string::npos) {
                before = Number(line);
                continue;
            }
            const std::optional<double> after = Number(line.substr(equals + 1));
            const std::string left = line.substr(0, equals);
            const bool adds = !left.empty() && (left[0] == '+' || left[0] == '-' ||
                                                (left[0] >= '0' && left[0] <= '9'));
            if (adds && before && after) {
                const std::optional<double> amount = Number(left[0] == '+' ? left.substr(1) : left);
                if (amount && std::isfinite(*before + *amount) &&
                    !NearShown(*before + *amount, *after))
                    Fail("the tape line \"" + line + "\" does not add up: " +
                         std::to_string(*before) + " + " + std::to_string(*amount));
            }
            before = after;
        }
        // The running value follows the last line unless the result box took a
        // paste of its own since.
        const std::string shown = window_->mathPanel()->resultBox()->text().toStdString();
        if (lines.empty() || shown != session.ResultText() || pastedIntoResult_)
            return;
        const std::optional<double> value = Number(shown);
        if (before && value && !NearShown(*before, *value))
            Fail("the tape's running value " + shown + " is not the " + std::to_string(*before) +
                 " its lines imply");
    }

    std::optional<double> Number(const std::string& text) {
        try {
            return tape::ReadTapeNumber(text, platform_.forms);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // Equal to the 32-bit float the tape works in and its cut to five
    // decimals, give or take a cent: a value the box showed in two decimals is
    // what the next entry worked on, a change of decimals shows the last value
    // anew, and the result may be shown to the cent too (half a cent each).
    static bool NearShown(double a, double b) {
        return std::fabs(a - b) <= 0.01 + 1e-5 + 2e-6 * std::max(std::fabs(a), std::fabs(b));
    }

    // Every result box holds nothing, a result line or a number.
    void CheckResultBoxes() {
        for (ResultBox* box : Visible<ResultBox>()) {
            const QString text = box->text();
            if (text.isEmpty() || IsResultLine(text) ||
                IsNumberText(text.toStdString(), platform_.forms))
                continue;
            Fail("the result box " + Name(box) + " holds \"" + text.toStdString() + "\"");
        }
    }

    static bool IsResultLine(const QString& text) {
        static const QStringList kStarts = {
            "Payment per ",          "Rate = ",          "Periods = ",
            "Future value = ",       "Present value = ", "IRR = ",
            "Undiscounted total = ", "Check input.  ",   "Review input."};
        for (const QString& start : kStarts)
            if (text.startsWith(start))
                return true;
        return false;
    }

    std::mt19937_64 random_;
    testing::FakePlatform platform_;
    testing::TempFolder files_;
    std::unique_ptr<MainWindow> window_;
    bool pastedIntoResult_ = false;
    std::size_t checkedLines_ = 0;
};

struct Options {
    int seconds = 600;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    // The regional forms the windows use, by locale name ("de_DE"); the
    // United States forms when none is given.
    std::string forms;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
            options.seedGiven = true;
        } else if (arg == "--forms" && i + 1 < argc) {
            options.forms = argv[++i];
        } else {
            options.seconds = std::atoi(arg.c_str());
        }
    }
    if (!options.seedGiven)
        options.seed = std::random_device{}();
    return options;
}

}  // namespace
}  // namespace quorvex::soak

#ifdef QUORVEX_SOAK_SANITIZED
// The driver's own sanitizer settings, whoever starts it: Qt's caches are no
// leaks worth a report, and an undefined-behaviour report aborts, so that the
// trail is printed.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1:abort_on_error=1";
}
#endif

int main(int argc, char** argv) {
    using namespace quorvex::soak;
    const Options options = ReadOptions(argc, argv);
    gSeed = options.seed;
    gFormsOption = options.forms.empty() ? "" : " --forms " + options.forms;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
#ifdef QUORVEX_SOAK_SANITIZED
    __sanitizer_set_death_callback(OnSanitizerReport);
#endif
    for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, OnFatalSignal);
    std::thread(Watchdog).detach();

    quorvex::testing::TempFolder programFolder;
    const quorvex::Locale forms =
        options.forms.empty()
            ? quorvex::Locale::UnitedStates()
            : quorvex::RegionalFormsOf(QLocale(QString::fromStdString(options.forms)));
    Driver driver(options.seed, programFolder.path(), forms);
    QTimer dialogCanceller;
    QObject::connect(&dialogCanceller, &QTimer::timeout, [&driver] { driver.CancelOpenDialog(); });
    dialogCanceller.start(50);
    std::printf("soak: %d s from seed %llu%s\n", options.seconds,
                static_cast<unsigned long long>(options.seed),
                options.forms.empty() ? "" : (" in the forms of " + options.forms).c_str());
    std::fflush(stdout);
    const auto end = Clock::now() + std::chrono::seconds(options.seconds);
    long steps = 0;
    while (Clock::now() < end) {
        const auto started = Clock::now();
        gStepStartedMs = NowMs();
        driver.Step();
        gStepStartedMs = -1;
        const auto took = Clock::now() - started;
        if (took >= kStepLimit)
            Fail("the last step took " +
                 std::to_string(
                     std::chrono::duration_cast<std::chrono::milliseconds>(took).count()) +
                 " ms");
        driver.CheckInvariants();
        ++steps;
    }
    std::printf("soak: %ld steps, no failure\n", steps);
    return 0;
}
