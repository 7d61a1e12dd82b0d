// One rewrite of the store at a time: a rewrite that finds another at work,
// in another thread or another program, says the store is busy and changes
// nothing, while the one at work ends with exactly its own result; a rewrite
// killed part way leaves the old store or the new one, and what it left
// beside the store is removed by the next start.
#include "platform/Exceptions.h"
#include "support/ProgramFolder.h"
#include "tickets/StoreBytes.h"
#include "tickets/StoreFile.h"
#include "tickets/StoreLock.h"
#include "tickets/StoreRewrite.h"
#include "tickets/TicketEdits.h"
#include "tickets/TicketLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class StoreLockTest : public ProgramFolderTest {
protected:
    std::string Store() const { return folder.File("Data/Tickets.Txt"); }
    std::string RunCopy() const { return folder.File("Test/tmp.Txt"); }
};

// The holder's rewrite: drops the first ticket, stopping inside the rewrite
// (the store's lock held) until it is let go.
void DropFirstTicketStoppingInside(const std::string& path, const std::function<void()>& inside) {
    const StoreLock lock(path);
    StoreFile store(path);
    RewriteTicketStore(path, store, [&](const Ticket& ticket, int64_t index, auto& out) {
        if (index == 1) {
            inside();
            return;
        }
        out.Unchanged(ticket);
    });
    store.CloseInBackground();
}

