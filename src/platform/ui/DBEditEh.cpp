/*
 * Shows the text of one named field from the dataset's current row in a read-only line edit, and
 * refreshes it on every dataset notification it observes. SetDataSource detaches from any earlier
 * dataset before observing the new one, and the destructor detaches too, so no dataset keeps
 * calling an edit that is gone. A trailing action with a drawn ellipsis icon serves as the edit
 * button.
 */
#include "platform/ui/DBEditEh.h"

#include "platform/ui/QtText.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>

namespace {

// The "..." of an ellipsis button, drawn in the edit's text colour.
QIcon EllipsisIcon(const QWidget& edit) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(edit.palette().color(QPalette::Text));
    // Three dots of radius 1.5, centred at x 3.5, 8 and 12.5, sit low in the 16-pixel square,
    // where a text ellipsis would sit.
    for (int dot = 0; dot < 3; ++dot) painter.drawEllipse(QPointF(3.5 + dot * 4.5, 11.5), 1.5, 1.5);
    return QIcon(pixmap);
}

}  // namespace

TDBEditEh::TDBEditEh(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    EditButtons0 = new QAction(this);
    EditButtons0->setObjectName("EditButtons0");
    EditButtons0->setIcon(EllipsisIcon(*this));
    EditButtons0->setText(QStringLiteral("..."));
    addAction(EditButtons0, QLineEdit::TrailingPosition);
}

TDBEditEh::~TDBEditEh() { Unbind(); }

void TDBEditEh::Unbind() {
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = nullptr;
}

void TDBEditEh::SetDataSource(TDataSource* source, const std::string& fieldName) {
    // Leaves the old dataset first, so a rebind never leaves this edit registered twice.
    Unbind();
    source_ = source;
    field_ = fieldName;
    dataSet_ = source ? source->DataSet : nullptr;
    if (dataSet_) dataSet_->AddObserver(this);
    Refresh();
}

void TDBEditEh::Refresh() {
    std::string text;
    // An inactive or empty dataset, or a field it lacks, leaves the text empty and so clears the
    // edit.
    if (dataSet_ && dataSet_->Active() && !dataSet_->IsEmpty()) {
        if (TField* field = dataSet_->FindField(field_)) text = field->AsString();
    }
    setText(ToQ(text));
    // Puts the cursor at 0 so that a long value shows its start.
    setCursorPosition(0);
}

void TDBEditEh::DataSetChanged(TADOQuery&) { Refresh(); }

void TDBEditEh::RowChanged(TADOQuery&, int) { Refresh(); }

void TDBEditEh::CurrentChanged(TADOQuery&) { Refresh(); }
