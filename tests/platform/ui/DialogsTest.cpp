#include "platform/text/Convert.h"
#include "platform/text/MessagePaths.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/AccentedLotteryName.h"
#include "support/DesktopMessageBox.h"
#include "support/ProgramFolder.h"
#include "support/StandInWindowManager.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace {

using Kind = TScriptedDialogs::Request::RequestKind;

TEST(ScriptedDialogsTest, RecordsMessagesAndAnswersFromTheQueue) {
    TScriptedDialogsScope dialogs;
    QWidget owner;
    dialogs->QueueAnswer(MsgAnswer::No);

    EXPECT_EQ(ShowMessage(&owner, "Delete all failed lines ?", "Tip", MsgIcon::Question, MsgButtons::YesNo),
              MsgAnswer::No);
    // Empty queue: the default button.
    EXPECT_EQ(ShowMessage(&owner, std::string("Total Generates: 5"), "Tip"), MsgAnswer::Ok);
    EXPECT_EQ(ShowMessage(nullptr, "Abort filtering?", "Tip!", MsgIcon::Warning, MsgButtons::YesNoCancel),
              MsgAnswer::Yes);
    EXPECT_EQ(ShowMessage(nullptr, "Sure?", "Tip", MsgIcon::None, MsgButtons::OkCancel), MsgAnswer::Ok);
    EXPECT_EQ(ShowMessage(nullptr, "Stop?", "Tip", MsgIcon::Question, MsgButtons::YesNoDefaultNo), MsgAnswer::No);

    const auto& messages = dialogs->Messages();
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0].Owner, &owner);
    EXPECT_EQ(messages[0].Text, "Delete all failed lines ?");
    EXPECT_EQ(messages[0].Caption, "Tip");
    EXPECT_EQ(messages[0].Icon, MsgIcon::Question);
    EXPECT_EQ(messages[0].Buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages[0].Answer, MsgAnswer::No);
    EXPECT_EQ(messages[1].Text, "Total Generates: 5");
    EXPECT_EQ(messages[1].Icon, MsgIcon::Information);
    EXPECT_EQ(messages[1].Buttons, MsgButtons::Ok);
    EXPECT_EQ(messages[2].Caption, "Tip!");
    EXPECT_EQ(dialogs->PendingAnswers(), 0u);
}

TEST(ScriptedDialogsTest, KeepsTextsOutsideTheCodePageAsShown) {
    TScriptedDialogsScope dialogs;
    ShowMessage(nullptr, QString::fromUtf8("Please select a drawing\xEF\xBC\x81"), QString("Tip"));
    ShowMessage(nullptr, "Caf\xE9", "Tip");
    ASSERT_EQ(dialogs->Messages().size(), 2u);
    EXPECT_EQ(dialogs->Messages()[0].QText, QString::fromUtf8("Please select a drawing\xEF\xBC\x81"));
    EXPECT_EQ(dialogs->Messages()[0].Text, "Please select a drawing?");
    EXPECT_EQ(dialogs->Messages()[1].QText, QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(dialogs->Messages()[1].Text, "Caf\xE9");
}

TEST(ScriptedDialogsTest, AnAnswerThatIsNoButtonOfTheBoxIsAScriptError) {
    TScriptedDialogsScope dialogs;
    dialogs->QueueAnswer(MsgAnswer::Yes);
    EXPECT_THROW(ShowMessage(nullptr, "Done", "Tip"), std::logic_error);
    EXPECT_EQ(dialogs->Messages().size(), 1u);
}

TEST(ScriptedDialogsTest, FileDialogsGetQueuedNamesThenCancel) {
    TScriptedDialogsScope dialogs;
    dialogs->QueueFileName(std::string("/tmp/a.Txt"));
    dialogs->QueueFileName(std::nullopt);
    dialogs->QueueFileName(std::string("/tmp/b.prj"));

    const std::string filter = "Text files (*.Txt)|*.Txt";
    EXPECT_EQ(Dialogs().OpenFileName(nullptr, filter, "/tmp"), std::optional<std::string>("/tmp/a.Txt"));
    EXPECT_EQ(Dialogs().SaveFileName(nullptr, filter, ""), std::nullopt);
    EXPECT_EQ(Dialogs().SaveFileName(nullptr, "Project (*.prj)|*.prj", ""), std::optional<std::string>("/tmp/b.prj"));
    EXPECT_EQ(Dialogs().OpenFileName(nullptr, filter, ""), std::nullopt);

    const auto& files = dialogs->FileDialogs();
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].Kind, TScriptedDialogs::FileDialogKind::Open);
    EXPECT_EQ(files[0].Filter, filter);
    EXPECT_EQ(files[0].InitialPath, QString("/tmp"));
    EXPECT_EQ(files[1].Kind, TScriptedDialogs::FileDialogKind::Save);
    EXPECT_EQ(files[2].Filter, "Project (*.prj)|*.prj");
}

