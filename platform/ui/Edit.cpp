/*
 * Wraps a QLineEdit as a control and keeps its text and the control's caption equal in both
 * directions. Typing reaches SetCaption through textChanged, and a caption set in code reaches the
 * widget through CaptionChanged. Colours go in through the palette, and WM_CHAR passes OnKeyPress
 * before the base class sees it.
 */
#include "ui/Edit.h"

#include "ui/NativeWidget.h"

#include <QFocusEvent>
#include <QLineEdit>

#include <limits>

namespace {

class TEditWidget : public TNativeWidget<QLineEdit> {
public:
    TEditWidget(TControl* control, QWidget* parent) : TNativeWidget<QLineEdit>(control, parent, true) {}

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        // After a click the caret stays where the user put it.
        if (event->reason() != Qt::MouseFocusReason)
            selectAll();
    }
};

}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

QWidget* TEdit::CreateWidget(QWidget* parentWidget)
{
    auto* edit = new TEditWidget(this, parentWidget);
    edit->setFocusPolicy(TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    edit->setMaxLength(std::numeric_limits<int>::max());   // no limit of its own
    // The text is filled in before textChanged is connected, so the first fill does not call back
    // into SetCaption.
    edit->setText(QString::fromStdString(Caption()));
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this](const QString& text) { SetCaption(text.toStdString()); });
    // ApplyColors does nothing while widget_ is null, so the pointer is set here, ahead of
    // AttachWidget.
    widget_ = edit;
    ApplyColors();
    return edit;
}

void TEdit::CaptionChanged()
{
    auto* edit = qobject_cast<QLineEdit*>(widget_.data());
    const QString text = QString::fromStdString(Caption());
    // Stops the echo: typing calls SetCaption, which comes back here with the text already equal.
    // Setting it again would move the caret to the end.
    if (edit && edit->text() != text)
        edit->setText(text);
}

void TEdit::ColorChanged()
{
    ApplyColors();
}

void TEdit::ApplyColors()
{
    if (!widget_)
        return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, ToQColor(Color()));
    palette.setColor(QPalette::Text, ToQColor(Font().Color()));
    widget_->setPalette(palette);
}

void TEdit::WndProc(TMessage& message)
{
    if (message.Msg == WM_CHAR) {
        char key = char(message.WParam);
        if (OnKeyPress)
            OnKeyPress(this, key);
        // A handler may replace the key, or set it to 0 to swallow the character.
        if (key == 0)
            return;
        message.WParam = static_cast<unsigned char>(key);
    }
    // The text colour belongs to the font, so a font change must refresh the palette too.
    if (message.Msg == CM_FONTCHANGED)
        ApplyColors();
    TWinControl::WndProc(message);
}
