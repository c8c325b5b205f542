/*
 * Forms the base of the settings pages. It handles first-time setup on activation, integer fields
 * bound to int members and validated on save, snapshots of every control's shown value for change
 * detection, focus-loss handlers and message boxes. A page calls RememberShown to record what it
 * displays. Edited then compares a control with that snapshot, and Take accepts the current value
 * as the new snapshot. This lets subclasses write back only the fields the user changed.
 * UpdateData(true) validates the bound integers in registration order and stops at the first new
 * refusal. OnKillActive also keeps the page while any earlier refusal remains.
 */
#include "pages/PropertyPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStatusTipEvent>
#include <QToolTip>

#include "pages/PageStrings.h"
#include "pages/PageText.h"

using tm_platform::PromptIcon;

CPropertyPage::CPropertyPage(int templateId, const QString& caption, tm_pages::PageContext& doc,
                             QWidget* parent)
    : QWidget(parent), m_nTemplateId(templateId), m_strCaption(caption), m_doc(doc) {
    // The page is named from its template id, in the same way as controls named with Name().
    setObjectName(tm_pages::IdName(templateId));
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::OnSetActive() {
    // Runs only on the first activation. The bound edits are filled from their members before
    // OnInitDialog, so setup sees the stored values.
    if (!m_bInitialised) {
        m_bInitialised = true;
        UpdateData(false);
        OnInitDialog();
    }
}

bool CPropertyPage::OnKillActive() {
    if (!UpdateData(true)) return false;
    // A number refused before keeps the sheet here too, with a reminder in place of the box.
    for (const IntField& field : m_intFields) {
        if (Refused(field)) {
            RemindRefusal(field.edit);
            return false;
        }
    }
    return true;
}

void CPropertyPage::DdxInt(QLineEdit* edit, int* member, int min, int max, Report report) {
    IntField field;
    field.edit = edit;
    field.member = member;
    field.ranged = true;
    field.min = min;
    field.max = max;
    field.report = report;
    m_intFields.push_back(field);
}

void CPropertyPage::DdxInt(QLineEdit* edit, int* member, Report report) {
    IntField field;
    field.edit = edit;
    field.member = member;
    field.report = report;
    m_intFields.push_back(field);
}

bool CPropertyPage::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        for (IntField& field : m_intFields) {
            // Showing a member's value clears any earlier refusal of that field.
            field.edit->setText(QString::number(*field.member));
            field.refused = false;
        }
        return true;
    }
    for (IntField& field : m_intFields) {
        bool ok = false;
        const QString text = field.edit->text().trimmed();
        // The text is trimmed and parsed in base 10, so " 42 " gives 42 while "4x" or an empty
        // text fails as not an integer.
        const int value = text.toInt(&ok, 10);
        std::string refused;
        if (!ok)
            refused = tm_pages::IntegerExpectedText();
        else if (field.ranged && (value < field.min || value > field.max))
            refused = tm_pages::IntegerRangeText(field.min, field.max);
        if (refused.empty()) {
            *field.member = value;
            field.refused = false;
            continue;
        }
        // A number that is refused never reaches the member.
        if (field.report == Report::Once && Refused(field)) continue;
        // The first new refusal ends validation. Fields before it have already been written to
        // their members.
        return FailField(field, refused);
    }
    return true;
}

bool CPropertyPage::FailField(IntField& field, const std::string& text) {
    GuardScope guard(*this);
    field.refused = true;
    // The refused text and reason are kept so that RemindRefusal can show the reason again later.
    field.refusedText = field.edit->text();
    field.reason = text;
    Message(text, PromptIcon::Warning);
    field.edit->setFocus(Qt::OtherFocusReason);
    field.edit->selectAll();
    return false;
}

bool CPropertyPage::FocusGoesToAnotherPage() const {
    const QWidget* next = QApplication::focusWidget();
    // The pages stand in the sheet's stack, beside its tabs.
    const QWidget* sheet = parentWidget() != nullptr ? parentWidget()->parentWidget() : nullptr;
    return next != nullptr && sheet != nullptr && !isAncestorOf(next) && sheet->isAncestorOf(next);
}

const CPropertyPage::IntField* CPropertyPage::FindField(const QLineEdit* edit) const {
    // A linear search that returns the first registration for the edit, or null when the edit is
    // not bound.
    for (const IntField& field : m_intFields)
        if (field.edit == edit) return &field;
    return nullptr;
}