TEST(ScriptedDialogsTest, ModalHandlerWorksTheShownDialog) {
    TScriptedDialogsScope dialogs;
    QDialog dialog;
    dialog.setObjectName("randomForm");
    dialog.setWindowTitle("Input");
    auto* layout = new QVBoxLayout(&dialog);
    auto* edit = new TRzEdit(&dialog);
    edit->setObjectName("RzEdit1");
    auto* ok = new TRzBitBtn("OK", &dialog);
    ok->setObjectName("BitBtnOk");
    layout->addWidget(edit);
    layout->addWidget(ok);
    std::string typed;
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        typed = edit->Text();
        dialog.accept();
    });

    bool shownDuringHandler = false;
    dialogs->QueueModal([&](QDialog& shown) {
        shownDuringHandler = shown.isVisible();
        shown.findChild<TRzEdit*>("RzEdit1")->SetText("17");
        shown.findChild<TRzBitBtn*>("BitBtnOk")->click();
        return shown.result();
    });

    EXPECT_EQ(Dialogs().ExecModal(dialog), QDialog::Accepted);
    EXPECT_TRUE(shownDuringHandler);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(typed, "17");

    // Nothing queued: rejected without being shown.
    bool shown = false;
    QObject::connect(&dialog, &QDialog::finished, [&] { shown = true; });
    EXPECT_EQ(Dialogs().ExecModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(shown);

    ASSERT_EQ(dialogs->Modals().size(), 2u);
    EXPECT_EQ(dialogs->Modals()[0].ClassName, "QDialog");
    EXPECT_EQ(dialogs->Modals()[0].ObjectName, "randomForm");
    EXPECT_EQ(dialogs->Modals()[0].Title, "Input");
    EXPECT_EQ(dialogs->Modals()[0].Result, QDialog::Accepted);
    EXPECT_EQ(dialogs->Modals()[1].Result, QDialog::Rejected);
}

TEST(ScriptedDialogsTest, AHandlerResultEndsADialogLeftOpen) {
    TScriptedDialogsScope dialogs;
    QDialog dialog;
    dialogs->QueueModal([](QDialog&) { return QDialog::Accepted; });
    EXPECT_EQ(Dialogs().ExecModal(dialog), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ScriptedDialogsTest, RecordsDocumentsAndProgramsInOrderWithTheOtherRequests) {
    TScriptedDialogsScope dialogs;
    EXPECT_TRUE(Dialogs().OpenDocument(nullptr, "http://www.example.com/help"));
    ShowMessage(nullptr, "Saved", "Tip");
    dialogs->SetDesktopResult(false);
    EXPECT_FALSE(Dialogs().StartProgram("notepad.exe", {"/tmp/x.txt"}));
    EXPECT_FALSE(Dialogs().OpenDocument(nullptr, "mailto:someone@example.com"));

    EXPECT_EQ(dialogs->Documents(),
              (std::vector<std::string>{"http://www.example.com/help", "mailto:someone@example.com"}));
    ASSERT_EQ(dialogs->Programs().size(), 1u);
    EXPECT_EQ(dialogs->Programs()[0].Program, "notepad.exe");
    EXPECT_EQ(dialogs->Programs()[0].Args, (std::vector<std::string>{"/tmp/x.txt"}));
    std::vector<Kind> kinds;
    for (const auto& request : dialogs->Requests()) kinds.push_back(request.Kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Document, Kind::Message, Kind::Program, Kind::Document}));
}

TEST(ScriptedDialogsTest, ScopesInstallAndRestoreInNestedOrder) {
    TDialogs* desktop = &Dialogs();
    EXPECT_EQ(InstalledDialogs(), nullptr);
    {
        TScriptedDialogsScope outer;
        EXPECT_EQ(&Dialogs(), &*outer);
        {
            TScriptedDialogsScope inner;
            EXPECT_EQ(&Dialogs(), &*inner);
        }
        EXPECT_EQ(&Dialogs(), &*outer);
    }
    EXPECT_EQ(&Dialogs(), desktop);
    EXPECT_EQ(InstalledDialogs(), nullptr);
}

TEST(QtFileFilterTest, TurnsWindowsFiltersIntoQtForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Text files (*.txt)|*.txt|All (*.*)|*.*", "Text files (*.txt);;All (*.*)"},
        {"Excel files|*.xls", "Excel files (*.xls)"},
        {"Tickets (*.Txt;*.Tck)|*.Txt;*.Tck", "Tickets (*.Txt *.Tck)"},
        {"Text (tab separated)|*.txt", "Text (tab separated) (*.txt)"},
        {"*.prj|*.prj", "*.prj (*.prj)"},
        {"Lonely", "Lonely (*)"},
        {"", ""},
    };
    for (const auto& [windows, qt] : cases) EXPECT_EQ(QtFileFilter(windows), QString(qt)) << windows;
}

}  // namespace

// Stands in for the desktop's opener of local files while it lives, and keeps
// what it was handed.
class DesktopFileOpener : public QObject {
    Q_OBJECT
public:
    DesktopFileOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~DesktopFileOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened.push_back(url); }
};