// A gate one thread waits at until another opens it.
class Gate {
public:
    void Open() {
        std::lock_guard<std::mutex> lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

struct Rewrite {
    const char* name;
    std::function<void(const std::string& store, const std::string& folder)> run;
};

const Rewrite Rewrites[] = {
    {"AddTicket",
     [](const std::string& store, const std::string&) {
         AddTicketToFile(store, {1, 2, 3});
     }},
    {"DeleteTicket", [](const std::string& store, const std::string&) { DeleteTicketFromFile(store, 2); }},
    {"SortNumbers", [](const std::string& store, const std::string&) { SortTicketNumbers(store, 6, 0); }},
    {"LineFile",
     [](const std::string& store, const std::string& folder) {
         WriteBytes(folder + "Lines.Txt", "01 02 03\r\n");
         ConvertLinesToTickets(folder + "Lines.Txt", store);
     }},
};

class RewriteWhileAnotherThreadRewrites : public StoreLockTest, public ::testing::WithParamInterface<Rewrite> {};

TEST_P(RewriteWhileAnotherThreadRewrites, IsRefusedAsBusyAndTheOtherEndsWithItsOwnResult) {
    const std::vector<TestTicket> tickets = SampleTickets(250);
    WriteBytes(Store(), Paged(tickets));
    const std::string before = ReadBytes(Store());
    Gate inside;
    Gate letGo;
    std::thread holder([&] {
        DropFirstTicketStoppingInside(Store(), [&] {
            inside.Open();
            letGo.Wait();
        });
    });
    inside.Wait();
    try {
        GetParam().run(Store(), folder.Path());
        ADD_FAILURE() << "the second rewrite was reported as done";
    } catch (const EFileError& error) {
        EXPECT_EQ(error.Message(), StoreBusyText(Store()));
    }
    EXPECT_EQ(ReadBytes(Store()), before);
    letGo.Open();
    holder.join();
    EXPECT_EQ(ReadBytes(Store()), Paged(std::vector<TestTicket>(tickets.begin() + 1, tickets.end())));
    EXPECT_FALSE(fs::exists(Store() + ".tmp"));
}

INSTANTIATE_TEST_SUITE_P(Rewrites, RewriteWhileAnotherThreadRewrites, ::testing::ValuesIn(Rewrites),
                         [](const ::testing::TestParamInfo<Rewrite>& info) { return std::string(info.param.name); });

// A child process; its exit code is what it reports.
class Child {
public:
    explicit Child(const std::function<int()>& body) {
        pid_ = ::fork();
        if (pid_ == 0) {
            int code = 99;
            try {
                code = body();
            } catch (...) {
                code = 98;
            }
            ::_exit(code);
        }
    }
    ~Child() {
        if (pid_ > 0) Kill();
    }
    bool Started() const { return pid_ > 0; }
    void Kill() {
        ::kill(pid_, SIGKILL);
        Wait();
    }
    // The exit code; -1 when it was killed.
    int Wait() {
        int status = 0;
        if (pid_ > 0) ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

// A byte sent through a pipe from one process to the other.
class Signal {
public:
    Signal() {
        if (::pipe(fds_) != 0) ADD_FAILURE() << "no pipe";
    }
    ~Signal() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    void Send() const { (void)!::write(fds_[1], "x", 1); }
    bool Receive() const {
        char byte;
        return ::read(fds_[0], &byte, 1) == 1;
    }

private:
    int fds_[2] = {-1, -1};
};

TEST_F(StoreLockTest, ARewriteInAnotherProgramMakesThisOneBusyAndKeepsItsOwnResult) {
    const std::vector<TestTicket> tickets = SampleTickets(250);
    WriteBytes(Store(), Paged(tickets));
    const std::string before = ReadBytes(Store());
    const Signal inside;
    const Signal letGo;
    Child other([&] {
        DropFirstTicketStoppingInside(Store(), [&] {
            inside.Send();
            letGo.Receive();
        });
        return 0;
    });
    ASSERT_TRUE(other.Started());
    ASSERT_TRUE(inside.Receive());
    EXPECT_THROW(
        {
            try {
                SortTicketNumbers(Store(), 6, 0);
            } catch (const EFileError& error) {
                EXPECT_EQ(error.Message(), StoreBusyText(Store()));
                throw;
            }
        },
        EFileError);
    EXPECT_EQ(ReadBytes(Store()), before);
    // Nor does the start-up clean-up touch what the other program is writing.
    EXPECT_FALSE(RemoveStoreLeftovers(Store(), RunCopy()));
    letGo.Send();
    EXPECT_EQ(other.Wait(), 0);
    EXPECT_EQ(ReadBytes(Store()), Paged(std::vector<TestTicket>(tickets.begin() + 1, tickets.end())));
    // Free again once the other program is done.
    SortTicketNumbers(Store(), 6, 0);
}

TEST_F(StoreLockTest, ARewriteKilledAnywhereLeavesTheOldOrTheNewStoreAndTheNextStartClearsUp) {
    // Several mebibytes, rewritten in chunks on several threads.
    std::vector<TestTicket> tickets = SampleTickets(300000);
    const std::string before = Paged(tickets);
    tickets.erase(std::remove_if(tickets.begin(), tickets.end(), [](const TestTicket& t) { return t.failed; }),
                  tickets.end());
    const std::string after = Paged(tickets);
    const auto rewrite = [&] {
        DeleteXTaggedTickets(Store());
        return 0;
    };

    // How long one rewrite takes here, to spread the kills over it.
    WriteBytes(Store(), before);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Child(rewrite).Wait(), 0);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(ReadBytes(Store()), after);

    int old = 0;
    int killed = 0;
    for (int trial = 0; trial < 12; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        WriteBytes(Store(), before);
        WriteBytes(RunCopy(), before);  // as a filtering run killed part way leaves it
        Child child(rewrite);
        ASSERT_TRUE(child.Started());
        // From the moment its new store is begun, at points spread over the
        // rest of the rewrite.
        for (const auto waitFrom = std::chrono::steady_clock::now();
             !fs::exists(Store() + ".tmp") && std::chrono::steady_clock::now() - waitFrom < 4 * took;) {
        }
        std::this_thread::sleep_for(took * trial / 10);
        child.Kill();
        const std::string bytes = ReadBytes(Store());
        EXPECT_TRUE(bytes == before || bytes == after);
        old += bytes == before;
        killed += fs::exists(Store() + ".tmp");

        EXPECT_TRUE(RemoveStoreLeftovers(Store(), RunCopy()));
        EXPECT_FALSE(fs::exists(Store() + ".tmp"));
        EXPECT_FALSE(fs::exists(RunCopy()));
        EXPECT_EQ(ReadBytes(Store()), bytes);
    }
    // The kills met rewrites at work.
    EXPECT_GT(killed, 0);
    EXPECT_GT(old, 0);
}

}  // namespace
