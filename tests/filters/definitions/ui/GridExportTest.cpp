// The file name a grid export writes to, and its text and HTML layouts.
#include "shell/GridExport.h"
#include "support/XlsReading.h"

#include <gtest/gtest.h>

namespace {

// The extension is read after the first dot of the last path part, so dots in folders are ignored.
// The format's extension is kept only when it matches in all lowercase, all uppercase or with just
// its first letter capital. Otherwise it is appended: "report.xLs" becomes "report.xLs.xls" and
// "a.txt.bak" becomes "a.txt.bak.txt". Kind 4 leaves the name unchanged.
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

// Text output keeps characters exactly as given. HTML output escapes <, & and ", declares
// windows-1252, and writes &nbsp; for an empty cell. An unknown kind (5) has an empty dialog
// filter.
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
    // The 300-character title is read back as its first 255 characters. The non-ASCII bytes in the
    // data row survive the round trip unchanged.
    const GridTable table{{std::string(300, 'x')}, {{"\x80uro \xE9t\xE9"}}};
    const std::vector<xls::Sheet> sheets = xls::Sheets(GridAsExcel(table));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0], (xls::Sheet{{std::string(255, 'x')}, {"\x80uro \xE9t\xE9"}}));
}

// 65,537 data rows: the first sheet holds the titles plus 65,535 rows (65,536 in all), and the
// second repeats the titles before the last two rows.
TEST(GridExportFormats, AnExcelWorkbookGoesOnOverFurtherSheetsBeyond65535Rows) {
    GridTable table{{"No", "Numbers"}, {}};
    for (int i = 1; i <= 65535 + 2; ++i) table.Rows.push_back({std::to_string(i), "01 02"});
    const std::string bytes = GridAsExcel(table);
    const std::vector<xls::Sheet> sheets = xls::Sheets(bytes);
    ASSERT_EQ(sheets.size(), 2u);
    ASSERT_EQ(sheets[0].size(), 65536u);
    EXPECT_EQ(sheets[0][0], (std::vector<std::string>{"No", "Numbers"}));
    EXPECT_EQ(sheets[0][65535], (std::vector<std::string>{"65535", "01 02"}));
    EXPECT_EQ(sheets[1], (xls::Sheet{{"No", "Numbers"}, {"65536", "01 02"}, {"65537", "01 02"}}));

    // A workbook large enough that its FAT is listed beyond the header too.
    for (int i = 0; i < 3 * 65535; ++i) table.Rows.push_back({std::to_string(i), std::string(40, 'n')});
    // The table now has 65,537 + 3 × 65,535 = 4 × 65,535 + 2 rows, which makes four full sheets
    // and a fifth with two rows. The added rows are numbered from 0, so the last two are 3 ×
    // 65,535 − 2 and 3 × 65,535 − 1.
    const std::vector<xls::Sheet> large = xls::Sheets(GridAsExcel(table));
    ASSERT_EQ(large.size(), 5u);  // 4 x 65,535 + 2 rows
    EXPECT_EQ(large[4], (xls::Sheet{{"No", "Numbers"},
                                    {std::to_string(3 * 65535 - 2), std::string(40, 'n')},
                                    {std::to_string(3 * 65535 - 1), std::string(40, 'n')}}));
}

}  // namespace
