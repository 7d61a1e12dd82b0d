#include "platform/ui/DBEditEh.h"

#include "platform/ui/QtText.h"

#include <QAction>
#include <QStyle>

TDBEditEh::TDBEditEh(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    EditButtons0 = new QAction(this);
    EditButtons0->setObjectName("EditButtons0");
    EditButtons0->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    EditButtons0->setText(QStringLiteral("..."));
    addAction(EditButtons0, QLineEdit::TrailingPosition);
}

TDBEditEh::~TDBEditEh() {
    Unbind();
}

void TDBEditEh::Unbind() {
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = nullptr;
}

void TDBEditEh::SetDataSource(TDataSource* source, const std::string& fieldName) {
    Unbind();
    source_ = source;
    field_ = fieldName;
    dataSet_ = source ? source->DataSet : nullptr;
    if (dataSet_) dataSet_->AddObserver(this);
    Refresh();
}

void TDBEditEh::Refresh() {
    std::string text;
    if (dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty()) {
        if (TField* field = dataSet_->FindField(field_)) text = field->AsString();
    }
    setText(ToQ(text));
    setCursorPosition(0);
}

void TDBEditEh::DataSetChanged(TADOQuery&) {
    Refresh();
}

void TDBEditEh::RowChanged(TADOQuery&, int) {
    Refresh();
}

void TDBEditEh::CurrentChanged(TADOQuery&) {
    Refresh();
}
