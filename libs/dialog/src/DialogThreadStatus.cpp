/*
 * A progress window for work done elsewhere: a read-only status line, a progress bar and a Stop
 * button. The owner sets range, step and start with InitPcThread, then moves the bar with StepIt,
 * which wraps past the upper bound. Stop does not close the window. Instead it posts a private
 * message to the parent, which decides how the work ends.
 */
#include "dialog/DialogThreadStatus.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog/DialogUnits.h"
#include "dialog/SysText.h"
#include "dialog/WindowMessage.h"

using tm_dialog::FromSys;
using tm_dialog::IdName;

// For Stop to post anything, stopMessage must be above kFirstPrivateMessage; parent is the
// receiver.
CDialogThreadStatus::CDialogThreadStatus(QWidget* parent, std::string caption, std::string text,
                                         unsigned stopMessage)
    : QDialog(parent),
      m_strStatus(std::move(text)),
      m_strCaption(std::move(caption)),
      m_uStopMessage(stopMessage),
      m_pParent(parent) {
    setObjectName(IdName(IDD));
    setWindowTitle(FromSys(m_strCaption));

    m_ProgressCtrl = new QProgressBar(this);
    m_ProgressCtrl->setObjectName(IdName(2000));
    m_ProgressCtrl->setRange(0, 100);
    m_ProgressCtrl->setValue(0);
    m_ProgressCtrl->setTextVisible(false);

    auto* stop = new QPushButton(QCoreApplication::translate("DialogThreadStatus", "Stop"), this);
    stop->setObjectName(IdName(2001));
    stop->setAutoDefault(false);
    connect(stop, &QPushButton::clicked, this, &CDialogThreadStatus::OnStop);

    auto* status = new QLineEdit(FromSys(m_strStatus), this);
    status->setObjectName(IdName(2002));
    status->setReadOnly(true);

    // OK and Cancel are kept out of sight, with Cancel disabled, so Stop is the only button
    // offered.
    auto* hidden = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    hidden->button(QDialogButtonBox::Cancel)->setEnabled(false);
    hidden->setVisible(false);

    auto* row = new QHBoxLayout;
    row->addWidget(m_ProgressCtrl, 1);
    row->addWidget(stop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status);
    layout->addLayout(row);
    // At least 220 by 50 dialog units, larger if the layout's size hint asks for more.
    resize(tm_dialog::DluToPixels(this, 220, 50).expandedTo(sizeHint()));
}

// lower and upper are short, which limits the range to -32768..32767. The range is set before the
// position, so the position is checked against the new range.
void CDialogThreadStatus::InitPcThread(short lower, short upper, int step, int position) {
    m_ProgressCtrl->setRange(lower, upper);
    m_nStep = step;
    m_ProgressCtrl->setValue(position);
}

// Advances by m_nStep and returns the position before the step. Past the upper bound the value
// wraps from lower. Example: range 0..100, step 10, at 95 gives 105, then 0 + (105 - 100 - 1) %
// 101 = 4. An empty or single-value range is not wrapped.
int CDialogThreadStatus::StepIt() {
    const int previous = m_ProgressCtrl->value();
    const int lower = m_ProgressCtrl->minimum();
    const int upper = m_ProgressCtrl->maximum();
    int next = previous + m_nStep;
    if (upper > lower && next > upper) next = lower + (next - upper - 1) % (upper - lower + 1);
    m_ProgressCtrl->setValue(next);
    return previous;
}

int CDialogThreadStatus::Position() const {
    return m_ProgressCtrl->value();
}

// A message at or below kFirstPrivateMessage is never posted. The message carries zero parameters
// and is handled on m_pParent's thread.
void CDialogThreadStatus::OnStop() {
    if (m_uStopMessage > tm_dialog::kFirstPrivateMessage)
        tm_dialog::PostWindowMessage(m_pParent, m_uStopMessage, 0, 0);
}
