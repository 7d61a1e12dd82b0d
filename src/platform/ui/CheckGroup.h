#pragma once
// A check group: a captioned frame of text items, each with a check box, in a
// number of columns. Ticks set by the program change nothing else; a tick the
// user gives emits Changed, the group's change event.
#include <QGroupBox>

#include <string>
#include <vector>

class TRzCheckList;

class TRzCheckGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRzCheckGroup(QWidget* parent = nullptr);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void Clear();
    void Add(const std::string& text);
    int Count() const;
    std::string ItemText(int index) const;
    bool Checked(int index) const;
    // Sets a tick without the change event.
    void SetChecked(int index, bool checked);
    void SetColumns(int columns);
    // As the user does it: toggles the item and emits Changed.
    void Toggle(int index);

    TRzCheckList* Items() const { return items_; }

signals:
    void Changed(int index);

private:
    TRzCheckList* items_;
};
