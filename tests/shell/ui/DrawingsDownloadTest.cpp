/*
 * Tests the Update form's download of a lottery's drawings file against a loopback HTTP server
 * that runs on its own thread and answers from a table of paths. SetUp writes a five-of-39 lottery
 * whose drawings file holds two old drawings, points the lottery at the server and loads it. Each
 * test sets the answer for the drawings path, runs Download, then checks the dialogs shown, the
 * file on disk and the main window's drawing list. The server records each request head, so tests
 * can also check what was asked for and how many times.
 */
#include "MainWindowFixture.h"

#include "base/TextFileLines.h"
#include "platform/ini/IniFile.h"
#include "shell/ui/U_DrawingsUpdateForm.h"
#include "support/AccentedLotteryName.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// A small HTTP server on 127.0.0.1 that answers GET requests from a table of
// paths; any other path gets a 404.
class LocalHttpServer {
public:
    // Status 200 is sent with the reason " OK"; any other status is sent as " Not Found".
    struct Answer {
        int Status = 200;
        std::string Body;
        bool AnnouncesLength = true;  // false: no Content-Length, the body ends with the connection
    };

    // Binds to port 0 so the system picks a free loopback port, then reads it back with
    // getsockname; throws when bind or listen fails.
    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The serving thread starts only after port_ and listener_ are set, so Address() is valid
        // as soon as the constructor returns.
        thread_ = std::thread([this] { Serve(); });
    }
    // stopping_ is set before the listener is shut down, so the accept that fails in Serve ends
    // the loop instead of waiting for a client; join then waits for the thread to return.
    ~LocalHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Replaces any earlier answer for path and may be called while the thread serves. The answer
    // is kept behind a shared pointer, so Serve can keep using one it already took after the lock
    // is released or the entry is replaced.
    void Set(const std::string& path, Answer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = std::make_shared<const Answer>(std::move(answer));
    }
    // Returns a copy of each request's request line and headers, without the closing blank line,
    // in the order they arrived.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

private:
    // Serves one connection at a time: reads the head, looks the path up, sends status line,
    // headers and body, then closes. Any request body is not read.
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[4096];
            // Reads until the blank line that ends the headers; a client that closes early ends
            // the read with whatever has arrived.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<size_t>(got));
            }
            // The path lies between the first two spaces of the request line, e.g. "GET /a
            // HTTP/1.1" gives start 4 and path "/a".
            const size_t start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            // Shared, not copied: an answer may be larger than 64 MiB.
            auto answer = std::make_shared<const Answer>(Answer{404, "<html><body>Not Found</body></html>"});
            {
                std::lock_guard<std::mutex> lock(mutex_);
                requests_.push_back(request.substr(0, request.find("\r\n\r\n")));
                if (const auto found = answers_.find(path); found != answers_.end()) answer = found->second;
            }
            // Every answer says Connection: close. Without Content-Length the client can only find
            // the end of the body when the connection closes, which is how the unannounced large
            // answers are sent.
            const std::string head =
                "HTTP/1.1 " + std::to_string(answer->Status) + (answer->Status == 200 ? " OK" : " Not Found") +
                "\r\nContent-Type: text/plain" +
                (answer->AnnouncesLength ? "\r\nContent-Length: " + std::to_string(answer->Body.size()) : "") +
                "\r\nConnection: close\r\n\r\n";
            // The body goes out only if the whole head went out. MSG_NOSIGNAL keeps a client that
            // hung up early from raising SIGPIPE in the test process.
            if (::send(client, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size()))
                ::send(client, answer->Body.data(), answer->Body.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    // Atomic because the test thread writes it while the serving thread reads it.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::mutex mutex_;
    // Both answers_ and requests_ are shared with the serving thread and are only touched under
    // mutex_.
    std::map<std::string, std::shared_ptr<const Answer>> answers_;
    std::vector<std::string> requests_;
};

