// A change to a lottery without drawings leaves no last drawing behind: the
// filters that compare a ticket with the last drawing no longer see the drawing
// of the lottery left, and do not run.
#include "FilteringWindowFixture.h"

#include "shell/LotteryCatalogue.h"
#include "shell/ui/U_SelectLottery.h"

#include <gtest/gtest.h>

namespace {

class LotteryWithoutDrawingsTest : public FilteringWindowTest {
protected:
    // Chooses the row name in "Select Lottery" and presses "Ok".
    void ChooseLottery(const std::string& name) {
        dialogs->QueueModal([&](QDialog& dialog) {
            auto& form = static_cast<TLotteryForm&>(dialog);
            TADOQuery& rows = DataMod->QueLottery;
            bool found = false;
            for (rows.First(); !rows.Eof() && !found; rows.Next())
                if (rows.FieldByName("Lottery_Name").AsString() == name) {
                    form.DBGridEhFBaseCellClick();
                    found = true;
                }
            EXPECT_TRUE(found) << name << " is not on show";
            form.RzBitBtn2->click();
            return 0;
        });
        Window().MnuWelcomeClick();
        EXPECT_EQ(dialogs->PendingModals(), 0u);
    }
};

TEST_F(LotteryWithoutDrawingsTest, SameLastDrawnFindsNoDrawingAfterTheChangeAndStops) {
    // The last drawing of "Test" is 13 14 15 16 17 18.
    Open(Paged(std::vector<TestTicket>{{{13, 14, 15, 16, 17, 18}}, {{1, 2, 3, 4, 5, 6}}, {{13, 20, 21, 22, 23, 24}}}));
    Tick(21, "0", "1 2 3 4 5 6");  // Same Last Drawn: none of the last drawing's numbers
    EXPECT_EQ(RunFilters(), (std::vector<bool>{true, false, true}));

    // A lottery of the same shape whose drawings file does not exist yet.
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Test\r\nLotteryFile=Test.Txt\r\nFrom=49\r\n"
                                        "Match=6\r\nBouns=0\r\n[SelectForm]\r\nGroup=0\r\nState=0\r\n");
    AppendLottery(DataMod->QueLotteryEdit, "United States", "Arizona", "Lotto Six", {"49", "6", "0", "0"});
    DataMod->QueLotteryEdit.Close();
    ChooseLottery("Lotto Six");
    ASSERT_EQ(CurrentLotteryName, "Lotto Six");
    ASSERT_FALSE(folder.Exists("Drawings/" + DrawingsFile.substr(DrawingsFile.rfind('/') + 1)));

    EXPECT_EQ(Window().ComboDrawndata->count(), 0);
    EXPECT_EQ(Window().RzGlyphStatus1->Caption(), "");
    EXPECT_TRUE(LastDrawnNumbers.empty());
    // The lottery's filters start from the table as it was: the condition
    // stays, and the run stops, as there is no drawing to compare with.
    Tick(21, "0", "1 2 3 4 5 6");
    const std::string storeBefore = Store();
    dialogs->Clear();
    Window().BitBtnFilteringClick();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0].rfind("Filter Name: [Same Last Drawn] compares with the last drawing, but the drawings "
                                      "file holds no drawing:\n",
                                      0),
              0u)
        << MessageTexts()[0];
    EXPECT_TRUE(dialogs->Modals().empty());
    EXPECT_EQ(Store(), storeBefore);
}

}  // namespace
