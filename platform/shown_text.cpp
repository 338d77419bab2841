#include "platform/shown_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

void Apply(QObject* target, const Text& text, TextPart part) {
    const QString value = QString::fromStdString(text.Translated());
    auto* widget = qobject_cast<QWidget*>(target);
    if (part == TextPart::ToolTip) {
        if (widget) widget->setToolTip(value);
    } else if (part == TextPart::AccessibleName) {
        if (widget && widget->accessibleName() != value) widget->setAccessibleName(value);
    } else if (part == TextPart::AccessibleDescription) {
        if (widget && widget->accessibleDescription() != value) widget->setAccessibleDescription(value);
    } else if (auto* action = qobject_cast<QAction*>(target)) {
        action->setText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->setText(value);
    } else if (auto* label = qobject_cast<QLabel*>(target)) {
        label->setText(value);
    } else if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        // An edit lays its text out anew even when it stays the same, and a
        // trace point sets all four fields to change one or two.
        if (edit->text() != value) edit->setText(value);
    } else if (widget) {
        widget->setWindowTitle(value);  // a window's caption, kept by other controls
    }
}

// Kept as a child of the widget the texts belong to (for a menu entry, its
// menu), which passes every change of language on to its children.
class TextKeeper : public QObject {
public:
    explicit TextKeeper(QObject* parent) : QObject(parent) { setObjectName(kName); }

    static constexpr char kName[] = "labyrinthTexts";

    void Keep(QObject* target, const Text& text, TextPart part) {
        m_texts[{target, part}] = {target, text};
        Apply(target, text, part);
    }

    const Text* Find(const QObject* target, TextPart part) const {
        const auto found = m_texts.find({target, part});
        return found == m_texts.end() || !found->second.target ? nullptr : &found->second.text;
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            for (const auto& [key, kept] : m_texts)
                if (kept.target) Apply(kept.target, kept.text, key.second);
        return QObject::event(event);
    }

private:
    struct Kept {
        QPointer<QObject> target;
        Text text;
    };
    std::map<std::pair<const QObject*, TextPart>, Kept> m_texts;
};

QObject* Holder(const QObject* target) {
    return target->isWidgetType() ? const_cast<QObject*>(target) : target->parent();
}

TextKeeper* KeeperOf(const QObject* holder) {
    // Found by name: the keeper has no meta-object of its own to be told by.
    if (!holder) return nullptr;
    return dynamic_cast<TextKeeper*>(holder->findChild<QObject*>(TextKeeper::kName, Qt::FindDirectChildrenOnly));
}

}  // namespace

void ShowText(QObject* target, const Text& text, TextPart part) {
    QObject* holder = Holder(target);
    if (!holder) {
        Apply(target, text, part);
        return;
    }
    TextKeeper* keeper = KeeperOf(holder);
    if (!keeper) keeper = new TextKeeper(holder);
    keeper->Keep(target, text, part);
}

const Text* ShownText(const QObject* target, TextPart part) {
    const TextKeeper* keeper = KeeperOf(Holder(target));
    return keeper ? keeper->Find(target, part) : nullptr;
}
