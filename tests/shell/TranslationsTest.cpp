// The translations: every text of the program has one in every language, none of them breaks
// what its text is filled with, the plain tables' texts stand in the translations' sources,
// and the program picks and shows the user's language.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "ShellFixture.h"
#include "document/RecordRules.h"
#include "pages/PageStrings.h"
#include "pages/RecordRuleCheck.h"
#include "platform/Prompt.h"
#include "platform/SerialStrings.h"
#include "platform/ShownTexts.h"
#include "platform/Windows1252.h"
#include "shell/LanguageMenu.h"
#include "shell/ProgramLanguage.h"
#include "tables/FieldRuleStrings.h"
#include "transfer/SafeSendStrings.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferStrings.h"

namespace {

const QString kTranslations = QStringLiteral(TILLMATE_TRANSLATIONS_DIR);
const QString kPlainTextsFile = kTranslations + QStringLiteral("/PlainTableTexts.cpp");

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Streams the .ts XML and keeps the current context from each name element, copying it into every
// later message. A message is appended only when its translation element is read, so its source
// must come first, and a message without a translation is dropped. The TS element's language
// attribute is written through the pointer. A file that cannot be opened yields an empty list,
// which the caller reports as a fault.
QList<Message> ReadTs(const QString& path, QString* language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts a fresh message so that the previous message's source and translation never
            // carry over.
            message = Message{context, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            // Any type attribute, such as Qt's unfinished, counts as not finished, so only a plain
            // translation element passes.
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    // Messages read before an XML error are still returned, and only the warning marks the error.
    if (xml.hasError()) qWarning() << path << xml.errorString();
    return messages;
}

// What a Qt text is filled with: its %1 to %99 markers.
QSet<QString> ArgMarkers(const QString& text) {
    // Up to two digits, and the results are kept as a set: "%2 of %1, %1" gives {"%1", "%2"}. A
    // translation may therefore reorder or repeat markers, but it may not drop or add one.
    static const QRegularExpression marker(QStringLiteral("%\\d{1,2}"));
    QSet<QString> markers;
    for (const QRegularExpressionMatch& found : marker.globalMatch(text))
        markers.insert(found.captured());
    return markers;
}

std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}

// The file lupdate reads for the plain tables' texts, as the tables are now.
QByteArray PlainTextsSource() {
    // The whole output is compared byte for byte with the file on disk, so this header must stay
    // exactly as it is written into the file.
    QByteArray out =
        "// The texts of the program's plain string tables, for lupdate only (never compiled).\n"
        "// Written from the tables by the translations test: run it with\n"
        "// TILLMATE_WRITE_PLAIN_TEXTS=1 after a table changed, then the lupdate target.\n"
        "static const char* const kPlainTableTexts[] = {\n";
    // The entries follow the order of ProgramSourceTexts, so a reordered table also counts as a
    // change.
    for (const tm_platform::SourceText& text : tm_shell::ProgramSourceTexts()) {
        QByteArray literal;
        // Each table text is turned from Windows-1252 into UTF-8 and escaped into a valid C
        // literal, with every other byte copied as it is. For example, the text Say "hi" followed
        // by a newline becomes Say \"hi\"\n.
        for (char c : tm_platform::Win1252ToUtf8(text.text)) {
            switch (c) {
                case '\\':
                    literal += "\\\\";
                    break;
                case '"':
                    literal += "\\\"";
                    break;
                case '\n':
                    literal += "\\n";
                    break;
                case '\t':
                    literal += "\\t";
                    break;
                case '\r':
                    literal += "\\r";
                    break;
                default:
                    literal += c;
            }
        }
        // The context is inserted without escaping, unlike the text.
        out += "    QT_TRANSLATE_NOOP(\"" + QByteArray::fromStdString(text.context) + "\", \"" +
               literal + "\"),\n";
    }
    out += "};\n";
    return out;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

  private slots:
    void plainTableTextsAreTheTablesTexts();
    void everyTextIsTranslatedAndKeepsItsValues();
    void everyTranslationLoads();
    void shownLanguageFollowsTheChoiceThenTheSystem();
    void messageBoxesShowTheChosenLanguage();
    void composedMessagesShowTheChosenLanguage();
    void theLanguageMenuKeepsTheChoiceForTheNextStart();
};

void TranslationsTest::plainTableTextsAreTheTablesTexts() {
    const QByteArray expected = PlainTextsSource();
    // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so only the
    // exact value 1 rewrites the file.
    if (qEnvironmentVariableIntValue("TILLMATE_WRITE_PLAIN_TEXTS") == 1) {
        QFile out(kPlainTextsFile);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(expected);
    }
    // The file is read back even after writing it, so a run that writes also checks that the write
    // took effect.
    QFile file(kPlainTextsFile);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kPlainTextsFile));
    QVERIFY2(file.readAll() == expected,
             "the tables changed: run this test with TILLMATE_WRITE_PLAIN_TEXTS=1, then the "
             "tillmate-lupdate target, and translate what is new");
}

