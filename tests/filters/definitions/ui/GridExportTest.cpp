// The file name a grid export writes to, and its text and HTML layouts.
#include "shell/GridExport.h"

#include <gtest/gtest.h>

namespace {

TEST(GridExportTarget, TheExtensionIsTakenAtTheFirstDotOfTheFileName) {
    struct Case {
        const char* chosen;
        int kind;
        const char* target;
    };
    const Case cases[] = {
        {"report", GridExportExcel, "report.xls"},
        {"report.XLS", GridExportExcel, "report.XLS"},
        {"report.Xls", GridExportExcel, "report.Xls"},
        {"report.xls", GridExportExcel, "report.xls"},
        {"report.xLs", GridExportExcel, "report.xLs.xls"},
        {"page.htm", GridExportHtml, "page.htm.html"},
        {"page.HTML", GridExportHtml, "page.HTML"},
        {"page.Html", GridExportHtml, "page.Html"},
        {"/my.data/report.txt", GridExportText, "/my.data/report.txt"},
        {"/my.data/report", GridExportText, "/my.data/report.txt"},
        {"/my.data/v1.2/page.htm", GridExportHtml, "/my.data/v1.2/page.htm.html"},
        {"a.txt.bak", GridExportText, "a.txt.bak.txt"},
        {"a.Txt", GridExportText, "a.Txt"},
        {"a.TXT", GridExportText, "a.TXT"},
        {"a.txt", GridExportExcel, "a.txt.xls"},
        {"a.txt", 4, "a.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(GridExportTarget(c.chosen, c.kind), c.target) << c.chosen;
}

TEST(GridExportFormats, TextAndHtmlHoldTitlesAndEveryRow) {
    const GridTable table{{"No", "Filter"}, {{"1", "A<B & \"C\""}, {"", "\xE9t\xE9"}}};
    EXPECT_EQ(GridAsText(table), "No\tFilter\r\n1\tA<B & \"C\"\r\n\t\xE9t\xE9\r\n");
    const std::string html = GridAsHtml(table);
    EXPECT_NE(html.find("charset=windows-1252"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>1</td><td>A&lt;B &amp; &quot;C&quot;</td></tr>"), std::string::npos);
    EXPECT_NE(html.find("<tr><td>&nbsp;</td><td>\xE9t\xE9</td></tr>"), std::string::npos);
    EXPECT_EQ(GridExportFilter(5), "");
}

TEST(GridExportFormats, AnExcelCellHoldsAtMost255Characters) {
    const GridTable table{{std::string(300, 'x')}, {}};
    const std::string bytes = GridAsExcel(table);
    const std::size_t label = bytes.find(std::string("\x04\x02", 2));
    ASSERT_NE(label, std::string::npos);
    const auto word = [&](std::size_t at) {
        return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
    };
    EXPECT_EQ(word(label + 2), 8 + 255);  // the record's size
    EXPECT_EQ(word(label + 10), 255);     // the text's length
}

}  // namespace
