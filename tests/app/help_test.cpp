/*
 * Tests cover the help viewer, the TechInfo line, the Technical Support notice and window, and the
 * toolbar pictures. The viewer tests write a small guide into a temporary folder. They drive
 * ShowFile, the contents tree and the Back, Forward and Home buttons, judging position by the
 * fragment of the page's source URL. One test loads the guide named by QUORVEX_HELP_GUIDE and
 * checks that the topics and internal links all reach existing sections. The support window's size
 * and layout are checked in twips. Toolbar pictures are checked pixel by pixel for palette, bevel,
 * symbol colours and the one-pixel sink when pressed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "app/help/help_viewer.h"
#include "app/help/support_window.h"
#include "app/help/tech_info.h"
#include "app/toolbar_pictures.h"
#include "fake_platform.h"
#include "temp_folder.h"
#include "unprivileged.h"
#include "widgets/twips.h"

namespace quorvex::testing {
namespace {

// ---- Help viewer ----------------------------------------------------------

constexpr const char* kSmallGuide = R"(<html><head><title>Small</title></head><body>
<h1>Small guide</h1>
<p>See <a href="#gamma">Gamma</a>.</p>
<h2 id="alpha">Alpha</h2><p>First.</p>
<h3 id="beta">Beta part</h3><p>Inside alpha.</p>
<h2>Heading without an id</h2><p>Not listed.</p>
<h2 id="gamma">Gamma</h2><p>Last.</p>
</body></html>)";

// Members are destroyed in reverse order, so the viewer goes first and the temporary folder
// holding its guide goes last.
class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        guidePath = QString::fromStdString(folder / "guide.hlp");
        WriteFile(guidePath.toStdString(), kSmallGuide);
    }

    // The fragment is the anchor after "#" in the shown page's source. It is empty at the top of a
    // file, which the tests treat as the file's start.
    QString Fragment() const { return viewer.pageView()->source().fragment(); }
    QString PageText() const { return viewer.pageView()->toPlainText(); }

    // The contents list as "text#anchor", children indented by two blanks.
    QStringList ContentsEntries() const {
        QStringList entries;
        // The iterator visits each parent before its children, so a child follows its section.
        // Only direct children get an indent, so deeper levels would look the same as children.
        // For example, the h3 under Alpha gives "  Beta part#beta", with the anchor taken from
        // Qt::UserRole.
        for (QTreeWidgetItemIterator it(viewer.contentsList()); *it != nullptr; ++it) {
            const QString indent = (*it)->parent() != nullptr ? QStringLiteral("  ") : QString();
            entries << indent + (*it)->text(0) + QLatin1Char('#') +
                           (*it)->data(0, Qt::UserRole).toString();
        }
        return entries;
    }

    // This returns the first entry with that anchor, or null when none has it. A comparison with
    // currentItem() would therefore also pass when both are null.
    QTreeWidgetItem* ContentsEntry(const QString& anchor) const {
        for (QTreeWidgetItemIterator it(viewer.contentsList()); *it != nullptr; ++it) {
            if ((*it)->data(0, Qt::UserRole).toString() == anchor) {
                return *it;
            }
        }
        return nullptr;
    }

    TempFolder folder;
    QString guidePath;
    HelpViewer viewer;
};

// The controls' names are in the table of every window's names (control_names_test.cpp).
TEST_F(HelpViewerTest, IsAWindowWithItsTitle) {
    EXPECT_EQ(viewer.windowTitle(), "Quorvex Help");
    EXPECT_TRUE(viewer.isWindow());
}

TEST_F(HelpViewerTest, AFileThatCannotBeShownIsNamed) {
    const QString missing = QString::fromStdString(folder / "nowhere/quorvex.hlp");
    struct Case {
        QString path;
        QString page;
    };
    const std::vector<Case> cases = {
        {missing, "The help file " + missing + " could not be found."},
        {QString::fromStdString(folder.path()),
         "The help file " + QString::fromStdString(folder.path()) + " could not be found."},
    };
    for (const Case& c : cases) {
        // Each case after a followed link, so that Back could lead into the
        // file shown before, unless it is cut off.
        viewer.ShowFile(guidePath, QStringLiteral("gamma"));
        ASSERT_TRUE(viewer.backButton()->isEnabled());
        viewer.ShowFile(c.path);
        EXPECT_TRUE(PageText().contains(c.page)) << PageText().toStdString();
        // A failed file empties the contents list and disables all three navigation buttons, so
        // nothing leads back into the guide shown before.
        EXPECT_FALSE(viewer.HasFile());
        EXPECT_EQ(viewer.contentsList()->topLevelItemCount(), 0);
        EXPECT_FALSE(viewer.backButton()->isEnabled());
        EXPECT_FALSE(viewer.forwardButton()->isEnabled());
        EXPECT_FALSE(viewer.homeButton()->isEnabled());
    }
    // Once the file is back, the same request shows it.
    viewer.ShowFile(guidePath, QStringLiteral("gamma"));
    EXPECT_TRUE(viewer.HasFile());
    EXPECT_TRUE(PageText().contains("Small guide"));
    EXPECT_EQ(Fragment(), "gamma");
}

TEST_F(HelpViewerTest, AFileThatCannotBeReadIsNamed) {
    // The locked file exists, but mode 0 removes every permission bit, so opening it for reading
    // fails. That yields "could not be read" rather than the "could not be found" of a missing
    // path.
    RunWherePermissionsBind([this] {
        TempFolder own;
        const QString guide = QString::fromStdString(own / "guide.hlp");
        WriteFile(guide.toStdString(), kSmallGuide);
        const QString locked = QString::fromStdString(own / "locked.hlp");
        WriteFile(locked.toStdString(), kSmallGuide);
        ::chmod(locked.toLocal8Bit().constData(), 0);
        viewer.ShowFile(guide, QStringLiteral("gamma"));
        ASSERT_TRUE(viewer.HasFile());
        viewer.ShowFile(locked);
        EXPECT_TRUE(PageText().contains("The help file " + locked + " could not be read."))
            << PageText().toStdString();
        EXPECT_FALSE(viewer.HasFile());
        EXPECT_FALSE(viewer.backButton()->isEnabled());
    });
}

TEST_F(HelpViewerTest, ContentsListTheSectionsWithIds) {
    // Only headings with an id are listed. The h1 and the h2 without an id are left out, and the
    // h3 is nested under the h2 before it. A freshly shown file has Home enabled but no history
    // for Back.
    viewer.ShowFile(guidePath);
    EXPECT_EQ(ContentsEntries(), QStringList({"Alpha#alpha", "  Beta part#beta", "Gamma#gamma"}));
    EXPECT_TRUE(viewer.homeButton()->isEnabled());
    EXPECT_FALSE(viewer.backButton()->isEnabled());
}

TEST_F(HelpViewerTest, BackAndForwardRetraceAFollowedLink) {
    viewer.show();
    // The viewer must be shown and exposed for the key presses below to reach the page.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    viewer.ShowFile(guidePath);
    // Tab moves to the page's first link; Enter follows it.
    viewer.pageView()->setFocus();
    QTest::keyClick(viewer.pageView(), Qt::Key_Tab);
    QTest::keyClick(viewer.pageView(), Qt::Key_Return);
    // Following the link also selects the matching contents entry.
    ASSERT_EQ(Fragment(), "gamma");
    EXPECT_EQ(viewer.contentsList()->currentItem(), ContentsEntry("gamma"));
    ASSERT_TRUE(viewer.backButton()->isEnabled());
    EXPECT_FALSE(viewer.forwardButton()->isEnabled());

    QTest::mouseClick(viewer.backButton(), Qt::LeftButton);
    EXPECT_EQ(Fragment(), "");
    EXPECT_FALSE(viewer.backButton()->isEnabled());
    ASSERT_TRUE(viewer.forwardButton()->isEnabled());

    QTest::mouseClick(viewer.forwardButton(), Qt::LeftButton);
    EXPECT_EQ(Fragment(), "gamma");
    EXPECT_FALSE(viewer.forwardButton()->isEnabled());

    // Home goes to the top and clears the selection in the contents. It counts as a step in the
    // history, so Back returns to gamma.
    QTest::mouseClick(viewer.homeButton(), Qt::LeftButton);
    EXPECT_EQ(Fragment(), "");
    EXPECT_EQ(viewer.contentsList()->currentItem(), nullptr);
    QTest::mouseClick(viewer.backButton(), Qt::LeftButton);
    EXPECT_EQ(Fragment(), "gamma");
}

TEST_F(HelpViewerTest, ContentsEntriesAndTopicsOpenTheirSections) {
    viewer.ShowFile(guidePath);
    // Choosing a contents entry is enough to navigate, and it adds a history step that Back can
    // undo.
    viewer.contentsList()->setCurrentItem(ContentsEntry("beta"));
    EXPECT_EQ(Fragment(), "beta");
    EXPECT_TRUE(viewer.backButton()->isEnabled());

    // A topic in the file already shown moves to that section and selects its entry.
    viewer.ShowFile(guidePath, QStringLiteral("alpha"));
    EXPECT_EQ(Fragment(), "alpha");
    EXPECT_EQ(viewer.contentsList()->currentItem(), ContentsEntry("alpha"));
    // A topic the file does not hold leaves the page where it is.
    viewer.ShowFile(guidePath, QStringLiteral("no-such-topic"));
    EXPECT_EQ(Fragment(), "alpha");
}

TEST_F(HelpViewerTest, F1InsideTheViewerLeavesItAlone) {
    QWidget other;
    int helpRequests = 0;
    // The action belongs to "other" and is deleted with it. As an application-wide F1 shortcut, it
    // would fire from any window that lets the key through.
    auto* help = new QAction(&other);
    help->setShortcut(Qt::Key_F1);
    help->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(help, &QAction::triggered, [&] { ++helpRequests; });
    other.addAction(help);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    viewer.ShowFile(guidePath, QStringLiteral("beta"));
    viewer.show();
    viewer.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    // F1 is pressed both with the page focused and with the contents list focused. Neither press
    // may reach the shortcut or move the page away from beta.
    for (QWidget* focus :
         {static_cast<QWidget*>(viewer.pageView()), static_cast<QWidget*>(viewer.contentsList())}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
    }
    EXPECT_EQ(helpRequests, 0);
    EXPECT_EQ(Fragment(), "beta");
    EXPECT_TRUE(viewer.isVisible());

    // The same key in another window still asks for help.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_F1);
    EXPECT_EQ(helpRequests, 1);
}

// Every topic the program opens is a section of the guide, and every link in
// the guide leads to a section that exists.
TEST(HelpGuide, TopicsAndLinksLeadToSections) {
    HelpViewer viewer;
    const QString guide = QStringLiteral(QUORVEX_HELP_GUIDE);
    // The shipped guide must load and carry the title "Quorvex Help".
    viewer.ShowFile(guide);
    ASSERT_TRUE(viewer.HasFile());
    EXPECT_EQ(viewer.pageView()->documentTitle(), "Quorvex Help");

    QSet<QString> listed;
    for (QTreeWidgetItemIterator it(viewer.contentsList()); *it != nullptr; ++it) {
        listed.insert((*it)->data(0, Qt::UserRole).toString());
    }
    const char* topics[] = {"cashflow", "worksheet", "tape",        "amortization", "dates", "trig",
                            "edit",     "numbers",   "dates-forms", "keys",         "dated"};
    // Each topic must be an anchor in the contents list, and showing it must land on that
    // fragment.
    for (const char* topic : topics) {
        EXPECT_TRUE(listed.contains(topic)) << topic;
        viewer.ShowFile(guide, QString::fromLatin1(topic));
        EXPECT_EQ(viewer.pageView()->source().fragment(), topic);
    }

    QSet<QString> anchors;
    QStringList links;
    const QTextDocument* document = viewer.pageView()->document();
    // Every fragment of every text block is walked. Anchor names collected here are the targets,
    // and hrefs are the links.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            for (const QString& name : format.anchorNames()) {
                anchors.insert(name);
            }
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                links << format.anchorHref();
            }
        }
    }
    // More than 20 links must be found, so a guide whose links were lost would fail here rather
    // than pass with nothing to check.
    EXPECT_GT(links.size(), 20);
    for (const QString& link : links) {
        // Every link must stay inside the guide. The first outside link stops the test before its
        // target is looked up.
        ASSERT_TRUE(link.startsWith('#')) << link.toStdString();
        EXPECT_TRUE(anchors.contains(link.mid(1))) << link.toStdString();
    }
}

// ---- TechInfo -------------------------------------------------------------

TEST(TechInfo, NameVersionAndDateOnOneLine) {
    // The line is "Application", the name and the date, joined by single blanks.
    EXPECT_EQ(TechInfoText(QStringLiteral("Quorvex v4.2"), QStringLiteral("(18-Apr-97)")),
              "Application Quorvex v4.2 (18-Apr-97)");
    EXPECT_EQ(kTechInfoTitle, "TechInfo");
}

// ---- Technical Support ----------------------------------------------------

TEST(SupportNotice, FiveParagraphsWithFixedFirstAndFourth) {
    const QString notice = SupportNotice();
    // Paragraphs are separated by a blank line written with CRLF ends, so the split on "\r\n\r\n"
    // must give exactly five.
    const QStringList paragraphs = notice.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 5);
    EXPECT_EQ(paragraphs[0], "For technical support.....");
    EXPECT_EQ(paragraphs[3], "Requests are normally answered within 24 hours.");
    // No contact detail that could be wrong for some copy of the program.
    const QRegularExpression telephone(QStringLiteral("\\d{3}[-. )]\\d{3,4}"));
    for (const QString& paragraph : paragraphs) {
        EXPECT_FALSE(paragraph.isEmpty());
        EXPECT_FALSE(paragraph.contains('\r') || paragraph.contains('\n'));
        EXPECT_FALSE(paragraph.contains('@'));
        EXPECT_FALSE(paragraph.contains("://") || paragraph.contains("www."));
        EXPECT_FALSE(telephone.match(paragraph).hasMatch()) << paragraph.toStdString();
    }
}

TEST(SupportWindowPlace, CentresOnTheScreen) {
    struct Case {
        QSize screen;
        QSize window;
        QPoint place;
    };
    // The window is centred with the remainder dropped. (1024 - 572) / 2 = 226 and (768 - 296) / 2
    // = 236. For 800x600, (800 - 573) / 2 = 113.5 gives 113 and (600 - 297) / 2 = 151.5 gives 151.
    const Case cases[] = {
        {{1024, 768}, {572, 296}, {226, 236}},
        {{800, 600}, {573, 297}, {113, 151}},
        {{572, 296}, {572, 296}, {0, 0}},
        // A screen smaller than the window: it overhangs both edges alike.
        {{500, 200}, {572, 296}, {-36, -48}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SupportWindowPlace(c.screen, c.window), c.place)
            << c.screen.width() << "x" << c.screen.height();
    }
}

TEST(SupportWindow, LayoutAndNotice) {
    SupportWindow window(QSize(1024, 768));
    EXPECT_EQ(window.windowTitle(), "Technical Support");
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
    window.setAttribute(Qt::WA_DeleteOnClose, false);  // it lives on the stack here

    // The minimum and maximum equal the size, so the window cannot be resized, and it has no
    // minimize or maximize button.
    const QSize size(TwipsToPixels(8580), TwipsToPixels(4440));
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.pos(), SupportWindowPlace(QSize(1024, 768), size));
    EXPECT_TRUE(window.font().bold());
    EXPECT_DOUBLE_EQ(window.font().pointSizeF(), 8.25);

    QLabel* label = window.noticeLabel();
    EXPECT_EQ(label->geometry(), TwipsRect(180, 150, 8235, 3645));
    EXPECT_EQ(label->text(), SupportNotice());
    // Plain-text format shows the notice as written, with no part taken as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->wordWrap());
    EXPECT_TRUE(label->font().bold());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);

    QPushButton* close = window.closeButton();
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(close->geometry(), TwipsRect(3900, 3900, 975, 405));
    // As the default button, Close answers Enter from anywhere in the window.
    EXPECT_TRUE(close->isDefault());
}

// The window deletes itself on closing, so the next opening builds and
// centres a new one.
TEST(SupportWindow, EnterTheCloseButtonAndTheCloseBoxCloseIt) {
    // The first two closers press Return on the window and keypad Enter on the label, which reach
    // the default Close button. The other two click Close and call close() directly.
    const std::vector<std::function<void(SupportWindow*)>> closers = {
        [](SupportWindow* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](SupportWindow* w) {
            QTest::keyClick(w->noticeLabel(), Qt::Key_Enter, Qt::KeypadModifier);
        },
        [](SupportWindow* w) { QTest::mouseClick(w->closeButton(), Qt::LeftButton); },
        [](SupportWindow* w) { w->close(); },
    };
    for (size_t i = 0; i < closers.size(); ++i) {
        // The QPointer turns null once the window is deleted, which is how the test sees the
        // deletion.
        QPointer<SupportWindow> window = new SupportWindow(QSize(1024, 768));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        closers[i](window);
        // Delete-on-close defers the deletion, so the pending delete events are run before the
        // check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "closer " << i;
        // This is a no-op on the null pointer when the window was deleted. If it was not, the
        // window is removed here so the next closer starts clean.
        delete window;
    }
}

// ---- Toolbar pictures -----------------------------------------------------

const QRgb kWhitePixel = qRgb(255, 255, 255);
const QRgb kGreyPixel = qRgb(192, 192, 192);

// A raised bevel's light edge is white only, while a dark edge may be grey or black. A face pixel
// may be grey or white, which allows for the dithered face.
bool IsLight(QRgb pixel) {
    return pixel == kWhitePixel;
}
bool IsDark(QRgb pixel) {
    return pixel == qRgb(128, 128, 128) || pixel == qRgb(0, 0, 0);
}
bool IsFace(QRgb pixel) {
    return pixel == kGreyPixel || pixel == kWhitePixel;
}

// The symbol: every inside pixel that is not the button face, with its colour.
std::set<std::tuple<int, int, QRgb>> SymbolPixels(const QImage& image) {
    std::set<std::tuple<int, int, QRgb>> pixels;
    for (int y = 1; y < image.height() - 1; ++y) {
        for (int x = 1; x < image.width() - 1; ++x) {
            if (!IsFace(image.pixel(x, y))) {
                pixels.insert({x, y, image.pixel(x, y)});
            }
        }
    }
    return pixels;
}

TEST(ToolbarPictures, SizeAndTheSixteenColours) {
    const std::set<QRgb> classic = {
        qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
        qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
        qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // Both states of every picture are 24x22, and every pixel is one of the sixteen classic
    // colours.
    for (int index = 0; index < kToolbarPictureCount; ++index) {
        for (const bool pressed : {false, true}) {
            const QImage image = ToolbarPicture(index, pressed);
            ASSERT_EQ(image.size(), QSize(24, 22)) << index;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_TRUE(classic.count(image.pixel(x, y)))
                        << index << " " << pressed << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(ToolbarPictures, BevelRaisedAndPressed) {
    for (int index = 0; index < kToolbarPictureCount; ++index) {
        for (const bool pressed : {false, true}) {
            const QImage image = ToolbarPicture(index, pressed);
            // Raised pictures are light at the top and left and dark at the bottom and right;
            // pressed ones are the reverse. The top row and left column stop one short, and the
            // bottom row and right column start one in. The corners (23,0) and (0,21) are
            // therefore checked by neither.
            auto topLeft = pressed ? IsDark : IsLight;
            auto bottomRight = pressed ? IsLight : IsDark;
            for (int x = 0; x < 23; ++x) {
                EXPECT_TRUE(topLeft(image.pixel(x, 0))) << index << " top " << x;
                EXPECT_TRUE(bottomRight(image.pixel(x + 1, 21))) << index << " bottom " << x;
            }
            for (int y = 0; y < 21; ++y) {
                EXPECT_TRUE(topLeft(image.pixel(0, y))) << index << " left " << y;
                EXPECT_TRUE(bottomRight(image.pixel(23, y + 1))) << index << " right " << y;
            }
        }
    }
}

TEST(ToolbarPictures, SymbolsInTheirColoursSinkOnePixelWhenPressed) {
    // Entries are indexed by picture index, and each set must match exactly the colours found in
    // that symbol.
    const std::vector<std::set<QRgb>> colours = {
        {qRgb(128, 0, 0)},                     // Clear All: dark red cross
        {qRgb(128, 0, 0)},                     // Rollback: dark red arrows
        {qRgb(0, 0, 128), qRgb(0, 255, 255)},  // Amortizations: blue box, cyan steps
        {qRgb(0, 0, 128)},                     // Date Calcs: dark blue digits
        {qRgb(255, 255, 0), qRgb(0, 0, 0)},    // Trigonometry: yellow, dark outline
        {qRgb(255, 0, 0)},                     // Exit: red arrow
    };
    for (int index = 0; index < kToolbarPictureCount; ++index) {
        const auto raised = SymbolPixels(ToolbarPicture(index, false));
        const auto pressed = SymbolPixels(ToolbarPicture(index, true));
        ASSERT_FALSE(raised.empty()) << index;
        std::set<QRgb> used;
        std::set<std::tuple<int, int, QRgb>> shifted;
        for (const auto& [x, y, colour] : raised) {
            used.insert(colour);
            shifted.insert({x + 1, y + 1, colour});
        }
        EXPECT_EQ(used, colours[index]) << index;
        // Nothing of the symbol is cut off by the sunk bevel.
        EXPECT_EQ(pressed, shifted) << index;
        EXPECT_NE(ToolbarPicture(index, false), ToolbarPicture(index, true)) << index;
    }
}

TEST(ToolbarPictures, OnlyClearAllPressedHasADitheredFace) {
    // Rows 1 and 2 lie above every symbol, on the bare face.
    auto faceIsDithered = [](const QImage& image) {
        for (int y = 1; y <= 2; ++y) {
            for (int x = 1; x < 22; ++x) {
                const QRgb here = image.pixel(x, y);
                if (!IsFace(here) || here == image.pixel(x + 1, y) ||
                    here == image.pixel(x, y + 1)) {
                    return false;
                }
            }
        }
        return true;
    };
    auto faceIsPlainGrey = [](const QImage& image) {
        for (int y = 1; y <= 2; ++y) {
            for (int x = 1; x < 23; ++x) {
                if (image.pixel(x, y) != kGreyPixel) {
                    return false;
                }
            }
        }
        return true;
    };
    // Only picture 0, pressed, has the dithered face. Every other picture, in both states, has a
    // plain grey face in those rows.
    EXPECT_TRUE(faceIsDithered(ToolbarPicture(0, true)));
    EXPECT_TRUE(faceIsPlainGrey(ToolbarPicture(0, false)));
    for (int index = 1; index < kToolbarPictureCount; ++index) {
        EXPECT_TRUE(faceIsPlainGrey(ToolbarPicture(index, true))) << index;
        EXPECT_TRUE(faceIsPlainGrey(ToolbarPicture(index, false))) << index;
    }
}

TEST(ToolbarPictures, AnIndexOutOfRangeGivesTheBareButton) {
    // Indexes below zero or past the last picture still give a 24x22 button, with bevel and face
    // but no symbol pixels.
    for (const int index : {-1, 6, 45}) {
        const QImage image = ToolbarPicture(index, false);
        EXPECT_EQ(image.size(), QSize(24, 22));
        EXPECT_TRUE(SymbolPixels(image).empty()) << index;
    }
}

}  // namespace
}  // namespace quorvex::testing
