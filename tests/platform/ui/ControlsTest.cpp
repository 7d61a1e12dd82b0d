/*
 * Tests the control layer. IsComponentOfClass matches an object's own class name, ignoring case.
 * ColorRef values convert to and from QColor, and SetFontColor is read back and painted. Captions
 * and memo lines are Windows-1252 bytes, and labels show markup as plain characters.
 * FormComponents walks a form's children depth first, and a tag is read as a property. The
 * number-button lookup puts FormComponents, IsComponentOfClass and ComponentTag together, as a
 * form would use them.
 */
#include "platform/ui/Colors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGridEh.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QTimer>
#include <QWidget>

#include <initializer_list>
#include <memory>

namespace {

struct ClassCase {
    const char* name;
    bool expected;
};

// Only the exact name matches, in any case. A prefix, a longer name, an empty name and other
// classes all give false.
TEST(IsComponentOfClassTest, ComparesTheOwnClassNameIgnoringCase) {
    TRzButton button;
    const ClassCase cases[] = {
        {"TRzButton", true},   {"trzbutton", true}, {"TRZBUTTON", true},  {"TRzButto", false},    {"RzButton", false},
        {"TRzButtonX", false}, {"", false},         {"TRzBitBtn", false}, {"QPushButton", false},
    };
    for (const ClassCase& c : cases) EXPECT_EQ(IsComponentOfClass(&button, c.name), c.expected) << c.name;
}

// The bit button matches only its own class name, not TRzButton. A plain QPushButton and nullptr
// give false.
TEST(IsComponentOfClassTest, ADerivedClassDoesNotMatchItsBase) {
    TRzBitBtn bitBtn;
    QPushButton plain;
    EXPECT_TRUE(IsComponentOfClass(&bitBtn, "TRzBitBtn"));
    EXPECT_FALSE(IsComponentOfClass(&bitBtn, "TRzButton"));
    EXPECT_FALSE(IsComponentOfClass(&plain, "TRzButton"));
    EXPECT_FALSE(IsComponentOfClass(nullptr, "TRzButton"));
}

TEST(IsComponentOfClassTest, EveryControlCarriesItsOwnClassName) {
    TRzEdit edit;
    TLabel label;
    TRzLabel rzLabel;
    TRzComboBox combo;
    TRzCheckBox check;
    TRzRadioButton radio;
    TRzMemo memo;
    TDBGridEh grid;
    const std::pair<QObject*, const char*> controls[] = {
        {&edit, "TRzEdit"},      {&label, "TLabel"},         {&rzLabel, "TRzLabel"}, {&combo, "TRzComboBox"},
        {&check, "TRzCheckBox"}, {&radio, "TRzRadioButton"}, {&memo, "TRzMemo"},     {&grid, "TDBGridEh"},
    };
    for (const auto& [control, name] : controls) EXPECT_TRUE(IsComponentOfClass(control, name)) << name;
    // A TRzLabel does not answer to TLabel.
    EXPECT_FALSE(IsComponentOfClass(&rzLabel, "TLabel"));
}

TEST(ColorRefTest, ReadsTheBytesAsRedGreenBlue) {
    // 17919 is 0x0045FF: the lowest byte is red (0xFF), the next is green (0x45) and the third is
    // blue (0x00).
    EXPECT_EQ(ColorFromColorRef(17919), QColor(0xFF, 0x45, 0x00));
    EXPECT_EQ(ColorFromColorRef(255), QColor(Qt::red));
    EXPECT_EQ(ColorFromColorRef(0x800000), QColor(0, 0, 0x80));
    EXPECT_EQ(ColorRefFromColor(QColor(0xFF, 0x45, 0x00)), 17919);
    // Red 0xA6, green 0xCA and blue 0xF0 pack to 0xF0CAA6, which is 15780518.
    EXPECT_EQ(ColorRefFromColor(QColor(0xA6, 0xCA, 0xF0)), 15780518);
}

// A new control reads 0. Buttons paint the color into the ButtonText role, while the label and the
// check box use WindowText.
TEST(FontColorTest, TheValueSetIsReadBackAndPaintsTheText) {
    TRzButton button;
    TRzBitBtn bitBtn;
    TLabel label;
    TRzCheckBox check;
    EXPECT_EQ(button.FontColor(), 0);

    button.SetFontColor(17919);
    EXPECT_EQ(button.FontColor(), 17919);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(0xFF, 0x45, 0x00));

    bitBtn.SetFontColor(0x800000);
    EXPECT_EQ(bitBtn.FontColor(), 0x800000);
    EXPECT_EQ(bitBtn.palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));

    label.SetFontColor(255);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(Qt::red));
    check.SetFontColor(255);
    EXPECT_EQ(check.FontColor(), 255);
    EXPECT_EQ(check.palette().color(QPalette::WindowText), QColor(Qt::red));

    // Back to black, as an unselected number button.
    button.SetFontColor(0);
    EXPECT_EQ(button.FontColor(), 0);
    EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::black));
}

