// Every translation is complete and keeps the placeholders of its source, and
// the window speaks the user's language: German under LANG=de_DE.UTF-8, the
// original English under LANG=C.
#include "tests/window/window_harness.h"
#include "window/needs_fix_model.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QXmlStreamReader>

using velmora::testing::FixtureFolder;
using velmora::testing::WindowUnderTest;

namespace {

struct Message {
    QString context;
    QString source;
    QString type;              // of the translation: "unfinished", "obsolete", "vanished" or ""
    QStringList translations;  // one, or one per plural form
    bool numerus = false;
};

QList<Message> messages_of(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) context = xml.readElementText();
            if (xml.name() == QLatin1String("message")) {
                message = Message{context, {}, {}, {}, false};
                message.numerus =
                    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            }
            if (xml.name() == QLatin1String("source")) message.source = xml.readElementText();
            if (xml.name() == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                if (!message.numerus) message.translations.append(xml.readElementText());
            }
            if (xml.name() == QLatin1String("numerusform"))
                message.translations.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.append(message);
        }
    }
    return messages;
}

// The placeholders a text holds: %1 to %99, %L1, %n and %Ln.
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%L?(?:\\d{1,2}|n)"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

QStringList translation_files() {
    const QDir folder(QStringLiteral(VELMORA_TRANSLATIONS_DIR));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("velmora_*.ts")}, QDir::Files)) {
        files.append(folder.filePath(name));
    }
    return files;
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void every_language_is_complete_data();
    void every_language_is_complete();
    void the_window_speaks_the_users_language();
};

void TranslationsTest::every_language_is_complete_data() {
    QTest::addColumn<QString>("file");
    const QStringList files = translation_files();
    QVERIFY(files.size() >= 10);
    for (const QString& file : files) QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file;
}

void TranslationsTest::every_language_is_complete() {
    QFETCH(QString, file);
    const QList<Message> messages = messages_of(file);
    QVERIFY(!messages.isEmpty());
    // English holds only its own plural forms; every other language holds all.
    const bool english = file.endsWith(QStringLiteral("_en.ts"));
    for (const Message& message : messages) {
        const QString where = message.context + QStringLiteral(": ") + message.source;
        if (english) QVERIFY2(message.numerus, qPrintable(where));
        QVERIFY2(message.type.isEmpty(), qPrintable(message.type + QStringLiteral(" ") + where));
        QVERIFY2(!message.translations.isEmpty(), qPrintable(where));
        for (const QString& translation : message.translations) {
            QVERIFY2(!translation.isEmpty(), qPrintable(where));
            QSet<QString> wanted = placeholders(message.source);
            // A plural form may write its number in words ("one file").
            if (message.numerus && message.translations.size() > 1)
                wanted.remove(QStringLiteral("%n"));
            QVERIFY2(placeholders(translation).contains(wanted),
                     qPrintable(where + QStringLiteral(" -> ") + translation));
        }
    }
}

// Run once with LANG=de_DE.UTF-8 and once with LANG=C (see CMakeLists.txt).
void TranslationsTest::the_window_speaks_the_users_language() {
    const bool german = qgetenv("LANG").startsWith("de");
    FixtureFolder folder({"a:b"});
    WindowUnderTest ui;
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("velmora::MainWindow", text);
    };
    QPushButton* preview = ui.button("preview_button");
    QCOMPARE(preview->text(), QCoreApplication::translate("velmora::BottomBar", "&Preview"));
    QCOMPARE(preview->text() != QStringLiteral("&Preview"), german);
    const QString heading = ui.file_list()->model()->headerData(1, Qt::Horizontal).toString();
    QCOMPARE(heading != QStringLiteral("New name"), german);
    // A row of a name that could not be cleaned, and a failed command's line.
    velmora::NeedsFixModel model;
    velmora::NeedsFixRows rows;
    rows.add(velmora::NeedsFixRow::Kind::unreadable, "e:", {}, 0, false,
             velmora::Why{.reason = velmora::Why::Reason::rules_failed,
                          .name = U"normalization failed"});
    model.append(std::move(rows));
    const QString unreadable = model.index(0, velmora::NeedsFixModel::NeedsFix).data().toString();
    QVERIFY2(unreadable.endsWith(QStringLiteral("e:")), qPrintable(unreadable));
    QCOMPARE(!unreadable.startsWith(QStringLiteral("[UNREADABLE] ")), german);
    QCOMPARE(translated("ERROR: %1") != QStringLiteral("ERROR: %1"), german);
    ui.type_folder(folder.path_text());
    ui.click("apply_rename_button");
    const QStringList log = ui.log_lines();
    QCOMPARE(log.size(), 2);
    if (german) {
        QVERIFY2(!log[0].startsWith(QStringLiteral("Renamed: ")), qPrintable(log[0]));
        QVERIFY2(!log[1].contains(QStringLiteral("Files Renamed")), qPrintable(log[1]));
    } else {
        QCOMPARE(log[0], QStringLiteral("Renamed: a:b  →  a-b"));
        QCOMPARE(log[1], QStringLiteral("--- 1 Files Renamed. Errors: 0 ---"));
        QCOMPARE(ui.status_label()->text(), QStringLiteral("--- 1 Files Renamed. Errors: 0 ---"));
    }
}

QTEST_MAIN(TranslationsTest)
#include "translations_test.moc"