// A file that is not there is refused at once: the desktop's opener would fail
// out of sight, and the caller could not tell the user. A file that is there
// goes to the desktop.
TEST(DesktopDialogsTest, AMissingFileIsRefusedWithoutAskingTheDesktop) {
    DesktopFileOpener desktop;
    TQtDialogs dialogs;
    EXPECT_FALSE(dialogs.OpenDocument(nullptr, "/nonexistent-folder-of-tavelium/Manual.html"));
    EXPECT_TRUE(desktop.Opened.empty());

    QTemporaryFile manual;
    ASSERT_TRUE(manual.open());
    EXPECT_TRUE(dialogs.OpenDocument(nullptr, manual.fileName().toStdString()));
    ASSERT_EQ(desktop.Opened.size(), 1u);
    EXPECT_EQ(desktop.Opened[0], QUrl::fromLocalFile(manual.fileName()));
}

#include "DialogsTest.moc"
namespace {

// What the desktop's message box showed while it was open.
struct ShownBox {
    bool Seen = false;
    Qt::TextFormat Format = Qt::AutoText;
    QString Text;
    Qt::TextFormat LabelFormat = Qt::AutoText;
    QString LabelText;
    bool Rearranged = false;
};

// Shows the text in the desktop's box, reads the box once it is up and presses
// its OK button.
ShownBox ShowOnTheDesktop(const std::string& text) {
    ShownBox shown;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            shown.Seen = true;
            shown.Format = box->textFormat();
            shown.Text = box->text();
            if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                shown.LabelFormat = label->textFormat();
                shown.LabelText = label->text();
            }
            shown.Rearranged = box->findChild<QScrollArea*>() != nullptr;
            box->button(QMessageBox::Ok)->click();
            return;
        }
    });
    look.start();
    TQtDialogs desktop;
    EXPECT_EQ(desktop.Message(nullptr, text, std::string("Tip"), MsgIcon::Information, MsgButtons::Ok), MsgAnswer::Ok);
    return shown;
}

struct MessageCase {
    std::string Text;  // as a window gives it: Windows-1252 with paths set in
    QString Shown;
};

// Texts that quote files, servers and users: markup comes through as its
// characters, control bytes as the quoting writes them, and a path as the file
// system names it, beside Windows-1252 text converted as such.
const std::vector<MessageCase>& MessageCases() {
    static const std::vector<MessageCase> cases = {
        {"The file \"html.Txt\" is not a drawings file of this lottery: line 1 \"<!DOCTYPE html><html><head>\": "
         "not a drawing.\n\nThe drawings file is unchanged.",
         QStringLiteral("The file \"html.Txt\" is not a drawings file of this lottery: line 1 \"<!DOCTYPE html>"
                        "<html><head>\": not a drawing.\n\nThe drawings file is unchanged.")},
        {"<h1>Total added: 5 drawings.</h1>", QStringLiteral("<h1>Total added: 5 drawings.</h1>")},
        {"Read File Error: <h1>Sorted OK</h1>w", QStringLiteral("Read File Error: <h1>Sorted OK</h1>w")},
        {"<b>bold</b> &amp; <a href=\"x\">link</a> &lt;",
         QStringLiteral("<b>bold</b> &amp; <a href=\"x\">link</a> &lt;")},
        {"line 2 \"" + QuoteForMessage("a\x01\x7F<i>") + "\"", QStringLiteral("line 2 \"a\\x01\\x7F<i>\"")},
        // A caption that would pass for a path's mark stays text.
        {"Filter Name: [" + EscapeForMessage("Odd \x1BP3:abc") + "] condition is empty!",
         QStringLiteral("Filter Name: [Odd \\x1BP3:abc] condition is empty!")},
        {"Project has been saved to: " + PathInMessage("/tmp/my sets \xC3\xBC/Pr\xC3\xB8ject 1"),
         QString::fromUtf8("Project has been saved to: /tmp/my sets \xC3\xBC/Pr\xC3\xB8ject 1")},
        {"R\xE9sum\xE9 \x80: " + PathInMessage("/tmp/\xE5\xBD\xA9/<b>x</b>.Txt") + " (gone)",
         QString::fromUtf8("R\xC3\xA9sum\xC3\xA9 \xE2\x82\xAC: /tmp/\xE5\xBD\xA9/<b>x</b>.Txt (gone)")},
        {"Cannot read " + PathInMessage("/tmp/a\nb.Txt"), QStringLiteral("Cannot read /tmp/a\\x0Ab.Txt")},
        // The folder of a lottery named in Windows-1252: bytes that are no UTF-8.
        {"Unable to write to " + PathInMessage("/tmp/Loter\355a \321and\372 \200/Current_Set.ini"),
         QString::fromUtf8("Unable to write to /tmp/Loter\303\255a \303\221and\303\272 \342\202\254/Current_Set.ini")},
    };
    return cases;
}

}  // namespace

TEST(DesktopDialogsTest, AMessageBoxShowsItsTextAsPlainText) {
    for (const MessageCase& c : MessageCases()) {
        const ShownBox shown = ShowOnTheDesktop(c.Text);
        ASSERT_TRUE(shown.Seen) << c.Shown.toStdString();
        EXPECT_EQ(shown.Format, Qt::PlainText) << c.Shown.toStdString();
        EXPECT_EQ(shown.Text, c.Shown);
        EXPECT_EQ(shown.LabelFormat, Qt::PlainText) << c.Shown.toStdString();
        EXPECT_EQ(shown.LabelText, c.Shown);
        // A message that fits is Qt's own box, as it is.
        EXPECT_FALSE(shown.Rearranged) << c.Shown.toStdString();
    }
}

