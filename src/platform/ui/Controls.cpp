/*
 * Implements the control wrappers, which pass captions and text through ToQ and FromQ, plus
 * helpers that set a palette's text colour from a COLORREF, match a component's class name, walk a
 * form's object tree and read its Tag property. Memo text reaches callers with CRLF line ends but
 * is held in the widget with plain newlines.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Colors.h"
#include "platform/ui/QtText.h"

#include <QApplication>
#include <QPalette>

void ApplyFontColor(QWidget* widget, int colorref) {
    // The test is done as unsigned, so a negative int (sign bit set) also counts as a system
    // colour.
    const bool systemColor = (static_cast<unsigned>(colorref) & 0xFF000000u) != 0;
    const QPalette standard = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        // Only the Active and Inactive groups change, so the Disabled group keeps the style's
        // greyed text.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, role, systemColor ? standard.color(group, role) : ColorFromColorRef(colorref));
        }
    }
    widget->setPalette(palette);
}

TRzButton::TRzButton(const std::string& caption, QWidget* parent) : QPushButton(ToQ(caption), parent) {}
std::string TRzButton::Caption() const { return FromQ(text()); }
void TRzButton::SetCaption(const std::string& caption) { setText(ToQ(caption)); }

std::string TRzEdit::Text() const { return FromQ(text()); }
void TRzEdit::SetText(const std::string& text) { setText(ToQ(text)); }

TLabel::TLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
TLabel::TLabel(const std::string& caption, QWidget* parent) : TLabel(parent) { SetCaption(caption); }
std::string TLabel::Caption() const { return FromQ(text()); }
void TLabel::SetCaption(const std::string& caption) { setText(ToQ(caption)); }

TRzLabel::TRzLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
TRzLabel::TRzLabel(const std::string& caption, QWidget* parent) : TRzLabel(parent) { SetCaption(caption); }
std::string TRzLabel::Caption() const { return FromQ(text()); }
void TRzLabel::SetCaption(const std::string& caption) { setText(ToQ(caption)); }

std::string TRzComboBox::Text() const { return FromQ(currentText()); }
void TRzComboBox::SetText(const std::string& text) {
    const QString value = ToQ(text);
    if (isEditable()) {
        setEditText(value);
    } else {
        // findText gives -1 for a text not in the list, and setting index -1 leaves the combo with
        // no current item.
        setCurrentIndex(findText(value, Qt::MatchExactly));
    }
}
void TRzComboBox::AddItems(const std::vector<std::string>& items) {
    for (const std::string& item : items) addItem(ToQ(item));
}

TRzCheckBox::TRzCheckBox(const std::string& caption, QWidget* parent) : QCheckBox(ToQ(caption), parent) {}
std::string TRzCheckBox::Caption() const { return FromQ(text()); }
void TRzCheckBox::SetCaption(const std::string& caption) { setText(ToQ(caption)); }

TRzRadioButton::TRzRadioButton(const std::string& caption, QWidget* parent) : QRadioButton(ToQ(caption), parent) {}
std::string TRzRadioButton::Caption() const { return FromQ(text()); }
void TRzRadioButton::SetCaption(const std::string& caption) { setText(ToQ(caption)); }

std::vector<std::string> TRzMemo::Lines() const {
    std::vector<std::string> lines;
    const QString text = toPlainText();
    // An empty memo gives no lines, where splitting an empty text would give one empty line.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split('\n')) lines.push_back(FromQ(line));
    return lines;
}

void TRzMemo::SetLines(const std::vector<std::string>& lines) {
    QStringList text;
    for (const std::string& line : lines) text << ToQ(line);
    setPlainText(text.join('\n'));
}

std::string TRzMemo::Text() const {
    QString text = toPlainText();
    // Callers see Windows line ends; SetText turns CRLF back into newlines before storing.
    text.replace('\n', "\r\n");
    return FromQ(text);
}

void TRzMemo::SetText(const std::string& text) {
    QString value = ToQ(text);
    value.replace("\r\n", "\n");
    setPlainText(value);
}

bool IsComponentOfClass(const QObject* component, const std::string& className) {
    if (!component || className.empty()) return false;
    // Read from the meta-object, so the most derived class that has Q_OBJECT is compared, not a
    // base class.
    const std::string own = component->metaObject()->className();
    if (own.size() != className.size()) return false;
    for (size_t i = 0; i < own.size(); ++i) {
        // Only ASCII A to Z are folded; every other byte must match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(own[i]) != lower(className[i])) return false;
    }
    return true;
}

namespace {
void CollectComponents(const QObject* parent, std::vector<QObject*>& components) {
    for (QObject* child : parent->children()) {
        // Each object is pushed before its children are walked, so it always precedes its own
        // descendants.
        components.push_back(child);
        CollectComponents(child, components);
    }
}
}  // namespace

std::vector<QObject*> FormComponents(QWidget* form) {
    std::vector<QObject*> components;
    if (form) CollectComponents(form, components);
    return components;
}

int ComponentTag(const QObject* component) {
    if (!component) return 0;
    // An object without the property gives an invalid variant, and so 0.
    const QVariant tag = component->property("Tag");
    return tag.isValid() ? tag.toInt() : 0;
}