// \xE9 is shown as U+00E9 and \x80 as U+20AC, as Windows-1252 reads them, and Caption() gives the
// original bytes back.
TEST(ControlTextTest, CaptionsAreWindows1252Bytes) {
    TRzButton button;
    button.SetCaption("Caf\xE9 \x80");
    EXPECT_EQ(button.text(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(button.Caption(), "Caf\xE9 \x80");

    TRzMemo memo;
    // CRLF splits the memo text into lines, and Text() joins them with CRLF again.
    memo.SetText("01 02\r\n03 04");
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"01 02", "03 04"}));
    EXPECT_EQ(memo.Text(), "01 02\r\n03 04");
    memo.SetLines({});
    EXPECT_TRUE(memo.Lines().empty());

    TRzComboBox combo;
    combo.AddItems({"AND", "OR"});
    combo.SetText("OR");
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SetText("XOR");  // not an item of a fixed list: no selection
    EXPECT_EQ(combo.currentIndex(), -1);
    // Only an editable combo keeps a text that is not one of its items.
    combo.setEditable(true);
    combo.SetText("1-2 3");
    EXPECT_EQ(combo.Text(), "1-2 3");
}

// Labels and status panes carry texts from files and users: markup there is
// shown as its characters, however the label was made.
TEST(ControlTextTest, LabelsShowMarkupAsCharacters) {
    TLabel label;
    TLabel captioned(std::string("<b>Lottery  Name: </b>"));
    TRzLabel pane;
    TRzLabel captionedPane(std::string("<i>x</i>"));
    const std::string captions[] = {"<h1>Sorted OK</h1>w", "Total 22 Pages.<br>", "a &amp; b <a href=\"x\">y</a>"};
    for (QLabel* shown : std::initializer_list<QLabel*>{&label, &captioned, &pane, &captionedPane}) {
        // Every label is plain text, whether it was made with a caption or not.
        EXPECT_EQ(shown->textFormat(), Qt::PlainText) << shown->metaObject()->className();
    }
    EXPECT_EQ(captioned.text(), QStringLiteral("<b>Lottery  Name: </b>"));
    EXPECT_EQ(captionedPane.text(), QStringLiteral("<i>x</i>"));
    for (const std::string& caption : captions) {
        label.SetCaption(caption);
        pane.SetCaption(caption);
        EXPECT_EQ(label.text(), QString::fromStdString(caption));
        EXPECT_EQ(label.Caption(), caption);
        EXPECT_EQ(pane.text(), QString::fromStdString(caption));
        EXPECT_EQ(pane.Caption(), caption);
    }
}

// Children are listed before their own children, in the order they were added. The list includes
// the QTimer, which is not a widget, and nullptr gives an empty list.
TEST(FormComponentsTest, WalksDepthFirstInTheOrderChildrenWereAdded) {
    QWidget form;
    auto* first = new TRzButton(&form);
    auto* panel = new QWidget(&form);
    auto* inner1 = new TRzButton(panel);
    auto* inner2 = new TLabel(panel);
    auto* last = new TRzBitBtn(&form);
    auto* timer = new QTimer(&form);
    EXPECT_EQ(FormComponents(&form), (std::vector<QObject*>{first, panel, inner1, inner2, last, timer}));
    EXPECT_TRUE(FormComponents(nullptr).empty());
}

TEST(FormComponentsTest, FindsNumberButtonsByClassAndTag) {
    QWidget form;
    auto* layout = new QHBoxLayout(&form);
    std::vector<TRzButton*> numbers;
    for (int tag = 1; tag <= 3; ++tag) {
        auto* button = new TRzButton;
        button->Tag = tag;
        // Adding a widget to the form's layout makes it a child of the form, so FormComponents
        // finds it.
        layout->addWidget(button);
        numbers.push_back(button);
    }
    auto* hits = new TRzBitBtn(&form);
    hits->Tag = 1;

    std::vector<QObject*> found;
    for (QObject* component : FormComponents(&form))
        if (IsComponentOfClass(component, "TRzButton") && ComponentTag(component) >= 1) found.push_back(component);
    EXPECT_EQ(found, (std::vector<QObject*>{numbers[0], numbers[1], numbers[2]}));
    EXPECT_EQ(ComponentTag(hits), 1);
    // An object with no Tag, and nullptr, both read 0.
    EXPECT_EQ(ComponentTag(layout), 0);
    EXPECT_EQ(ComponentTag(nullptr), 0);
}

TEST(ComponentTagTest, TheTagIsAPropertyOfEveryControl) {
    TLabel label;
    // Setting the Qt property named Tag changes the Tag member, and ComponentTag reads the same
    // value.
    label.setProperty("Tag", 7);
    EXPECT_EQ(label.Tag, 7);
    TDBGridEh grid;
    grid.Tag = 4;
    EXPECT_EQ(ComponentTag(&grid), 4);
}

}  // namespace