namespace {

// More lines than any screen holds, each wrapping: the shape of the start-up
// warning over damaged files.
QString TallText() {
    QString text =
        QStringLiteral("Some files of this lottery hold lines that cannot be read; they are read as they are:");
    for (int line = 1; line <= 80; ++line)
        text += QStringLiteral("\n/tmp/program folder/Drawings/Powerball.Txt: line %1 cannot be read: "
                               "\"bad\\x01line %1 of the file with some words\"")
                    .arg(line);
    return text + QStringLiteral("\n... and 2 more lines");
}

// A caption of 150 letters without a blank, wider than any box.
QString LongWordText() {
    return QStringLiteral("Filter Name: [") + QString(QStringLiteral("Abcdefghij")).repeated(15) +
           QStringLiteral("] condition is empty!");
}

}  // namespace

// A box never outgrows the screen: a text too tall scrolls between the icon and
// the buttons, a word too wide wraps; the buttons stay in view and answer as
// they do in any box, and the box holds and copies the message as it is.
TEST(DesktopDialogsTest, AMessageBoxKeepsWithinTheScreenAndCopiesTheMessageAsItIs) {
    struct Case {
        const char* What;
        QString Text;
        MsgButtons Buttons;
        QMessageBox::StandardButton Default;  // NoButton: the box sets none, as Qt's own
        MsgAnswer Answer;
        bool Rearranged;  // the text shown in a scroll area of the box's own
    };
    const QString both = TallText() + "\n" + LongWordText();
    const Case cases[] = {
        {"a tall text", TallText(), MsgButtons::Ok, QMessageBox::NoButton, MsgAnswer::Ok, true},
        {"a tall question", TallText(), MsgButtons::YesNoDefaultNo, QMessageBox::No, MsgAnswer::No, true},
        {"a long word", LongWordText(), MsgButtons::Ok, QMessageBox::NoButton, MsgAnswer::Ok, true},
        {"a long word in a tall text", both, MsgButtons::Ok, QMessageBox::NoButton, MsgAnswer::Ok, true},
        {"a short text", QStringLiteral("Total Generates: 252 lines!"), MsgButtons::Ok, QMessageBox::NoButton,
         MsgAnswer::Ok, false},
    };
    for (QWidget* owner : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(new QWidget)}) {
        std::unique_ptr<QWidget> owned(owner);
        if (owner) {
            owner->resize(400, 300);
            owner->show();
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.What) + (owner ? " with an owner" : " without an owner"));
            QString copied;
            MsgAnswer answer = MsgAnswer::Cancel;
            const bool seen = ShowInDesktopBox(
                owner, c.Text, c.Buttons,
                [&](QMessageBox& box) {
                    ExpectWithinScreen(box, owner);
                    EXPECT_EQ(box.windowTitle(), QStringLiteral("Warning"));
                    EXPECT_EQ(box.icon(), QMessageBox::Warning);
                    EXPECT_EQ(box.textFormat(), Qt::PlainText);
                    EXPECT_EQ(box.text(), c.Text);
                    EXPECT_EQ(box.defaultButton(),
                              c.Default == QMessageBox::NoButton ? nullptr : box.button(c.Default));
                    EXPECT_EQ(box.findChild<QScrollArea*>() != nullptr, c.Rearranged);
                    // As wide as Qt makes a box for a long text, whatever it does since.
                    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
                    if (c.Rearranged) {
                        EXPECT_GE(box.width(), std::min(area.width() / 2, 500));
                    }
                    if (QLabel* shown = ShownTextLabel(box)) {
                        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
                    }
                    copied = CopiedText(box);
                },
                &answer);
            ASSERT_TRUE(seen);
            EXPECT_EQ(answer, c.Answer);
            EXPECT_EQ(copied, c.Text);
        }
    }
}

namespace {

// Set in a program that runs one test of this one alone on a screen of its own.
const char* const OwnScreenRun = "TAVELIUM_TEST_OWN_SCREEN";

// Runs the current test again in a program of its own whose offscreen screen
// is size; returns whether it ran and passed, and what it wrote.
bool PassesOnScreenOfSize(const QSize& size, QString& output) {
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly)) return false;
    config.write(QStringLiteral(R"({"screens": [{"name": "own", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                     .arg(size.width())
                     .arg(size.height())
                     .toUtf8());
    config.close();
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), "offscreen:configfile=" + config.fileName());
    environment.insert(QString::fromLatin1(OwnScreenRun), QStringLiteral("1"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    const bool finished = run.waitForFinished(120000);
    output = QString::fromLocal8Bit(run.readAll());
    return finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
           output.contains(QStringLiteral("[  PASSED  ] 1 test."));
}

}  // namespace

