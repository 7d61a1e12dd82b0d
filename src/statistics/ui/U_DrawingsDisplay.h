#pragma once
// The "Drawings Display" dialog of the prediction window: the trend grid's
// title font, cell font and background colour, chosen on three sample panels
// and applied to the grid by "Ok(&S)".
#include "platform/ui/Controls.h"

#include <QDialog>
#include <QFont>
#include <QLabel>

// A panel that shows a pending font or colour and answers a click.
class TSamplePanel : public QLabel {
    Q_OBJECT
public:
    TSamplePanel(const char* name, const char* caption, QWidget* parent);
    QFont SampleFont() const { return font(); }
    int FontColor() const { return fontColor_; }
    void SetSampleFont(const QFont& font, int color);
    int Color() const { return color_; }
    void SetColor(int color);
signals:
    void Clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int fontColor_ = 0;
    int color_ = 0;
};

class TdrdisForm : public QDialog {
    Q_OBJECT
public:
    explicit TdrdisForm(QWidget* owner = nullptr);

    TSamplePanel* tfPanel;  // "Title Font"
    TSamplePanel* dfPanel;  // "Drawings Font"
    TSamplePanel* bcPanel;  // background colour
    TSamplePanel* Panel3;   // hidden default of the title font
    TSamplePanel* Panel2;   // hidden default of the cell font
    TSamplePanel* Panel1;   // hidden default of the background
    TRzBitBtn* RzBitBtn1;   // "Default(&D)"
    TRzBitBtn* RzBitBtn2;   // "Ok(&S)"
    TRzBitBtn* RzBitBtn3;   // "Cancel(&C)"

public slots:
    void FormShow();
    void tfPanelClick();
    void dfPanelClick();
    void bcPanelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ChooseFont(TSamplePanel* sample);
    bool shown_ = false;
};

extern TdrdisForm* drdisForm;
