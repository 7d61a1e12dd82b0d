/*
 * Downloads the current lottery's drawings file and puts it in place of the local one. Update only
 * shows the waiting text and starts the timer; its handler stops it and runs the whole download
 * once. The handler builds the URL, counts the local lines and calls HttpGet, which blocks the
 * window. Each failure shows a message, leaves the file as it was and closes the dialog. The
 * failures are no connection, a status outside 2xx or another error, an answer that is not a
 * drawings file of this lottery, a refused replacement, and a failed write. After a write the
 * handler reports the change in count and has the main window reload its drawings index.
 */
#include "shell/ui/U_DrawingsUpdateForm.h"

#include "base/MainState.h"
#include "platform/ProgramFolder.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Convert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "shell/DrawingsFile.h"
#include "base/TextFileLines.h"
#include "shell/ui/U_EditDrawings.h"
#include "shell/ui/U_Main.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <curl/curl.h>

#include <memory>

TupdateForm* updateForm = nullptr;

namespace {

// The answer's body as it comes, up to the most a drawings file holds.
struct BodySink {
    // Refers to the caller's string, so the received bytes land directly in DownloadResult::Body.
    std::string& Body;
    bool TooLarge = false;
};

// The libcurl write callback appends each chunk while the total stays within MaxDrawingsFileBytes.
// A chunk that would pass the limit is dropped whole and 0 is returned. libcurl treats any count
// other than size*count as a write error and aborts, so HttpGet sees a failing code with TooLarge
// set.
size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    if (sink->Body.size() + bytes > MaxDrawingsFileBytes) {
        sink->TooLarge = true;
        return 0;  // ends the transfer
    }
    sink->Body.append(data, bytes);
    return bytes;
}

// No connection to the server could be made. A time-out counts only when it
// came before the connection: a server that takes the connection and does
// not answer is a failed request, not a missing connection.
bool IsConnectFailure(CURL* curl, CURLcode code) {
    // A host that accepts nothing before the time-out has zero connects and zero connect time, so
    // it counts as no connection. A host that connected and then stalled has at least one connect
    // and counts as a failed request.
    if (code == CURLE_OPERATION_TIMEDOUT) {
        long connections = 0;
        curl_off_t connectTime = 0;
        curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &connections);
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
        return connections <= 0 && connectTime <= 0;
    }
    // These codes mean the request never reached a server: resolve errors, connect errors, a bad
    // URL, or a scheme refused by CURLOPT_PROTOCOLS_STR.
    return code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY || code == CURLE_COULDNT_CONNECT ||
           code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT;
}

// The file name part of a request path, with every character outside the
// plain URL characters written as %XX.
std::string EscapePath(const std::string& path) {
    // Every other byte becomes '%' and two uppercase hex digits, high nibble first; a space (0x20)
    // becomes %20. '/' stays plain, so the path keeps its segments.
    static const char* const hex = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

const char* const ConnectErrorText =
    "Unable to connect to remote server!\n\n Please try again later or check your Internet, ISP, Firewall or "
    "Proxy Server settings.";

}  // namespace

DownloadResult HttpGet(const std::string& url, long timeoutSeconds) {
    DownloadResult result;
    // The function-local static runs curl_global_init once, on the first call. If it failed, every
    // later call also fails here without trying again.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CURL* curl = initialised ? curl_easy_init() : nullptr;
    if (!curl) {
        result.Error = "The HTTP client could not be started";
        return result;
    }
    // unique_ptr frees the handle and the header list on every return path, including the early
    // ones below.
    std::unique_ptr<CURL, void (*)(CURL*)> handle(curl, curl_easy_cleanup);
    curl_slist* headers = curl_slist_append(nullptr, "Accept: text/html, */*");
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headerList(headers, curl_slist_free_all);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // A URL with any other scheme fails with CURLE_UNSUPPORTED_PROTOCOL, which IsConnectFailure
    // reports as no connection.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Mozilla/3.0 (compatible; Indy Library)");
    // Keeps libcurl from using signals for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Both limits take the same seconds. The connect limit covers reaching the server; the total
    // limit covers the whole transfer, connect included.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
    // An announced size past the limit ends the transfer before the body.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxDrawingsFileBytes));
    BodySink sink{result.Body};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // On failure libcurl writes its detailed message here. It is preferred below over the generic
    // text of curl_easy_strerror.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Status stays 0 when no HTTP answer arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.Status = status;
    result.TooLarge = sink.TooLarge || code == CURLE_FILESIZE_EXCEEDED;
    if (code == CURLE_OK) {
        result.Connected = true;
    } else {
        result.Error = errorText[0] ? errorText : curl_easy_strerror(code);
        // Any received status means the server answered, whatever the code. Without a status, only
        // the failures IsConnectFailure names count as no connection, so an abort from CollectBody
        // still reports Connected.
        result.Connected = status != 0 || !IsConnectFailure(curl, code);
    }
    return result;
}