void TranslationsTest::everyTextIsTranslatedAndKeepsItsValues() {
    // Only files named tillmate_*.ts count. Their number must equal the number of program
    // languages, so an extra or a missing file fails the test.
    const QStringList files =
        QDir(kTranslations).entryList({QStringLiteral("tillmate_*.ts")}, QDir::Files);
    QCOMPARE(files.size(), int(tm_shell::ProgramLanguages().size()));
    // The table texts are converted the same way as in PlainTextsSource, so that they compare with
    // the sources lupdate put in the .ts files.
    std::set<std::pair<std::string, std::string>> plain;
    for (const tm_platform::SourceText& text : tm_shell::ProgramSourceTexts())
        plain.emplace(text.context, tm_platform::Win1252ToUtf8(text.text));
    for (const QString& name : files) {
        QString language;
        const QList<Message> messages = ReadTs(kTranslations + QLatin1Char('/') + name, &language);
        QVERIFY2(!messages.isEmpty(), qPrintable(name));
        // Each file's name must carry its own language attribute, as in tillmate_it.ts with
        // language "it".
        QVERIFY2(name == QStringLiteral("tillmate_%1.ts").arg(language), qPrintable(name));
        // Faults are gathered for the whole file and reported together, so one run lists every
        // problem in a language.
        QStringList faults;
        std::set<std::pair<std::string, std::string>> present;
        for (const Message& m : messages) {
            present.emplace(Utf8(m.context), Utf8(m.source));
            const QString where = m.context + QStringLiteral(": ") + m.source;
            // The first three checks are chained, so a message reports only the first of them that
            // fails. The Windows-1252 check below runs for every message.
            if (!m.finished || m.translation.trimmed().isEmpty())
                faults << QStringLiteral("not translated: ") + where;
            else if (tm_platform::PrintfConversions(Utf8(m.source)) !=
                     tm_platform::PrintfConversions(Utf8(m.translation)))
                faults << QStringLiteral("%d/%s differ: ") + where;
            else if (ArgMarkers(m.source) != ArgMarkers(m.translation))
                faults << QStringLiteral("%1 markers differ: ") + where;
            // A text the register's 8-bit world shows must fit Windows-1252.
            bool fits = true;
            tm_platform::Utf8ToWin1252(Utf8(m.translation), &fits);
            if (!fits) faults << QStringLiteral("not Windows-1252: ") + where;
        }
        // The present set also holds unfinished messages, so an untranslated table text is
        // reported as not translated rather than as missing.
        for (const auto& text : plain)
            if (!present.count(text))
                faults << QStringLiteral("missing: %1: %2")
                              .arg(QString::fromStdString(text.first),
                                   QString::fromStdString(text.second));
        QVERIFY2(faults.isEmpty(), qPrintable(name + QStringLiteral("\n") + faults.join('\n')));
    }
}