class DrawingsDownloadTest : public MainWindowTest {
protected:
    // The server member is constructed before SetUp runs, so its address is already known when it
    // is written to the settings.
    void SetUp() override {
        MainWindowTest::SetUp();
        folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Test\r\nLotteryFile=Daily Pick-3.Txt\r\n"
                                            "From=39\r\nMatch=5\r\nBouns=0\r\n");
        folder.WriteFile("Drawings/Daily Pick-3.Txt", OldDrawings);
        UseServer(server.Address());
        Window().LoadCurrentLottery();
    }
    void UseServer(const std::string& address) {
        // Writes DrawingsServer under LotteryParam in Current_Set.ini; an empty address is how the
        // no-server case is set up.
        TIniFile(folder.File("Current_Set.ini")).WriteString("LotteryParam", "DrawingsServer", address);
    }
    // Presses Update and runs the timer's tick at once.
    void Download(long answerTimeoutSeconds = 15) {
        // Checks the form's default answer timeout of 15 seconds before overriding it. The second
        // click must not start another download, which the tests bear out by counting a single
        // request. Calling Timer1Timer directly runs the download at once, and the timer must be
        // stopped afterwards.
        TupdateForm form(&Window());
        EXPECT_EQ(form.AnswerTimeoutSeconds, 15);
        form.AnswerTimeoutSeconds = answerTimeoutSeconds;
        form.RzBitBtn1->click();
        EXPECT_TRUE(form.Timer1->isActive());
        EXPECT_FALSE(form.Label1->isHidden());
        form.RzBitBtn1->click();  // twice: still one download
        form.Timer1Timer();
        EXPECT_FALSE(form.Timer1->isActive());
    }
    std::string Drawings() { return folder.ReadFile("Drawings/Daily Pick-3.Txt"); }
    const std::string Path = "/download2/drawingsdownload/DailyPick3.Txt";
    const std::string OldDrawings = "1/2/2014 01 02 03 04 05\r\n1/5/2014 06 07 08 09 10\r\n";

    // Declared last, so it is destroyed first and its thread is joined before the other members
    // go.
    LocalHttpServer server;
};

// The server's file holds the two old drawings plus two new ones: 4 − 2 = 2 are reported as added.
// The LF lines are written to disk with CRLF, and the list shows all 4 with the newest as last
// drawn.
TEST_F(DrawingsDownloadTest, ADrawingsFileReplacesTheOldOneAndTheAddedDrawingsAreCounted) {
    server.Set(Path, {200, "1/2/2014 01 02 03 04 05\n1/5/2014 06 07 08 09 10\n1/9/2014 11 12 13 14 15\n"
                           "1/12/2014 16 17 18 19 20\n"});
    Download();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Total added: 2 drawings.");
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Tip!");
    EXPECT_EQ(Drawings(), "1/2/2014 01 02 03 04 05\r\n1/5/2014 06 07 08 09 10\r\n1/9/2014 11 12 13 14 15\r\n"
                          "1/12/2014 16 17 18 19 20\r\n");
    EXPECT_EQ(Window().ComboDrawndata->count(), 4);
    EXPECT_EQ(LastDrawnNumbers, (std::vector<int>{16, 17, 18, 19, 20}));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // An rfind from position 0 that returns 0 means the request begins with this request line.
    EXPECT_EQ(requests[0].rfind("GET " + Path + " HTTP/1.1", 0), 0u) << requests[0];
    EXPECT_NE(requests[0].find("User-Agent: Mozilla/3.0 (compatible; Indy Library)"), std::string::npos);
}

// The request names the drawings file as the catalogue stores it, byte by
// byte; the answer goes to the file on disk, which carries the name's
// characters.
TEST_F(DrawingsDownloadTest, AnAccentedLotteryAsksForItsStoredFileNameAndWritesTheFileOnDisk) {
    folder.WriteFile("Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=" + AccentedLotteryName + "\r\nLotteryFile=" +
                                            AccentedLotteryName + "-539.Txt\r\nFrom=39\r\nMatch=5\r\nBouns=0\r\n");
    Window().LoadCurrentLottery();
    const std::string onDisk = "Drawings/" + AccentedLotteryNameOnDisk + "-539.Txt";
    // The drawings file must already resolve to the on-disk name before the download starts.
    ASSERT_EQ(DrawingsFile, folder.File(onDisk));
    const std::string path = "/download2/drawingsdownload/Loter%EDa%D1and%FA%80539.Txt";
    server.Set(path, {200, "1/2/2014 01 02 03 04 05\n"});
    Download();
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("GET " + path + " HTTP/1.1", 0), 0u) << requests[0];
    EXPECT_EQ(folder.ReadFile(onDisk), "1/2/2014 01 02 03 04 05\r\n");
    // No second file is created under the name as the catalogue stores it.
    EXPECT_FALSE(folder.Exists("Drawings/" + AccentedLotteryName + "-539.Txt"));
    EXPECT_EQ(Window().ComboDrawndata->count(), 1);
}

