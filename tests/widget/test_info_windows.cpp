// The Help menu's two information windows, headless: frame, layout, texts, looks, and
// how they close and reopen.

#include "ui/fonts_view.h"
#include "info/how_to_play_window.h"
#include "info/version_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace plomvik {
namespace {

// Checks the two information windows against one table, Windows(), which holds the expected place,
// texts and looks of each. Most tests loop over that table, make a new window through the row's
// factory with the fixture's mainWindow as parent, and find its controls by object name. Tests
// about closing run the dialog through ExecWith(), which acts on it from inside its modal loop and
// returns its result code. The font substitutes must be installed before a window's fonts are
// measured, so the fixture does that in SetUp().
struct Control {
    const char* name;
    QRect rect;
};
struct Text {
    const char* name;
    const char* text;
};
// Expected font and colour of one label, found by its object name.
struct Look {
    const char* name;
    const char* family;  // the IPA face the layout's Japanese name must resolve to
    int pixelSize;
    bool bold, italic, underline;
    QColor colour;  // invalid: the default text colour
};

struct WindowCase {
    const char* objectName;
    // Gives a new window on each call, so no test sees what another did to it. The caller owns the
    // window although it has a parent; a QObject that is deleted first takes itself off its
    // parent's list.
    std::function<std::unique_ptr<QDialog>(QWidget*)> make;
    const char* caption;
    // Screen position and size without the frame, which is what QWidget::geometry() reports.
    QRect client;
    std::vector<Control> controls;
    std::vector<Control> sizedToText;  // rect's size unused: they take their text's size
    std::vector<Text> texts;
    std::vector<Look> looks;
    const char* okButton;
};

// A default-constructed QColor is invalid, and the looks test takes that as a sign to expect the
// window's own text colour.
const QColor kDefault;

// The table is built on the first call and kept, so references into it stay valid for the whole
// run.
const std::vector<WindowCase>& Windows()
{
    static const std::vector<WindowCase> cases = {
        {"Form4",
         [](QWidget* parent) { return std::make_unique<HowToPlayWindow>(parent); },
         "Plomvik の遊び方",
         QRect(219, 87, 449, 442),
         {{"Picture1", QRect(16, 32, 118, 126)},
          {"Label2", QRect(144, 40, 289, 97)},
          {"Line1", QRect(24, 168, 400, 1)},
          {"Picture2", QRect(72, 184, 36, 43)},
          {"Picture3", QRect(208, 184, 34, 42)},
          {"Picture4", QRect(344, 184, 39, 42)},
          {"Label4", QRect(32, 240, 113, 137)},
          {"Label5", QRect(168, 240, 113, 137)},
          {"Label6", QRect(304, 240, 113, 145)},
          {"Line2", QRect(24, 392, 400, 1)},
          {"Com_OK", QRect(168, 408, 113, 25)}},
         {{"Label1", QRect(136, 8, 0, 0)}, {"Label3", QRect(144, 136, 0, 0)}},
         {{"Label1", "Plomvik の遊び方"},
          {"Label2",
           "「どうもこんにちは！　わたしはジャンガリアンハムスターのみんべると言います。"
           "こう見えても一応女の子です。普段はかわいいペットして働くかたわら、”みんべる王国”"
           "という国の女王も務めています。”みんべる王国”へのご来国がまだの方、ぜひ一度お越しください。"
           "ハムスター好きの方、特に大歓迎です！」"},
          {"Label3", "http://plomvik.example/"},
          {"Label4",
           "① Plomvikのゲーム操作は、マウスの右ボタンと左ボタンだけを使用します。"
           "右ボタンを押して離すと左に進み、左ボタンを押して離すと右に進みます。"
           "上の状態の時は、左右どちらにでも進むことができます。"},
          {"Label5",
           "② ボタンを押して離すまでの間に、一瞬の「ため」が必要です。"
           "ための時間が長いほど鋭く加速しますが、長すぎるとみんべるは転んでしまいます。"
           "ための時間はフィギアでは一秒程度、ハイスピードなら一瞬です。"},
          {"Label6",
           "③ この動作を右、左、右と順序よく交互に行います。この順番が狂うと、みんべるは転んでしまいます。"
           "また障害物に当たったり、止まった場合（フィギア以外）にも転んでしまいます。"
           "それでは、ゴール目指してがんばってください！"},
          {"Com_OK", "OK"}},
         {{"Label1", "IPAPGothic", 16, true, true, false, QColor(0, 0, 255)},
          {"Label2", "IPAGothic", 13, false, false, false, QColor(255, 0, 255)},
          {"Label3", "IPAPGothic", 19, true, false, true, QColor(0, 0, 255)},
          {"Label4", "IPAGothic", 12, false, false, false, QColor(0, 0, 128)},
          {"Label5", "IPAGothic", 12, false, false, false, QColor(128, 128, 0)},
          {"Label6", "IPAGothic", 12, false, false, false, QColor(192, 0, 0)}},
         "Com_OK"},
        {"Form3",
         [](QWidget* parent) { return std::make_unique<VersionWindow>(parent); },
         "Plomvik のﾊﾞｰｼﾞｮﾝ情報",
         QRect(299, 210, 273, 177),
         {{"Pic_view", QRect(16, 16, 42, 31)},
          {"Label1", QRect(72, 24, 185, 17)},
          {"Label2", QRect(16, 64, 241, 17)},
          {"Label3", QRect(96, 80, 161, 17)},
          {"Line1", QRect(16, 112, 240, 1)},
          {"Label4", QRect(16, 120, 241, 25)},
          {"Com_Ok", QRect(192, 152, 57, 17)}},
         {},
         {{"Label1", "Plomvik version1.1"}, {"Com_Ok", "OK"}},
         {{"Label1", "IPAPGothic", 16, true, true, false, QColor(0, 0, 255)},
          {"Label2", "IPAPGothic", 12, false, true, false, kDefault},
          {"Label3", "IPAPGothic", 12, false, true, false, kDefault},
          {"Label4", "IPAPGothic", 11, false, false, false, kDefault}},
         "Com_Ok"},
    };
    return cases;
}

// Gives an empty string for other widget types, which fails the comparison with a table text. This
// name hides the struct Text, so the struct has to be written as "struct Text" from here on.
QString Text(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QPushButton*>(w)) return button->text();
    return {};
}