void TranslationsTest::everyTranslationLoads() {
    for (const tm_shell::ProgramLanguageChoice& language : tm_shell::ProgramLanguages()) {
        // Each loaded language lives only for one pass of the loop. The checks after the loop
        // depend on its translation going away when it leaves scope.
        const tm_shell::ProgramLanguage loaded(QString::fromLatin1(language.code));
        QVERIFY2(loaded.Loaded(), language.code);
        // The window program's words and the plain tables' words both come through.
        QVERIFY(QCoreApplication::translate("PropReparti", "Departements") !=
                QLatin1String("Departements"));
        QVERIFY(tm_shell::ShownText("Load data from Kx400 succesfully completed.") !=
                QLatin1String("Load data from Kx400 succesfully completed."));
    }
    // Without a language the source texts stand.
    QCOMPARE(QCoreApplication::translate("PropReparti", "Departements"),
             QStringLiteral("Departements"));
    QCOMPARE(tm_shell::ShownText("Ready"), QStringLiteral("Ready"));
}

void TranslationsTest::shownLanguageFollowsTheChoiceThenTheSystem() {
    // With an empty setting, the first system language the program knows wins, so de-DE is passed
    // over for fr-CH. The region and either separator are ignored. No known language gives an
    // empty result, and an unknown setting falls back to the system list.
    const struct {
        const char* chosen;
        QStringList system;
        const char* shown;
    } cases[] = {
        {"", {QStringLiteral("it-IT")}, "it"},
        {"", {QStringLiteral("de-DE"), QStringLiteral("fr-CH")}, "fr"},
        {"", {QStringLiteral("pt_PT")}, "pt"},
        {"", {QStringLiteral("en-GB")}, "en"},
        {"", {QStringLiteral("de-DE")}, ""},
        {"sv", {QStringLiteral("it-IT")}, "sv"},
        {"xx", {QStringLiteral("es-ES")}, "es"},  // a setting the program does not know
    };
    for (const auto& c : cases)
        QCOMPARE(tm_shell::ShownLanguage(QString::fromLatin1(c.chosen), c.system),
                 QString::fromLatin1(c.shown));
}

void TranslationsTest::messageBoxesShowTheChosenLanguage() {
    // While installed is in scope, ShowMessage goes to the recorder instead of a real box.
    tm_platform::RecordingPrompt recorder;
    tm_platform::ScopedPrompt installed(recorder);
    const std::string done = tm_transfer::TransferString(tm_transfer::kStrLoadDone);
    const std::string caption = tm_transfer::TransferString(tm_transfer::kStrLoadCaption);
    // The expected text is the TransferStrings translation turned back into Windows-1252, because
    // the prompt request carries 8-bit text.
    auto translated = [](const std::string& text) {
        return tm_platform::Utf8ToWin1252(
            Utf8(QCoreApplication::translate("TransferStrings", text.c_str())));
    };
    {
        const tm_shell::ProgramLanguage italian(QStringLiteral("it"));
        // This guards the comparisons below: without a translation that differs from the source,
        // they would pass even if nothing were translated.
        QVERIFY(translated(done) != done);
        // A message of a table's text and a line of its own, as a job shows it.
        tm_platform::ShowMessage(done + "\nport SIM", caption);
        // Only the table's text is translated, and the added line passes through unchanged. This
        // shows that ShowMessage does more than look up the whole message as one text.
        QCOMPARE(recorder.Last().request.text, translated(done) + "\nport SIM");
        QCOMPARE(recorder.Last().request.caption, translated(caption));
    }
    // Once italian has left its scope, the same call shows the source texts again.
    tm_platform::ShowMessage(done, caption);
    QCOMPARE(recorder.Last().request.text, done);
    QCOMPARE(recorder.Last().request.caption, caption);
}