// The local file holds 1/2 and 1/5. A downloaded file lacking 1/5 brings the question, whether it
// is shorter or longer. With Yes, "user" counts 1 added even though two of its drawings are new,
// which matches 3 lines less 2.
TEST_F(DrawingsDownloadTest, AFileThatLacksLocalDrawingsIsAskedForAndTheListFollowsTheFile) {
    const std::string question = "The downloaded file lacks 1 drawings that the drawings file holds; they would be "
                                 "lost.\n\nReplace the drawings file?";
    // An empty status means the list must be left untouched.
    struct Case {
        const char* name;
        std::string body;
        std::optional<MsgAnswer> answer;  // the question's answer; none when nothing is asked
        std::vector<std::string> messages;
        std::string file;  // the drawings file afterwards
        std::string status;
    };
    const std::string added = "1/2/2014 01 02 03 04 05\r\n1/5/2014 06 07 08 09 10\r\n1/9/2014 11 12 13 14 15\r\n";
    const std::string user = "1/2/2014 01 02 03 04 05\r\n1/9/2014 11 12 13 14 15\r\n1/12/2014 16 17 18 19 20\r\n";
    const Case cases[] = {
        {"shorter, Yes",
         "1/2/2014 01 02 03 04 05\n",
         MsgAnswer::Yes,
         {question},
         "1/2/2014 01 02 03 04 05\r\n",
         "1/2/2014 - 01 02 03 04 05"},
        {"shorter, No", "1/2/2014 01 02 03 04 05\n", MsgAnswer::No, {question}, OldDrawings, ""},
        {"longer without the user's drawing, Yes",
         user,
         MsgAnswer::Yes,
         {question, "Total added: 1 drawings."},
         user,
         "1/12/2014 - 16 17 18 19 20"},
        {"longer without the user's drawing, No", user, MsgAnswer::No, {question}, OldDrawings, ""},
        // Numbers and dates compare by value: nothing of the user's is missing.
        {"longer, every drawing kept",
         "01/02/2014 1 2 3 4 5\r\n1/5/2014 6 7 8 9 10\r\n1/9/2014 11 12 13 14 15\r\n",
         std::nullopt,
         {"Total added: 1 drawings."},
         "01/02/2014 1 2 3 4 5\r\n1/5/2014 6 7 8 9 10\r\n1/9/2014 11 12 13 14 15\r\n",
         "1/9/2014 - 11 12 13 14 15"},
        {"longer, same lines", added, std::nullopt, {"Total added: 1 drawings."}, added, "1/9/2014 - 11 12 13 14 15"},
    };
    // Each case restores the old file, reloads the list and selects the first drawing. A kept list
    // can then be told apart from a reloaded one: the index stays at 0 and the status caption is
    // unchanged, while a reloaded list moves to its last line.
    for (const Case& c : cases) {
        folder.WriteFile("Drawings/Daily Pick-3.Txt", OldDrawings);
        Window().LoadDrawingsIndex();
        Window().ComboDrawndata->setCurrentIndex(0);
        Window().ComboDrawndataChange();
        const std::string statusBefore = Window().RzGlyphStatus1->Caption();
        dialogs->Clear();
        // An answer is queued only when a question is expected; PendingAnswers of 0 then shows it
        // was asked exactly once.
        if (c.answer) dialogs->QueueAnswer(*c.answer);
        server.Set(Path, {200, c.body});
        Download();
        std::vector<std::string> texts;
        for (const auto& message : dialogs->Messages()) texts.push_back(message.Text);
        EXPECT_EQ(texts, c.messages) << c.name;
        EXPECT_EQ(dialogs->PendingAnswers(), 0u) << c.name;
        if (c.answer && !dialogs->Messages().empty()) {
            const auto& asked = dialogs->Messages()[0];
            EXPECT_EQ(asked.Caption, "Tip!");
            EXPECT_EQ(asked.Icon, MsgIcon::Warning);
            EXPECT_EQ(asked.Buttons, MsgButtons::YesNoDefaultNo);
        }
        EXPECT_EQ(Drawings(), c.file) << c.name;
        // The list must hold one item per line of the file that is expected afterwards.
        const int lines = static_cast<int>(SplitTextLines(c.file).size());
        EXPECT_EQ(Window().ComboDrawndata->count(), lines) << c.name;
        if (c.status.empty()) {
            // Kept: the list was not touched.
            EXPECT_EQ(Window().ComboDrawndata->currentIndex(), 0) << c.name;
            EXPECT_EQ(Window().RzGlyphStatus1->Caption(), statusBefore) << c.name;
        } else {
            EXPECT_EQ(Window().ComboDrawndata->currentIndex(), lines - 1) << c.name;
            EXPECT_EQ(Window().RzGlyphStatus1->Caption(), c.status) << c.name;
        }
    }
}