// How many lines Qt's own word wrap makes of the label's text at the label's width.
int WrappedLines(const QLabel& label)
{
    const QFontMetrics fm(label.font());
    // The height of 10000 is just room to grow: the width alone decides where the lines break.
    const QRect bounds = fm.boundingRect(QRect(0, 0, label.width(), 10000),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text());
    // Rounding absorbs a height that is not an exact multiple of the spacing: 23 / 12 = 1.92 still
    // counts as two lines.
    return qRound(double(bounds.height()) / fm.lineSpacing());
}

// Opens `dialog` as the game does, with exec(), and runs `whileOpen` once it is up. A guard
// ends a window that will not close, so a broken Enter fails the test instead of hanging it.
int ExecWith(QDialog& dialog, const std::function<void(QDialog&)>& whileOpen)
{
    // exec() blocks, so the callback is queued beforehand and runs once the dialog's own event
    // loop turns. With the dialog as context, a timer still pending is dropped when the dialog is
    // destroyed.
    QTimer::singleShot(0, &dialog, [&] { whileOpen(dialog); });
    // -1 is neither Accepted (1) nor Rejected (0), so a caller can tell the guard from a real
    // close.
    QTimer::singleShot(3000, &dialog, [&] { dialog.done(-1); });
    return dialog.exec();
}

void PressEnter(QDialog& dialog)
{
    // Sends the key where a real one would go: to the focused control, or to the dialog itself
    // when none has the focus.
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, Qt::Key_Return);
}

// As a fixture member, mainWindow outlives the windows a test body makes with it as their parent.
class InfoWindowsTest : public ::testing::Test {
protected:
    QWidget mainWindow;  // stands in for the race screen, the windows' owner

    void SetUp() override { InstallFontSubstitutes(); }
};

