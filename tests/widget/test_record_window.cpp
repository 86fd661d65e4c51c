// Form2, the record time window, headless.

#include "ui/fonts_view.h"
#include "records/record_text.h"
#include "records/record_window.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace plomvik {
namespace {

// Times are held in tenths: 640 shows as 064.0 and 1200 as 120.0. The two filled rows lie in
// different tables and at different positions, so a mix-up of level and row shows in the text.
RecordBook SampleBook()
{
    RecordBook book;
    // Every row is given the empty entry first, so only the two rows set below differ from it.
    for (auto& level : book.Table)
        for (auto& row : level) row = EmptyRecordEntry();
    book.Table[0][0] = {640, "f", QDate(2000, 7, 14)};
    book.Table[2][1] = {1200, "s", QDate(2026, 12, 21)};
    return book;
}

class RecordWindowTest : public ::testing::Test {
protected:
    // As a fixture member it outlives each window a test body creates with it as parent, so the
    // parent never deletes a window that lives on the stack.
    QWidget mainWindow;  // stands in for the race screen
    // Runs before each test body, so the substitutes are in place before a window picks its fonts.
    void SetUp() override { InstallFontSubstitutes(); }
};

TEST_F(RecordWindowTest, ShowsTheBookInLabRecord)
{
    const RecordBook book = SampleBook();
    RecordWindow w(book, &mainWindow);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    auto* label = w.findChild<QLabel*>("Lab_Record");
    ASSERT_NE(label, nullptr);
    QString expected = BuildRecordText(book);
    // The built text ends its lines with CR LF, while the label is expected to hold bare newlines.
    expected.replace("\r\n", "\n");
    EXPECT_EQ(label->text(), expected);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_TRUE(label->text().contains("  1  064.0 (Excellent) - Figure -     00/07/14\n"));
    // Index 1 is printed as row 2, and the year keeps two digits: 2026 becomes 26.
    EXPECT_TRUE(label->text().contains("  2  120.0 (No Mark)   - Super -      26/12/21\n"));
    EXPECT_FALSE(label->text().contains('\r'));
}

TEST_F(RecordWindowTest, HasTheLayoutsFrameAndControls)
{
    RecordWindow w(SampleBook(), &mainWindow);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    EXPECT_EQ(w.objectName(), "Form2");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Plomvik の Record Time"));
    EXPECT_EQ(w.geometry(), QRect(239, 201, 386, 248));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    // The mask catches any one of the three hints, so a single unwanted button fails the check.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));
    // A window of fixed size would have equal minimum and maximum sizes.
    EXPECT_NE(w.minimumSize(), w.maximumSize()) << "the border stays sizable";
    EXPECT_FALSE(w.windowIcon().isNull());

    auto* label = w.findChild<QLabel*>("Lab_Record");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), QRect(8, 8, 369, 193));
    EXPECT_EQ(label->frameShape(), QFrame::Box);
    EXPECT_EQ(label->lineWidth(), 1);
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(255, 255, 255));
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->font().family(), QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(label->font().pixelSize(), 13);
    EXPECT_TRUE(label->font().bold());
    EXPECT_TRUE(label->font().italic());
    // QFont returns the family that was asked for; QFontInfo tells which one was really matched,
    // which shows that the substitution works.
    EXPECT_EQ(QFontInfo(label->font()).family(), "IPAGothic");

    auto* ok = w.findChild<QPushButton*>("Com_Ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(152, 208, 81, 33));
    EXPECT_FALSE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
}

TEST_F(RecordWindowTest, EveryLineShowsWholeInsideTheBorder)
{
    RecordWindow w(SampleBook(), &mainWindow);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* label = w.findChild<QLabel*>("Lab_Record");
    ASSERT_NE(label, nullptr);
    const QImage img = label->grab().toImage();
    const int width = img.width(), height = img.height();
    // Dark enough to be border or text on the white ground; the threshold also takes in greyish
    // edge pixels of letters.
    auto ink = [&](int x, int y) { return qGray(img.pixel(x, y)) < 160; };

    // The single-line border on all four sides.
    for (QPoint p : {QPoint(0, height / 2), QPoint(width - 1, height / 2), QPoint(width / 2, 0),
                     QPoint(width / 2, height - 1)})
        EXPECT_TRUE(ink(p.x(), p.y())) << p.x() << "," << p.y();

    // The lowest text is the advanced table's row 3, the 14th of the 15 lines: it is
    // drawn, and it ends clear of the bottom border instead of being cut by it.
    int lowest = -1;
    // Two pixels are skipped on each side so the border isn't taken for text. Rows run downwards,
    // so the last hit is the lowest; with no text at all, -1 remains and the next check fails.
    for (int y = 2; y < height - 2; ++y)
        for (int x = 2; x < width - 2; ++x)
            if (ink(x, y)) lowest = y;
    // With a grab 193 pixels high, the lowest ink must lie in rows 145 to 188.
    EXPECT_GT(lowest, height * 3 / 4);
    EXPECT_LT(lowest, height - 4);
}

TEST_F(RecordWindowTest, OkClosesTheModalWindowAndTheNextOpeningShowsTheNewBook)
{
    RecordBook book = SampleBook();
    {
        RecordWindow w(book, &mainWindow);
        // Queued before exec(), which blocks: the click is delivered once the dialog's own event
        // loop runs.
        QTimer::singleShot(0, &w, [&] { QTest::mouseClick(w.findChild<QPushButton*>("Com_Ok"), Qt::LeftButton); });
        // -1 differs from Accepted, so a forced close fails the check on exec(). With w as
        // context, the timer is dropped when w is destroyed, so it can't fire into the later
        // window.
        QTimer::singleShot(3000, &w, [&] { w.done(-1); });  // a window that will not close fails, not hangs
        EXPECT_EQ(w.exec(), QDialog::Accepted);
        EXPECT_TRUE(w.isHidden());
    }
    // The first row of the second table, empty until now; only a window built after this change is
    // expected to show it.
    book.Table[1][0] = {690, "h", QDate(2026, 12, 22)};
    RecordWindow again(book, &mainWindow);
    EXPECT_TRUE(again.findChild<QLabel*>("Lab_Record")->text().contains("  1  069.0 (Excellent) - Hockey -     26/12/22\n"));
}

TEST_F(RecordWindowTest, EnterOnTheFocusedOkClosesTheWindowThoughOkIsNotTheDefault)
{
    const RecordBook book = SampleBook();
    // Return is the main key and Enter the keypad's; Qt reports them as different keys, so each
    // gets a fresh window.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        RecordWindow w(book, &mainWindow);
        auto* ok = w.findChild<QPushButton*>("Com_Ok");
        EXPECT_FALSE(ok->isDefault());
        EXPECT_FALSE(ok->autoDefault());
        QTimer::singleShot(0, &w, [&] {
            QApplication::setActiveWindow(&w);  // as the desktop does with a new modal window
            // Focus depends on the window being active, hence the activation first; the key press
            // below means little if another widget holds the focus.
            EXPECT_TRUE(ok->hasFocus());
            // A QPushButton reacts to Enter by itself only when it is default or autoDefault. This
            // one is neither, so the window has to provide for the key.
            QTest::keyClick(ok, key);
        });
        QTimer::singleShot(3000, &w, [&] { w.done(-1); });
        EXPECT_EQ(w.exec(), QDialog::Accepted) << key;
    }
}

}  // namespace
}  // namespace plomvik