// Nothing is queued here, so the question takes its default answer, recorded as No.
TEST_F(DrawingsDownloadTest, ANoAnswerLeavesTheFileByDefault) {
    // The question's default is No: an answer given by Enter keeps the file.
    server.Set(Path, {200, "1/2/2014 01 02 03 04 05\n"});
    Download();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Answer, MsgAnswer::No);
    EXPECT_EQ(Drawings(), OldDrawings);
}

// Index 0 is selected before the download; ending on index 1, the last of the two drawings, shows
// the list was read again.
TEST_F(DrawingsDownloadTest, TheSameNumberOfDrawingsAsksForManualEntries) {
    Window().ComboDrawndata->setCurrentIndex(0);
    server.Set(Path, {200, OldDrawings});
    Download();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "You will need either enter past drawings manually or import \npast "
                                           "drawings to bring the lottery database up-to-date.");
    // The list is read again from the file, back on its last drawing.
    EXPECT_EQ(Window().ComboDrawndata->currentIndex(), 1);
}

// Each failure shows a single File Error and leaves both the file and the two-item list as they
// were; the text is matched only as a part of the message.
TEST_F(DrawingsDownloadTest, AnythingButADrawingsFileIsReportedAndChangesNothing) {
    struct Case {
        int status;
        std::string body;
        std::string text;  // a part of the message
    };
    // A 404 page, an HTML page, an empty body, a non-number, a main number drawn twice, and six
    // numbers for a five-number lottery.
    const Case cases[] = {
        {404, "<html><body>Not Found</body></html>", "Can't find the drawing file, please contact the developer."},
        {200, "<html><body>Maintenance</body></html>", "not a drawings file"},
        {200, "", "not a drawings file"},
        {200, "1/2/2014 01 02 03 04 05\n1/5/2014 04 zz 06 07 08\n",
         "not a drawings file of this lottery: line 2 \"1/5/2014 04 zz 06 07 08\": \"zz\" is not a number."},
        {200, "1/2/2014 01 02 03 04 05\r\n2/1/2026 01 01 01 01 01\r\n",
         "not a drawings file of this lottery: line 2 \"2/1/2026 01 01 01 01 01\": the main number 01 is drawn "
         "twice.\n\nThe drawings were not changed."},
        {200, "1/2/2014 01 02 03 04 05 06\r\n", "line 1 \"1/2/2014 01 02 03 04 05 06\": it holds 6 numbers"},
    };
    for (const Case& c : cases) {
        dialogs->Clear();
        server.Set(Path, {c.status, c.body});
        Download();
        ASSERT_EQ(dialogs->Messages().size(), 1u) << c.body;
        EXPECT_EQ(dialogs->Messages()[0].Caption, "File Error");
        EXPECT_NE(dialogs->Messages()[0].Text.find(c.text), std::string::npos) << dialogs->Messages()[0].Text;
        EXPECT_EQ(Drawings(), OldDrawings) << c.body;
        EXPECT_EQ(Window().ComboDrawndata->count(), 2);
    }
}

