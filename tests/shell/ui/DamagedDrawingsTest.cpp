// A drawings file holding lines that are no drawing. The main window's list
// keeps one item per line, as its saved index is a line of the file, but
// selects the newest drawing; the last drawing the filters compare with,
// Check Winning, the Pick menu and Load Drawings pass the other lines over and
// count only drawings, without a word.
#include "filters/engine/ui/FilteringWindowFixture.h"

#include "generators/PastDrawings.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/QtText.h"
#include "support/DamagedDrawings.h"
#include "tickets/ui/U_CheckWinningForm.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;

// Twenty-two drawings of five numbers of 69 and a bonus number of 26.
const Lines Clean = {
    "6/17/2026 03 26 49 53 61 12", "6/20/2026 16 20 44 48 50 15", "6/22/2026 17 19 21 45 48 13",
    "6/24/2026 13 14 16 21 38 14", "6/27/2026 03 16 28 30 59 11", "6/29/2026 10 14 41 53 59 03",
    "7/1/2026 02 06 26 39 68 06",  "7/4/2026 17 38 46 50 69 20",  "7/6/2026 17 44 63 66 67 04",
    "7/8/2026 12 29 37 43 55 18",  "7/11/2026 08 10 14 45 59 05", "7/13/2026 05 25 36 40 48 03",
    "7/15/2026 02 07 18 29 38 16", "7/18/2026 09 14 44 50 56 03", "7/20/2026 02 09 44 53 59 08",
    "7/22/2026 04 05 22 50 58 01", "7/25/2026 03 04 24 36 47 17", "7/27/2026 06 26 46 58 65 25",
    "7/29/2026 30 36 40 42 57 02", "8/1/2026 06 17 27 48 50 05",  "8/3/2026 08 30 41 48 54 04",
    "8/5/2026 14 20 59 60 61 25",
};

// A drawing line's label and numbers, read here by hand.
std::string Label(const std::string& line) { return line.substr(0, line.find(' ')); }
std::string NumbersText(const std::string& line) { return line.substr(line.find(' ') + 1); }
Numbers NumbersOf(const std::string& line) {
    std::istringstream in(NumbersText(line));
    Numbers numbers;
    for (int number; in >> number;) numbers.push_back(number);
    return numbers;
}

class DamagedDrawingsTest : public FilteringWindowTest {
protected:
    // A Powerball-like lottery "Test" whose drawings file holds lines, shown
    // with its settings saved last with the template's DraingsIndex; the store
    // holds tickets.
    void Show(const Lines& lines, const std::vector<TestTicket>& tickets) {
        DestroyWindow();
        UseTestLottery("From=69\r\nMatch=5\r\nBouns=1\r\nBounsCount=26\r\n");
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        WriteDrawings(bytes);
        WriteLotterySettings("DraingsIndex=-1\r\n");
        Open(Paged(tickets));
    }
    int SavedIndex() {
        Window().SaveCurrentSettings();
        return TIniFile(folder.File("Test/Current_Set.ini")).ReadInteger("LotteryParam", "DraingsIndex", -2);
    }
    std::string Pick(const char* item) {
        Window().PopupMenu4->findChild<QAction*>(item)->trigger();
        return Window().RzEditSel->Text();
    }
};

// The 21 tickets of five of the first five numbers of a drawing and two
// numbers it does not hold: each shares three or more with the drawing.
std::vector<TestTicket> TicketsSharingThree(const Numbers& drawing) {
    Numbers seven(drawing.begin(), drawing.begin() + 5);
    for (int number = 1; seven.size() < 7; ++number)
        if (std::find(drawing.begin(), drawing.end(), number) == drawing.end()) seven.push_back(number);
    std::vector<TestTicket> tickets;
    for (int left = 0; left < 7; ++left)
        for (int right = left + 1; right < 7; ++right) {
            Numbers ticket;
            for (int i = 0; i < 7; ++i)
                if (i != left && i != right) ticket.push_back(seven[i]);
            tickets.push_back({ticket});
        }
    return tickets;
}

// The last line of lines that is line.
std::size_t LineOf(const Lines& lines, const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.rbegin(), lines.rend(), line).base() - lines.begin()) - 1;
}

std::string SelectionText(Numbers numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : " ") + std::string(number < 10 ? "0" : "") + std::to_string(number);
    return text;
}

