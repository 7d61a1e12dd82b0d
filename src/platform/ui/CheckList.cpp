#include "platform/ui/CheckList.h"

#include "platform/ui/Application.h"
#include "platform/ui/QtText.h"

#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

TRzCheckList::TRzCheckList(QWidget* parent) : QListWidget(parent) {
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // A scroll bar that may come takes its width from the row: the columns
    // would wrap one short.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    ConnectGuarded(this, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (!settingByProgram_) emit ItemClicked(row(item));
    });
}

void TRzCheckList::Clear() {
    settingByProgram_ = true;
    clear();
    settingByProgram_ = false;
}

void TRzCheckList::Add(const std::string& text, bool checked) {
    settingByProgram_ = true;
    auto* item = new QListWidgetItem(ToQ(text), this);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingByProgram_ = false;
    LayOut();
}

std::string TRzCheckList::ItemText(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry ? FromQ(entry->text()) : std::string();
}

bool TRzCheckList::Checked(int index) const {
    const QListWidgetItem* entry = item(index);
    return entry && entry->checkState() == Qt::Checked;
}

void TRzCheckList::SetChecked(int index, bool checked) {
    QListWidgetItem* entry = item(index);
    if (!entry) return;
    settingByProgram_ = true;
    entry->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    settingByProgram_ = false;
}

std::vector<bool> TRzCheckList::Ticks() const {
    std::vector<bool> ticks;
    for (int i = 0; i < count(); ++i) ticks.push_back(Checked(i));
    return ticks;
}

void TRzCheckList::SetTicks(const std::vector<bool>& ticks) {
    for (int i = 0; i < count(); ++i) SetChecked(i, i < static_cast<int>(ticks.size()) && ticks[i]);
}

void TRzCheckList::SetColumns(int columns) {
    columns_ = std::max(columns, 1);
    LayOut();
}

void TRzCheckList::Toggle(int index) {
    QListWidgetItem* entry = item(index);
    if (!entry) return;
    entry->setCheckState(entry->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TRzCheckList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    LayOut();
}

// The items share the width in equal columns, each at least wide enough for
// its check box and text.
void TRzCheckList::LayOut() {
    const int width = viewport()->width();
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    const int least = widest + 28;
    // The view lays the items out leaving room for a vertical scroll bar, and
    // wraps an item that would touch its edge.
    const int room = width - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) - 2 * frameWidth() - 2;
    const int cell = std::max(least, room / columns_);
    setGridSize(QSize(cell, fontMetrics().height() + 6));
}