// On a screen wide enough for the box Qt makes for a long word, so that the
// box's size alone needs no change, the word still runs past the label's edge:
// it wraps on screen, in a scroll area of the box's own.
TEST(DesktopDialogsTest, AWordTooWideForTheLabelWrapsOnAScreenWideEnoughForTheBox) {
    const QSize wide(1600, 900);
    if (!qEnvironmentVariableIsSet(OwnScreenRun)) {
        QString output;
        EXPECT_TRUE(PassesOnScreenOfSize(wide, output)) << output.toStdString();
        return;
    }
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), wide);
    for (QWidget* owner : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(new QWidget)}) {
        std::unique_ptr<QWidget> owned(owner);
        if (owner) {
            owner->resize(400, 300);
            owner->show();
        }
        SCOPED_TRACE(owner ? "with an owner" : "without an owner");
        const bool seen = ShowInDesktopBox(owner, LongWordText(), MsgButtons::Ok, [&](QMessageBox& box) {
            ExpectWithinScreen(box, owner);
            EXPECT_NE(box.findChild<QScrollArea*>(), nullptr);
            // The box as Qt sized it fits the screen, its label does not
            // hold the word.
            const QLabel* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            EXPECT_LT(box.frameGeometry().width(), wide.width() * 3 / 4);
            EXPECT_GT(label->fontMetrics().horizontalAdvance(LongWordText()), box.width());
        });
        EXPECT_TRUE(seen);
    }
}

namespace {

// Lines enough for a box taller than a frame of 300 pixels leaves room for,
// and fewer than the screen holds.
QString LinesText(int count) {
    QString text;
    for (int line = 1; line <= count; ++line)
        text += QStringLiteral("%1Line %2 of a text").arg(line > 1 ? QStringLiteral("\n") : QString()).arg(line);
    return text;
}

}  // namespace

// A window manager frames a box only once it is shown: a box fitted without
// its frame is fitted again then, so that its frame lies within the screen with
// the buttons in view. The shown owner's frame stands in for the box's own
// until then: the box keeps its size; a box that fits with its frame stays as
// it is.
TEST(DesktopDialogsTest, AMessageBoxIsFittedAgainWithItsFrameOnceAWindowManagerFramedIt) {
    enum class Owner { None, Hidden, Framed };
    enum class Framing { Resizes, KeepsItsSize, KeepsItsPlace };
    const QMargins frame(4, 24, 4, 8);
    const QMargins tall(4, 300, 4, 4);
    struct Case {
        const char* What;
        QString Text;
        Owner Owned;
        QMargins Frame;
        bool RearrangedBefore;  // the text in a scroll area before the box is framed
        Framing Then;
    };
    const Case cases[] = {
        {"a tall text without an owner", TallText(), Owner::None, frame, true, Framing::Resizes},
        {"a tall text with an owner not shown", TallText(), Owner::Hidden, frame, true, Framing::Resizes},
        {"a text that fits only without a tall frame", LinesText(40), Owner::None, tall, false, Framing::Resizes},
        {"a tall text over a framed owner", TallText(), Owner::Framed, frame, true, Framing::KeepsItsSize},
        {"a short text without an owner", QStringLiteral("Total Generates: 252 lines!"), Owner::None, frame, false,
         Framing::KeepsItsPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TStandInWindowManager manager(c.Frame);
        std::unique_ptr<QWidget> owner;
        if (c.Owned != Owner::None) {
            owner = std::make_unique<QWidget>();
            owner->setGeometry(100, 100, 400, 300);
        }
        if (c.Owned == Owner::Framed) {
            owner->show();
            manager.Frame(owner.get());
        }
        const bool seen = ShowInDesktopBox(owner.get(), c.Text, MsgButtons::YesNo, [&](QMessageBox& box) {
            const QRect area = box.screen()->availableGeometry();
            const QRect before = box.geometry();
            ASSERT_EQ(box.findChild<QScrollArea*>() != nullptr, c.RearrangedBefore);
            if (c.Then == Framing::Resizes) {
                // Too tall for the screen with the frame.
                ASSERT_GT(before.height() + c.Frame.top() + c.Frame.bottom(), area.height());
            }
            if (c.Owned == Owner::Framed) {
                EXPECT_EQ(before.height(), area.height() - c.Frame.top() - c.Frame.bottom());
            }
            manager.Frame(&box);

            EXPECT_EQ(box.size() != before.size(), c.Then == Framing::Resizes);
            if (c.Then == Framing::KeepsItsPlace) {
                EXPECT_EQ(box.geometry(), before);
            }
            EXPECT_TRUE(area.contains(manager.Outer(&box)))
                << "box " << box.width() << "x" << box.height() << " at " << box.x() << "," << box.y();
            if (c.Then == Framing::Resizes) {
                EXPECT_NE(box.findChild<QScrollArea*>(), nullptr);
                EXPECT_EQ(manager.Outer(&box).height(), area.height());
            }
            ExpectWithinScreen(box, owner.get());
        });
        EXPECT_TRUE(seen);
    }
}

// A stand-in gets the same text the desktop's box shows.
TEST(ScriptedDialogsTest, GetsTheTextAsTheBoxShowsIt) {
    TScriptedDialogsScope dialogs;
    for (const MessageCase& c : MessageCases()) ShowMessage(nullptr, c.Text, "Tip");
    ASSERT_EQ(dialogs->Messages().size(), MessageCases().size());
    for (std::size_t i = 0; i < MessageCases().size(); ++i)
        EXPECT_EQ(dialogs->Messages()[i].QText, MessageCases()[i].Shown);
}

namespace {

const std::string& Lottery = AccentedLotteryName;
const QString LotteryShown = AccentedLotteryNameShown();

// A folder with the lottery's folder and its drawings file beside a folder of
// other files. Qt's own file access cannot reach those names: the folder is
// made and removed by its bytes.
class ProgramMadeNames {
public:
    ProgramMadeNames() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavelium-names-XXXXXX").string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ + "/" + Lottery);
        std::filesystem::create_directories(root_ + "/Other");
        WriteBytes(root_ + "/Drawings/" + Lottery + "540.Txt", "1/2/2014 01 02 03 04 05\r\n");
    }
    ~ProgramMadeNames() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }
    ProgramMadeNames(const ProgramMadeNames&) = delete;
    ProgramMadeNames& operator=(const ProgramMadeNames&) = delete;
    const std::string& Root() const { return root_; }
    QString RootShown() const { return QString::fromStdString(root_); }

private:
    std::string root_;
};

