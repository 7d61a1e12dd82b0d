#pragma once
// A check list: text items, each with a check box, laid out in a number of
// columns. Ticks set by the program change nothing else; a tick the user gives
// emits ItemClicked, the list's change event.
#include <QListWidget>

#include <string>
#include <vector>

class TRzCheckList : public QListWidget {
    Q_OBJECT
public:
    explicit TRzCheckList(QWidget* parent = nullptr);

    void Clear();
    void Add(const std::string& text, bool checked = false);
    int Count() const { return count(); }
    std::string ItemText(int index) const;
    bool Checked(int index) const;
    // Sets a tick without the change event.
    void SetChecked(int index, bool checked);
    // Every item's tick, in item order.
    std::vector<bool> Ticks() const;
    void SetTicks(const std::vector<bool>& ticks);

    int Columns() const { return columns_; }
    void SetColumns(int columns);

    // As the user does it: toggles the item and emits ItemClicked.
    void Toggle(int index);

signals:
    // The user ticked or unticked an item.
    void ItemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    int columns_ = 1;
    bool settingByProgram_ = false;
};
