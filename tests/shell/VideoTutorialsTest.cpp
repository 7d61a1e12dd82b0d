#include "shell/VideoTutorials.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

TEST(VideoTutorials, SplitsALineAtItsFirstBar) {
    struct Case {
        const char* line;
        const char* title;
        const char* link;
    };
    const Case cases[] = {
        {"Intro|http://a.example/1", "Intro", "http://a.example/1"},
        {"Intro|part1|part2", "Intro", "part1|part2"},
        {"http://only.example/link", "", "http://only.example/link"},
        {"|link", "", "link"},
        {"Title|", "Title", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const TTutorialLine split = SplitTutorialLine(c.line);
        EXPECT_EQ(split.Title, c.title) << c.line;
        EXPECT_EQ(split.Link, c.link) << c.line;
    }
}

TEST_F(ProgramFolderTest, TutorialEntriesFollowTheLinesWhateverTheirEnds) {
    folder.WriteFile("list.txt", "One|l1\r\nTwo|l2\nThree|l3|x\rno bar\r\n");
    const std::vector<std::string> expected = {"One", "l1", "Two", "l2", "Three", "l3|x", "", "no bar"};
    EXPECT_EQ(ReadTutorialEntries(folder.File("list.txt")), expected);
}

TEST_F(ProgramFolderTest, TutorialEntriesOfAnEmptyOrMissingFileAreNone) {
    folder.WriteFile("empty.txt", "");
    EXPECT_TRUE(ReadTutorialEntries(folder.File("empty.txt")).empty());
    EXPECT_TRUE(ReadTutorialEntries(folder.File("missing.txt")).empty());
}

TEST_F(ProgramFolderTest, TutorialEntriesKeepABlankLineInItsPlace) {
    folder.WriteFile("list.txt", "One|l1\r\n\r\nThree|l3\r\n");
    const std::vector<std::string> expected = {"One", "l1", "", "", "Three", "l3"};
    EXPECT_EQ(ReadTutorialEntries(folder.File("list.txt")), expected);
}

TEST_F(ProgramFolderTest, ShippedTutorialListFillsFiveTitlesWithLinks) {
    const std::vector<std::string> entries = ReadTutorialEntries(folder.File("read2.ini"));
    ASSERT_EQ(entries.size(), 10u);
    for (size_t i = 0; i < entries.size(); i += 2) {
        EXPECT_FALSE(entries[i].empty());
        EXPECT_EQ(entries[i + 1].rfind("http://", 0), 0u) << entries[i + 1];
    }
}
