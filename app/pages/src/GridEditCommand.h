#pragma once
// One applied change of the grid (an edit, a paste, a clearing) as a step of the undo stack:
// the records it changed, before and after.

#include <QUndoCommand>
#include <vector>

#include "pages/TableGridModel.h"

class CGridEditCommand : public QUndoCommand {
  public:
    CGridEditCommand(CTableGridModel& model, std::vector<CTableGridModel::RecordChange> changes,
                     const QString& text)
        : QUndoCommand(text), m_model(model), m_changes(std::move(changes)) {}

    void undo() override {
        if (!m_model.RestoreRecords(m_changes, false)) setObsolete(true);
    }
    void redo() override {
        // The change is already in the records when the step is pushed.
        if (m_bPushed) {
            m_bPushed = false;
            return;
        }
        if (!m_model.RestoreRecords(m_changes, true)) setObsolete(true);
    }

  private:
    CTableGridModel& m_model;
    std::vector<CTableGridModel::RecordChange> m_changes;
    bool m_bPushed = true;
};
