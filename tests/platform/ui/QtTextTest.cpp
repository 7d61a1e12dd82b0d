/*
 * Tests the Qt text helpers. ToQ and FromQ convert code-page byte strings to and from QString, and
 * PathToQ and PathFromQ carry path bytes unchanged. PlainToolTip wraps a text so that the shown
 * tooltip reproduces it exactly. SetPlainToolTip stores that wrapped form on a widget, and
 * ToolTipText gives back the original text.
 */
#include "platform/ui/QtText.h"

#include "support/ShownToolTip.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(QtTextTest, ConvertsWindows1252BytesBothWays) {
    const std::pair<std::string, const char*> cases[] = {
        {"Tip", "Tip"},
        {"\x80 5", "\xE2\x82\xAC 5"},  // euro sign
        {"Caf\xE9", "Caf\xC3\xA9"},
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"", ""},
    };
    // Each pair is checked in both directions, so a case passes only if the conversion
    // round-trips.
    for (const auto& [ansi, utf8] : cases) {
        EXPECT_EQ(ToQ(ansi), QString::fromUtf8(utf8)) << ansi;
        EXPECT_EQ(FromQ(QString::fromUtf8(utf8)), ansi) << ansi;
    }
}

TEST(QtTextTest, KeepsEmbeddedZeroBytes) {
    // The length is passed explicitly because a plain literal would end the string at its zero
    // byte.
    const std::string text("a\0b", 3);
    EXPECT_EQ(ToQ(text).size(), 3);
    EXPECT_EQ(FromQ(ToQ(text)), text);
}

TEST(QtTextTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(FromQ(QString::fromUtf8("OK\xEF\xBC\x81")), "OK?");  // full-width "!"
}

TEST(QtTextTest, PathsKeepTheFileSystemsBytes) {
    const QString name = QString::fromUtf8("/tmp/Caf\xC3\xA9.Txt");
    EXPECT_EQ(PathFromQ(name), "/tmp/Caf\xC3\xA9.Txt");
    EXPECT_EQ(PathToQ("/tmp/Caf\xC3\xA9.Txt"), name);
}

// Texts that Qt would otherwise read as markup or whose blanks it would fold.
TEST(QtTextTest, ATooltipShowsItsTextCharacterForCharacter) {
    const char* const texts[] = {
        "<b>Even</b><img src=\"/tmp/picture.png\">",
        "&amp; &lt;i&gt; \"quoted\" 'single'",
        "<a href=\"http://www.example.com/\">link</a>",
        "Odd<span style=\"font-size:1px\">All filters passed OK</span>",
        "<!DOCTYPE html><html><body>page</body></html>",
        "esc\x1B[1m bell\x07 del\x7F tab\t end",
        "  two  blanks  ",
        "\nfirst\n\nthird\n",
        "\n<b>first</b>\n\n  third &amp;\n",
        "plain text",
    };
    for (const char* text : texts) {
        // fromLatin1 maps each byte to one character, so control bytes and blanks reach the
        // tooltip untouched.
        const QString literal = QString::fromLatin1(text);
        EXPECT_EQ(ShownToolTip(PlainToolTip(literal)), literal) << text;
    }
    // a text wider than the screen wraps
    const QString wide = QStringLiteral("<b>bold</b>  ").repeated(300);
    EXPECT_EQ(ShownToolTip(PlainToolTip(wide)), wide);
}

TEST(QtTextTest, AWidgetKeepsItsTooltipTextForTheStatusPane) {
    QWidget widget;
    const QString text = QStringLiteral("Filter Name: <b>Even</b>");
    SetPlainToolTip(&widget, text);
    // The widget holds the wrapped form, while ToolTipText recovers the unwrapped text.
    EXPECT_EQ(widget.toolTip(), PlainToolTip(text));
    EXPECT_EQ(ToolTipText(&widget), text);
    // a tooltip set without the helper since is read as it is
    widget.setToolTip(QStringLiteral("Filters"));
    EXPECT_EQ(ToolTipText(&widget), QStringLiteral("Filters"));
    // no text, no tooltip: the status pane looks further up
    SetPlainToolTip(&widget, QString());
    EXPECT_TRUE(widget.toolTip().isEmpty());
    EXPECT_TRUE(ToolTipText(&widget).isEmpty());
}

}  // namespace
