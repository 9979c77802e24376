#include "plainbutton.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
QString shownAsItStands(QString caption)
{
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// What a screen reader, voice control or any other assistive tool is told of the button: what
// the toolkit's own radio button tells, but for two things. The toolkit reads the name from the
// caption with every "&" taken for an access key, so "Black & White" would be heard as
// "Black  White": this one names the horse as it stands, and offers no access key. And its box
// is the area a click chooses with the caption as drawn, since tools click at a box's middle.
class PlainRadioAccessible : public QAccessibleWidget
{
public:
    explicit PlainRadioAccessible(PlainRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return button()->text();
        if (t == QAccessible::Accelerator)
            return QString();
        return QAccessibleWidget::text(t);
    }

    QRect rect() const override
    {
        if (!button()->isVisible())
            return QRect();
        return button()->clickRect().translated(button()->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    // Choosing a runner is a click: the game's choice follows the click, not the toggle.
    void doAction(const QString &actionName) override
    {
        if (actionName == toggleAction() || actionName == pressAction()) {
            if (widget()->isEnabled())
                button()->animateClick();
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

private:
    PlainRadioButton *button() const { return static_cast<PlainRadioButton *>(widget()); }
};

} // namespace

QAccessibleInterface *plainRadioAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PlainRadioButton") && object && object->isWidgetType())
        return new PlainRadioAccessible(static_cast<PlainRadioButton *>(object));
    return nullptr;
}

PlainRadioButton::PlainRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(&plainRadioAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

PlainRadioButton::~PlainRadioButton() = default;

int PlainRadioButton::captionGrowth() const
{
    const QFontMetrics metrics = fontMetrics();
    return metrics.size(Qt::TextShowMnemonic, shownAsItStands(text())).width()
           - metrics.size(Qt::TextShowMnemonic, text()).width();
}

QSize PlainRadioButton::sizeHint() const
{
    return QRadioButton::sizeHint() + QSize(captionGrowth(), 0);
}

QSize PlainRadioButton::minimumSizeHint() const
{
    return QRadioButton::minimumSizeHint() + QSize(captionGrowth(), 0);
}

void PlainRadioButton::initDrawnOption(QStyleOptionButton *option) const
{
    initStyleOption(option);
    option->text = shownAsItStands(text());
}

QRect PlainRadioButton::clickRect() const
{
    QStyleOptionButton option;
    initDrawnOption(&option);
    return style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, this);
}

bool PlainRadioButton::hitButton(const QPoint &pos) const
{
    return clickRect().contains(pos);
}

void PlainRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initDrawnOption(&option);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

bool PlainRadioButton::event(QEvent *event)
{
    // The access key that setText() takes from an "&" in a name is not the player's to press.
    if (event->type() == QEvent::Shortcut)
        return true;
    return QRadioButton::event(event);
}
