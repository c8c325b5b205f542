#pragma once
// The printed form of a document: its cover, then each table with its records. Texts are the
// system's Windows-1252 strings.

#include <QString>
#include <string>
#include <utility>
#include <vector>

class QPrinter;
class QTextDocument;

namespace tm_shell {

struct ReportTable {
    std::string title;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct ReportContent {
    std::string title;
    std::vector<std::pair<std::string, std::string>> cover;  // label, value
    std::vector<ReportTable> tables;
};

// The report as HTML; every text is escaped.
QString ReportHtml(const ReportContent& content);
// The report as a text document (the caller owns it).
QTextDocument* NewReportDocument(const ReportContent& content);
void PrintReport(const ReportContent& content, QPrinter* printer);

}  // namespace tm_shell
