#include "pages/PropertyPage.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "pages/PageStrings.h"
#include "pages/PageText.h"

using tm_platform::PromptIcon;

CPropertyPage::CPropertyPage(int templateId, const QString& caption, tm_pages::PageContext& doc,
                             QWidget* parent)
    : QWidget(parent), m_nTemplateId(templateId), m_strCaption(caption), m_doc(doc) {
    setObjectName(tm_pages::IdName(templateId));
}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::OnSetActive() {
    if (!m_bInitialised) {
        m_bInitialised = true;
        UpdateData(false);
        OnInitDialog();
    }
}

bool CPropertyPage::OnKillActive() {
    return UpdateData(true);
}

void CPropertyPage::DdxInt(QLineEdit* edit, int* member, int min, int max) {
    m_intFields.push_back({edit, member, true, min, max});
}

void CPropertyPage::DdxInt(QLineEdit* edit, int* member) {
    m_intFields.push_back({edit, member, false, 0, 0});
}

bool CPropertyPage::UpdateData(bool bSaveAndValidate) {
    if (!bSaveAndValidate) {
        for (const IntField& field : m_intFields)
            field.edit->setText(QString::number(*field.member));
        return true;
    }
    for (const IntField& field : m_intFields) {
        bool ok = false;
        const QString text = field.edit->text().trimmed();
        const int value = text.toInt(&ok, 10);
        if (!ok) return FailField(field.edit, tm_pages::IntegerExpectedText());
        // A number outside the range never reaches the member.
        if (field.ranged && (value < field.min || value > field.max))
            return FailField(field.edit, tm_pages::IntegerRangeText(field.min, field.max));
        *field.member = value;
    }
    return true;
}

bool CPropertyPage::FailField(QLineEdit* edit, const std::string& text) {
    GuardScope guard(*this);
    Message(text, PromptIcon::Warning);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    return false;
}

void CPropertyPage::OnLoseFocus(QWidget* widget, std::function<void()> handler) {
    widget->installEventFilter(this);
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
    return QWidget::eventFilter(watched, event);
}

tm_platform::PromptAnswer CPropertyPage::Message(const std::string& text, PromptIcon icon,
                                                 const std::string& caption,
                                                 tm_platform::PromptButtons buttons) {
    GuardScope guard(*this);
    const std::string title =
        caption.empty() ? tm_pages::PageString(tm_pages::kStrTillmateCaption) : caption;
    return tm_platform::ShowMessage(text, title, icon, buttons, m_doc.Owner());
}

QLabel* CPropertyPage::MakeLabel(const QString& text, int id) {
    auto* label = new QLabel(text, this);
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