void TranslationsTest::composedMessagesShowTheChosenLanguage() {
    // Messages put together from several texts of the tables, as the program composes them.
    tm_document::RecordRuleEnv four;
    // With four departments in the document, department 9 is refused, as the third case's text
    // says.
    four.departmentCount = 4;
    const std::string backup = tm_transfer::SafeSendString(tm_transfer::kStrDurationBackup);
    const struct {
        std::string shown;
        const char* italian;
    } cases[] = {
        {tm_transfer::ExpectedDurationLine(125, 9600),
         "\nDurata prevista: circa 2 minuti a 9600 baud."},
        {tm_platform::FormatTableText(
             tm_transfer::TransferString(tm_transfer::kStrExpectedDurationParts),
             tm_transfer::DurationText(40, 38400).c_str(), backup.c_str()),
         "Durata prevista: circa 40 secondi a 38400 baud (backup e invio)."},
        {tm_pages::RuleRefusalText({{"department", tm_document::PluDepartmentWhy(9, four)}}),
         "La cassa non accetta questo valore:\nil reparto 9 non è tra i 4 reparti del documento "
         "(0 è nessuno).\nIl campo mantiene il valore precedente."},
        {tm_platform::FormatTableText(tm_pages::PageString(tm_pages::kStrHeadingTooWide), 45, 40),
         "Con i segni di doppia larghezza la riga occuperebbe 45 caratteri, e ne entrano al "
         "massimo 40.\nAccorciare la riga o scegliere meno caratteri; la riga resta com'è."},
        {tm_platform::FillTableText(tm_platform::SerialString(tm_platform::kStrPortMissing),
                                    "/dev/ttyUSB7"),
         "La porta seriale /dev/ttyUSB7 non esiste."},
        // A reason within a reason, as a grid cell that names a record refuses it.
        {tm_platform::FillTableText(
             tm_tables::FieldRuleString(tm_tables::kStrZeroIsNone),
             tm_platform::FillTableText(tm_tables::FieldRuleString(tm_tables::kStrOutOfRange), 0,
                                        4)),
         "fuori intervallo (da 0 a 4); 0 è nessuno"},
    };
    // Italian is installed only after every case has been composed from the source texts.
    // ShownText alone must therefore find the table texts within each composed message, including
    // the nested fill in the last case.
    const tm_shell::ProgramLanguage italian(QStringLiteral("it"));
    for (const auto& c : cases)
        QCOMPARE(tm_shell::ShownText(c.shown), QString::fromUtf8(c.italian));
}

void TranslationsTest::theLanguageMenuKeepsTheChoiceForTheNextStart() {
    // IsolatedSettings keeps the choice stored here away from the user's real settings.
    tm_test::IsolatedSettings settings;
    tm_platform::RecordingPrompt recorder;
    tm_platform::ScopedPrompt installed(recorder);
    QMenu view;
    tm_shell::AddLanguageMenu(&view);
    // Actions are found by object name: language_system, and language_ followed by a language's
    // code.
    auto* system = view.findChild<QAction*>(QStringLiteral("language_system"));
    auto* swedish = view.findChild<QAction*>(QStringLiteral("language_sv"));
    QVERIFY(system && swedish);
    QVERIFY(system->isChecked());  // nothing chosen yet: the system's language

    swedish->trigger();
    QCOMPARE(tm_shell::LanguageSetting(), QStringLiteral("sv"));
    QCOMPARE(recorder.Texts(),
             std::vector<std::string>{"The language will change at the next start of Tillmate."});
    swedish->trigger();  // the same choice again says nothing
    QCOMPARE(recorder.Entries().size(), std::size_t(1));

    system->trigger();
    // Going back to the system language stores an empty setting, and it shows the notice again,
    // which makes two entries.
    QCOMPARE(tm_shell::LanguageSetting(), QString());
    QCOMPARE(recorder.Entries().size(), std::size_t(2));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
