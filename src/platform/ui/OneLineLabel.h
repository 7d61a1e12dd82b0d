#pragma once
// A label that shows one line whatever its text (the status bar's hint pane,
// the lottery's name): control bytes (line breaks, tabs) as messages write
// them, a text wider than the label cut with an ellipsis at the right and shown
// whole as its tooltip. The label asks for no room for its text, so that a long
// or many-lined text never changes the size of the window that holds it.
#include <QLabel>

#include <string>

class TOneLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit TOneLineLabel(QWidget* parent = nullptr);
    // The whole text, as given (text() is what the pane shows of it).
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // One line high, whatever the text; the width of the least width set.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Shows the caption in the room the pane has now.
    void ShowCaption();

    std::string caption_;
};
