#include "platform/ui/QtText.h"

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
    for (const auto& [ansi, utf8] : cases) {
        EXPECT_EQ(ToQ(ansi), QString::fromUtf8(utf8)) << ansi;
        EXPECT_EQ(FromQ(QString::fromUtf8(utf8)), ansi) << ansi;
    }
}

TEST(QtTextTest, KeepsEmbeddedZeroBytes) {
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

}  // namespace
