// The room a folder's file system has left: the system's answer, and the
// handler tests put in its place.
#include "platform/DiskSpace.h"

#include "support/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace {

TEST(DiskSpace, AFolderTellsItsFileSystemAndTheRoomLeftThere) {
    TempProgramFolder folder;
    const FolderSpace space = SpaceOfFolder(folder.Path());
    ASSERT_TRUE(space.Known);
    struct stat info {};
    ASSERT_EQ(::stat(folder.Path().c_str(), &info), 0);
    EXPECT_EQ(space.Device, static_cast<uint64_t>(info.st_dev));
    // Other programs write meanwhile: the room left lies within the disk.
    EXPECT_GT(space.Available, 0u);
    EXPECT_LE(space.Available, std::filesystem::space(folder.Path()).capacity);
    EXPECT_EQ(SpaceOfFolder(folder.File("Data")).Device, space.Device);

    EXPECT_FALSE(SpaceOfFolder(folder.File("no such folder")).Known);
}

TEST(DiskSpace, AHandlerAnswersInsteadOfTheSystemUntilItIsTakenAway) {
    TempProgramFolder folder;
    std::string asked;
    const DiskSpaceHandler before = SetDiskSpaceHandler([&](const std::string& path) {
        asked = path;
        return FolderSpace{true, 0x7777777777u, 1234};
    });
    const FolderSpace space = SpaceOfFolder(folder.Path());
    EXPECT_EQ(asked, folder.Path());
    EXPECT_EQ(space.Device, 0x7777777777u);
    EXPECT_EQ(space.Available, 1234u);
    SetDiskSpaceHandler(before);
    asked.clear();
    EXPECT_NE(SpaceOfFolder(folder.Path()).Device, 0x7777777777u);
    EXPECT_EQ(asked, "");
}

}  // namespace
