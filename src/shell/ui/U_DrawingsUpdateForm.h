#pragma once
// The dialog "Drawings Update": downloads the current lottery's drawings file
// from the download server over HTTP and puts it in place of the old one when
// the answer is a drawings file, asking first when it lacks drawings the old
// one holds; the main window's drawings list then follows the new file.
#include "platform/ui/Controls.h"

#include <QDialog>

#include <string>

class QGroupBox;
class QTimer;

// The answer of one blocking HTTP GET.
struct DownloadResult {
    bool Connected = false;  // the server answered
    long Status = 0;         // HTTP status of the answer
    std::string Body;
    std::string Error;      // what went wrong, for the user
    bool TooLarge = false;  // the body passed 64 MiB, or its announced size did
};

// GET of url with libcurl: blocking, only http and https, at most 64 MiB of
// body (a longer answer, announced or not, ends as TooLarge with an Error).
// The connection and the whole answer must each come within timeoutSeconds; a
// time-out after the connection was made leaves Connected true.
DownloadResult HttpGet(const std::string& url, long timeoutSeconds);

class TupdateForm : public QDialog {
    Q_OBJECT
public:
    explicit TupdateForm(QWidget* owner);
    ~TupdateForm() override;

    // Lines of the drawings file before the download.
    int DrawingsCountBefore = 0;
    // How long the download waits for the connection and for the whole
    // answer; the window is blocked meanwhile. Tests shorten it.
    long AnswerTimeoutSeconds = 15;

    QGroupBox* GroupBox1;     // " Drawings Update  "
    TLabel* Label1;           // "Downloading historical data, please wait..."
    TLabel* Label2;           // "Host:", hidden
    TRzComboBox* RzComboBox;  // the download server, hidden
    TRzBitBtn* RzBitBtn1;     // "Update"
    TRzBitBtn* BitBtnOk;      // "Close"
    QTimer* Timer1;           // 3000 ms, runs the download once

    // The server's address: key DrawingsServer of [LotteryParam] in the
    // program folder's "Current_Set.ini" (scheme and host, no trailing "/").
    static std::string ServerAddress();

public slots:
    void RzBitBtn1Click();
    void Timer1Timer();
    void BitBtnOkClick();
};

extern TupdateForm* updateForm;
