#pragma once
// Small helpers to lay out the pages' controls.

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace tm_pages {

// label and field on one row of a grid; the field keeps to its own width, at the left.
inline void AddRow(QGridLayout* grid, int row, QWidget* label, QWidget* field, int span = 1) {
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1, 1, span, Qt::AlignLeft);
}

// A field as wide as chars characters of its font (and the frame around them).
inline void FitWidth(QWidget* field, int chars) {
    const QFontMetrics metrics(field->font());
    field->setFixedWidth(metrics.horizontalAdvance(QLatin1Char('M')) * chars * 3 / 4 + 16);
}

// A group box holding one control (the pages' "group" labels).
inline QGroupBox* Boxed(QGroupBox* group, QWidget* control) {
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(control);
    return group;
}

}  // namespace tm_pages