TEST(InfoFonts, TheLayoutsGothicNamesStandForTheIpaFaces)
{
    InstallFontSubstitutes();
    InstallFontSubstitutes();  // the main window and the tests may both call it
    // Qt keeps family names in lower case.
    const auto substitutes = [](const char* family) {
        // Joins the whole list, so a substitute entered twice would show as
        // "ipapgothic,ipapgothic" and fail.
        return QFont::substitutes(QString::fromUtf8(family)).join(QLatin1Char(',')).toLower();
    };
    EXPECT_EQ(substitutes("ＭＳ Ｐゴシック"), "ipapgothic");
    EXPECT_EQ(substitutes("ＭＳ ゴシック"), "ipagothic");
}

TEST_F(InfoWindowsTest, OpensWithItsCaptionFrameAndPlace)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.objectName);
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        w->show();
        // Stops here if the window never appears, since the geometry below is meant for a window
        // on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));

        EXPECT_EQ(w->objectName(), c.objectName);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->geometry(), c.client);

        const Qt::WindowFlags flags = w->windowFlags();
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint));
        // A fixed-size window would have equal minimum and maximum sizes.
        EXPECT_NE(w->minimumSize(), w->maximumSize()) << "the border stays sizable";
        EXPECT_FALSE(w->windowIcon().isNull());
    }
}

TEST_F(InfoWindowsTest, ControlsStandWhereTheLayoutPutsThem)
{
    for (const WindowCase& c : Windows()) {
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        for (const Control& control : c.controls) {
            SCOPED_TRACE(std::string(c.objectName) + "." + control.name);
            auto* widget = w->findChild<QWidget*>(control.name);
            ASSERT_NE(widget, nullptr);
            // Relative to the parent widget, and set without the window ever being shown.
            EXPECT_EQ(widget->geometry(), control.rect);
        }
        for (const Control& control : c.sizedToText) {
            SCOPED_TRACE(std::string(c.objectName) + "." + control.name);
            auto* label = w->findChild<QLabel*>(control.name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->pos(), control.rect.topLeft());
            // The expected size is measured with the label's own font, so the table gives just the
            // position of these labels and leaves their size at 0.
            EXPECT_EQ(label->size(), QFontMetrics(label->font()).size(Qt::TextSingleLine, label->text()));
        }
        auto* ok = w->findChild<QPushButton*>(c.okButton);
        ASSERT_NE(ok, nullptr);
        // In a QDialog the default button is the one Enter presses, which the closing tests rely
        // on.
        EXPECT_TRUE(ok->isDefault());
    }
}

TEST_F(InfoWindowsTest, TextsAreTheGamesOwn)
{
    for (const WindowCase& c : Windows()) {
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        // The keyword is needed because the function Text() hides the struct's name.
        for (const struct Text& t : c.texts) {
            SCOPED_TRACE(std::string(c.objectName) + "." + t.name);
            auto* widget = w->findChild<QWidget*>(t.name);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(Text(widget), QString::fromUtf8(t.text));
        }
    }
}

TEST_F(InfoWindowsTest, LabelsHaveTheirFontAndColourAndTheirTextFitsInside)
{
    for (const WindowCase& c : Windows()) {
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        // What a label without a colour of its own should inherit from its window.
        const QColor defaultText = w->palette().color(QPalette::WindowText);
        for (const Look& look : c.looks) {
            SCOPED_TRACE(std::string(c.objectName) + "." + look.name);
            auto* label = w->findChild<QLabel*>(look.name);
            ASSERT_NE(label, nullptr);
            const QFont font = label->font();
            // QFontInfo names the face really in use, while QFont::family() would return the
            // Japanese name that was asked for.
            EXPECT_EQ(QFontInfo(font).family(), look.family) << "the Japanese name maps to the IPA face";
            EXPECT_EQ(font.pixelSize(), look.pixelSize);
            EXPECT_EQ(font.bold(), look.bold);
            EXPECT_EQ(font.italic(), look.italic);
            EXPECT_EQ(font.underline(), look.underline);
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      look.colour.isValid() ? look.colour : defaultText);
            // None of the texts holds a line break: the fixed-size ones wrap inside their label.
            EXPECT_FALSE(label->text().contains(QLatin1Char('\n')));
            if (label->wordWrap()) {
                const int height = label->heightForWidth(label->width());
                // Ties the label's height to the wrapped line count at one pixel size per line. At
                // 13 pixels, Label2 in Form4 is 97 high and so has room for seven lines (91).
                EXPECT_EQ(height, WrappedLines(*label) * look.pixelSize) << "one em per line";
                // A text that needs more height than its label has would be cut off.
                EXPECT_LE(height, label->height());
            }
        }
    }
}

