# Runs check_handlers.cmake on small trees of its own: a tree whose windows
# guard every connection and call of their own code passes; each way of letting
# a failure reach Qt's code fails, naming the file and the line.
#   cmake -DWORK_DIR=<scratch folder> -P check_handlers_selftest.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/check_handlers.cmake)
set(tree ${WORK_DIR}/handlers_selftest)

function(make_tree)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/shell/ui/Window.cpp [=[
#include "shell/ui/Window.h"

// Buttons connect(...) to handlers through ConnectGuarded.
TWindow::TWindow() {
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TWindow::BitBtnOkClick);
    ConnectGuarded(ComboBox, &QComboBox::activated, this, [this](int index) {
        Choose(index);
    });
    connect(this, &QAbstractItemView::clicked, grid,
            &QAbstractItemView::clicked);
    QObject::connect(Bar, &QAbstractSlider::valueChanged, Other, &QAbstractSlider::setValue);
    QTimer::singleShot(0, this, Guarded(this, &TWindow::Later));
    QTimer::singleShot(0, this, Guarded([this] {
        Later();
    }));
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    disconnect(BitBtnOk, nullptr, this, nullptr);
    connect (Timer1, &QTimer::timeout, Bar, &QWidget::update);
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy (all, as text)"));
    Named(PopupMenu1->addAction(QIcon(), tr("Edit")), "Edit1");
    Edit1->addAction(EditButtons0, QLineEdit::TrailingPosition);
    PopupMenu1->addAction(tr("Find"), QKeySequence::Find);
    PopupMenu1->addAction(tr("Close"), this, &QWidget::close);
    ToolBar1->addAction(tr("Print"), Guarded([this] {
        Print();
    }));
    PopupMenu1->addAction(tr("Find"), QKeySequence::Find, this, Guarded(this, &TWindow::Find));
    new QShortcut(QKeySequence::Cancel, this);
    new QShortcut(Qt::Key_F5, this, nullptr, nullptr, Qt::ApplicationShortcut);
    new QShortcut (QKeySequence::Close, this, this, &QDialog::reject);
    auto refresh = std::make_unique<QShortcut>(Qt::Key_F5, this, Guarded(this, &TWindow::Refresh),
                                               Qt::WindowShortcut);
    Timer1->callOnTimeout(this, &QWidget::update);
    Timer1->callOnTimeout(Guarded([this] { Tick(); }), Qt::QueuedConnection);
}
]=])
  file(WRITE ${tree}/shell/Core.cpp "void Run() { connect(a, b, c, d); }\n")
endfunction()