struct FileDialogCase {
    const char* What;
    std::string Proposed;  // relative to the folder, "" for none
    QString Shown;         // the proposed path as the dialog shows it, relative to the folder
    // What the user leaves in the name box, given what the dialog showed.
    std::function<QString(const QString& shown, const QString& root)> Answer;
    std::string Expected;  // relative to the folder
};

}  // namespace

// The dialog shows a path the program made as its characters; what the user
// keeps of it names the program's own file or folder, what the user types is
// written as typed, and a typed name that reads as a program-made one names it.
TEST(FileDialogPathsTest, ShowsProgramMadeNamesAndMapsTheAnswerBack) {
    const ProgramMadeNames names;
    const std::string drawings = "Drawings/" + Lottery + "540.Txt";
    const QString drawingsShown = "Drawings/" + LotteryShown + "540.Txt";
    const auto keep = [](const QString& shown, const QString&) { return shown; };
    const std::vector<FileDialogCase> cases = {
        {"the proposed name kept", drawings, drawingsShown, keep, drawings},
        {"a name typed in the proposed folder", drawings, drawingsShown,
         [](const QString&, const QString& root) { return root + QString::fromUtf8("/Drawings/Mine \xC3\x91.Txt"); },
         "Drawings/Mine \xC3\x91.Txt"},
        {"the proposed name in another folder", drawings, drawingsShown,
         [&](const QString&, const QString& root) { return root + "/Other/" + LotteryShown + "540.Txt"; },
         "Other/Loter\xC3\xAD"
         "a \xC3\x91"
         "and\xC3\xBA \xE2\x82\xAC"
         "540.Txt"},
        {"a name typed in the proposed folder of the lottery", Lottery + "/", LotteryShown + "/",
         [](const QString& shown, const QString&) { return shown + "set1"; }, Lottery + "/set1"},
        {"a new folder inside the lottery's", Lottery + "/", LotteryShown + "/",
         [](const QString& shown, const QString&) { return shown + QString::fromUtf8("A\xC3\xB1o/set1"); },
         Lottery + "/A\xC3\xB1o/set1"},
        {"the program's file typed by its name", "", QString(),
         [&](const QString&, const QString& root) { return root + "/" + drawingsShown; }, drawings},
        {"the lottery's folder typed by its name", "", QString(),
         [&](const QString&, const QString& root) { return root + "/" + LotteryShown + "/set1"; }, Lottery + "/set1"},
    };
    for (const FileDialogCase& c : cases) {
        TScriptedDialogsScope dialogs;
        const std::string proposed = c.Proposed.empty() ? "" : names.Root() + "/" + c.Proposed;
        for (int i = 0; i < 2; ++i)
            dialogs->QueueFileAnswer([&](const QString& shown) { return c.Answer(shown, names.RootShown()); });
        const std::optional<std::string> saved = Dialogs().SaveFileName(nullptr, "Text file (*.Txt)|*.Txt", proposed);
        const std::optional<std::string> opened = Dialogs().OpenFileName(nullptr, "Text file (*.Txt)|*.Txt", proposed);
        EXPECT_EQ(saved, names.Root() + "/" + c.Expected) << c.What;
        EXPECT_EQ(opened, saved) << c.What;
        ASSERT_EQ(dialogs->FileDialogs().size(), 2u);
        const QString shown = dialogs->FileDialogs()[0].InitialPath;
        EXPECT_FALSE(shown.contains(QChar::ReplacementCharacter)) << c.What;
        EXPECT_EQ(shown, c.Shown.isEmpty() ? QString() : names.RootShown() + "/" + c.Shown) << c.What;
    }

    // An empty answer is a cancel.
    TScriptedDialogsScope dialogs;
    dialogs->QueueFileAnswer([](const QString&) { return QString(); });
    EXPECT_EQ(Dialogs().SaveFileName(nullptr, "", names.Root() + "/" + drawings), std::nullopt);
}

