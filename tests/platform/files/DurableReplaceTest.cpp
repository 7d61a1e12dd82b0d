// Replacing a file through a temporary one: the new bytes reach the disk
// before the rename and the folder's entry after it; a flush that fails keeps
// the old file, unless the old file cannot go back, and then the report says
// that the new one is in place; a temporary file left by a killed writer is
// taken over, one that a live writer holds is not.
#include "platform/AtomicFileWriter.h"
#include "platform/Exceptions.h"
#include "platform/FileSync.h"
#include "platform/ini/IniStorage.h"

#include "support/ProgramFolder.h"
#include "support/UnconfirmedReplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Puts a handler in place of fsync for its lifetime.
class SyncSpy {
public:
    explicit SyncSpy(SyncHandler handler) : previous_(SetSyncHandler(std::move(handler))) {}
    ~SyncSpy() { SetSyncHandler(previous_); }

private:
    SyncHandler previous_;
};

struct Replacer {
    const char* name;
    std::function<void(const std::string& path, const std::string& bytes)> replace;
};

const Replacer Replacers[] = {
    {"AtomicFileWriter",
     [](const std::string& path, const std::string& bytes) {
         AtomicFileWriter file(path);
         file.Write(bytes.data(), bytes.size());
         file.Commit();
     }},
    {"IniStorage", [](const std::string& path, const std::string& bytes) { ReplaceIniFileBytes(path, bytes); }},
};

class DurableReplaceTest : public ProgramFolderTest, public ::testing::WithParamInterface<Replacer> {
protected:
    std::string Target() const { return folder.File("Data/Target.Txt"); }
    // The files beside the target, so a test sees stray temporary files.
    std::vector<std::string> FilesBeside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::path(Target()).parent_path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(DurableReplaceTest, TheFileIsFlushedBeforeTheRenameAndTheFolderAfter) {
    WriteBytes(Target(), "old bytes");
    std::vector<std::string> calls;
    {
        SyncSpy spy([&](int fd, SyncTarget target, const std::string& path) {
            // What the target holds at the moment of each flush.
            calls.push_back(std::string(target == SyncTarget::File ? "file " : "folder ") +
                            (path == Target()                                     ? "target"
                             : fs::path(path) == fs::path(Target()).parent_path() ? "folder"
                                                                                  : "other") +
                            " while the target holds " + ReadBytes(Target()));
            return ::fsync(fd) == 0 ? 0 : errno;
        });
        GetParam().replace(Target(), "new bytes");
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"file other while the target holds old bytes",
                                               "folder folder while the target holds new bytes"}));
    EXPECT_EQ(ReadBytes(Target()), "new bytes");
}

TEST_P(DurableReplaceTest, AFlushThatFailsKeepsTheOldFileAndIsReported) {
    for (const SyncTarget failing : {SyncTarget::File, SyncTarget::Folder}) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(std::string(failing == SyncTarget::File ? "file" : "folder") +
                         (existed ? ", replacing a file" : ", a new file"));
            fs::remove(Target());
            if (existed) WriteBytes(Target(), "old bytes");
            const std::vector<std::string> before = FilesBeside();
            {
                SyncSpy spy([&](int, SyncTarget target, const std::string&) { return target == failing ? EIO : 0; });
                EXPECT_THROW(GetParam().replace(Target(), "new bytes"), EFileError);
            }
            EXPECT_EQ(fs::exists(Target()), existed);
            if (existed) {
                EXPECT_EQ(ReadBytes(Target()), "old bytes");
            }
            EXPECT_EQ(FilesBeside(), before);
        }
    }
}

TEST_P(DurableReplaceTest, AFailedFolderFlushTellsWhetherTheNewFileIsInPlace) {
    using Way = UnconfirmedReplace::Way;
    const struct {
        const char* name;
        Way way;
        int backError;  // of the exchange back; 0: it succeeds
        bool inPlace;   // the new file stays: the change is made
    } cases[] = {
        {"the old file goes back", Way::ExchangeBackFails, 0, false},
        {"the old file cannot go back", Way::ExchangeBackFails, EIO, true},
        {"the old file cannot go back on a read-only file system", Way::ExchangeBackFails, EROFS, true},
        {"a plain rename has replaced the old file", Way::PlainRename, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Target(), "old bytes");
        const std::vector<std::string> before = FilesBeside();
        {
            const UnconfirmedReplace disk(Target(), c.way, c.backError);
            try {
                GetParam().replace(Target(), "new bytes");
                ADD_FAILURE() << "no failure reported";
            } catch (const EWriteUnconfirmed& error) {
                EXPECT_TRUE(c.inPlace) << error.what();
                EXPECT_EQ(std::string(error.what()),
                          "Write File Error: " + Target() +
                              " was replaced by the new content, but the disk did not confirm the write "
                              "(Input/output error). Do not repeat the change.");
            } catch (const EFileError& error) {
                EXPECT_FALSE(c.inPlace) << error.what();
            }
            EXPECT_EQ(disk.Failures(), 1);
        }
        EXPECT_EQ(ReadBytes(Target()), c.inPlace ? "new bytes" : "old bytes");
        // Neither file is left under a temporary name.
        EXPECT_EQ(FilesBeside(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, DurableReplaceTest, ::testing::ValuesIn(Replacers),
                         [](const ::testing::TestParamInfo<Replacer>& info) { return std::string(info.param.name); });

using LeftoverTest = ProgramFolderTest;

TEST_F(LeftoverTest, AWriterTakesOverWhatAKilledWriterLeftButNotWhatALiveOneHolds) {
    const std::string target = folder.File("Data/Target.Txt");
    WriteBytes(target, "old bytes");
    WriteBytes(target + ".tmp", "half of a killed write");  // no one holds it

    AtomicFileWriter first(target);
    first.Write("first", 5);
    // Held by the first writer: neither a second writer nor a clean-up takes it.
    try {
        AtomicFileWriter second(target);
        ADD_FAILURE() << "a second writer shared the temporary file";
    } catch (const EFileError& error) {
        EXPECT_NE(std::string(error.what()).find("being written"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(AtomicFileWriter::RemoveLeftover(target));
    first.Commit();
    EXPECT_EQ(ReadBytes(target), "first");
    EXPECT_FALSE(fs::exists(target + ".tmp"));

    // A leftover no one holds is removed; a folder of that name is not.
    WriteBytes(target + ".tmp", "left over");
    EXPECT_TRUE(AtomicFileWriter::RemoveLeftover(target));
    EXPECT_FALSE(fs::exists(target + ".tmp"));
    fs::create_directory(target + ".tmp");
    EXPECT_FALSE(AtomicFileWriter::RemoveLeftover(target));
    EXPECT_TRUE(fs::is_directory(target + ".tmp"));
}

}  // namespace
