/*
 * Checks how the tutorial list is read: each line splits at its first bar into a title and a link,
 * and a file becomes a flat list of title, link, title, link. ProgramFolderTest supplies a folder
 * that already holds the shipped read2.ini.
 */
#include "shell/VideoTutorials.h"
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

TEST(VideoTutorials, SplitsALineAtItsFirstBar) {
    struct Case {
        const char* line;
        const char* title;
        const char* link;
    };
    // Without a bar, the whole line is the link and the title is empty; bars after the first stay
    // in the link.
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

// Each line gives a title and a link, whatever ends it; a file that is empty or
// missing gives none.
TEST_F(ProgramFolderTest, TutorialEntriesFollowTheLinesOfTheFile) {
    struct Case {
        const char* what;
        std::optional<std::string> text;  // nullopt: no file
        std::vector<std::string> entries;
    };
    // A lone CR ends a line too, so "Three|l3|x" and "no bar" are separate lines, and a blank line
    // still yields an empty pair.
    const Case cases[] = {
        {"every kind of line end",
         "One|l1\r\nTwo|l2\nThree|l3|x\rno bar\r\n",
         {"One", "l1", "Two", "l2", "Three", "l3|x", "", "no bar"}},
        {"a blank line in its place", "One|l1\r\n\r\nThree|l3\r\n", {"One", "l1", "", "", "Three", "l3"}},
        {"an empty file", "", {}},
        {"a missing file", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const std::string path = folder.File("list.txt");
        // Removing the file first keeps a file from an earlier case out of the missing-file case.
        std::filesystem::remove(path);
        if (c.text) folder.WriteFile("list.txt", *c.text);
        EXPECT_EQ(ReadTutorialEntries(path), c.entries) << c.what;
    }
}

TEST_F(ProgramFolderTest, ShippedTutorialListFillsFiveTitlesWithLinks) {
    const std::vector<std::string> entries = ReadTutorialEntries(folder.File("read2.ini"));
    ASSERT_EQ(entries.size(), 10u);
    for (size_t i = 0; i < entries.size(); i += 2) {
        EXPECT_FALSE(entries[i].empty());
        EXPECT_EQ(entries[i + 1].rfind("http://", 0), 0u) << entries[i + 1];
    }
}
