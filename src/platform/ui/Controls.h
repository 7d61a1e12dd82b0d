#pragma once
// The controls whose class the program tests by name (IsComponentOfClass) and
// whose members it reads: Tag, caption and font colour. Each class has its own
// Q_OBJECT so that its class name is its own.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

// Sets the text roles of a widget's palette to a COLORREF colour. A value with
// the high byte set is a system colour and gives the application's text colours.
void ApplyFontColor(QWidget* widget, int colorref);

// The font colour a control carries, kept as the program stores it so that a
// value set is read back unchanged. 0 (black) until set.
template <class Widget>
class TFontColored {
public:
    int FontColor() const { return fontColor_; }
    void SetFontColor(int colorref) {
        fontColor_ = colorref;
        ApplyFontColor(static_cast<Widget*>(this), colorref);
    }

private:
    int fontColor_ = 0;
};

class TRzButton : public QPushButton, public TFontColored<TRzButton> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TRzButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    TRzButton(const std::string& caption, QWidget* parent = nullptr);
    int Tag = 0;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TRzBitBtn : public TRzButton {
    Q_OBJECT
public:
    using TRzButton::TRzButton;
};

class TRzEdit : public QLineEdit, public TFontColored<TRzEdit> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    using QLineEdit::QLineEdit;
    int Tag = 0;
    std::string Text() const;
    void SetText(const std::string& text);
};

// The labels show their captions as plain text: a caption may carry a file's,
// a server's or the user's text, which is never read as markup.
class TLabel : public QLabel, public TFontColored<TLabel> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TLabel(QWidget* parent = nullptr);
    TLabel(const std::string& caption, QWidget* parent = nullptr);
    int Tag = 0;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TRzLabel : public QLabel, public TFontColored<TRzLabel> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TRzLabel(QWidget* parent = nullptr);
    TRzLabel(const std::string& caption, QWidget* parent = nullptr);
    int Tag = 0;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TRzComboBox : public QComboBox, public TFontColored<TRzComboBox> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    using QComboBox::QComboBox;
    int Tag = 0;
    // The current text (the edit's text for an editable combo).
    std::string Text() const;
    void SetText(const std::string& text);
    void AddItems(const std::vector<std::string>& items);
};

class TRzCheckBox : public QCheckBox, public TFontColored<TRzCheckBox> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TRzCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    TRzCheckBox(const std::string& caption, QWidget* parent = nullptr);
    int Tag = 0;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TRzRadioButton : public QRadioButton, public TFontColored<TRzRadioButton> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TRzRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
    TRzRadioButton(const std::string& caption, QWidget* parent = nullptr);
    int Tag = 0;
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

class TRzMemo : public QPlainTextEdit, public TFontColored<TRzMemo> {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    using QPlainTextEdit::QPlainTextEdit;
    int Tag = 0;
    // The lines, without line ends.
    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);
    std::string Text() const;
    void SetText(const std::string& text);
};

// True when the component's own class name equals className, ASCII letter case
// ignored; a class derived from the named one does not match, an empty name
// never matches, a null component never matches.
bool IsComponentOfClass(const QObject* component, const std::string& className);

// Every object below form (widgets, layouts, timers ...), depth first, each
// parent's children in the order they were added.
std::vector<QObject*> FormComponents(QWidget* form);

// The "Tag" property of a control; 0 for objects without one and for null.
int ComponentTag(const QObject* component);