bool CPropertyPage::FieldTaken(QLineEdit* edit) const {
    const IntField* field = FindField(edit);
    if (field == nullptr) return false;
    bool ok = false;
    const int value = edit->text().trimmed().toInt(&ok, 10);
    // True only when the text parses to exactly the member's value and the field is not refused.
    return ok && value == *field->member && !Refused(*field);
}

void CPropertyPage::RemindRefusal(QLineEdit* edit) {
    const IntField* field = FindField(edit);
    if (field == nullptr || field->reason.empty()) return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    ShowHint(edit, tm_pages::FromSys(field->reason));
}

void CPropertyPage::ShowHint(QWidget* widget, const QString& text) {
    // The tooltip appears just below the widget's bottom-left corner. The status tip event also
    // sends the text to any status bar listening.
    QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), text, widget);
    QStatusTipEvent tip(text);
    QApplication::sendEvent(widget, &tip);
}

QVariant CPropertyPage::ValueOf(const QWidget* control) {
    // Checked in this order; a QPlainTextEdit is not a QLineEdit, so each control matches at most
    // one branch.
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? QVariant(button->isChecked()) : QVariant();
    if (const auto* list = qobject_cast<const QListWidget*>(control)) {
        QStringList lines;
        for (int k = 0; k < list->count(); ++k) lines << list->item(k)->text();
        return lines;
    }
    return QVariant();
}

void CPropertyPage::RememberShown() {
    m_shown.clear();
    // The snapshot is rebuilt from scratch over every descendant widget, and controls with no
    // readable value are skipped.
    for (const QWidget* control : findChildren<QWidget*>()) {
        QVariant value = ValueOf(control);
        if (value.isValid()) m_shown.insert(control, std::move(value));
    }
}

bool CPropertyPage::Edited(const QWidget* control) const {
    const auto shown = m_shown.constFind(control);
    // A control missing from the snapshot never counts as edited.
    return shown != m_shown.constEnd() && ValueOf(control) != *shown;
}

bool CPropertyPage::Take(const QWidget* control) {
    if (!Edited(control)) return false;
    // The current value becomes the new baseline: a second Take returns false until the value
    // changes again.
    m_shown.insert(control, ValueOf(control));
    return true;
}

QString CPropertyPage::ShownLine(const QWidget* list, int k) const {
    const QStringList lines = m_shown.value(list).toStringList();
    // Returns an empty string for a line index outside the remembered list, or for a list that was
    // never remembered.
    return k >= 0 && k < lines.size() ? lines[k] : QString();
}

void CPropertyPage::OnLoseFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(this);
    // A widget registered twice keeps both entries, but eventFilter runs only the first match.
    m_loseFocus.emplace_back(widget, std::move(handler));
}

bool CPropertyPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The window losing the activation (a message box, another program) and a control's
        // own popup leave the focus where it is: nothing has been left yet.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !Quiet()) {
            for (const auto& [widget, handler] : m_loseFocus) {
                if (widget == watched) {
                    handler();
                    break;
                }
            }
        }
    }
    // The event is always passed on, so the watched control still gets its own focus-out handling.
    return QWidget::eventFilter(watched, event);
}

tm_platform::PromptAnswer CPropertyPage::Message(const std::string& text, PromptIcon icon,
                                                 const std::string& caption,
                                                 tm_platform::PromptButtons buttons) {
    GuardScope guard(*this);
    // An empty caption falls back to the application caption string.
    const std::string title =
        caption.empty() ? tm_pages::PageString(tm_pages::kStrTillmateCaption) : caption;
    return tm_platform::ShowMessage(text, title, icon, buttons, m_doc.Owner());
}

QLabel* CPropertyPage::MakeLabel(const QString& text, int id) {
    auto* label = new QLabel(text, this);
    // An id of 0 leaves the label unnamed.
    if (id != 0) Name(label, id);
    return label;
}

QGroupBox* CPropertyPage::MakeGroup(const QString& title, int id) {
    auto* group = new QGroupBox(title, this);
    if (id != 0) Name(group, id);
    return group;
}

void CPropertyPage::Name(QWidget* control, int id) {
    control->setObjectName(tm_pages::IdName(id));
}