function(run_check expect_pass needle)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(text "${out}${err}")
  if(expect_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "a tree that guards its handlers failed:\n${text}")
  endif()
  if(NOT expect_pass AND result EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with ${needle}:\n${text}")
  endif()
  if(needle)
    string(FIND "${text}" "${needle}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the check did not say \"${needle}\":\n${text}")
    endif()
  endif()
endfunction()

# A tree with one more file, path below the tree holding text, fails the check,
# which says needle.
function(expect_named path text needle)
  make_tree()
  file(WRITE ${tree}/${path} "${text}")
  run_check(FALSE "${needle}")
endfunction()

make_tree()
run_check(TRUE "")

# A handler connected as a member function, on line 3.
expect_named(tickets/ui/Form.cpp "#include \"tickets/ui/Form.h\"\n\n    connect(RzBitBtn1, &QPushButton::clicked, this, &TForm::RzBitBtn1Click);\n"
             "tickets/ui/Form.cpp:3: connects a signal to the program's code without ConnectGuarded")

# A lambda spread over lines, whose own body guards a call inside it.
expect_named(tickets/ui/Form.cpp [=[
void TForm::Build() {
    QObject::connect(RzBitBtn1,
                     &QPushButton::clicked, this, [this] {
        Guarded([this] { Other(); })();
    });
}
]=]
             "tickets/ui/Form.cpp:2: connects a signal to the program's code without ConnectGuarded")

# A header's inline connection, after a connection on the same line.
expect_named(tickets/ui/Form.h "#pragma once\nvoid Wire() { ConnectGuarded(a, &QAction::triggered, this, &TForm::A); connect(b, &QAction::triggered, this, &TForm::B); }\n"
             "tickets/ui/Form.h:2: connects a signal")

# Timed and queued calls of the program's code.
expect_named(tickets/ui/Form.cpp "\n\nQTimer::singleShot(0, this, &TForm::ReportLater);\n"
             "tickets/ui/Form.cpp:3: hands Qt a call of the program's code (singleShot) without Guarded")
expect_named(tickets/ui/Form.cpp "QTimer::singleShot(0, this, [this] { ReportLater(); });\n"
             "tickets/ui/Form.cpp:1: hands Qt a call of the program's code (singleShot)")
expect_named(main.cpp "\nQMetaObject::invokeMethod(window, [] { Start(); }, Qt::QueuedConnection);\n"
             "main.cpp:2: hands Qt a call of the program's code (invokeMethod)")

# A blank before the parenthesis.
expect_named(tickets/ui/Form.cpp "\n    connect (RzBitBtn1, &QPushButton::clicked, this, &TForm::RzBitBtn1Click);\n"
             "tickets/ui/Form.cpp:2: connects a signal to the program's code without ConnectGuarded")

# A menu's or a toolbar's action with its handler: a member function, a
# lambda, a SLOT, a handler in a variable after the action's key.
expect_named(tickets/ui/Form.cpp "\n    Copy1 = PopupMenu1->addAction(tr(\"Copy\"), this, &TForm::Copy1Click);\n"
             "tickets/ui/Form.cpp:2: connects the program's code (addAction) without Guarded")
expect_named(tickets/ui/Form.cpp [=[
void TForm::Build() {
    Named(PopupMenu1->addAction(QIcon(), QStringLiteral("Print"), Guarded(this, &TForm::Find)), "Find1");
    ToolBar1->addAction(QStringLiteral("Print (all)"),
                        [this] {
        Print();
    });
}
]=]
             "tickets/ui/Form.cpp:3: connects the program's code (addAction) without Guarded")
expect_named(tickets/ui/Form.cpp "QWidget::addAction(tr(\"Copy\"), this, SLOT(Copy1Click()));\n"
             "tickets/ui/Form.cpp:1: connects the program's code (addAction)")
expect_named(tickets/ui/Form.h "#pragma once\nvoid Wire() { menu->addAction(text, QKeySequence::Copy, this, copy); }\n"
             "tickets/ui/Form.h:2: connects the program's code (addAction)")

# A shortcut made with its handler: a member function beside its object, a
# lambda, a handler in a variable.
expect_named(tickets/ui/Form.cpp "\n\n    new QShortcut(QKeySequence::Refresh, this, this, &TForm::Refresh);\n"
             "tickets/ui/Form.cpp:3: connects the program's code (QShortcut) without Guarded")
expect_named(tickets/ui/Form.cpp "auto print = std::make_unique<QShortcut>(QKeySequence::Print, this, [this] { Print(); });\n"
             "tickets/ui/Form.cpp:1: connects the program's code (QShortcut)")
expect_named(tickets/ui/Form.cpp "\nQShortcut print(Qt::CTRL | Qt::Key_P, this, print, Qt::WindowShortcut);\n"
             "tickets/ui/Form.cpp:2: connects the program's code (QShortcut)")

# A timer's handler, with and without the object it runs on.
expect_named(tickets/ui/Form.cpp "\n    Timer1->callOnTimeout(this, &TForm::Timer1Timer, Qt::QueuedConnection);\n"
             "tickets/ui/Form.cpp:2: connects the program's code (callOnTimeout) without Guarded")
expect_named(tickets/ui/Form.cpp "Timer1->callOnTimeout([this] { Tick(); });\n"
             "tickets/ui/Form.cpp:1: connects the program's code (callOnTimeout)")

file(REMOVE_RECURSE ${tree})
message("the handler check passes guarded windows and names every unguarded call")