// The wording is not compared in full, just the number of lines at the label's width and, where
// flagged, the project's name.
TEST_F(InfoWindowsTest, VersionNoticesAreOneLineOneLineAndTwoLines)
{
    VersionWindow w(&mainWindow);
    // The ownership and credit lines name the project; the copying terms take two lines.
    const std::tuple<const char*, int, bool> notices[] = {
        {"Label2", 1, true}, {"Label3", 1, true}, {"Label4", 2, false}};
    for (auto [name, lines, namesProject] : notices) {
        SCOPED_TRACE(name);
        auto* label = w.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(WrappedLines(*label), lines);
        if (namesProject) {
            EXPECT_TRUE(label->text().contains(QLatin1String("Plomvik project")));
        }
    }
}

TEST_F(InfoWindowsTest, EnterPressesOkAndClosesTheWindow)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.objectName);
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        auto* ok = w->findChild<QPushButton*>(c.okButton);
        ASSERT_NE(ok, nullptr);
        // Counts clicks on OK, to show that Enter went through the button and did not close the
        // dialog some other way.
        QSignalSpy clicked(ok, &QPushButton::clicked);
        bool wasModal = false;
        const int result = ExecWith(*w, [&](QDialog& d) {
            // Has to be read while exec() runs, because the dialog is no longer modal once it has
            // closed.
            wasModal = QApplication::activeModalWidget() == &d;
            PressEnter(d);
        });
        EXPECT_TRUE(wasModal);
        // If Enter did not close the window, the guard's -1 arrives here.
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_FALSE(w->isVisible());
    }
}

// Moves a window, closes and destroys it, then makes a second one. A position remembered between
// the two would show in the second geometry.
TEST_F(InfoWindowsTest, ReopeningShowsTheWindowAtItsFirstPlace)
{
    for (const WindowCase& c : Windows()) {
        SCOPED_TRACE(c.objectName);
        QRect first, moved, second;
        {
            std::unique_ptr<QDialog> w = c.make(&mainWindow);
            ExecWith(*w, [&](QDialog& d) {
                first = d.geometry();
                d.move(d.pos() + QPoint(40, 30));  // the player drags it aside
                moved = d.geometry();
                PressEnter(d);
            });
        }
        std::unique_ptr<QDialog> w = c.make(&mainWindow);
        ExecWith(*w, [&](QDialog& d) {
            second = d.geometry();
            PressEnter(d);
        });
        EXPECT_EQ(first, c.client);
        // Makes sure the move took effect; without it, the check on the second window would prove
        // nothing.
        EXPECT_NE(moved, c.client);
        EXPECT_EQ(second, c.client);
    }
}

// Catches any attempt to open an http address: a click on the address must not reach it.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    // Has to be a slot taking a QUrl, because QDesktopServices calls it by the name given to
    // setUrlHandler().
    void open(const QUrl&) { ++opened; }
};

TEST_F(InfoWindowsTest, ClickingTheAddressDoesNothing)
{
    UrlCatcher catcher;
    // From here QDesktopServices::openUrl() hands http addresses to the catcher instead of a
    // browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    HowToPlayWindow w(&mainWindow);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* address = w.findChild<QLabel*>("Label3");
    ASSERT_NE(address, nullptr);
    // Watches the label's own link signal, while the catcher watches for an address being opened;
    // the click must cause neither.
    QSignalSpy activated(address, &QLabel::linkActivated);

    QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
    // Lets queued events run, so that an opening that comes late is still counted.
    QTest::qWait(20);
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(catcher.opened, 0);
    // The click must not close the window either.
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace plomvik

#include "test_info_windows.moc"
