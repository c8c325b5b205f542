#pragma once
// CPropertyPage: one page of the document's sheet. It carries what every page shares: the
// first activation, the transfer of its integer fields between controls and members with
// their range checks, the handlers that run when a control loses the focus, and the
// navigation flag that silences them while the page moves itself.

#include <QCoreApplication>
#include <QHash>
#include <QVariant>
#include <QWidget>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "pages/FilterEdit.h"
#include "pages/PageContext.h"
#include "platform/Prompt.h"

class QLineEdit;
class QLabel;
class QGroupBox;

class CPropertyPage : public QWidget {
    Q_OBJECT
  public:
    CPropertyPage(int templateId, const QString& caption, tm_pages::PageContext& doc,
                  QWidget* parent = nullptr);
    ~CPropertyPage() override;

    int GetTemplateId() const { return m_nTemplateId; }
    const QString& GetCaption() const { return m_strCaption; }

    // The page becomes the sheet's current page: the first time its dialog initialisation
    // runs, then the page shows its data.
    virtual void OnSetActive();
    // The sheet leaves the page: false keeps the sheet on it (a range check failed).
    virtual bool OnKillActive();
    // The refresh after a document update (the sheet calls it on its current page).
    virtual void RefreshView() = 0;

    // Members from the controls (bSaveAndValidate, with the range checks) or controls from
    // the members. A failed check shows the message, puts the focus on the field and stops
    // the transfer there; the members of the fields after it keep their values.
    bool UpdateData(bool bSaveAndValidate);

    bool IsInitialised() const { return m_bInitialised; }
    bool IsNavigating() const { return m_bNavigazione; }
    tm_pages::PageContext& Document() { return m_doc; }

  protected:
    // Once, on the first activation.
    virtual void OnInitDialog() {}

    // An integer field of the transfer; without a range only its form is checked. A field
    // that says its refusal once (a navigation box, which holds no data) is skipped by later
    // transfers while it holds the same refused text: its member keeps its value and the
    // transfer goes on, so that the message does not come back on every click and save.
    enum class Report { EveryTime, Once };
    void DdxInt(QLineEdit* edit, int* member, int min, int max, Report report = Report::EveryTime);
    void DdxInt(QLineEdit* edit, int* member, Report report = Report::EveryTime);
    // Whether the field holds the text its member was last given or taken from.
    bool FieldTaken(QLineEdit* edit) const;
    // Reminds, next to the field and in the status bar, why its text was refused.
    void RemindRefusal(QLineEdit* edit);
    // Says why next to widget and in the main window's status bar, without a box.
    static void ShowHint(QWidget* widget, const QString& text);

    // Runs handler when widget loses the keyboard focus to another control of the program,
    // unless the page is moving itself or showing its data.
    void OnLoseFocus(QWidget* widget, std::function<void()> handler);
    // While a control loses the focus: whether the focus goes to another page of the sheet or
    // to its tabs (the sheet is switching pages).
    bool FocusGoesToAnotherPage() const;
    // True while the page's own moves and views must not save.
    bool Quiet() const { return m_bNavigazione || m_nViewing > 0 || m_nGuard > 0; }

    // Scopes of the page's own actions.
    class NavigationScope {
      public:
        explicit NavigationScope(CPropertyPage& page) : m_page(page), m_old(page.m_bNavigazione) {
            page.m_bNavigazione = true;
        }
        ~NavigationScope() { m_page.m_bNavigazione = m_old; }

      private:
        CPropertyPage& m_page;
        bool m_old;
    };
    // A view of the page's data: once the outermost one ends, what the controls show is
    // what the page showed (see Edited).
    class ViewScope {
      public:
        explicit ViewScope(CPropertyPage& page) : m_page(page) { ++page.m_nViewing; }
        ~ViewScope() {
            if (--m_page.m_nViewing == 0) m_page.RememberShown();
        }

      private:
        CPropertyPage& m_page;
    };
    class GuardScope {
      public:
        explicit GuardScope(CPropertyPage& page) : m_page(page) { ++page.m_nGuard; }
        ~GuardScope() { --m_page.m_nGuard; }

      private:
        CPropertyPage& m_page;
    };

    // A message box of the page (caption 61447 unless given).
    tm_platform::PromptAnswer Message(
        const std::string& text, tm_platform::PromptIcon icon,
        const std::string& caption = std::string(),
        tm_platform::PromptButtons buttons = tm_platform::PromptButtons::Ok);

    // Builders of the page's controls; each names the control after its id.
    QLabel* MakeLabel(const QString& text, int id = 0);
    QGroupBox* MakeGroup(const QString& title, int id = 0);
    template <typename Control>
    Control* Make(int id) {
        auto* control = new Control(this);
        if constexpr (std::is_base_of_v<CFilterEdit, Control>)
            control->SetId(id);
        else
            Name(control, id);
        return control;
    }
    static void Name(QWidget* control, int id);

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Whether the control's value (text, state, selection, lines) differs from the one the
    // page's last view showed. A save writes back only the fields of edited controls, and a
    // rule that derives one field from others only when one of those was edited: a page that
    // is looked at and left writes nothing. A control the page never showed is not edited.
    bool Edited(const QWidget* control) const;
    // Edited, and the control's value is the document's from now on: a save takes each field
    // it writes, so that a later change back to the shown value is an edit too.
    bool Take(const QWidget* control);
    // Every control's value is the document's from now on.
    void TakeAll() { RememberShown(); }
    // The text line k of a list showed at the last view (empty when it had no such line).
    QString ShownLine(const QWidget* list, int k) const;

    // Marks the document modified.
    // Marks the document modified; the change is a step of the document's undo ("Edit Plu").
    void SetModified() {
        m_doc.SetModifiedFlag(true);
        m_doc.RecordStep(QCoreApplication::translate("PropertyPage", "Edit %1").arg(m_strCaption));
    }
    // Marks the document modified when a save changed the record.
    template <typename Record>
    void MarkIfChanged(const Record& before, const Record& after) {
        if (std::memcmp(&before, &after, sizeof(Record)) != 0) SetModified();
    }

  private:
    // What every control of the page shows now, as the last view's values.
    void RememberShown();
    static QVariant ValueOf(const QWidget* control);

    struct IntField {
        QLineEdit* edit = nullptr;
        int* member = nullptr;
        bool ranged = false;
        int min = 0;
        int max = 0;
        Report report = Report::EveryTime;
        bool refused = false;  // refusedText was refused, and said so
        QString refusedText;
        std::string reason;
    };
    // The field still holds the text whose refusal was said.
    static bool Refused(const IntField& field) {
        return field.refused && field.edit->text() == field.refusedText;
    }
    bool FailField(IntField& field, const std::string& text);
    const IntField* FindField(const QLineEdit* edit) const;

    int m_nTemplateId;
    QString m_strCaption;
    tm_pages::PageContext& m_doc;
    bool m_bInitialised = false;
    bool m_bNavigazione = false;
    int m_nViewing = 0;
    int m_nGuard = 0;
    std::vector<IntField> m_intFields;
    std::vector<std::pair<QWidget*, std::function<void()>>> m_loseFocus;
    QHash<const QWidget*, QVariant> m_shown;
};