// An answer that names a folder is no file name: the dialog asks again, in
// that folder, and a caller gets the file name typed there, or nothing when
// the user cancels. A caller never gets a folder to add ".Ffl" to.
TEST(FileDialogPathsTest, AFolderIsNoFileNameAndTheDialogAsksAgainInIt) {
    const ProgramMadeNames names;
    struct Case {
        const char* What;
        std::string Proposed;  // relative to the folder
        std::function<QString(const QString& shown, const QString& root)> Answer;
        std::string AskedAgainIn;  // relative to the folder
    };
    const std::vector<Case> cases = {
        {"the proposed folder of the lottery kept", Lottery + "/",
         [](const QString& shown, const QString&) { return shown; }, Lottery + "/"},
        {"the proposed folder kept", "Other/", [](const QString& shown, const QString&) { return shown; }, "Other/"},
        {"a new folder typed, ending in a slash", Lottery + "/",
         [](const QString& shown, const QString&) { return shown + QString::fromUtf8("A\xC3\xB1o/"); },
         Lottery + "/A\xC3\xB1o/"},
        {"a folder that is there typed", Lottery + "/",
         [](const QString&, const QString& root) { return root + "/Other"; }, "Other/"},
        {"the lottery's folder typed by its name", "Other/",
         [](const QString&, const QString& root) { return root + "/" + LotteryShown; }, Lottery + "/"},
        {"a folder's parent typed", "Other/", [](const QString&, const QString& root) { return root + "/Other/.."; },
         "Other/../"},
        {"the parent of a folder not there typed", "Other/",
         [](const QString&, const QString& root) { return root + "/Missing/.."; }, "Missing/../"},
    };
    for (const Case& c : cases) {
        for (const auto kind : {TDialogs::FileDialogKind::Save, TDialogs::FileDialogKind::Open}) {
            SCOPED_TRACE(std::string(c.What) + (kind == TDialogs::FileDialogKind::Save ? " (Save)" : " (Open)"));
            const auto ask = [&](const std::string& proposed) {
                return kind == TDialogs::FileDialogKind::Save
                           ? Dialogs().SaveFileName(nullptr, "Filter file(*.Ffl)|*.Ffl", proposed)
                           : Dialogs().OpenFileName(nullptr, "Filter file(*.Ffl)|*.Ffl", proposed);
            };
            const auto answer = [&](const QString& shown) { return c.Answer(shown, names.RootShown()); };
            const std::string asked = names.Root() + "/" + c.AskedAgainIn;

            // Asked again, then a name typed.
            TScriptedDialogsScope dialogs;
            dialogs->QueueFileAnswer(answer);
            dialogs->QueueFileAnswer([](const QString& shown) { return shown + "set1"; });
            EXPECT_EQ(ask(names.Root() + "/" + c.Proposed), asked + "set1");
            ASSERT_EQ(dialogs->FileDialogs().size(), 2u);
            EXPECT_EQ(dialogs->FileDialogs()[1].InitialPath, FileNameToQ(asked));
            EXPECT_EQ(dialogs->FileDialogs()[1].Kind, kind);

            // Asked again, then cancelled.
            dialogs->Clear();
            dialogs->QueueFileAnswer(answer);
            EXPECT_EQ(ask(names.Root() + "/" + c.Proposed), std::nullopt);
            EXPECT_EQ(dialogs->FileDialogs().size(), 2u);
        }
    }
}

namespace {

// What the desktop's file dialog showed while it was open.
struct ShownFileDialog {
    bool Seen = false;
    QString Folder;
    QString Name;     // the name box
    QString Refusal;  // the dialog's message when it refused the name
    bool StayedOpen = false;
    QString FolderAfter;  // the folder it showed when it stayed open
};

// Opens the desktop's file dialog on proposed, reads it once it is up and
// accepts it with the name box's text turned by typed.
std::optional<std::string> UseDesktopFileDialog(TDialogs::FileDialogKind kind, const std::string& proposed,
                                                const std::function<QString(const QString&)>& typed,
                                                ShownFileDialog& shown) {
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                // The dialog refused the name: the refusal is recorded, the dialog cancelled.
                // It quotes what the user typed, so it must be plain text.
                shown.Refusal = box->textFormat() == Qt::PlainText ? box->text() : "(markup) " + box->text();
                box->done(0);
                return;
            }
            if (auto* found = qobject_cast<QFileDialog*>(widget); found && found->isVisible()) dialog = found;
        }
        auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
        if (!name) return;
        if (shown.Seen) {
            shown.StayedOpen = true;
            shown.FolderAfter = dialog->directory().absolutePath();
            dialog->reject();
            return;
        }
        shown.Seen = true;
        shown.Folder = dialog->directory().absolutePath();
        shown.Name = name->text();
        name->setText(typed(shown.Name));
        // As the Save or Open button does, after this look: a refusal's box is
        // then seen by the next.
        QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog*>(dialog)->accept(); });
    });
    look.start();
    TQtDialogs desktop;
    const std::string filter = "Filter file(*.Ffl)|*.Ffl";
    return kind == TDialogs::FileDialogKind::Save ? desktop.SaveFileName(nullptr, filter, proposed)
                                                  : desktop.OpenFileName(nullptr, filter, proposed);
}

}  // namespace

