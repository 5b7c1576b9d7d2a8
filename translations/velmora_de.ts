<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>LogWords</name>
        <message>
            <source>clean name %1 contains '/'</source>
            <translation>bereinigter Name %1 enthält '/'</translation>
        </message>
        <message>
            <source>no free name among the first %1 candidates for %2</source>
            <translation>kein freier Name unter den ersten %1 Kandidaten für %2</translation>
        </message>
        <message>
            <source>new name %1 would be %2 bytes long; this file system takes at most %3</source>
            <translation>neuer Name %1 wäre %2 Bytes lang; dieses Dateisystem erlaubt höchstens %3</translation>
        </message>
        <message>
            <source>embedded null byte</source>
            <translation>eingebettetes Nullbyte</translation>
        </message>
        <message>
            <source>another entry has this name now; %1 is not restored</source>
            <translation>ein anderer Eintrag hat jetzt diesen Namen; %1 wird nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>it could not be confirmed as the entry renamed; %1 is not restored</source>
            <translation>es ließ sich nicht als der umbenannte Eintrag bestätigen; %1 wird nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>the old name %1 is taken now</source>
            <translation>der alte Name %1 ist jetzt vergeben</translation>
        </message>
        <message>
            <source>The folder was moved or replaced since the renames; nothing was renamed back.</source>
            <translation>Der Ordner wurde seit dem Umbenennen verschoben oder ersetzt; keine Umbenennung wurde rückgängig gemacht.</translation>
        </message>
        <message>
            <source>a mount point: the walk stays on one mount</source>
            <translation>ein Einhängepunkt: der Durchlauf bleibt in einem Dateisystem</translation>
        </message>
        <message>
            <source>the same folder as one that holds it</source>
            <translation>derselbe Ordner wie einer der Ordner, die ihn enthalten</translation>
        </message>
        <message>
            <source>no longer there under this name</source>
            <translation>nicht mehr unter diesem Namen vorhanden</translation>
        </message>
        <message>
            <source>moved out of its place in the tree while the walk was in it; nothing more is done in it</source>
            <translation>von seinem Platz im Baum verschoben, während der Durchlauf darin war; darin geschieht nichts mehr</translation>
        </message>
        <message>
            <source>not entered: it is no longer the folder the walk found</source>
            <translation>nicht durchsucht: es ist nicht mehr der Ordner, den der Durchlauf gefunden hat</translation>
        </message>
        <message>
            <source>moved or replaced while the walk ran; nothing more is done in it or in the folders that hold it</source>
            <translation>während des Durchlaufs verschoben oder ersetzt; darin und in den Ordnern, die ihn enthalten, geschieht nichts mehr</translation>
        </message>
        <message>
            <source>Renamed: %1  →  %2</source>
            <extracomment>A log line: the entry's old name, then its new one.</extracomment>
            <translation>Umbenannt: %1  →  %2</translation>
        </message>
        <message>
            <source>Restored: %1  →  %2</source>
            <extracomment>A log line of Undo Rename: the entry's name, then the old name it got back.</extracomment>
            <translation>Wiederhergestellt: %1  →  %2</translation>
        </message>
        <message>
            <source>ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why it failed.</extracomment>
            <translation>FEHLER: %1 (%2)</translation>
        </message>
        <message>
            <source>SANITIZE ERROR: %1 (%2)</source>
            <extracomment>A log line: the entry, then why its new name could not be made.</extracomment>
            <translation>BEREINIGUNGSFEHLER: %1 (%2)</translation>
        </message>
        <message>
            <source>PREVIEW ERROR on %1: %2</source>
            <translation>VORSCHAUFEHLER bei %1: %2</translation>
        </message>
        <message>
            <source>Not entered: %1 (%2)</source>
            <extracomment>A log line: a folder the walk of sub-folders leaves alone, and why.</extracomment>
            <translation>Nicht durchsucht: %1 (%2)</translation>
        </message>
        <message>
            <source>Stopped after %1 of %2 entries.</source>
            <translation>Angehalten nach %1 von %2 Einträgen.</translation>
        </message>
        <message>
            <source>Stopped while listing the folder, after %1 entries.</source>
            <translation>Beim Einlesen des Ordners angehalten. Gelesene Einträge: %1.</translation>
        </message>
        <message>
            <source>Stopped after %1 entries.</source>
            <translation>Angehalten. Bearbeitete Einträge: %1.</translation>
        </message>
        <message numerus="yes">
            <source>Left out: %Ln entries</source>
            <extracomment>Entries unchecked in the list, which Apply Rename left as they are.</extracomment>
            <translation>
                <numerusform>Ausgelassen: %Ln Eintrag</numerusform>
                <numerusform>Ausgelassen: %Ln Einträge</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Renamed. Errors: %1 ---</source>
            <extracomment>The summary of a rename pass; %n renamed entries, %1 errors. In English it reads the same for every number.</extracomment>
            <translation>
                <numerusform>--- %n Datei umbenannt. Fehler: %1 ---</numerusform>
                <numerusform>--- %n Dateien umbenannt. Fehler: %1 ---</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>--- %n Files Restored. Errors: %1 ---</source>
            <extracomment>The summary of Undo Rename; %n restored entries, %1 errors.</extracomment>
            <translation>
                <numerusform>--- %n Datei wiederhergestellt. Fehler: %1 ---</numerusform>
                <numerusform>--- %n Dateien wiederhergestellt. Fehler: %1 ---</numerusform>
            </translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>No folder</source>
            <translation>Kein Ordner</translation>
        </message>
        <message>
            <source>Please select a folder first.</source>
            <translation>Bitte zuerst einen Ordner auswählen.</translation>
        </message>
        <message>
            <source>Cannot read directory:</source>
            <translation>Ordner kann nicht gelesen werden:</translation>
        </message>
        <message>
            <source>Cannot undo the renames in:</source>
            <translation>Umbenennen kann nicht rückgängig gemacht werden in:</translation>
        </message>
        <message>
            <source>cannot tell it from an entry created since the renames; %1 is not restored</source>
            <translation>nicht von einem seit dem Umbenennen erstellten Eintrag zu unterscheiden; %1 wird nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>an entry created since the renames has this name now; %1 is not restored</source>
            <translation>ein seit dem Umbenennen erstellter Eintrag hat jetzt diesen Namen; %1 wird nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>it changed since the renames and may be another entry; %1 is not restored</source>
            <translation>seit dem Umbenennen geändert, womöglich ein anderer Eintrag; %1 wird nicht wiederhergestellt</translation>
        </message>
        <message>
            <source>the folder was moved or replaced since the renames; its renames are not undone</source>
            <translation>der Ordner wurde seit dem Umbenennen verschoben oder ersetzt; seine Umbenennungen werden nicht rückgängig gemacht</translation>
        </message>
        <message>
            <source>This rename pass was undone already.</source>
            <translation>Dieses Umbenennen wurde bereits rückgängig gemacht.</translation>
        </message>
        <message>
            <source>The rename journal cannot be written (%1); undo of this pass will not outlive the window.</source>
            <translation>Das Umbenennungsprotokoll kann nicht geschrieben werden (%1); dieses Umbenennen kann nur rückgängig gemacht werden, solange das Fenster offen ist.</translation>
        </message>
        <message>
            <source>The rename journal cannot note this undo (%1); the pass may be offered for undo again.</source>
            <translation>Das Umbenennungsprotokoll kann dieses Rückgängigmachen nicht vermerken (%1); das Umbenennen wird womöglich erneut zum Rückgängigmachen angeboten.</translation>
        </message>
        <message>
            <source>undo will not outlive the window</source>
            <translation>Rückgängigmachen nur, solange das Fenster offen ist</translation>
        </message>
        <message>
            <source>a rename pass or an undo is running in this folder; try again once it has ended</source>
            <translation>in diesem Ordner läuft gerade ein Umbenennen oder ein Rückgängigmachen; versuchen Sie es erneut, sobald es beendet ist</translation>
        </message>
        <message>
            <source>This rename pass was cut short; the renames its journal kept are undone.</source>
            <translation>Dieses Umbenennen wurde abgebrochen; die Umbenennungen, die sein Protokoll festgehalten hat, werden rückgängig gemacht.</translation>
        </message>
        <message>
            <source>The rename journal cannot be read (%1).</source>
            <translation>Das Umbenennungsprotokoll kann nicht gelesen werden (%1).</translation>
        </message>
        <message>
            <source>The rename journal %1 is not a regular file.</source>
            <translation>Das Umbenennungsprotokoll %1 ist keine reguläre Datei.</translation>
        </message>
        <message>
            <source>The rename journal %1 cannot be read at line %2.</source>
            <translation>Das Umbenennungsprotokoll %1 kann in Zeile %2 nicht gelesen werden.</translation>
        </message>
        <message>
            <source>Old rename journals removed: %1. The journal keeps the newest pass of each folder and the 50 newest of the last 30 days.</source>
            <translation>Alte Umbenennungsprotokolle entfernt: %1. Aufbewahrt werden das neueste Umbenennen jedes Ordners und die 50 neuesten der letzten 30 Tage.</translation>
        </message>
        <message>
            <source>%1; nothing more is done in it or in the folders that hold it</source>
            <translation>%1; darin und in den Ordnern, die ihn enthalten, geschieht nichts mehr</translation>
        </message>
        <message>
            <source>WARNING: %1: %2</source>
            <extracomment>A log line after a rename pass: an entry the destination will still refuse, then what it does with it.</extracomment>
            <translation>WARNUNG: %1: %2</translation>
        </message>
        <message>
            <source>%1 (not counted in the summary)</source>
            <extracomment>A log line of the list refresh after a pass; %1 is the line itself.</extracomment>
            <translation>%1 (in der Zusammenfassung nicht gezählt)</translation>
        </message>
    </context>
    <context>
        <name>RefusalWords</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a destination refuses, between quotation marks.</extracomment>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>bytes not UTF-8, read as Windows-1252</source>
            <translation>Bytes nicht in UTF-8, als Windows-1252 gelesen</translation>
        </message>
        <message>
            <source>bytes not UTF-8: Windows refuses them</source>
            <translation>Bytes nicht in UTF-8: Windows lehnt sie ab</translation>
        </message>
        <message numerus="yes">
            <source>%1 replaced: Windows refuses them</source>
            <extracomment>%1 lists characters such as ‘:’, ‘?’.</extracomment>
            <translation>
                <numerusform>%1 ersetzt: Windows lehnt es ab</numerusform>
                <numerusform>%1 ersetzt: Windows lehnt sie ab</numerusform>
            </translation>
        </message>
        <message>
            <source>Windows refuses %1</source>
            <translation>Windows lehnt %1 ab</translation>
        </message>
        <message numerus="yes">
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>
                <numerusform>Steuerzeichen %1 entfernt</numerusform>
                <numerusform>Steuerzeichen %1 entfernt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Windows refuses control characters %1</source>
            <translation>
                <numerusform>Windows lehnt das Steuerzeichen %1 ab</numerusform>
                <numerusform>Windows lehnt die Steuerzeichen %1 ab</numerusform>
            </translation>
        </message>
        <message>
            <source>trailing dots and spaces removed: Windows refuses them</source>
            <translation>Punkte und Leerzeichen am Ende entfernt: Windows lehnt sie ab</translation>
        </message>
        <message>
            <source>Windows refuses a name ending with a dot or space</source>
            <translation>Windows lehnt Namen ab, die auf Punkt oder Leerzeichen enden</translation>
        </message>
        <message>
            <source>leading spaces removed: OneDrive refuses them</source>
            <translation>Leerzeichen am Anfang entfernt: OneDrive lehnt sie ab</translation>
        </message>
        <message>
            <source>OneDrive refuses a name beginning with a space</source>
            <translation>OneDrive lehnt Namen ab, die mit einem Leerzeichen beginnen</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nichts übrig: „untitled“ genannt</translation>
        </message>
        <message>
            <source>‘_vti_’ made ‘-vti-’: OneDrive refuses it</source>
            <translation>„_vti_“ zu „-vti-“ gemacht: OneDrive lehnt es ab</translation>
        </message>
        <message>
            <source>OneDrive refuses ‘_vti_’ in a name</source>
            <translation>OneDrive lehnt „_vti_“ in Namen ab</translation>
        </message>
        <message>
            <source>shortened: %1 UTF-16 units, Windows takes 255</source>
            <extracomment>%1 is the name's length in UTF-16 units, more than 255.</extracomment>
            <translation>gekürzt: %1 UTF-16-Einheiten, Windows nimmt 255</translation>
        </message>
        <message>
            <source>longer than 255 UTF-16 units (%1)</source>
            <translation>länger als 255 UTF-16-Einheiten (%1)</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device: ‘_’ added</source>
            <extracomment>%1 is a device name as the entry's name writes it, such as CON or nul.</extracomment>
            <translation>Windows hält %1 für ein Gerät: „_“ angefügt</translation>
        </message>
        <message>
            <source>Windows takes %1 for a device</source>
            <translation>Windows hält %1 für ein Gerät</translation>
        </message>
        <message>
            <source>Windows takes it for %1: numbered (%2)</source>
            <extracomment>%1 is the name of another entry that differs only in letter case; %2 a number.</extracomment>
            <translation>Windows hält es für %1: nummeriert (%2)</translation>
        </message>
        <message>
            <source>Windows takes it for %1</source>
            <translation>Windows hält es für %1</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: names on it shortened</source>
            <extracomment>%1 counts the characters over the destination's limit for a path.</extracomment>
            <translation>Pfad am Ziel %1 Zeichen zu lang: Namen darauf gekürzt</translation>
        </message>
        <message>
            <source>path %1 characters too long at the destination: shorten a folder above it</source>
            <translation>Pfad am Ziel %1 Zeichen zu lang: einen Ordner darüber kürzen</translation>
        </message>
        <message>
            <source>OneDrive never syncs .lock</source>
            <translation>OneDrive synchronisiert .lock nie</translation>
        </message>
        <message>
            <source>OneDrive never syncs desktop.ini</source>
            <translation>OneDrive synchronisiert desktop.ini nie</translation>
        </message>
        <message>
            <source>OneDrive never syncs names beginning ~$</source>
            <translation>OneDrive synchronisiert keine Namen, die mit ~$ beginnen</translation>
        </message>
        <message>
            <source>FAT32 holds no file of 4 GiB or more (%1 GiB)</source>
            <extracomment>%1 is the file's size in GiB, with one decimal.</extracomment>
            <translation>FAT32 fasst keine Datei ab 4 GiB (%1 GiB)</translation>
        </message>
        <message>
            <source>FAT32 holds no symbolic links</source>
            <translation>FAT32 fasst keine symbolischen Verknüpfungen</translation>
        </message>
        <message>
            <source>refused</source>
            <translation>abgelehnt</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one entry.</extracomment>
            <translation>; </translation>
        </message>
    </context>
    <context>
        <name>WhyText</name>
        <message>
            <source>‘%1’</source>
            <extracomment>A character a rule acted on, between quotation marks.</extracomment>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the characters of a list, as in "‘:’, ‘?’".</extracomment>
            <translation>, </translation>
        </message>
        <message>
            <source>compatibility form folded (%1 → %2)</source>
            <extracomment>%1 is a character such as the ligature fi, %2 what it became.</extracomment>
            <translation>Kompatibilitätsform aufgelöst (%1 → %2)</translation>
        </message>
        <message>
            <source>letters and accents composed</source>
            <translation>Buchstaben und Akzente zusammengesetzt</translation>
        </message>
        <message>
            <source>control character %1 removed</source>
            <extracomment>%1 is a code point such as U+0009.</extracomment>
            <translation>Steuerzeichen %1 entfernt</translation>
        </message>
        <message>
            <source>control characters %1 removed</source>
            <extracomment>%1 lists code points such as U+0009, U+000A.</extracomment>
            <translation>Steuerzeichen %1 entfernt</translation>
        </message>
        <message>
            <source>%1 replaced</source>
            <extracomment>%1 lists the characters replaced with a hyphen, such as ‘:’, ‘?’.</extracomment>
            <translation>%1 ersetzt</translation>
        </message>
        <message>
            <source>typographic quotes straightened</source>
            <translation>typografische Anführungszeichen vereinfacht</translation>
        </message>
        <message>
            <source>spacing tidied</source>
            <translation>Leerraum bereinigt</translation>
        </message>
        <message>
            <source>leading hyphens removed</source>
            <translation>Bindestriche am Anfang entfernt</translation>
        </message>
        <message>
            <source>trailing dots removed</source>
            <translation>Punkte am Ende entfernt</translation>
        </message>
        <message>
            <source>trailing spaces removed</source>
            <translation>Leerzeichen am Ende entfernt</translation>
        </message>
        <message>
            <source>double hyphens joined</source>
            <translation>doppelte Bindestriche zusammengefasst</translation>
        </message>
        <message>
            <source>repeated dots joined</source>
            <translation>wiederholte Punkte zusammengefasst</translation>
        </message>
        <message>
            <source>nothing left: named ‘untitled’</source>
            <translation>nichts übrig: „untitled“ genannt</translation>
        </message>
        <message>
            <source>shortened to %1 characters</source>
            <extracomment>%1 is the length cap, 240.</extracomment>
            <translation>auf %1 Zeichen gekürzt</translation>
        </message>
        <message>
            <source>Not renamed: %1</source>
            <extracomment>%1 says why the rename pass would leave the entry as it is.</extracomment>
            <translation>Nicht umbenannt: %1</translation>
        </message>
        <message>
            <source>name taken by case: numbered (%1)</source>
            <translation>Name bis auf Groß-/Kleinschreibung vergeben: nummeriert (%1)</translation>
        </message>
        <message>
            <source>name taken: numbered (%1)</source>
            <translation>Name vergeben: nummeriert (%1)</translation>
        </message>
        <message>
            <source>; </source>
            <extracomment>Separates the reasons of one row.</extracomment>
            <translation>; </translation>
        </message>
        <message>
            <source>‹%1›</source>
            <extracomment>A character named within a text, as in "a‹tab›b".</extracomment>
            <translation>‹%1›</translation>
        </message>
        <message>
            <source>%1 → %2</source>
            <extracomment>%1 is a character such as the no-break space, %2 what it became.</extracomment>
            <translation>%1 → %2</translation>
        </message>
    </context>
    <context>
        <name>WindowAccessibility</name>
        <message>
            <source>Horizontal scrolling</source>
            <translation>Horizontaler Bildlauf</translation>
        </message>
        <message>
            <source>Vertical scrolling</source>
            <translation>Vertikaler Bildlauf</translation>
        </message>
    </context>
    <context>
        <name>velmora::BottomBar</name>
        <message>
            <source>&amp;Preview</source>
            <translation>&amp;Vorschau</translation>
        </message>
        <message>
            <source>&amp;Apply Rename</source>
            <translation>&amp;Umbenennen</translation>
        </message>
        <message>
            <source>&amp;Undo Rename</source>
            <translation>Umbenennen &amp;rückgängig</translation>
        </message>
        <message>
            <source>C&amp;lear</source>
            <translation>&amp;Leeren</translation>
        </message>
        <message>
            <source>C&amp;opy All Log</source>
            <translation>Protokoll &amp;kopieren</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Apply Rename</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Undo Rename</source>
            <translation>Umbenennen rückgängig</translation>
        </message>
        <message>
            <source>Renames back what the last rename pass renamed, in its folder</source>
            <translation>Macht die Umbenennungen des letzten Durchlaufs in dessen Ordner rückgängig</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Copy All Log</source>
            <translation>Protokoll kopieren</translation>
        </message>
        <message>
            <source>Actions and status</source>
            <translation>Aktionen und Status</translation>
        </message>
        <message>
            <source>S&amp;top</source>
            <translation>&amp;Stopp</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
    </context>
    <context>
        <name>velmora::MainWindow</name>
        <message>
            <source>Idle</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Copied</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Log is empty.</source>
            <translation>Das Protokoll ist leer.</translation>
        </message>
        <message>
            <source>Entire log copied to clipboard.</source>
            <translation>Gesamtes Protokoll in die Zwischenablage kopiert.</translation>
        </message>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>FEHLER: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixList</name>
        <message>
            <source>&amp;Check All</source>
            <translation>&amp;Alle ankreuzen</translation>
        </message>
        <message>
            <source>&amp;Uncheck All</source>
            <translation>Alle &amp;Häkchen entfernen</translation>
        </message>
    </context>
    <context>
        <name>velmora::NeedsFixModel</name>
        <message>
            <source>All files OK</source>
            <translation>Alle Dateien in Ordnung</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Zu bereinigende Dateinamen</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Neuer Name</translation>
        </message>
        <message>
            <source>Why</source>
            <translation>Grund</translation>
        </message>
        <message>
            <source>[UNREADABLE] %1</source>
            <extracomment>A row of an entry whose name could not be read or cleaned; %1 is the name.</extracomment>
            <translation>[UNLESBAR] %1</translation>
        </message>
        <message>
            <source>(left out: keeps its name)</source>
            <extracomment>The new name of an entry whose box is unchecked.</extracomment>
            <translation>(ausgelassen: behält seinen Namen)</translation>
        </message>
        <message>
            <source>Rename failed: %1</source>
            <extracomment>Why the last rename pass could not rename the entry.</extracomment>
            <translation>Umbenennen fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Its name holds: %1</source>
            <extracomment>In the tooltip of an entry: %1 names characters of its name that cannot be seen.</extracomment>
            <translation>Sein Name enthält: %1</translation>
        </message>
    </context>
    <context>
        <name>velmora::PanedArea</name>
        <message>
            <source>Entries and log</source>
            <translation>Einträge und Protokoll</translation>
        </message>
        <message>
            <source>Entries that need a fix</source>
            <translation>Einträge, die korrigiert werden müssen</translation>
        </message>
        <message>
            <source>Filenames Requiring Sanitization</source>
            <translation>Zu bereinigende Dateinamen</translation>
        </message>
        <message>
            <source>Entries of the selected folder whose names need a fix</source>
            <translation>Einträge des ausgewählten Ordners, deren Namen korrigiert werden müssen</translation>
        </message>
        <message>
            <source>Rename Log</source>
            <translation>Umbenennungsprotokoll</translation>
        </message>
        <message>
            <source>One line per renamed entry or error, then a summary; read-only</source>
            <translation>Eine Zeile je umbenanntem Eintrag oder Fehler, dann eine Zusammenfassung; schreibgeschützt</translation>
        </message>
    </context>
    <context>
        <name>velmora::PassController</name>
        <message>
            <source>ERROR: %1</source>
            <extracomment>A log line: a command of the window failed; %1 says why.</extracomment>
            <translation>FEHLER: %1</translation>
        </message>
        <message>
            <source>All files OK</source>
            <translation>Alle Dateien in Ordnung</translation>
        </message>
        <message numerus="yes">
            <source>%Ln entries need a fix</source>
            <extracomment>The status line after a preview; %Ln is the number in the user's locale.</extracomment>
            <translation>
                <numerusform>%Ln Eintrag muss korrigiert werden</numerusform>
                <numerusform>%Ln Einträge müssen korrigiert werden</numerusform>
            </translation>
        </message>
        <message>
            <source>%1; %2</source>
            <extracomment>The status line: how many entries need a fix, then how many the destination will still refuse.</extracomment>
            <translation>%1; %2</translation>
        </message>
        <message numerus="yes">
            <source>%Ln that Windows will still refuse</source>
            <translation>
                <numerusform>%Ln, den Windows weiterhin ablehnt</numerusform>
                <numerusform>%Ln, die Windows weiterhin ablehnt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that FAT32 will still refuse</source>
            <extracomment>FAT32: the file system of USB sticks and memory cards.</extracomment>
            <translation>
                <numerusform>%Ln, den FAT32 weiterhin ablehnt</numerusform>
                <numerusform>%Ln, die FAT32 weiterhin ablehnt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln that OneDrive will still refuse</source>
            <translation>
                <numerusform>%Ln, den OneDrive weiterhin ablehnt</numerusform>
                <numerusform>%Ln, die OneDrive weiterhin ablehnt</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::StatusLine</name>
        <message>
            <source>Idle</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Scanning… %1 entries</source>
            <translation>Prüfen… %1 Einträge</translation>
        </message>
        <message>
            <source>Renaming… %1 entries</source>
            <translation>Umbenennen… %1 Einträge</translation>
        </message>
        <message>
            <source>Restoring… %1 entries</source>
            <translation>Wiederherstellen… %1 Einträge</translation>
        </message>
        <message>
            <source>Scanning… %1 of %2 entries</source>
            <translation>Prüfen… %1 von %2 Einträgen</translation>
        </message>
        <message>
            <source>Renaming… %1 of %2</source>
            <translation>Umbenennen… %1 von %2</translation>
        </message>
        <message>
            <source>Restoring… %1 of %2</source>
            <translation>Wiederherstellen… %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>velmora::TopBar</name>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Selected &amp;folder:</source>
            <translation>Ausgewählter &amp;Ordner:</translation>
        </message>
        <message>
            <source>Selected folder</source>
            <translation>Ausgewählter Ordner</translation>
        </message>
        <message>
            <source>Path of the folder whose entry names are checked and renamed</source>
            <translation>Pfad des Ordners, dessen Eintragsnamen geprüft und umbenannt werden</translation>
        </message>
        <message>
            <source>&amp;Browse</source>
            <translation>&amp;Durchsuchen</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Durchsuchen</translation>
        </message>
        <message>
            <source>Include &amp;sub-folders</source>
            <translation>Unterordner &amp;einbeziehen</translation>
        </message>
        <message>
            <source>Include sub-folders</source>
            <translation>Unterordner einbeziehen</translation>
        </message>
        <message>
            <source>Also list and rename the entries of every folder below the selected one</source>
            <translation>Auch die Einträge aller Ordner unterhalb des ausgewählten auflisten und umbenennen</translation>
        </message>
        <message>
            <source>&amp;Destination:</source>
            <translation>&amp;Ziel:</translation>
        </message>
        <message>
            <source>Cleaning rules only</source>
            <translation>Nur die Bereinigungsregeln</translation>
        </message>
        <message>
            <source>Windows PC or drive</source>
            <translation>Windows-PC oder -Laufwerk</translation>
        </message>
        <message>
            <source>USB stick or memory card (FAT32)</source>
            <translation>USB-Stick oder Speicherkarte (FAT32)</translation>
        </message>
        <message>
            <source>OneDrive or SharePoint</source>
            <translation>OneDrive oder SharePoint</translation>
        </message>
        <message>
            <source>Destination</source>
            <translation>Ziel</translation>
        </message>
        <message>
            <source>Where the files are going: what it refuses is fixed, or shown where it cannot be</source>
            <translation>Wohin die Dateien gehen: was dort abgelehnt wird, wird korrigiert oder, wo das nicht geht, angezeigt</translation>
        </message>
        <message>
            <source>Destination fold&amp;er:</source>
            <extracomment>The folder at the destination that the entries go into.</extracomment>
            <translation>Ord&amp;ner am Ziel:</translation>
        </message>
        <message>
            <source>D:\Backup\Photos</source>
            <extracomment>An example of a folder as Windows writes it: a drive letter, a colon and backslashes.</extracomment>
            <translation>D:\Sicherung\Fotos</translation>
        </message>
        <message>
            <source>Destination folder</source>
            <translation>Ordner am Ziel</translation>
        </message>
        <message>
            <source>The folder the entries go into, as the destination writes it; when empty, D:\ and the selected folder's own name</source>
            <translation>Der Ordner, in den die Einträge kommen, so geschrieben wie am Ziel; leer: D:\ und der Name des ausgewählten Ordners</translation>
        </message>
        <message>
            <source>Change only what it &amp;refuses</source>
            <translation>Nur ändern, was dort a&amp;bgelehnt wird</translation>
        </message>
        <message>
            <source>Change only what it refuses</source>
            <translation>Nur ändern, was dort abgelehnt wird</translation>
        </message>
        <message>
            <source>Instead of the cleaning rules, change only what the destination refuses</source>
            <translation>Statt der Bereinigungsregeln nur ändern, was das Ziel ablehnt</translation>
        </message>
    </context>
    <context>
        <name>CharacterNames</name>
        <message>
            <source>tab</source>
            <translation>Tabulator</translation>
        </message>
        <message>
            <source>line feed</source>
            <translation>Zeilenvorschub</translation>
        </message>
        <message>
            <source>carriage return</source>
            <translation>Wagenrücklauf</translation>
        </message>
        <message>
            <source>space</source>
            <translation>Leerzeichen</translation>
        </message>
        <message>
            <source>no-break space</source>
            <translation>geschütztes Leerzeichen</translation>
        </message>
        <message>
            <source>soft hyphen</source>
            <translation>weicher Trennstrich</translation>
        </message>
        <message>
            <source>en space</source>
            <translation>Halbgeviert-Leerzeichen</translation>
        </message>
        <message>
            <source>em space</source>
            <translation>Geviert-Leerzeichen</translation>
        </message>
        <message>
            <source>thin space</source>
            <translation>schmales Leerzeichen</translation>
        </message>
        <message>
            <source>zero-width space</source>
            <translation>Leerzeichen ohne Breite</translation>
        </message>
        <message>
            <source>zero-width non-joiner</source>
            <translation>Bindungsverhinderer ohne Breite</translation>
        </message>
        <message>
            <source>zero-width joiner</source>
            <translation>Verbinder ohne Breite</translation>
        </message>
        <message>
            <source>left-to-right mark</source>
            <translation>Links-nach-rechts-Markierung</translation>
        </message>
        <message>
            <source>right-to-left mark</source>
            <translation>Rechts-nach-links-Markierung</translation>
        </message>
        <message>
            <source>left-to-right embedding</source>
            <translation>Links-nach-rechts-Einbettung</translation>
        </message>
        <message>
            <source>right-to-left embedding</source>
            <translation>Rechts-nach-links-Einbettung</translation>
        </message>
        <message>
            <source>pop directional formatting</source>
            <translation>Ende der Richtungsformatierung</translation>
        </message>
        <message>
            <source>left-to-right override</source>
            <translation>Links-nach-rechts-Überschreibung</translation>
        </message>
        <message>
            <source>right-to-left override</source>
            <translation>Rechts-nach-links-Überschreibung</translation>
        </message>
        <message>
            <source>narrow no-break space</source>
            <translation>schmales geschütztes Leerzeichen</translation>
        </message>
        <message>
            <source>word joiner</source>
            <translation>Wortverbinder</translation>
        </message>
        <message>
            <source>left-to-right isolate</source>
            <translation>Links-nach-rechts-Isolierung</translation>
        </message>
        <message>
            <source>right-to-left isolate</source>
            <translation>Rechts-nach-links-Isolierung</translation>
        </message>
        <message>
            <source>first strong isolate</source>
            <translation>Isolierung nach erstem starken Zeichen</translation>
        </message>
        <message>
            <source>pop directional isolate</source>
            <translation>Ende der Richtungsisolierung</translation>
        </message>
        <message>
            <source>ideographic space</source>
            <translation>ideografisches Leerzeichen</translation>
        </message>
        <message>
            <source>zero-width no-break space</source>
            <translation>geschütztes Leerzeichen ohne Breite</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>Separates the names of characters in a list.</extracomment>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>velmora::ErrorJump</name>
        <message>
            <source>Selects the next error line of the log (F8; Shift+F8: the one before)</source>
            <extracomment>The tooltip of the button beside the log that selects its next error line.</extracomment>
            <translation>Wählt die nächste Fehlerzeile des Protokolls aus (F8; Umschalt+F8: die vorherige)</translation>
        </message>
        <message numerus="yes">
            <source>Next &amp;error of %Ln</source>
            <extracomment>Beside the log: %Ln is how many error lines it holds.</extracomment>
            <translation>
                <numerusform>Nächster F&amp;ehler von %Ln</numerusform>
                <numerusform>Nächster F&amp;ehler von %Ln</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>velmora::ShownListing</name>
        <message>
            <source>This list shows another folder. Press Preview to list this folder.</source>
            <extracomment>Above the list once the folder field names another folder than it shows.</extracomment>
            <translation>Diese Liste zeigt einen anderen Ordner. Drücken Sie „Vorschau“, um diesen Ordner aufzulisten.</translation>
        </message>
        <message numerus="yes">
            <source>Undo %Ln renames in %1</source>
            <extracomment>The tooltip of Undo Rename: %Ln renames, %1 the folder they were made in.</extracomment>
            <translation>
                <numerusform>%Ln Umbenennung in %1 rückgängig machen</numerusform>
                <numerusform>%Ln Umbenennungen in %1 rückgängig machen</numerusform>
            </translation>
        </message>
    </context>
</TS>