TupdateForm::TupdateForm(QWidget* owner) : QDialog(owner) {
    setObjectName("updateForm");
    setWindowTitle("Drawings Update");

    auto* pages = new QTabWidget(this);
    pages->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    pages->addTab(page, QStringLiteral("Drawings Update"));
    GroupBox1 = new QGroupBox(QStringLiteral(" Drawings Update  "), page);
    GroupBox1->setObjectName("GroupBox1");
    Label1 = new TLabel(std::string("Downloading historical data, please wait..."), GroupBox1);
    Label1->setObjectName("Label1");
    Label1->setVisible(false);
    Label2 = new TLabel(std::string("Host:"), GroupBox1);
    Label2->setObjectName("Label2");
    Label2->setVisible(false);
    RzComboBox = new TRzComboBox(GroupBox1);
    RzComboBox->setObjectName("RzComboBox");
    const std::string server = ServerAddress();
    if (!server.empty()) RzComboBox->addItem(ToQ(server));
    // An empty address leaves the combo box with no item and no current item.
    RzComboBox->setCurrentIndex(RzComboBox->count() > 0 ? 0 : -1);
    RzComboBox->setVisible(false);

    auto* boxLayout = new QVBoxLayout(GroupBox1);
    auto* hostRow = new QHBoxLayout;
    hostRow->addWidget(Label2);
    hostRow->addWidget(RzComboBox, 1);
    boxLayout->addLayout(hostRow);
    boxLayout->addWidget(Label1);
    boxLayout->addStretch(1);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(GroupBox1);

    RzBitBtn1 = new TRzBitBtn(std::string("Update"), this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn1->setDefault(true);
    BitBtnOk = new TRzBitBtn(std::string("Close"), this);
    BitBtnOk->setObjectName("BitBtnOk");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(BitBtnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(3000);
    ConnectGuarded(Timer1, &QTimer::timeout, this, &TupdateForm::Timer1Timer);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TupdateForm::RzBitBtn1Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TupdateForm::BitBtnOkClick);
    resize(380, 200);
}

TupdateForm::~TupdateForm() {
    if (updateForm == this) updateForm = nullptr;
}

std::string TupdateForm::ServerAddress() {
    // AppPath is used when set; otherwise the program's file folder is asked for.
    const std::string folder = AppPath.empty() ? ProgramFileFolder() : AppPath;
    TIniFile ini(folder + "Current_Set.ini");
    std::string address = Trim(ini.ReadString("LotteryParam", "DrawingsServer", ""));
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address;
}

void TupdateForm::RzBitBtn1Click() {
    if (RzComboBox->Text().empty()) {
        ShowMessage(this,
                    "No download server is set.\n\nWrite its address (for example http://drawings.example.com) "
                    "as DrawingsServer in section [LotteryParam] of Current_Set.ini in the program folder.",
                    "Tip", MsgIcon::Information);
        return;
    }
    Label1->setVisible(true);
    // Checking isActive keeps a second click during the wait from restarting the 3-second delay.
    if (!Timer1->isActive()) Timer1->start();
}

void TupdateForm::Timer1Timer() {
    // The timer repeats, so it is stopped first; the download then runs once per Update click.
    Timer1->stop();
    // The request names the file as the catalogue stores it, whatever its name on disk.
    const std::string url = RzComboBox->Text() + EscapePath(DrawingsDownloadPath(LotteryFile));
    std::vector<std::string> linesBefore;
    // A local file that cannot be read counts as having no lines. The download still goes ahead,
    // and every downloaded line then counts as added.
    try {
        linesBefore = LoadDrawingsLines(DrawingsFile);
    } catch (const std::exception&) {
        linesBefore.clear();
    }
    DrawingsCountBefore = static_cast<int>(linesBefore.size());

    const DownloadResult answer = HttpGet(url, AnswerTimeoutSeconds);
    if (!answer.Connected) {
        ShowMessage(this, ConnectErrorText, "Connect Error", MsgIcon::Information);
        close();
        return;
    }
    // A 2xx answer that carries an error other than TooLarge, such as a stalled or cut transfer,
    // is reported as a missing file. A TooLarge answer goes on to be reported as not a drawings
    // file.
    const bool found = answer.Status >= 200 && answer.Status < 300;
    if (!found || (!answer.Error.empty() && !answer.TooLarge)) {
        ShowMessage(this, "Can't find the drawing file, please contact the developer.", "File Error",
                    MsgIcon::Information);
        close();
        return;
    }
    DrawingsText downloaded;
    // An oversized body is not parsed; it gets the same problem text the editor's import uses.
    if (answer.TooLarge)
        downloaded.Problem = TooLargeDrawingsProblem;
    else
        downloaded = CheckDrawingsText(SplitTextLines(answer.Body), CurrentLotteryShape());
    if (!downloaded.Problem.empty()) {
        ShowMessage(this,
                    "The server's answer is not a drawings file of this lottery: " + downloaded.Problem +
                        ".\n\nThe drawings were not changed.",
                    "File Error", MsgIcon::Information);
        close();
        return;
    }
    const std::vector<std::string>& lines = downloaded.Lines;
    // Drawings the user has and the server's file lacks are not dropped
    // without a word.
    const int lost = LostDrawingsCount(linesBefore, lines);
    // The question is asked only when lost is positive. Its default is No, and any answer but Yes
    // closes the dialog without writing.
    if (lost > 0 &&
        ShowMessage(this,
                    "The downloaded file lacks " + std::to_string(lost) +
                        " drawings that the drawings file holds; they would be lost.\n\nReplace the drawings file?",
                    "Tip!", MsgIcon::Warning, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes) {
        close();
        return;
    }
    try {
        SaveDrawingsLines(DrawingsFile, lines);
    } catch (const std::exception& error) {
        ShowMessage(this,
                    "The downloaded drawings could not be written; the drawings file is unchanged.\n" +
                        std::string(error.what()),
                    "Error", MsgIcon::Error);
        close();
        return;
    }
    // The message depends on the counts. With 100 lines before and 104 after, it reports 4 added.
    // Equal counts suggest manual entry or import, and fewer lines show no message. Only the first
    // two cases clear the open editor's DrawingsChanged.
    const int count = static_cast<int>(lines.size());
    if (count > DrawingsCountBefore) {
        ShowMessage(this, "Total added: " + std::to_string(count - DrawingsCountBefore) + " drawings.", "Tip!",
                    MsgIcon::Information);
        if (DrawingsForm) DrawingsForm->DrawingsChanged = false;
    } else if (count == DrawingsCountBefore) {
        ShowMessage(this,
                    "You will need either enter past drawings manually or import \npast drawings to bring the "
                    "lottery database up-to-date.",
                    "Tip!", MsgIcon::Information);
        if (DrawingsForm) DrawingsForm->DrawingsChanged = false;
    }
    // The main window shows the file it now has, whatever its length.
    if (frmMaim) frmMaim->LoadDrawingsIndex();
    close();
}

// Stopping the timer keeps a pending download from running after Close.
void TupdateForm::BitBtnOkClick() {
    Timer1->stop();
    close();
}