// The desktop's dialog cannot list or enter a folder named in Windows-1252: it
// starts in the folder above, the lottery's folder in its name box, and what the
// user types after it lands in the lottery's folder. A program-made file in a
// folder it can list is proposed by its characters.
TEST(DesktopDialogsTest, AFileDialogProposesProgramMadeNamesAsTheirCharacters) {
    const ProgramMadeNames names;
    const QString folderShown = LotteryShown + "/";
    WriteBytes(names.Root() + "/" + Lottery + "/set1.Ffl", "1 2\r\n");
    for (const auto kind : {TDialogs::FileDialogKind::Save, TDialogs::FileDialogKind::Open}) {
        ShownFileDialog shown;
        const auto chosen = UseDesktopFileDialog(
            kind, names.Root() + "/" + Lottery + "/", [](const QString& name) { return name + "set1.Ffl"; }, shown);
        ASSERT_TRUE(shown.Seen);
        EXPECT_EQ(shown.Refusal.toStdString(), "");
        EXPECT_EQ(shown.Folder, names.RootShown());
        EXPECT_EQ(shown.Name, folderShown);
        EXPECT_EQ(chosen, names.Root() + "/" + Lottery + "/set1.Ffl");
    }

    ShownFileDialog shown;
    const std::string drawings = names.Root() + "/Drawings/" + Lottery + "540.Txt";
    const auto chosen = UseDesktopFileDialog(
        TDialogs::FileDialogKind::Save, drawings, [](const QString& name) { return name; }, shown);
    ASSERT_TRUE(shown.Seen);
    EXPECT_EQ(shown.Folder, names.RootShown() + "/Drawings");
    EXPECT_EQ(shown.Name, LotteryShown + "540.Txt");
    EXPECT_EQ(chosen, drawings);

    // Opened by its characters, typed from nowhere in particular.
    ShownFileDialog typed;
    const auto opened = UseDesktopFileDialog(
        TDialogs::FileDialogKind::Open, "",
        [&](const QString&) { return names.RootShown() + "/Drawings/" + LotteryShown + "540.Txt"; }, typed);
    ASSERT_TRUE(typed.Seen);
    EXPECT_EQ(typed.Refusal.toStdString(), "");
    EXPECT_EQ(opened, drawings);

    // A name that names no file is refused, as the dialog's own check does.
    ShownFileDialog missing;
    EXPECT_EQ(UseDesktopFileDialog(
                  TDialogs::FileDialogKind::Open, "",
                  [&](const QString&) { return names.RootShown() + "/Drawings/" + LotteryShown + "541.Txt"; }, missing),
              std::nullopt);
    EXPECT_TRUE(missing.Refusal.contains("File not found")) << missing.Refusal.toStdString();
    EXPECT_FALSE(missing.Refusal.startsWith("(markup)")) << missing.Refusal.toStdString();
}

// The desktop's dialog takes no folder for a file: one it can list it enters,
// as Qt's own does; one it cannot (the lottery's folder named in Windows-1252,
// proposed in its name box) or a name ending in "/" it refuses, and stays open.
TEST(DesktopDialogsTest, AFileDialogStaysOpenOnAFolder) {
    const ProgramMadeNames names;
    struct Case {
        const char* What;
        std::string Proposed;
        std::function<QString(const QString& name)> Typed;
        QString Refusal;      // "" for none
        QString FolderAfter;  // relative to the folder
    };
    const std::vector<Case> cases = {
        {"the proposed folder of the lottery kept", names.Root() + "/" + Lottery + "/",
         [](const QString& name) { return name; }, LotteryShown + "\nis a folder, not a file.", ""},
        {"a new folder typed, ending in a slash", names.Root() + "/",
         [](const QString&) { return QStringLiteral("New/"); }, "New\nis a folder, not a file.", ""},
        {"a folder it lists typed", names.Root() + "/", [](const QString&) { return QStringLiteral("Other"); }, "",
         "/Other"},
    };
    for (const Case& c : cases) {
        for (const auto kind : {TDialogs::FileDialogKind::Save, TDialogs::FileDialogKind::Open}) {
            SCOPED_TRACE(std::string(c.What) + (kind == TDialogs::FileDialogKind::Save ? " (Save)" : " (Open)"));
            ShownFileDialog shown;
            EXPECT_EQ(UseDesktopFileDialog(kind, c.Proposed, c.Typed, shown), std::nullopt);
            ASSERT_TRUE(shown.Seen);
            EXPECT_TRUE(shown.StayedOpen);
            if (c.Refusal.isEmpty()) {
                EXPECT_EQ(shown.Refusal, QString());
            } else {
                EXPECT_TRUE(shown.Refusal.startsWith(c.Refusal)) << shown.Refusal.toStdString();
            }
            EXPECT_EQ(shown.FolderAfter, names.RootShown() + c.FolderAfter);
        }
    }
    // Nothing was made beside the folders.
    EXPECT_FALSE(std::filesystem::exists(names.Root() + "/" + Lottery + "/.Ffl"));
    EXPECT_FALSE(std::filesystem::exists(names.Root() + "/New"));
}