TEST_F(DamagedDrawingsTest, EveryReaderOfTheMainWindowCountsOnlyDrawings) {
    std::vector<DamagedDrawingsFile> files = {{"a clean file", Clean, Clean}};
    for (const DamagedDrawingsFile& file : DamagedDrawingsFiles(Clean)) files.push_back(file);
    for (const DamagedDrawingsFile& c : files) {
        SCOPED_TRACE(c.Name);
        const std::string& newest = c.Drawings.back();
        const std::size_t newestLine = LineOf(c.Lines, newest);
        const std::vector<TestTicket> tickets = TicketsSharingThree(NumbersOf(newest));
        Show(c.Lines, tickets);

        // One item per line; the newest drawing chosen.
        EXPECT_EQ(Window().ComboDrawndata->count(), static_cast<int>(c.Lines.size()));
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), static_cast<int>(newestLine));
        EXPECT_EQ(LastDrawnNumbers, NumbersOf(newest));
        EXPECT_EQ(Window().RzGlyphStatus1->Caption(), Label(newest) + " - " + NumbersText(newest));

        // "Same Last Drawn" 0-2 fails every ticket, as over the clean file.
        Sql("update Filters set Checked='0'");
        Tick(21, "0-2", "1 2 3 4 5");
        EXPECT_EQ(RunFilters(), std::vector<bool>(tickets.size(), true));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Delete all failed lines ?"});
        dialogs->Clear();

        // The index saved and restored is the line's: the drawing before the
        // newest comes back as it was left.
        EXPECT_EQ(SavedIndex(), static_cast<int>(newestLine));
        const std::string& older = c.Drawings[c.Drawings.size() - 2];
        const std::size_t olderLine = LineOf(c.Lines, older);
        WriteLotterySettings("DraingsIndex=" + std::to_string(olderLine) + "\r\n");
        Window().FormShow();
        EXPECT_EQ(Window().ComboDrawndata->currentIndex(), static_cast<int>(olderLine));
        EXPECT_EQ(LastDrawnNumbers, NumbersOf(older));
        EXPECT_EQ(SavedIndex(), static_cast<int>(olderLine));
        Window().LoadDrawingsIndex();

        // Check Winning lists the drawings alone, the newest in the edit.
        {
            TcheckForm form(&Window());
            form.show();
            QStringList labels;
            for (const std::string& drawing : c.Drawings) labels << ToQ(Label(drawing));
            QStringList items;
            for (int i = 0; i < form.fromComboBox->count(); ++i) items << form.fromComboBox->itemText(i);
            EXPECT_EQ(items, labels);
            EXPECT_EQ(form.winRzEdit->Text(), NumbersText(newest));
        }

        // The picks count back from the newest drawing over drawings alone.
        EXPECT_EQ(Pick("Before1Numbers1"), SelectionText(NumbersOf(newest)));
        Numbers lastTwo = NumbersOf(newest);
        for (const int number : NumbersOf(older)) lastTwo.push_back(number);
        EXPECT_EQ(Pick("Before3Numbers1"), SelectionText(lastTwo));
        const Numbers hot = HotColdNumbers(c.Drawings, HotCold::Hot, 10, static_cast<int>(c.Drawings.size()) - 1,
                                           HotColdLottery{69, 5, "Test"});
        std::string hotText;
        for (const int number : hot)
            hotText += (hotText.empty() ? "" : " ") + std::string(number < 10 ? "0" : "") + std::to_string(number);
        EXPECT_EQ(Pick("PickHotNumbersLast10Drawings1"), hotText);
        EXPECT_EQ(dialogs->Messages().size(), 0u);

        // Load Drawings: the last ten drawings become the store.
        Window().Last10Drawings1->trigger();
        std::vector<TestTicket> loaded;
        for (std::size_t i = c.Drawings.size() - 10; i < c.Drawings.size(); ++i)
            loaded.push_back({NumbersOf(c.Drawings[i])});
        EXPECT_EQ(Store(), Paged(loaded));
        EXPECT_EQ(dialogs->Messages().size(), 0u);
    }
}

// A file that holds no drawing at all leaves the store as it was.
TEST_F(DamagedDrawingsTest, LoadDrawingsOfAFileWithoutDrawingKeepsTheStore) {
    for (const Lines& lines : {Lines{}, Lines{"line 01 of damaged data end", "8/10/2026 00 12 33 41 55 07"}}) {
        SCOPED_TRACE(lines.size());
        Show(lines, TicketsSharingThree(NumbersOf(Clean.back())));
        const std::string before = Store();
        dialogs->Clear();
        Window().AllDrawings1->trigger();
        EXPECT_EQ(Store(), before);
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Text, "The drawings file of this lottery holds no drawing.");
    }
}

}  // namespace
