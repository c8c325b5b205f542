#include "shell/DocumentReport.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

#include "dialog/SysText.h"

namespace tm_shell {

namespace {

QString Escaped(const std::string& text) {
    return tm_dialog::FromSys(text).toHtmlEscaped();
}

}  // namespace

QString ReportHtml(const ReportContent& content) {
    QString html;
    html += QStringLiteral(
        "<html><head><style>"
        "h1 { font-size: 18pt; margin-bottom: 4pt; }"
        "h2 { font-size: 13pt; margin-top: 14pt; margin-bottom: 4pt; }"
        "table { border-collapse: collapse; }"
        "th { background-color: #e4e7ea; text-align: left; padding: 2pt 5pt; }"
        "td { padding: 1pt 5pt; }"
        "td.label { font-weight: bold; padding-right: 12pt; }"
        "th.title { font-size: 13pt; background-color: #ffffff; border: none; "
        "padding: 14pt 0pt 4pt 0pt; }"
        "</style></head><body>");
    html += QStringLiteral("<h1>") + Escaped(content.title) + QStringLiteral("</h1>");
    if (!content.cover.empty()) {
        html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
        for (const auto& [label, value] : content.cover) {
            // The label and its value stand apart even where padding is not kept.
            html += QStringLiteral("<tr><td class=\"label\">") + Escaped(label) +
                    QStringLiteral(":&nbsp;&nbsp;</td><td>") + Escaped(value) +
                    QStringLiteral("</td></tr>");
        }
        html += QStringLiteral("</table>");
    }
    for (const ReportTable& table : content.tables) {
        // The title is the first header row of its table: it never stands alone at the foot
        // of a page, and a table that goes on over the next page is named again there.
        html += QStringLiteral(
                    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">"
                    "<thead><tr><th class=\"title\" colspan=\"%1\">")
                    .arg(std::max<std::size_t>(table.columns.size(), 1)) +
                Escaped(table.title) + QStringLiteral("</th></tr><tr>");
        for (const std::string& column : table.columns) {
            // A record number needs little room.
            html += column == "#" ? QStringLiteral("<th width=\"5%\">") : QStringLiteral("<th>");
            html += Escaped(column) + QStringLiteral("</th>");
        }
        html += QStringLiteral("</tr></thead><tbody>");
        for (const std::vector<std::string>& row : table.rows) {
            html += QStringLiteral("<tr>");
            for (const std::string& cell : row)
                html += QStringLiteral("<td>") + Escaped(cell) + QStringLiteral("</td>");
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</tbody></table>");
    }
    html += QStringLiteral("</body></html>");
    return html;
}

QTextDocument* NewReportDocument(const ReportContent& content) {
    auto* document = new QTextDocument;
    // The program's own face: "Sans Serif" is a face on Linux alone, and where it is not
    // (Windows) the report came out in whatever the font matcher met first.
    QFont font = QGuiApplication::font();
    font.setPointSize(9);
    document->setDefaultFont(font);
    document->setHtml(ReportHtml(content));
    return document;
}

void PrintReport(const ReportContent& content, QPrinter* printer) {
    // print() lays the text out for the printer's pages and numbers them.
    std::unique_ptr<QTextDocument> document(NewReportDocument(content));
    document->print(printer);
}

}  // namespace tm_shell