TEST_F(DrawingsDownloadTest, AnAnswerPastSixtyFourMiBIsNamedAsTooLargeAnnouncedOrNot) {
    const std::string tooLarge =
        "The server's answer is not a drawings file of this lottery: it is larger than 64 MiB, far more than a "
        "drawings file holds.\n\nThe drawings were not changed.";
    // The size is checked first: were the text checked, line 1 would be named.
    const std::string limit(size_t(64) << 20, 'x');
    // Each refusal must leave exactly one File Error with the given text, with the file and the
    // list unchanged.
    const auto refused = [&](const char* name, LocalHttpServer::Answer answer, const std::string& text) {
        SCOPED_TRACE(name);
        dialogs->Clear();
        server.Set(Path, std::move(answer));
        Download();
        ASSERT_EQ(dialogs->Messages().size(), 1u);
        EXPECT_EQ(dialogs->Messages()[0].Caption, "File Error");
        EXPECT_EQ(dialogs->Messages()[0].Text, text);
        EXPECT_EQ(Drawings(), OldDrawings);
        EXPECT_EQ(Window().ComboDrawndata->count(), 2);
    };
    refused("one byte past the limit, announced", {200, limit + "x", true}, tooLarge);
    refused("one byte past the limit, not announced", {200, limit + "x", false}, tooLarge);
    // At the limit the answer is read and checked as a drawings file.
    const std::string cut = std::string(40, 'x') + "...";
    refused("at the limit", {200, limit, false},
            "The server's answer is not a drawings file of this lottery: line 1 \"" + cut +
                "\": the line must begin with the date written month/day/year (for example 3/18/2014), not \"" + cut +
                "\".\n\nThe drawings were not changed.");
    // A failed request stays one, however long its page.
    refused("a long page of a missing file", {404, limit + "x", true},
            "Can't find the drawing file, please contact the developer.");
}

// A server is started only to get a free port and then destroyed, so nothing listens there and the
// connection is refused.
TEST_F(DrawingsDownloadTest, AServerThatRefusesTheConnectionIsAConnectError) {
    int port = 0;
    {
        LocalHttpServer gone;
        // The port is the part of the address after the last colon.
        port = std::stoi(gone.Address().substr(gone.Address().rfind(':') + 1));
    }
    UseServer("http://127.0.0.1:" + std::to_string(port));
    Download();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "Connect Error");
    EXPECT_EQ(dialogs->Messages()[0].Text.rfind("Unable to connect to remote server!\n\n Please try again later", 0),
              0u);
    EXPECT_EQ(Drawings(), OldDrawings);
}

TEST_F(DrawingsDownloadTest, AServerThatTakesTheConnectionAndNeverAnswersCannotGiveTheFile) {
    // A listening socket that is never accepted: the system completes the
    // connection and the request goes out, but no answer ever comes.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binds to a free loopback port chosen by the system, as the server does, but never calls
    // accept.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    socklen_t length = sizeof address;
    ::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length);
    UseServer("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));

    // A one-second answer timeout keeps the wait short; the silence is reported like a missing
    // file.
    Download(1);
    ::close(silent);
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Caption, "File Error");
    EXPECT_EQ(dialogs->Messages()[0].Text, "Can't find the drawing file, please contact the developer.");
    EXPECT_EQ(Drawings(), OldDrawings);
    EXPECT_EQ(Window().ComboDrawndata->count(), 2);
}

// With an empty address the click starts no timer, shows one message and sends nothing to the
// server.
TEST_F(DrawingsDownloadTest, WithoutAServerAddressUpdateSaysSo) {
    UseServer("");
    TupdateForm form(&Window());
    form.RzBitBtn1->click();
    EXPECT_FALSE(form.Timer1->isActive());
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_NE(dialogs->Messages()[0].Text.find("No download server is set"), std::string::npos);
    EXPECT_TRUE(server.Requests().empty());
}

// With no local drawings file, every downloaded line counts as added: 1 line gives 1.
TEST_F(DrawingsDownloadTest, AFirstDownloadCountsEveryLineAsAdded) {
    std::remove(folder.File("Drawings/Daily Pick-3.Txt").c_str());
    server.Set(Path, {200, "1/2/2014 01 02 03 04 05\r\n"});
    Download();
    ASSERT_EQ(dialogs->Messages().size(), 1u);
    EXPECT_EQ(dialogs->Messages()[0].Text, "Total added: 1 drawings.");
    EXPECT_EQ(Window().ComboDrawndata->count(), 1);
}

}  // namespace
