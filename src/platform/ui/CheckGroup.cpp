/*
 * Wraps a check list in a captioned group box. Every item call passes straight through to the
 * inner list, and the list's ItemClicked is re-emitted as the group's Changed with the same index,
 * so ticks set by the program stay silent here too.
 */
#include "platform/ui/CheckGroup.h"

#include "platform/ui/Application.h"
#include "platform/ui/CheckList.h"
#include "platform/ui/QtText.h"

#include <QVBoxLayout>

TRzCheckGroup::TRzCheckGroup(QWidget* parent) : QGroupBox(parent), items_(new TRzCheckList(this)) {
    items_->setFrameShape(QFrame::NoFrame);
    QPalette palette = items_->palette();
    // The list's Base colour takes the Window colour, so the items look drawn on the group's frame
    // rather than in a separate white box.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    items_->setPalette(palette);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(items_);
    ConnectGuarded(items_, &TRzCheckList::ItemClicked, this, &TRzCheckGroup::Changed);
}

std::string TRzCheckGroup::Caption() const { return FromQ(title()); }
void TRzCheckGroup::SetCaption(const std::string& caption) { setTitle(ToQ(caption)); }
void TRzCheckGroup::Clear() { items_->Clear(); }
void TRzCheckGroup::Add(const std::string& text) { items_->Add(text); }
int TRzCheckGroup::Count() const { return items_->Count(); }
std::string TRzCheckGroup::ItemText(int index) const { return items_->ItemText(index); }
bool TRzCheckGroup::Checked(int index) const { return items_->Checked(index); }
void TRzCheckGroup::SetChecked(int index, bool checked) { items_->SetChecked(index, checked); }
void TRzCheckGroup::SetColumns(int columns) { items_->SetColumns(columns); }
void TRzCheckGroup::Toggle(int index) { items_->Toggle(index); }
