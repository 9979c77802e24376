#pragma once

#include <QRadioButton>

class QAccessibleInterface;
class QStyleOptionButton;

// What assistive tools are given for a PlainRadioButton; installed with the first button made.
QAccessibleInterface *plainRadioAccessible(const QString &className, QObject *object);

// A radio button whose caption is a name from a player or a file: an "&" in it is shown as it
// stands and never becomes an access key that would click the button or steal another's key.
class PlainRadioButton : public QRadioButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainRadioButton)

public:
    explicit PlainRadioButton(const QString &text, QWidget *parent = nullptr);
    ~PlainRadioButton() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The area a click chooses, in the button's own coordinates: the indicator and the caption
    // as drawn.
    QRect clickRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // How much wider the caption is shown than the button measures it with access keys.
    int captionGrowth() const;
    // The style's description of the button with the caption as it is drawn.
    void initDrawnOption(QStyleOptionButton *option) const;
};
